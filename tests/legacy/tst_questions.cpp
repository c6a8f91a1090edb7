/*
 * Tests the question dialog with its editors for questions, sets and types, by clicking real
 * buttons and comparing widgets with the database and Types.ini. Each test begins with three
 * questions, ids 1 to 3, and a type list of "mood" and "body". Modal handlers are registered
 * before the click that opens their dialog, and they copy values into locals that are checked once
 * the click has returned. The checks cover which input is refused, in what order, and that stored
 * text is treated as plain data.
 */
#include "legacy/AddAndEditQuestion.h"
#include "legacy/AddQuestionsSet.h"
#include "legacy/EditQuestionTypes.h"
#include "legacy/Questions.h"
#include "recording/DetectorLog.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using TestSupport::query;
using TestSupport::whenModal;

namespace {

// Cells are read in display order. A blank cell gives an empty string, but a cell without an item
// would be a null dereference.
QStringList column(const QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}

// Blank entries are kept, so a comparison also notices an empty choice in the list.
QStringList comboTexts(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// The name must be the object name of an existing button below w, since the result is not checked
// for null. click() runs the connected slots before it returns, so a handler for a dialog they
// open must be registered first.
void click(QWidget* w, const char* name)
{
    w->findChild<QPushButton*>(name)->click();
}

}

class TstQuestions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Survives from test to test because one object runs them all, and so gives each test a new
    // database file: q1.db, q2.db and so on.
    int m_count = 0;
    QString m_path;
    std::unique_ptr<DetectorLog> m_db;

    // The QSettings object writes its changes out when it is destroyed at the end of this
    // function, so the file is complete when a dialog reads it.
    void writeTypes(const QStringList& types)
    {
        QSettings s(m_dir.filePath("Types.ini"), QSettings::IniFormat);
        s.setValue("qtypes", types);
    }

private slots:
    // Runs once, before the first init(). It makes the temporary folder the workspace, so the
    // dialogs use the Types.ini written there.
    void initTestCase()
    {
        qApp->setProperty("workspaceRoot", m_dir.path());
    }

    void init()
    {
        m_path = m_dir.filePath(QString("q%1.db").arg(++m_count));
        m_db = std::make_unique<DetectorLog>(m_path.toStdWString());
        // After the text come the yes flag, the colour, the type, the serial number and the timer
        // value. The first two questions share the type "mood" but differ in number, which the set
        // test depends on.
        QVERIFY(m_db->AddQuestion(L"Do you feel calm?", true, L"Red", L"mood", 1, 0));
        QVERIFY(m_db->AddQuestion(L"Are you CALM now?", false, L"Cyan", L"mood", 2, 30));
        // As an imported package could leave it.
        QVERIFY(m_db->AddQuestion(L"<b>Breathe</b>", false, L"red; image: url(/etc/passwd)", L"body", 1, 0));
        // Written again for each test, because addSetAndTypeList() replaces the list through the
        // dialog.
        writeTypes({"mood", "body"});
    }

    void cleanup()
    {
        // The dialogs that borrowed this pointer were locals of the test and are already
        // destroyed.
        m_db.reset();
        TestSupport::cancelPendingModals();
    }

    void listShowsColoursAndFilters()
    {
        Questions dialog(m_db.get(), nullptr);
        auto* table = dialog.findChild<QTableWidget*>("questionsTable");
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("YES / NO"));
        QCOMPARE(column(table, 0), (QStringList{"Do you feel calm?", "Are you CALM now?", "<b>Breathe</b>"}));
        QCOMPARE(column(table, 1), (QStringList{"Yes", "No", "No"}));
        QCOMPARE(column(table, 3), (QStringList{"1", "2", "1"}));
        // A timer value of 0 is shown as an empty cell, while 30 is shown as a number.
        QCOMPARE(column(table, 5), (QStringList{"", "30", ""}));
        QCOMPARE(table->item(0, 0)->background().color(), QColor(Qt::red));
        QCOMPARE(table->item(1, 4)->background().color(), QColor(Qt::cyan));
        // A colour that is no plain colour name paints white and shows as stored.
        QCOMPARE(table->item(2, 0)->background().color(), QColor(Qt::white));
        QCOMPARE(table->item(2, 4)->text(), QString("red; image: url(/etc/passwd)"));

        // "ca" is found in "calm" but not in "CALM", so the filter is case-sensitive. Clearing it
        // brings all three rows back.
        dialog.findChild<QLineEdit*>("questionsFilter")->setText("ca");
        QCOMPARE(column(table, 0), (QStringList{"Do you feel calm?"}));
        dialog.findChild<QLineEdit*>("questionsFilter")->setText("");
        QCOMPARE(table->rowCount(), 3);
    }

    // Clicks OK four times in one editor. The first three are refused, each for the first rule
    // still broken: no plan chosen, then no text or type, then no serial number. The fourth saves.
    void newQuestionChecksInOrderThenSaves()
    {
        Questions dialog(m_db.get(), nullptr);
        QStringList warnings;
        QStringList types;
        QString color, swatch;
        // Starts as true so that the later check fails if the handler never ran. The serial number
        // box is expected to be disabled until a type is chosen.
        bool snEnabled = true;
        whenModal<AddAndEditQuestion>([&](AddAndEditQuestion* e) {
            // Registers a handler for one message box, so it is called again before each click
            // that should be refused. The last click has none, because no warning is expected
            // there.
            const auto answer = [&] {
                whenModal<QMessageBox>([&](QMessageBox* box) {
                    warnings << box->text();
                    box->accept();
                });
            };
            // The defaults are read before anything is changed.
            color = e->findChild<QComboBox*>("colorComboBox")->currentText();
            swatch = e->findChild<QLabel*>("colorViewLabel")->styleSheet();
            types = comboTexts(e->findChild<QComboBox*>("typeComboBox"));
            snEnabled = e->findChild<QComboBox*>("snComboBox")->isEnabled();
            answer();
            click(e, "okButton");
            e->findChild<QRadioButton*>("planYesButton")->setChecked(true);
            answer();
            click(e, "okButton");
            e->findChild<QTextEdit*>("textEdit")->setPlainText("<i>How</i> tense?");
            e->findChild<QComboBox*>("typeComboBox")->setCurrentIndex(1);
            answer();
            click(e, "okButton");
            // Index 3 is stored as serial number 3, and index 3 of the colours is "Green". Both
            // appear in the row checked at the end.
            e->findChild<QComboBox*>("snComboBox")->setCurrentIndex(3);
            e->findChild<QComboBox*>("colorComboBox")->setCurrentIndex(3);
            e->findChild<QLineEdit*>("timerToNext")->setText("12");
            click(e, "okButton");
        });
        click(&dialog, "addQuestionButton");
        QCOMPARE(color, QString("White"));
        QCOMPARE(swatch, QString("background:White"));
        QCOMPARE(types, (QStringList{"mood", "body", ""}));
        QVERIFY(!snEnabled);
        QCOMPARE(warnings, (QStringList{"Please slect Plan YES or NO for this question.", "Please enter the question and type.",
                                        "Please select the question serial number."}));
        // The new question gets id 4 after the three seeded ones. The badflag value 1 comes from
        // choosing the YES plan, and the markup in the text is stored as typed.
        QCOMPARE(query(m_path, "SELECT text||'|'||badflag||'|'||color||'|'||type||'|'||sn||'|'||timernext FROM questions WHERE id=4"),
                 QString("<i>How</i> tense?|1|Green|body|3|12"));
    }

    void editFromTheTableKeepsValuesAndEscapeChangesNothing()
    {
        Questions dialog(m_db.get(), nullptr);
        auto* table = dialog.findChild<QTableWidget*>("questionsTable");
        table->selectRow(0);
        QString color, swatch, text;
        bool yes = false;
        whenModal<AddAndEditQuestion>([&](AddAndEditQuestion* e) {
            color = e->findChild<QComboBox*>("colorComboBox")->currentText();
            swatch = e->findChild<QLabel*>("colorViewLabel")->styleSheet();
            yes = e->findChild<QRadioButton*>("planYesButton")->isChecked();
            text = e->findChild<QTextEdit*>("textEdit")->toPlainText();
            // Only the timer is changed, so the query for "Red|1|7" shows that colour and number
            // survive a save that did not touch them.
            e->findChild<QLineEdit*>("timerToNext")->setText("7");
            click(e, "okButton");
        });
        click(&dialog, "editQuestionButton");
        QCOMPARE(color, QString("Red"));
        QCOMPARE(swatch, QString("background:Red"));
        QVERIFY(yes);
        QCOMPARE(text, QString("Do you feel calm?"));
        QCOMPARE(query(m_path, "SELECT color||'|'||sn||'|'||timernext FROM questions WHERE id=1"), QString("Red|1|7"));

        table->selectRow(1);
        whenModal<AddAndEditQuestion>([](AddAndEditQuestion* e) {
            // The type is changed to "body" before leaving, so a wrongly saved edit would show in
            // the database. QDialog calls reject() for the Escape key as well.
            e->findChild<QComboBox*>("typeComboBox")->setCurrentIndex(1);
            e->reject();
        });
        click(&dialog, "editQuestionButton");
        QCOMPARE(query(m_path, "SELECT type FROM questions WHERE id=2"), QString("mood"));
    }

    // The stored colour of an imported question never reaches a style sheet;
    // the editor shows it as the first colour, "White".
    void untrustedColourIsShownAsWhite()
    {
        Questions dialog(m_db.get(), nullptr);
        dialog.findChild<QTableWidget*>("questionsTable")->selectRow(2);
        QString color, swatch, text;
        whenModal<AddAndEditQuestion>([&](AddAndEditQuestion* e) {
            color = e->findChild<QComboBox*>("colorComboBox")->currentText();
            swatch = e->findChild<QLabel*>("colorViewLabel")->styleSheet();
            text = e->findChild<QTextEdit*>("textEdit")->toPlainText();
            // Accepting without any edit still writes the colour shown, so the stored value
            // becomes "White" while the text is kept.
            click(e, "okButton");
        });
        click(&dialog, "editQuestionButton");
        QCOMPARE(color, QString("White"));
        QCOMPARE(swatch, QString("background:White"));
        QCOMPARE(text, QString("<b>Breathe</b>"));
        QCOMPARE(query(m_path, "SELECT text||'|'||color FROM questions WHERE id=3"), QString("<b>Breathe</b>|White"));
    }

    void setsRefuseASecondQuestionOfTheSameTypeAndNumber()
    {
        // Created before the dialog, so the set is already there when the dialog loads and the add
        // button has a target.
        QVERIFY(m_db->AddQuestionsSet(L"Morning"));
        Questions dialog(m_db.get(), nullptr);
        auto* questions = dialog.findChild<QTableWidget*>("questionsTable");
        auto* members = dialog.findChild<QTableWidget*>("questionsSetTable");
        // Rows 0 and 1 are mood 1 and mood 2. The same type with different numbers is allowed, so
        // both go in.
        questions->selectRow(0);
        click(&dialog, "toSetButton");
        questions->selectRow(1);
        click(&dialog, "toSetButton");
        QCOMPARE(column(members, 0), (QStringList{"Do you feel calm?", "Are you CALM now?"}));

        QString warning;
        // Starts with a value other than the expected one, so the check cannot pass unless the box
        // was seen. Plain text is required because the message contains a type name taken from
        // stored data.
        Qt::TextFormat format = Qt::AutoText;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            warning = box->text();
            format = box->textFormat();
            box->accept();
        });
        // Adds mood 1 a second time. The warning joins type and number, giving "mood1", and the
        // set stays at two members.
        questions->selectRow(0);
        click(&dialog, "toSetButton");
        QCOMPARE(warning, QString("Question with type mood1 already in set."));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(members->rowCount(), 2);

        members->selectRow(1);
        click(&dialog, "upButton");
        QCOMPARE(column(members, 0), (QStringList{"Are you CALM now?", "Do you feel calm?"}));
        QCOMPARE(members->currentRow(), 0);
        // The moved question is now in row 0 and still selected, so a second click on up has
        // nowhere to move it and must change nothing.
        click(&dialog, "upButton");
        QCOMPARE(column(members, 0), (QStringList{"Are you CALM now?", "Do you feel calm?"}));

        // Removing a question takes it out of the set too.
        questions->selectRow(0);
        click(&dialog, "removeQuestionButton");
        QCOMPARE(column(members, 0), (QStringList{"Are you CALM now?"}));
    }

    void addSetAndTypeList()
    {
        Questions dialog(m_db.get(), nullptr);
        QString warning;
        whenModal<AddQuestionsSet>([&](AddQuestionsSet* e) {
            whenModal<QMessageBox>([&](QMessageBox* box) {
                warning = box->text();
                box->accept();
            });
            // The first click has an empty name and is refused. The editor stays open, so the same
            // handler can type a name and accept.
            click(e, "okButton");
            e->findChild<QLineEdit*>("lineEdit")->setText("Evening");
            click(e, "okButton");
        });
        click(&dialog, "addSetButton");
        QCOMPARE(warning, QString("Please enter the questions set name."));
        QCOMPARE(comboTexts(dialog.findChild<QComboBox*>("questionsSetCombo")), (QStringList{"Evening"}));

        QString shown;
        whenModal<EditQuestionTypes>([&](EditQuestionTypes* e) {
            shown = e->findChild<QTextEdit*>("questionTypes")->toPlainText();
            // The text is split at commas only: empty parts stay and spaces are not trimmed, so
            // "a,, b" becomes "a", "" and " b".
            e->findChild<QTextEdit*>("questionTypes")->setPlainText("a,, b");
            click(e, "saveButton");
        });
        click(&dialog, "editQTypesBtn");
        QCOMPARE(shown, QString("mood,body"));
        // Opened only after the dialog has saved, so the values compared are the ones the dialog
        // stored.
        QSettings s(m_dir.filePath("Types.ini"), QSettings::IniFormat);
        QCOMPARE(s.value("qtypes").toStringList(), (QStringList{"a", "", " b"}));
    }
};

QTEST_MAIN(TstQuestions)
#include "tst_questions.moc"
