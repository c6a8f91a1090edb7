/*
 * Checks which width comes out of a stored setting and how the toolbar control follows it. Each
 * row of read_data() goes through read(), which stores a raw value, lets the control read it, then
 * compares both the width and what the file now holds. control() takes one control through
 * reading, building, choosing, dropping and rebuilding, in that order. The tests share just the
 * temporary directory.
 */
#include "mainwindow/LineThicknessControl.h"

#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWidgetAction>

#include <limits>

// The line width's setting and its toolbar control, without a window.
class TestLineThickness : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, so none runs without a directory.
        QVERIFY(m_dir.isValid());
        // The control writes where the program keeps its settings.
        qApp->setProperty("workspaceRoot", m_dir.path());
    }

    void read_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("thickness");

        // An invalid QVariant makes read() store nothing, so the key is absent.
        QTest::newRow("missing") << QVariant() << 1.0;
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << 1.0;
        QTest::newRow("zero") << QVariant(0) << 1.0;
        QTest::newRow("negative") << QVariant(-3) << 1.0;
        QTest::newRow("nan") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 1.0;
        QTest::newRow("below one") << QVariant(0.4) << 1.0;
        QTest::newRow("rounded down") << QVariant(1.49) << 1.0;
        // Tells rounding half up from rounding half to even, which would give 2.
        QTest::newRow("half rounds up") << QVariant(2.5) << 3.0;
        QTest::newRow("whole") << QVariant(4) << 4.0;
        QTest::newRow("half below the top") << QVariant(4.5) << 5.0;
        QTest::newRow("above five") << QVariant(9) << 5.0;
        QTest::newRow("far above five") << QVariant(1e12) << 5.0;
    }

    void read()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, thickness);
        const QString path = m_dir.filePath(QStringLiteral("read.ini"));
        // The rows share one file name, so the value of the row before has to go first.
        QFile::remove(path);
        if (stored.isValid()) {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue(QStringLiteral("LineThickness"), stored);
        }
        QWidget parent;
        LineThicknessControl control(&parent, {});
        control.read(path);
        QCOMPARE(control.value(), thickness);
        // Written back as read.
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("LineThickness")).toDouble(), thickness);
        QVERIFY(!control.action());
    }

    void control()
    {
        const QString settingsPath = m_dir.filePath(QStringLiteral("Orvane_Mac.ini"));
        {
            QSettings settings(settingsPath, QSettings::IniFormat);
            settings.setValue(QStringLiteral("LineThickness"), 2);
        }
        QWidget parent;
        int changes = 0;
        // Declared after parent and changes, so it is destroyed before the widget it points to and
        // the counter its callback captures.
        LineThicknessControl control(&parent, [&] { ++changes; });
        control.read(settingsPath);
        control.ensure();
        QWidgetAction* action = control.action();
        QComboBox* combo = control.combo();
        QVERIFY(action && combo);
        QCOMPARE(action->parent(), &parent);
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->itemText(0), QStringLiteral("1"));
        QCOMPARE(combo->itemText(4), QStringLiteral("5"));
        QCOMPARE(combo->currentText(), QStringLiteral("2"));
        QCOMPARE(combo->toolTip(), QStringLiteral("Choose how thick the chart lines will be."));
        // Filling the list and selecting the stored 2 must not count as a change.
        QCOMPARE(changes, 0);

        control.ensure();
        QCOMPARE(control.action(), action);

        // The user's choice is the width, written to the settings file at once.
        combo->setCurrentIndex(3);
        // Index 3 is the item "4", as the texts start at 1.
        QCOMPARE(control.value(), 4.0);
        QCOMPARE(changes, 1);
        QCOMPARE(QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("LineThickness")).toDouble(), 4.0);

        // A rebuild of the toolbar drops the control; the new one shows the choice.
        const QPointer<QWidget> widget(action->defaultWidget());
        // The pointers action and combo must not be used after this call. The QPointer shows that
        // the widget is deleted at once, not later by the event loop.
        control.drop();
        QVERIFY(!control.action());
        QVERIFY(!control.combo());
        QVERIFY(widget.isNull());
        control.ensure();
        QVERIFY(control.combo());
        QCOMPARE(control.combo()->currentText(), QStringLiteral("4"));
        QCOMPARE(changes, 1);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestLineThickness)
#include "tst_linethickness.moc"
