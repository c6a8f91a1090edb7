/*
 * Checks how a session's name becomes the start of a recording's file names: a table of plain,
 * hostile and empty names, then one overlong name held against the byte cap. Whatever the input,
 * the result must hold no slash and no double dot and must not begin with a dot.
 */
#include "media/FaceRecordingName.h"

#include <QTest>

class TestFaceRecordingName : public QObject
{
    Q_OBJECT
private slots:
    void prefix_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("Jane Doe-01_02_2026-10_00_00") << QStringLiteral("Jane Doe-01_02_2026-10_00_00");
        QTest::newRow("trimmed") << QStringLiteral("  Jane-01 ") << QStringLiteral("Jane-01");
        QTest::newRow("separators") << QStringLiteral("a/b\\c:d") << QStringLiteral("a_b_c_d");
        // Each ".." and each slash gives one underscore, so "../../" becomes four.
        QTest::newRow("climbing") << QStringLiteral("../../etc/passwd") << QStringLiteral("____etc_passwd");
        // Nothing but dots counts as no name and gets the fallback built from the id 42.
        QTest::newRow("dots only") << QStringLiteral("..") << QStringLiteral("session_42");
        // The first two dots become one underscore; the third stays, as it no longer leads.
        QTest::newRow("leading dots") << QStringLiteral("...hidden-01") << QStringLiteral("_.hidden-01");
        QTest::newRow("control characters") << QStringLiteral("Ann\nBell\t\x01-02") << QStringLiteral("Ann_Bell__-02");
        QTest::newRow("empty") << QString() << QStringLiteral("session_42");
        QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("session_42");
        QTest::newRow("non-ASCII kept") << QStringLiteral("Żaneta Ωmega-01") << QStringLiteral("Żaneta Ωmega-01");
    }
    void prefix()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        const QString name = FaceRecordingPrefix(base, 42);
        QCOMPARE(name, expected);
        QVERIFY(!name.contains(QLatin1Char('/')));
        QVERIFY(!name.contains(QStringLiteral("..")));
        QVERIFY(!name.startsWith(QLatin1Char('.')));
    }

    // A long name keeps to the byte cap and never ends inside a character.
    void lengthCapped()
    {
        const QString name = FaceRecordingPrefix(QString(300, QChar(0x1F600)).prepend(QStringLiteral("x")), 7);
        QVERIFY(name.toUtf8().size() <= kFaceRecordingPrefixMaxBytes);
        QVERIFY(!name.back().isHighSurrogate());
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
        // The longest suffix here takes 19 bytes, which leaves the prefix at most 235.
        QVERIFY((name + QStringLiteral(" face_meta.json.tmp")).toUtf8().size() < 255);
    }
};

QTEST_MAIN(TestFaceRecordingName)
#include "tst_facerecordingname.moc"
