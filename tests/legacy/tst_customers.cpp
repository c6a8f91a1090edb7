/*
 * Drives the customer list dialog and its editor through their real widgets, then checks both the
 * table on screen and the rows stored in SQLite. Three customers are inserted in a fixed order
 * before each test, so rows and ids can be predicted. A handler for a modal dialog is registered
 * before the click that opens it, because the checks after that click read what the handler
 * collected. Stored values are read with a separate query on the database path, not through the
 * dialog.
 */
#include "legacy/AddOrEditUser.h"
#include "legacy/Customers.h"
#include "recording/DetectorLog.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

using TestSupport::query;
using TestSupport::whenModal;

namespace {

// Texts come out in row order, and an empty table gives an empty list. Each row must hold an item
// in column c, because the pointer from item() is used without a null check.
QStringList column(const QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}

}

// Qt Test runs the slots on one object, so the folder and the counter last for the whole run,
// while the database object is replaced for each test.
class TstCustomers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Incremented before use, so the first test gets c1.db, the next c2.db, and no test sees rows
    // left by another.
    int m_count = 0;
    QString m_path;
    // Dialogs borrow this through get(). They are locals of the test slots, so they are gone
    // before cleanup() resets it.
    std::unique_ptr<DetectorLog> m_db;

private slots:
    void init()
    {
        m_path = m_dir.filePath(QString("c%1.db").arg(++m_count));
        m_db = std::make_unique<DetectorLog>(m_path.toStdWString());
        QVERIFY(m_db->AddCustomer(L"Anna Berg", L"prefers mornings"));
        // The capitals matter: this note is the only text that contains "ANNA", while the first
        // name contains "nn" in lower case. That lets the filter test tell case-sensitive matching
        // from case-insensitive.
        QVERIFY(m_db->AddCustomer(L"Carl", L"has ANNA as sister"));
        QVERIFY(m_db->AddCustomer(L"<b>Dan</b>", L"<i>note</i>"));
    }

    void cleanup()
    {
        // Closes this test's log. A test that stops early at a failed check can leave a handler
        // waiting, and cancelling it keeps it from acting on a dialog of the next test.
        m_db.reset();
        TestSupport::cancelPendingModals();
    }

    void filterMatchesNameOrNoteWithCase()
    {
        Customers dialog(m_db.get(), nullptr);
        auto* table = dialog.findChild<QTableWidget*>("usersTable");
        QCOMPARE(dialog.windowTitle(), QString("Edit customer list"));
        QCOMPARE(column(table, 0), (QStringList{"Anna Berg", "Carl", "<b>Dan</b>"}));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Customer name"));
        QCOMPARE(table->currentRow(), 0);
        // Setting the text is enough to refilter. "nn" occurs in the first name but not in the
        // "NN" of the second note, so one row is left.
        dialog.findChild<QLineEdit*>("lineEdit")->setText("nn");
        QCOMPARE(column(table, 0), (QStringList{"Anna Berg"}));
        dialog.findChild<QLineEdit*>("lineEdit")->setText("ANNA");
        QCOMPARE(column(table, 0), (QStringList{"Carl"}));
        // With no matching row there is no customer to act on, so edit and remove must be
        // disabled.
        dialog.findChild<QLineEdit*>("lineEdit")->setText("zzz");
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!dialog.findChild<QPushButton*>("editlButton")->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton*>("removelButton")->isEnabled());
    }

    void addRefusesAnEmptyNameThenCancelAddsNothing()
    {
        Customers dialog(m_db.get(), nullptr);
        QString warning;
        whenModal<AddOrEditUser>([&](AddOrEditUser* editor) {
            editor->findChild<QTextEdit*>("textEdit")->setPlainText("only a note");
            // The warning opens while the editor is still up, so its handler is registered inside
            // the editor's handler, just before the click on OK.
            whenModal<QMessageBox>([&](QMessageBox* box) {
                warning = box->text();
                box->accept();
            });
            editor->findChild<QPushButton*>("okButton")->click();
            // The refusal must leave the editor open, so that the user can correct the name or
            // cancel.
            QVERIFY(editor->isVisible());
            editor->findChild<QPushButton*>("cancelButton")->click();
        });
        dialog.findChild<QPushButton*>("addButton")->click();
        QCOMPARE(warning, QString("Please enter customer name."));
        QCOMPARE(query(m_path, "SELECT count(*) FROM customer"), QString("3"));
    }

    void addAndEditKeepTextsAsTyped()
    {
        Customers dialog(m_db.get(), nullptr);
        auto* table = dialog.findChild<QTableWidget*>("usersTable");
        // "a" matches the three seeded customers and also the note "blank name" added below.
        dialog.findChild<QLineEdit*>("lineEdit")->setText("a");
        whenModal<AddOrEditUser>([](AddOrEditUser* editor) {
            // Two spaces are accepted as a name: only a truly empty one is refused, and nothing is
            // trimmed. The brackets in the query make the spaces visible in the result.
            editor->findChild<QLineEdit*>("lineEdit")->setText("  ");
            editor->findChild<QTextEdit*>("textEdit")->setPlainText("blank name");
            editor->findChild<QPushButton*>("okButton")->click();
        });
        dialog.findChild<QPushButton*>("addButton")->click();
        QCOMPARE(query(m_path, "SELECT '['||name||']' FROM customer WHERE note='blank name'"), QString("[  ]"));
        // The filter stays and the first row is selected again.
        QCOMPARE(dialog.findChild<QLineEdit*>("lineEdit")->text(), QString("a"));
        QCOMPARE(table->currentRow(), 0);

        // Markup in a stored note is edited as text and saved unchanged.
        dialog.findChild<QLineEdit*>("lineEdit")->setText("Dan");
        QString shownNote;
        whenModal<AddOrEditUser>([&](AddOrEditUser* editor) {
            shownNote = editor->findChild<QTextEdit*>("textEdit")->toPlainText();
            editor->findChild<QLineEdit*>("lineEdit")->setText("<b>Dan</b> K");
            editor->findChild<QPushButton*>("okButton")->click();
        });
        dialog.findChild<QPushButton*>("editlButton")->click();
        QCOMPARE(shownNote, QString("<i>note</i>"));
        // The id is 3 because this customer was inserted third. The new name still contains the
        // filter text, so the row stays in the table afterwards.
        QCOMPARE(query(m_path, "SELECT name||'|'||note FROM customer WHERE id=3"), QString("<b>Dan</b> K|<i>note</i>"));
        QCOMPARE(column(table, 0), (QStringList{"<b>Dan</b> K"}));
    }

    // A direction override in a stored name or note cannot reorder the row;
    // the editor still gets, and saves back, the stored text.
    void namesAreShownWithoutDirectionControls()
    {
        QVERIFY(m_db->AddCustomer(L"Eve\u202Egpj.exe", L"note \u2067x\u2069"));
        Customers dialog(m_db.get(), nullptr);
        auto* table = dialog.findChild<QTableWidget*>("usersTable");
        dialog.findChild<QLineEdit*>("lineEdit")->setText("Eve");
        // Each control character is replaced by one U+FFFD instead of being dropped, so a reader
        // can see that something was there.
        QCOMPARE(column(table, 0), (QStringList{QString::fromUtf16(u"Eve\uFFFDgpj.exe")}));
        QCOMPARE(column(table, 1), (QStringList{QString::fromUtf16(u"note \uFFFDx\uFFFD")}));
        QString edited;
        whenModal<AddOrEditUser>([&](AddOrEditUser* editor) {
            edited = editor->findChild<QLineEdit*>("lineEdit")->text();
            editor->findChild<QPushButton*>("okButton")->click();
        });
        dialog.findChild<QPushButton*>("editlButton")->click();
        QCOMPARE(edited, QString::fromUtf16(u"Eve\u202Egpj.exe"));
        // char(0x202E) builds the control character inside SQL. A count of 1 shows that saving
        // without changes kept the original character and not its displayed substitute.
        QCOMPARE(query(m_path, "SELECT count(*) FROM customer WHERE name='Eve'||char(0x202E)||'gpj.exe'"), QString("1"));
    }

    void removeDeletesTheCurrentCustomerAtOnce()
    {
        Customers dialog(m_db.get(), nullptr);
        auto* table = dialog.findChild<QTableWidget*>("usersTable");
        dialog.findChild<QLineEdit*>("lineEdit")->setText("a");
        // The filter keeps all three rows, so row 1 is the second customer. No modal handler is
        // registered, since removal asks for no confirmation.
        table->setCurrentCell(1, 0);
        dialog.findChild<QPushButton*>("removelButton")->click();
        QCOMPARE(query(m_path, "SELECT group_concat(name) FROM customer"), QString("Anna Berg,<b>Dan</b>"));
        QCOMPARE(column(table, 0), (QStringList{"Anna Berg", "<b>Dan</b>"}));
    }
};

// The class is declared in this source file, so its moc output has to be included below for the
// slots to be found and linked.
QTEST_MAIN(TstCustomers)
#include "tst_customers.moc"
