/*
 * Exercises a spin box that holds seconds and shows them as HH:MM:SS, both by direct calls and by
 * simulated keys. Two data tables feed the validator and arrow-key checks, with a fresh widget
 * built for each row. The keyboard tests show the widget, wait until it is exposed and focus it
 * before sending keys, and reach cursor and selection through the embedded QLineEdit.
 */
#include "training/studio/DurationEdit.h"

#include <QLineEdit>
#include <QtTest>

class TestDurationEdit : public QObject
{
    Q_OBJECT

private slots:
    void textStates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("01:02:03") << "01:02:03" << int(QValidator::Acceptable);
        QTest::newRow("08:00:00 maximum") << "08:00:00" << int(QValidator::Acceptable);
        QTest::newRow("00:00:01 minimum") << "00:00:01" << int(QValidator::Acceptable);
        // This is 28801 seconds, one past the maximum. Out-of-range totals are Intermediate, so
        // the text can still be edited into range; only text that breaks the pattern is Invalid.
        QTest::newRow("08:00:01 above") << "08:00:01" << int(QValidator::Intermediate);
        QTest::newRow("00:00:00 below") << "00:00:00" << int(QValidator::Intermediate);
        QTest::newRow("1:2:3 short fields") << "1:2:3" << int(QValidator::Intermediate);
        QTest::newRow("12:") << "12:" << int(QValidator::Intermediate);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        QTest::newRow("99:00:00 hours pass the pattern") << "99:00:00" << int(QValidator::Intermediate);
        QTest::newRow("00:60:00") << "00:60:00" << int(QValidator::Invalid);
        QTest::newRow("00:00:75") << "00:00:75" << int(QValidator::Invalid);
        QTest::newRow("123") << "123" << int(QValidator::Invalid);
        QTest::newRow("four fields") << "01:02:03:04" << int(QValidator::Invalid);
        QTest::newRow("letters") << "0a:00:00" << int(QValidator::Invalid);
    }
    void textStates()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        DurationEdit edit;
        int pos = 0;
        QCOMPARE(int(edit.validate(text, pos)), state);
    }

    void textAndValue()
    {
        DurationEdit edit;
        QCOMPARE(edit.minimum(), 1);
        QCOMPARE(edit.maximum(), 28800);
        QVERIFY(!edit.keyboardTracking());
        QCOMPARE(edit.layoutDirection(), Qt::LeftToRight);
        QCOMPARE(edit.textFromValue(3723), QStringLiteral("01:02:03"));
        QCOMPARE(edit.valueFromText("01:02:03"), 3723);
        // Empty fields count as zero once both colons are present: 2 * 3600 = 7200.
        QCOMPARE(edit.valueFromText("02::"), 7200);
        edit.setValue(77);
        // With one colon the text is no full time, so the result is the current value, 77, and not
        // twelve hours.
        QCOMPARE(edit.valueFromText("12:"), 77);
        QCOMPARE(edit.text(), QStringLiteral("00:01:17"));
    }

    // Stepping with the keyboard as a user does: the field under the cursor moves.
    void stepsByCursor_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("expected");
        // 27000 + 3600 = 30600 seconds, which is cut to the maximum of 28800.
        QTest::newRow("hours, clamped") << "07:30:00" << 1 << int(Qt::Key_Up) << "08:00:00";
        QTest::newRow("minutes carry") << "00:59:00" << 4 << int(Qt::Key_Up) << "01:00:00";
        QTest::newRow("seconds at minimum") << "00:00:01" << 7 << int(Qt::Key_Down) << "00:00:01";
        // Cursor 6 is the start of the seconds field; 600 - 1 = 599 borrows from the minutes.
        QTest::newRow("seconds") << "00:10:00" << 6 << int(Qt::Key_Down) << "00:09:59";
        QTest::newRow("hours down") << "02:00:05" << 0 << int(Qt::Key_Down) << "01:00:05";
        QTest::newRow("minutes at cursor 3") << "00:10:00" << 3 << int(Qt::Key_Down) << "00:09:00";
    }
    void stepsByCursor()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(QString, expected);
        DurationEdit edit;
        edit.setValue(edit.valueFromText(start));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        auto* line = edit.findChild<QLineEdit*>();
        line->deselect();
        // The cursor is placed after the value and focus are set, because either can move it.
        line->setCursorPosition(cursor);
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(edit.text(), expected);
        // The step rewrites the text, so the cursor must be kept for a repeated key to move the
        // same field.
        QCOMPARE(line->cursorPosition(), cursor);
    }

    // Typing a time changes the value only when editing is finished.
    void typedTimeCommitsOnFinish()
    {
        DurationEdit edit;
        QSignalSpy changed(&edit, &QSpinBox::valueChanged);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
        // Selecting all makes the first typed digit replace the old text.
        edit.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(&edit, "00:05:30");
        QCOMPARE(changed.count(), 0);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.value(), 330);
        QCOMPARE(changed.count(), 1);
        // A key the pattern refuses is not taken.
        edit.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(&edit, "0x");
        QCOMPARE(edit.text(), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestDurationEdit)
#include "tst_durationedit.moc"
