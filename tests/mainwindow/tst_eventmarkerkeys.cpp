/*
 * Runs short key scripts against an EventMarkerKeys object and compares two records with the
 * expected ones: the key each tick reports and the steps the object took. The data function holds
 * the scripts; the test function turns each step of one row into a press, release or tick and
 * gathers both records in step order. A row starts with a new object, so no key carries over to
 * the next row.
 */
#include "mainwindow/live/EventMarkerKeys.h"

#include <QTest>

// Event marking by key without a window. A script is a list of steps:
// "pX" press X, "aX" an auto-repeated press of X, "mX" press X while marking
// is off, "rX" release X, "t" a tick with marking on, "o" one with it off.
// Each tick adds its key to the result ("-" for none).
namespace {

// Digits and capital letters have the same code in Latin-1 and in Qt::Key: 'A' is 0x41, as is
// Qt::Key_A. Space is written as '_' because a blank separates the steps.
int keyOf(QChar c)
{
    if (c == QLatin1Char('_'))
        return Qt::Key_Space;
    if (c == QLatin1Char('!'))
        return Qt::Key_F1;
    return c.toLatin1();
}

}

class TestEventMarkerKeys : public QObject
{
    Q_OBJECT
private slots:
    void script_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<QString>("taken");

        QTest::newRow("no key marks nothing") << "t t" << "--" << "";
        QTest::newRow("a tap between two ticks marks one tick") << "pA rA t t" << "A-" << "pA rA";
        QTest::newRow("a held key marks every tick and its press one more")
            << "pB t aB t rB t t" << "BBB-" << "pB aB rB";
        QTest::newRow("auto-repeat alone latches nothing") << "aC rC t" << "-" << "aC rC";
        QTest::newRow("a later press replaces an earlier tap") << "pD rD pE rE t t" << "E-" << "pD rD pE rE";
        QTest::newRow("releasing another key keeps the held one") << "pF rG t rF t t" << "FF-" << "pF rF";
        QTest::newRow("digits and both ends of the ranges") << "p0 r0 t p9 r9 t pA rA t pZ rZ t" << "09AZ"
                                                           << "p0 r0 p9 r9 pA rA pZ rZ";
        // The characters / and : lie just outside 0 to 9, and @ and [ just outside A to Z, so a
        // range that is one too wide fails here.
        QTest::newRow("other keys are not markers") << "p_ p! p/ p: p@ p[ t" << "-" << "";
        QTest::newRow("with marking off nothing is taken") << "mH t" << "-" << "";
        // rI is missing from the taken steps: the tick with marking off has already dropped I, so
        // its release matches no held key.
        QTest::newRow("a tick with marking off forgets every key") << "pI o t rI t" << "---" << "pI";
        QTest::newRow("a tap before marking went off is forgotten") << "pJ rJ o t" << "--" << "pJ rJ";
    }

    void script()
    {
        QFETCH(QString, steps);
        QFETCH(QString, ticks);
        QFETCH(QString, taken);

        EventMarkerKeys keys;
        QString gotTicks;
        QStringList gotTaken;
        for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QChar kind = step.at(0);
            if (kind == QLatin1Char('t') || kind == QLatin1Char('o')) {
                const char key = keys.tick(kind == QLatin1Char('t'));
                QCOMPARE(keys.tickKey(), key);
                gotTicks += key ? QChar::fromLatin1(key) : QLatin1Char('-');
                continue;
            }
            // Ticks have already continued the loop, as they have no second character to read.
            const int key = keyOf(step.at(1));
            bool took = false;
            if (kind == QLatin1Char('p'))
                took = keys.press(key, false, true);
            else if (kind == QLatin1Char('a'))
                took = keys.press(key, true, true);
            else if (kind == QLatin1Char('m'))
                took = keys.press(key, false, false);
            else if (kind == QLatin1Char('r'))
                took = keys.release(key);
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            if (took)
                gotTaken << step;
        }
        QCOMPARE(gotTicks, ticks);
        QCOMPARE(gotTaken.join(QLatin1Char(' ')), taken);
    }
};

QTEST_GUILESS_MAIN(TestEventMarkerKeys)
#include "tst_eventmarkerkeys.moc"
