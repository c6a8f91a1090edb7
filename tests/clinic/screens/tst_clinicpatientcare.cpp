/*
 * Checks how the patient care window, the summary editor, the revision viewer and the note
 * template dialogs behave when records change under them, when the user lacks the right to edit,
 * and when stored text contains markup. init() makes a new database with an administrator, two
 * therapists and one patient assigned to both, then signs out; a test picks its user with
 * signIn(). Stale saves are produced by letting a second Store write while a window or dialog
 * still holds the older version. Dialogs are handled by queued handlers, which must be in place
 * before the click or call that opens the dialog.
 */
#include "../store/ClinicFixture.h"
#include "clinic/screens/NoteTemplatesUI.h"
#include "clinic/screens/PatientCare.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"
#include "tests/support/WhenModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <QtTest>

using namespace Clinic;
using TestSupport::query;
using TestSupport::whenModal;

namespace {

// The store's own reasons, which must reach the user word for word. They are compared together
// with the title of the message box, so the tests also tell which dialog spoke.
const QString kStale = "This record changed. Reload it before saving again.";
const QString kSummaryStale = "The summary changed, is owned by another therapist, or needs a correction reason. Reload it before saving.";

// Reads the rows from top to bottom as they stand now; a one-row list thus also proves that the
// table has no second row.
QStringList column(const QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << table->item(r, c)->text();
    return out;
}

// Gives null if the window has no text field of this name; the callers use the result at once, so
// the name must exist.
QPlainTextEdit* text(QWidget* d, const QString& name)
{
    return d->findChild<QPlainTextEdit*>(name);
}

// As typing does: the document counts as modified.
void typeInto(QPlainTextEdit* field, const QString& text)
{
    // Replacing the selection is an edit, whereas setPlainText() would reset the document's
    // modified flag. The history test needs that flag for the question asked on closing.
    field->selectAll();
    field->insertPlainText(text);
}

QPushButton* editorButton(QWidget* d, QDialogButtonBox::StandardButton which)
{
    return d->findChild<QDialogButtonBox*>("clinicEditorButtons")->button(which);
}

// Answers the next message box with the given button and keeps its title and text.
void answer(QString* seen, QMessageBox::StandardButton which = QMessageBox::Ok)
{
    // Waits for a box that is still to come, so it is called before the action that raises it. The
    // string behind seen must outlive the answer; null means that the text is not wanted.
    whenModal<QMessageBox>([seen, which](QMessageBox* box) {
        if (seen)
            *seen = box->windowTitle() + "|" + box->text();
        box->button(which)->click();
    });
}

// Fills the five fields of a summary with something, and lets the caller vary only the one that
// the table lists in column 4.
QJsonObject note(const QString& summary)
{
    return QJsonObject{{"summary", summary}, {"training", "t"}, {"response", "r"}, {"impression", "i"}, {"follow_up", "f"}};
}

}

class TstClinicPatientCare : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_count = 0;
    QString m_db;
    // The patient's id is read back from the database in init(), while Tom and Ivy appear in the
    // tests as the plain user ids 2 and 3.
    int m_bob = 0;  // Tom responsible, Ivy assigned too

    void signIn(const QString& login)
    {
        // The passwords follow a pattern: "first secret" for ada, otherwise the login and "
        // secret", as in "tom secret". The sign-in outlasts this local Store, which is why the
        // tests can make their own Store afterwards and work as that user.
        Store store(m_db);
        QVERIFY2(store.login(login, login == "ada" ? "first secret" : login + " secret"), qPrintable(store.error));
    }

private slots:
    void init()
    {
        // A new file for each test and data row, so ids start afresh and literals such as note 1
        // or template 2 can be relied on.
        m_db = m_dir.filePath(QString("ws%1.db").arg(++m_count));
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        Store store(m_db);
        QVERIFY(store.initialize());
        // The order counts: the administrator comes first, then Tom and Ivy, which gives them the
        // ids 2 and 3 used in the assignments below.
        QVERIFY(store.bootstrap("Ada Admin", "ada", "first secret"));
        QVERIFY(store.login("ada", "first secret"));
        QVERIFY(store.saveTherapist(0, "Tom", "tom", "tom secret", "", "", "therapist", true));
        QVERIFY(store.saveTherapist(0, "Ivy", "ivy", "ivy secret", "", "", "therapist", true));
        // The name carries HTML tags, an ampersand and char(8238), the right-to-left override
        // U+202E. The windows have to show the tags as typed and the override as U+FFFD.
        TestSupport::sqlTool(m_db, "INSERT INTO patients(first_name,display_name) VALUES('x','<i>Bob</i> & co'||char(8238))");
        m_bob = query(m_db, "SELECT max(patient_id) FROM patients").toInt();
        QVERIFY(store.assign(m_bob, 2, true, true));
        QVERIFY(store.assign(m_bob, 3, true, false));
        // Leaves nobody signed in, so that each test states its user itself.
        store.logout();
        database = m_db;
        enabled = true;
    }

    void cleanup()
    {
        // Clears the signed-in user, which would otherwise carry over into the next test together
        // with any handler still queued.
        identity = Identity{};
        TestSupport::cancelPendingModals();
    }

    // Two windows on two connections: the later history save is refused
    // with the store's reason and keeps what was typed.
    void staleHistorySaveIsRefusedAndKeepsTheText()
    {
        signIn("tom");
        // Both windows are built before either saves, so they start from the same state of the
        // history.
        Store first(m_db), second(m_db);
        PatientCare a(first, m_bob, nullptr);
        PatientCare b(second, m_bob, nullptr);
        QCOMPARE(a.findChild<QLabel*>("clinicCarePatient")->text(), QString::fromUtf8("Patient: <i>Bob</i> & co\uFFFD"));
        QCOMPARE(a.findChild<QLabel*>("clinicCarePatient")->textFormat(), Qt::PlainText);

        typeInto(text(&a, "clinicHistory0"), "referred by A");
        QString seen;
        answer(&seen);
        a.findChild<QPushButton*>("clinicSaveHistory")->click();
        QCOMPARE(seen, QString("History|History saved."));
        // A second save from the same window uses the version read back.
        typeInto(text(&a, "clinicHistory1"), "family");
        answer(nullptr);
        a.findChild<QPushButton*>("clinicSaveHistory")->click();
        // Two accepted saves give version 2. Had the window kept the version it was opened with,
        // the second one would have been refused.
        QCOMPARE(query(m_db, QString("SELECT version FROM clinic_background WHERE patient_id=%1").arg(m_bob)), QString("2"));

        // Window b still holds the state from before both of a's saves, so its save must be turned
        // down rather than overwrite them.
        typeInto(text(&b, "clinicHistory0"), "referred by B");
        answer(&seen);
        b.findChild<QPushButton*>("clinicSaveHistory")->click();
        QCOMPARE(seen, "Clinic|" + kStale);
        QCOMPARE(text(&b, "clinicHistory0")->toPlainText(), QString("referred by B"));
        // The refused text still counts as unsaved, which is what makes the window ask before it
        // closes.
        QVERIFY(text(&b, "clinicHistory0")->document()->isModified());

        // Closing with the typed text asks; Cancel keeps the window open.
        b.show();
        // The same question is answered twice: Cancel leaves the window and its text alone,
        // Discard then closes it.
        answer(&seen, QMessageBox::Cancel);
        b.reject();
        QCOMPARE(seen, QString("Unsaved changes|Discard the changes made in this window?"));
        QVERIFY(b.isVisible());
        answer(nullptr, QMessageBox::Discard);
        b.reject();
        QVERIFY(!b.isVisible());
    }

    // Tom's summary editor was opened on version 1; Ada saves version 2 from
    // her own session; Tom's save is then refused and his editor stays open.
    void staleSummarySaveIsRefusedAndKeepsTheText()
    {
        signIn("tom");
        Store store(m_db);
        // Id 0 with version 0 stores a new summary. A change passes the id and the version it is
        // based on, as Ada's save does further down with 1 and 1.
        QVERIFY(store.saveNote(0, m_bob, 2, 0, "2030-01-15T08:00:00Z", 0, note("first"), false, ""));
        PatientCare w(store, m_bob, nullptr);
        auto* table = w.findChild<QTableWidget*>("clinicSummaries");
        QCOMPARE(column(table, 4), QStringList{"first"});
        // The button for opening a summary works on the table's current row, so one has to be set
        // first.
        table->setCurrentCell(0, 0);

        QString refusal;
        bool stayed = false;
        whenModal<QDialog>([&](QDialog* d) {
            text(d, "clinicNote_summary")->setPlainText("Tom's late change");
            {
                // A second Store writes while Tom's editor is open. The sign-in is shared between
                // Stores, so Tom has to be signed in again afterwards; otherwise his save would be
                // made in Ada's name and the test would check something else.
                Store other(m_db);
                QVERIFY(other.login("ada", "first secret"));
                QVERIFY(other.saveNote(1, m_bob, 2, 1, "2030-01-15T08:00:00Z", 0, note("Ada's change"), false, ""));
                QVERIFY(other.login("tom", "tom secret"));
            }
            answer(&refusal);
            editorButton(d, QDialogButtonBox::Save)->click();
            // Taken before the discard below: the editor has to be open and still hold Tom's text
            // after the refusal.
            stayed = d->isVisible() && text(d, "clinicNote_summary")->toPlainText() == "Tom's late change";
            answer(nullptr, QMessageBox::Discard);
            d->reject();
        }, "clinicNoteEditor");
        w.findChild<QPushButton*>("clinicOpenSummary")->click();
        QCOMPARE(refusal, "Clinic|" + kSummaryStale);
        QVERIFY(stayed);
        // After the editor is closed the table shows Ada's text and version 2, so it was read
        // again although Tom's save had failed.
        QCOMPARE(column(table, 4), QStringList{"Ada's change"});
        QCOMPARE(column(table, 3), QStringList{"2"});
    }

    void nonAuthorGetsAReadOnlyEditor()
    {
        signIn("tom");
        {
            // Tom writes the note before Ivy signs in, which makes Ivy, though assigned to the
            // patient, a reader who is not its author.
            Store store(m_db);
            QVERIFY(store.saveNote(0, m_bob, 2, 0, "2030-01-15T08:00:00Z", 0, note("Tom's note"), false, ""));
        }
        signIn("ivy");
        Store store(m_db);
        PatientCare w(store, m_bob, nullptr);
        w.findChild<QTableWidget*>("clinicSummaries")->setCurrentCell(0, 0);
        bool fieldsOff = false, saveOff = false, templatesOff = false, closed = false;
        int questions = 0;
        whenModal<QDialog>([&](QDialog* d) {
            fieldsOff = !text(d, "clinicNote_summary")->isEnabled() && !d->findChild<QCheckBox*>("clinicNoteFinal")->isEnabled();
            templatesOff = !d->findChild<QPushButton*>("meetingLoadNoteTemplate")->isEnabled();
            saveOff = !editorButton(d, QDialogButtonBox::Save)->isEnabled();
            // Queued in the hope that it is not needed: a read-only editor has nothing to discard,
            // so the count must stay 0. If no box comes, cleanup() removes the handler.
            whenModal<QMessageBox>([&](QMessageBox* q) {
                ++questions;
                q->button(QMessageBox::Discard)->click();
            });
            d->reject();
            closed = !d->isVisible();
        }, "clinicNoteEditor");
        w.findChild<QPushButton*>("clinicOpenSummary")->click();
        QVERIFY(fieldsOff);
        QVERIFY(saveOff);
        QVERIFY(templatesOff);
        QVERIFY(closed);
        QCOMPARE(questions, 0);
    }

    // A note written from a template is saved and listed; stored text in the
    // table and its tooltip stays plain text.
    void noteFromATemplateIsSavedAndListed()
    {
        signIn("ada");
        {
            Store store(m_db);
            // Only two fields are filled. The training field is left out on purpose, to see what
            // loading does to a field the template lacks.
            QVERIFY(store.saveNoteTemplate(0, 0, "Intake", QJsonObject{{"summary", "<b>Topics:</b> breathing"}, {"follow_up", "Next week"}}));
        }
        signIn("tom");
        Store store(m_db);
        PatientCare w(store, m_bob, nullptr);
        QStringList therapists;
        whenModal<QDialog>([&](QDialog* d) {
            // Text that loading will replace, which is why the picker's question has to be
            // answered with Yes.
            text(d, "clinicNote_training")->setPlainText("typed before");
            auto* combo = d->findChild<QComboBox*>("clinicNoteTherapist");
            for (int i = 0; i < combo->count(); ++i)
                therapists << combo->itemText(i);
            // One handler inside another: the picker opens over the summary editor, so its handler
            // is queued in the editor's and has run to its end when the click on the load button
            // returns.
            whenModal<QDialog>([](QDialog* picker) {
                QCOMPARE(picker->findChild<QComboBox*>("noteTemplateChoice")->currentText(),
                         QString("Intake — Ada Admin — revision 1"));
                answer(nullptr, QMessageBox::Yes);
                picker->findChild<QPushButton*>("noteTemplateLoad")->click();
            }, "noteTemplatePicker");
            d->findChild<QPushButton*>("meetingLoadNoteTemplate")->click();
            QCOMPARE(text(d, "clinicNote_summary")->toPlainText(), QString("<b>Topics:</b> breathing"));
            // The text typed before is gone: loading replaces the whole note and empties the
            // fields for which the template has nothing.
            QCOMPARE(text(d, "clinicNote_training")->toPlainText(), QString());
            QCOMPARE(text(d, "clinicNote_follow_up")->toPlainText(), QString("Next week"));
            editorButton(d, QDialogButtonBox::Save)->click();
        }, "clinicNoteEditor");
        w.findChild<QPushButton*>("clinicNewSummary")->click();
        // Tom is offered just himself, although Ivy is assigned to the patient too.
        QCOMPARE(therapists, QStringList{"Tom"});
        auto* table = w.findChild<QTableWidget*>("clinicSummaries");
        QCOMPARE(column(table, 4), QStringList{"<b>Topics:</b> breathing"});
        QCOMPARE(column(table, 1), QStringList{"Tom"});
        QCOMPARE(column(table, 2), QStringList{"Draft"});
        // A tooltip takes text that looks like HTML for rich text, so it must hold the escaped
        // form; the cell itself shows the tags as they are.
        QCOMPARE(table->item(0, 4)->toolTip(), Qt::convertFromPlainText("<b>Topics:</b> breathing", Qt::WhiteSpaceNormal));
        // Author 2 and therapist 2 are both Tom, and the note is at version 1, so it was saved
        // once.
        QCOMPARE(query(m_db, "SELECT author_id||'|'||user_id||'|'||version FROM clinic_notes"), QString("2|2|1"));
    }

    // A template revised after the picker read it is not loaded; the picker
    // stays open and then lists the new revision, still selected.
    void staleTemplateIsNotLoaded()
    {
        signIn("tom");
        Store store(m_db);
        QVERIFY(store.saveNoteTemplate(0, 0, "Alpha", QJsonObject{{"summary", "a"}}));
        QVERIFY(store.saveNoteTemplate(0, 0, "Beta", QJsonObject{{"summary", "b1"}}));
        // Holds a mark of its own, so that the last check can tell whether a refused load has
        // touched the caller's object.
        QJsonObject result{{"keep", "me"}};
        QString refusal, after;
        bool open = false;
        whenModal<QDialog>([&](QDialog* picker) {
            auto* choice = picker->findChild<QComboBox*>("noteTemplateChoice");
            // Index 1 is Beta, the second template. Choosing something other than the first entry
            // shows later that the selection is really kept.
            choice->setCurrentIndex(1);
            {
                Store other(m_db);
                // Raises Beta, template 2, from version 1 to 2 while the picker still shows what
                // it read before.
                QVERIFY(other.saveNoteTemplate(2, 1, "Beta", QJsonObject{{"summary", "b2"}}));
            }
            // Two boxes follow each other: the question, then the refusal. The second handler is
            // queued after the first box has been answered, so it cannot catch the question by
            // mistake.
            whenModal<QMessageBox>([&](QMessageBox* q) {
                q->button(QMessageBox::Yes)->click();
                answer(&refusal);
            });
            picker->findChild<QPushButton*>("noteTemplateLoad")->click();
            open = picker->isVisible();
            after = choice->currentText();
            picker->reject();
        }, "noteTemplatePicker");
        // choose() returns false since the picker was closed without a template being loaded, and
        // the caller's object must then be unchanged.
        QVERIFY(!NoteTemplatesUI::choose(store, nullptr, result));
        QCOMPARE(refusal, QString("Load note template|The template changed or was archived. Refresh the selection before loading it."));
        QVERIFY(open);
        QCOMPARE(after, QString("Beta — Tom — revision 2"));
        QCOMPARE(result, (QJsonObject{{"keep", "me"}}));
    }

    // A revision saved over a stale version is refused with the store's
    // reason; the template editor stays open with the typed text.
    void staleTemplateRevisionIsRefused()
    {
        signIn("tom");
        Store store(m_db);
        QVERIFY(store.saveNoteTemplate(0, 0, "Alpha", QJsonObject{{"summary", "a"}}));
        // Keeps the template as it was at version 1. The save on the next line brings the store to
        // version 2, so the editor opened from this row starts out stale.
        const Row row = store.noteTemplates(false).first();
        QVERIFY(store.saveNoteTemplate(1, 1, "Alpha", QJsonObject{{"summary", "a2"}}));
        QString refusal, kept;
        bool open = false;
        whenModal<QDialog>([&](QDialog* d) {
            // The title shows that the row was taken as an existing template to revise and not as
            // a new one.
            QCOMPARE(d->windowTitle(), QString("Revise template"));
            d->findChild<QPlainTextEdit*>("noteTemplate_summary")->setPlainText("mine");
            whenModal<QMessageBox>([&](QMessageBox* q) {
                q->button(QMessageBox::Yes)->click();
                answer(&refusal);
            });
            // Save first asks for confirmation and then meets the refusal; the handler queued
            // above deals with both in that order.
            d->findChild<QDialogButtonBox*>("noteTemplateEditorButtons")->button(QDialogButtonBox::Save)->click();
            open = d->isVisible();
            kept = d->findChild<QPlainTextEdit*>("noteTemplate_summary")->toPlainText();
            answer(nullptr, QMessageBox::Discard);
            d->reject();
        }, "noteTemplateEditor");
        NoteTemplatesUI::edit(store, nullptr, row);
        QCOMPARE(refusal, "Note templates|" + kStale);
        QVERIFY(open);
        QCOMPARE(kept, QString("mine"));
    }

    void pickerButtonsByOwnerAdministratorAndArchive_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("revise");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<bool>("revisions");
        QTest::addColumn<bool>("load");
        // An archived template shows "revision 2" because archiving counts as a revision. Its
        // owner and the administrator can still look at its revisions, but not revise, archive or
        // load it. Another therapist may load an active one and nothing more.
        QTest::newRow("owner, active") << "tom" << "Tom active — Tom — revision 1" << true << true << true << true;
        QTest::newRow("owner, archived") << "tom" << "Tom old — Tom — revision 2 (archived)" << false << false << true << false;
        QTest::newRow("other therapist, active") << "ivy" << "Tom active — Tom — revision 1" << false << false << false << true;
        QTest::newRow("administrator, active") << "ada" << "Tom active — Tom — revision 1" << true << true << true << true;
        QTest::newRow("administrator, archived") << "ada" << "Tom old — Tom — revision 2 (archived)" << false << false << true << false;
        QTest::newRow("nothing to select") << "ivy" << "" << false << false << false << false;
    }

    void pickerButtonsByOwnerAdministratorAndArchive()
    {
        QFETCH(QString, login);
        QFETCH(QString, item);
        QFETCH(bool, revise);
        QFETCH(bool, archive);
        QFETCH(bool, revisions);
        QFETCH(bool, load);
        // An empty item stands for the case without any template, so none is created then. The
        // templates are made as Tom, whoever looks at them afterwards.
        if (!item.isEmpty()) {
            signIn("tom");
            Store store(m_db);
            QVERIFY(store.saveNoteTemplate(0, 0, "Tom active", QJsonObject{{"summary", "a"}}));
            QVERIFY(store.saveNoteTemplate(0, 0, "Tom old", QJsonObject{{"summary", "o"}}));
            // Template 2 is "Tom old", archived from its version 1.
            QVERIFY(store.archiveNoteTemplate(2, 1));
        }
        signIn(login);
        Store store(m_db);
        QStringList items;
        QString preview;
        // This local list hides the flag of the same name that init() sets, so within this test
        // the name means the button states.
        QList<bool> enabled;
        whenModal<QDialog>([&](QDialog* picker) {
            auto* choice = picker->findChild<QComboBox*>("noteTemplateChoice");
            for (int i = 0; i < choice->count(); ++i)
                items << choice->itemText(i);
            // With an empty list findText() gives -1, and setting that index leaves nothing
            // selected, which is the state the last data row wants.
            choice->setCurrentIndex(choice->findText(item));
            // The order of the names has to match that of the list compared below. The fifth
            // button, for a new template, is expected to be enabled in every row.
            for (const char* name : {"noteTemplateRevise", "noteTemplateArchive", "noteTemplateRevisions", "noteTemplateLoad", "noteTemplateNew"})
                enabled << picker->findChild<QPushButton*>(name)->isEnabled();
            preview = picker->findChild<QPlainTextEdit*>("noteTemplatePreview")->toPlainText();
            picker->reject();
        }, "noteTemplatePicker");
        QJsonObject result;
        QVERIFY(!NoteTemplatesUI::choose(store, nullptr, result));
        QCOMPARE(enabled, (QList<bool>{revise, archive, revisions, load, true}));
        if (item.isEmpty()) {
            QVERIFY(items.isEmpty());
            QCOMPARE(preview, QString("No template selected. Create a blank reusable template without patient-identifying details."));
        } else {
            QVERIFY(items.contains(item));
            // Another therapist does not see Tom's archived template.
            QCOMPARE(items.size(), login == "ivy" ? 1 : 2);
        }
    }

    // Archiving from the picker keeps the selection on the archived template.
    void archivingKeepsTheSelection()
    {
        signIn("tom");
        Store store(m_db);
        QVERIFY(store.saveNoteTemplate(0, 0, "Alpha", QJsonObject{{"summary", "a"}}));
        QVERIFY(store.saveNoteTemplate(0, 0, "Beta", QJsonObject{{"summary", "b"}}));
        QString question, current;
        whenModal<QDialog>([&](QDialog* picker) {
            auto* choice = picker->findChild<QComboBox*>("noteTemplateChoice");
            choice->setCurrentIndex(1);
            // Archiving asks first, so the answer is queued before the click; the question's text
            // is kept for the check below.
            answer(&question, QMessageBox::Yes);
            picker->findChild<QPushButton*>("noteTemplateArchive")->click();
            // Read while the picker is still open, after it has refreshed: the entry has changed
            // its text to revision 2 and must still be the current one.
            current = choice->currentText();
            picker->reject();
        }, "noteTemplatePicker");
        QJsonObject result;
        NoteTemplatesUI::choose(store, nullptr, result);
        QCOMPARE(question, QString("Archive template|Archive this shared template? Existing meeting summaries and all template revisions are retained."));
        QCOMPARE(current, QString("Beta — Tom — revision 2 (archived)"));
        // Archiving has added a second version row and kept the first, as the question promises.
        QCOMPARE(query(m_db, "SELECT count(*) FROM clinic_note_template_versions WHERE template_id=2"), QString("2"));
    }

    // The clinic window's button opens the real window for the selected patient.
    void workspaceButtonOpensTheWindow()
    {
        signIn("tom");
        Workspace w(m_db, nullptr);
        QVERIFY(w.ready);
        auto* care = w.findChild<QPushButton*>("clinicPatientCare");
        QVERIFY(care->isEnabled());
        auto* patients = w.findChild<QTableView*>("clinicPatients");
        // The button opens the window for the table's current patient, so the row is set before
        // the click.
        patients->setCurrentIndex(patients->model()->index(0, 0));
        QString patient, title;
        whenModal<QDialog>([&](QDialog* d) {
            title = d->windowTitle();
            patient = d->findChild<QLabel*>("clinicCarePatient")->text();
            d->reject();
        }, "clinicPatientCare");
        care->click();
        QCOMPARE(title, QString("Personal history and meeting summaries"));
        // The markup and the replaced override are checked here once more, now in the window as
        // the clinic window opens it.
        QCOMPARE(patient, QString::fromUtf8("Patient: <i>Bob</i> & co\uFFFD"));
    }

    void revisionViewerShowsTheCorrectionReason()
    {
        signIn("tom");
        Store store(m_db);
        // The first save is already final, with an empty reason. The second changes a final
        // summary, so it gives "typo" as the reason for the correction.
        QVERIFY(store.saveNote(0, m_bob, 2, 0, "2030-01-15T08:00:00Z", 0, note("first"), true, ""));
        QVERIFY(store.saveNote(1, m_bob, 2, 1, "2030-01-15T08:00:00Z", 0, note("corrected"), true, "typo"));
        PatientCare w(store, m_bob, nullptr);
        w.findChild<QTableWidget*>("clinicSummaries")->setCurrentCell(0, 0);
        QStringList entries;
        QString shown;
        whenModal<QDialog>([&](QDialog* d) {
            auto* list = d->findChild<QListWidget*>("clinicRevisionList");
            // Each entry is cut after its second part, so "Version 2 - Tom" is compared and
            // whatever follows the next " - " is left out.
            for (int i = 0; i < list->count(); ++i)
                entries << list->item(i)->text().section(" - ", 0, 1);
            shown = d->findChild<QPlainTextEdit*>("clinicRevisionText")->toPlainText();
            d->reject();
        }, "clinicRevisions");
        w.findChild<QPushButton*>("clinicSummaryVersions")->click();
        // The newest version comes first, and the text shown without any click is that of version
        // 2, as the checks on "corrected" and "typo" confirm.
        QCOMPARE(entries, (QStringList{"Version 2 - Tom", "Version 1 - Tom"}));
        QVERIFY2(shown.startsWith("Date and time\n"), qPrintable(shown));
        QVERIFY(shown.contains("Therapist\nTom\n\nMeeting topics and summary\ncorrected"));
        QVERIFY(shown.endsWith("Correction reason\ntypo"));
    }
};

QTEST_MAIN(TstClinicPatientCare)
#include "tst_clinicpatientcare.moc"
