/*
 * Shows one patient's personal history, meeting summaries, practice plan and care tabs, and reads
 * and writes their text through a borrowed store. Loading fills the history fields and the summary
 * table from the store, and keeps the history version and the summary rows so that later saves and
 * clicks refer to what is on screen. Summaries are edited in a nested modal editor and old
 * versions are read in a second one. A failed save leaves the typed text in place. Closing the
 * dialog asks first when the history fields or the practice panel hold edits.
 */
#include "clinic/screens/PatientCare.h"

#include "clinic/screens/CarePanel.h"
#include "clinic/screens/Editing.h"
#include "clinic/screens/NoteTemplatesUI.h"
#include "clinic/screens/PracticePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace Clinic {

using namespace Screen;

namespace {

// Looks a string up at run time in the ClinicPatientCare context. Callers wrap each literal in
// QT_TRANSLATE_NOOP with the same context, because the extraction tool cannot see text that
// reaches translate() through a variable. If the two contexts differ, the lookup finds nothing and
// the source text is shown.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicPatientCare", text);
}

// A missing key or text that is not a number gives 0. The callers rely on this: an empty row
// yields id 0 and version 0, which is what editNote() sends for a new summary, and a missing
// "final" reads as a draft.
int number(const Row& row, const char* key)
{
    return row.value(QLatin1String(key)).toInt();
}

// The position of a label is also the key its text is stored under: "Previous treatment" at index
// 2 belongs to key "2" in the saved JSON. Reordering or inserting labels would show saved text
// under the wrong heading. The keys listed in showVersions() must cover the same positions.
QStringList historyLabels()
{
    return {Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Reason for referral")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Personal and family history")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Previous treatment")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Relevant medical history and medication")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Treatment goals and important considerations"))};
}

// Paired by position with NoteTemplatesUI::keys(): label i heads the text stored under key i. Both
// users loop over the keys and read the label with at(i), so there must be at least as many labels
// as keys, in the same order.
QStringList summaryLabels()
{
    return {Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Meeting topics and summary")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Training performed")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Patient response")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Therapist impression")),
            Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Instructions and next meeting"))};
}

QPushButton* button(QWidget* parent, const QString& text, const char* objectName)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    // Push buttons in a QDialog are auto-default unless told otherwise, so pressing Enter in a
    // field could trigger a save or open a window.
    b->setAutoDefault(false);
    return b;
}

QPlainTextEdit* textField(QWidget* parent, const QString& text, const QString& objectName)
{
    auto* field = new QPlainTextEdit(text, parent);
    field->setObjectName(objectName);
    field->setMaximumHeight(100);
    return field;
}

}

// Builds all widgets first and loads the data last. The store is kept by reference and must
// outlive the dialog.
PatientCare::PatientCare(Store& store, int patientId, QWidget* parent)
    : QDialog(parent), m_store(store), m_patientId(patientId)
{
    setObjectName(QStringLiteral("clinicPatientCare"));
    applyDirection(this);
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Personal history and meeting summaries")));
    resize(930, 740);
    auto* layout = new QVBoxLayout(this);

    // The heading comes from the patient list. If the id is not in it, the dialog opens without a
    // heading and everything below is built as usual.
    const Table list = m_store.patientTable(QString());
    const int idColumn = list.column(QStringLiteral("id"));
    for (qsizetype r = 0; r < list.size(); ++r) {
        if (list.text(r, idColumn).toInt() != m_patientId)
            continue;
        auto* patient = plainLabel(this, QStringLiteral("clinicCarePatient"));
        const QString name = shown(list.text(r, list.column(QStringLiteral("display_name"))));
        patient->setText(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Patient: %1")).arg(cut(name)));
        // The full name goes into the tooltip only when cut() shortened it; otherwise the tooltip
        // stays empty.
        patient->setToolTip(cut(name) != name ? plainTip(name) : QString());
        layout->addWidget(patient);
        break;
    }

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("clinicCareTabs"));
    layout->addWidget(tabs);

    auto* historyTab = new QWidget(tabs);
    auto* historyLayout = new QVBoxLayout(historyTab);
    auto* scroll = new QScrollArea(historyTab);
    scroll->setWidgetResizable(true);
    auto* fields = new QWidget(scroll);
    auto* form = new QFormLayout(fields);
    const QStringList labels = historyLabels();
    // The order of m_history is the storage order: field i is loaded from and saved to key i.
    for (int i = 0; i < labels.size(); ++i) {
        m_history << textField(fields, QString(), QStringLiteral("clinicHistory%1").arg(i));
        form->addRow(labels.at(i), m_history.last());
    }
    scroll->setWidget(fields);
    historyLayout->addWidget(scroll, 1);
    auto* historyBar = new QHBoxLayout;
    auto* saveHistoryButton = button(historyTab, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Save history")), "clinicSaveHistory");
    auto* historyVersions = button(historyTab, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "History versions")), "clinicHistoryVersions");
    historyBar->addWidget(saveHistoryButton);
    historyBar->addWidget(historyVersions);
    historyBar->addStretch();
    historyLayout->addLayout(historyBar);
    tabs->addTab(historyTab, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Personal and treatment history")));

    auto* summariesTab = new QWidget(tabs);
    auto* summariesLayout = new QVBoxLayout(summariesTab);
    m_summaries = table(summariesTab, {Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Date")),
                                       Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Therapist")),
                                       Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Status")),
                                       Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Version")),
                                       Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Summary"))});
    m_summaries->setObjectName(QStringLiteral("clinicSummaries"));
    summariesLayout->addWidget(m_summaries);
    auto* summariesBar = new QHBoxLayout;
    auto* newSummary = button(summariesTab, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "New meeting summary")), "clinicNewSummary");
    auto* openSummary = button(summariesTab, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Open summary")), "clinicOpenSummary");
    auto* summaryVersions = button(summariesTab, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Summary versions")), "clinicSummaryVersions");
    summariesBar->addWidget(newSummary);
    summariesBar->addWidget(openSummary);
    summariesBar->addWidget(summaryVersions);
    summariesBar->addStretch();
    summariesLayout->addLayout(summariesBar);
    tabs->addTab(summariesTab, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Meeting summaries")));

    // Kept in a member because reject() reads its edit flags.
    m_practice = new PracticePanel(m_store, m_patientId, this);
    tabs->addTab(m_practice, QCoreApplication::translate("PracticePanel", "Practice plan and diary"));
    tabs->addTab(new CarePanel(m_store, m_patientId, this), QCoreApplication::translate("CarePanel", "Care continuity"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("clinicCareClose"));
    layout->addWidget(buttons);
    // Close has the reject role, so the button takes the same path through reject(), with its
    // question about unsaved edits, as the Escape key.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });

    connect(saveHistoryButton, &QPushButton::clicked, this, [this] { saveHistory(); });
    connect(historyVersions, &QPushButton::clicked, this, [this] { showVersions(true); });
    connect(summaryVersions, &QPushButton::clicked, this, [this] { showVersions(false); });
    connect(newSummary, &QPushButton::clicked, this, [this] { editNote(Row()); });
    // The current row is -1 when nothing is selected. Table row r stands for m_summaryRows.at(r),
    // so the table has to keep the order in which showSummaries() filled it. The empty-row check
    // matters because editNote() takes an empty row as a request for a new summary.
    const auto open = [this] {
        const int r = m_summaries->currentRow();
        if (r >= 0 && r < m_summaryRows.size() && !m_summaryRows.at(r).isEmpty())
            editNote(m_summaryRows.at(r));
    };
    connect(openSummary, &QPushButton::clicked, this, open);
    connect(m_summaries, &QTableWidget::cellDoubleClicked, this, open);
    // Needs the history fields and the summary table to exist, so it stays at the end.
    reload();
}

PatientCare::~PatientCare() = default;

// Replaces whatever is in the history fields, so unsaved typing is lost; it runs on opening and
// after a successful save. The version is taken from the same row as the text, so the two match
// when saveHistory() sends them back. A patient without a history gets version 0 and empty fields.
void PatientCare::reload()
{
    const Row history = m_store.background(m_patientId);
    m_historyVersion = number(history, "version");
    const QJsonObject content = object(history);
    for (int i = 0; i < m_history.size(); ++i) {
        m_history.at(i)->setPlainText(content.value(QString::number(i)).toString());
        // Marks the loaded text as the baseline: reject() treats a field as edited only if it
        // changed after this point.
        m_history.at(i)->document()->setModified(false);
    }
    showSummaries();
}

// Reads the summaries again and replaces m_summaryRows together with the table, so that row
// numbers keep matching. References into the old rows are invalid afterwards.
void PatientCare::showSummaries()
{
    m_summaryRows = m_store.notes(m_patientId);
    QList<QStringList> cells;
    // The cells follow the column order set in the constructor. The summary is cut to its first
    // 180 characters, and its position, 4, is the one the tooltip loop below uses.
    for (const Row& row : m_summaryRows)
        cells << QStringList{date(row.value(QStringLiteral("meeting_at"))), shown(value(row, "therapist")),
                             number(row, "final") != 0 ? Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Final"))
                                                       : Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Draft")),
                             value(row, "version"), shown(object(row).value(QStringLiteral("summary")).toString().left(180))};
    fill(m_summaries, cells);
    // The whole summary, which the cell may cut, as a plain-text tooltip.
    for (int r = 0; r < m_summaryRows.size(); ++r)
        m_summaries->item(r, 4)->setToolTip(plainTip(object(m_summaryRows.at(r)).value(QStringLiteral("summary")).toString()));
}

// Sends all fields as one JSON object keyed "0", "1" and so on, with the version they were loaded
// from. On failure nothing is reloaded, so the text stays and still counts as edited.
void PatientCare::saveHistory()
{
    QJsonObject content;
    for (int i = 0; i < m_history.size(); ++i)
        content.insert(QString::number(i), m_history.at(i)->toPlainText());
    if (!m_store.saveBackground(m_patientId, m_historyVersion, content)) {
        error(m_store, this);
        return;
    }
    // Fetches the version the save produced, so a second save from the same dialog does not send
    // the old number, and clears the modified marks.
    reload();
    QMessageBox::information(this, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "History")),
                             Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "History saved.")));
}

// Also reached by Escape and the window's close button, which QDialog routes here. The question is
// asked only if something changed; a refusal returns before the base class call and the dialog
// stays open.
void PatientCare::reject()
{
    bool changed = m_practice->planEdited || m_practice->entryEdited;
    for (const QPlainTextEdit* field : m_history)
        changed = changed || field->document()->isModified();
    if (changed && !discard(this))
        return;
    QDialog::reject();
}

// An empty row starts a new summary; any other row opens that one. The editor lives on the stack
// and its handlers capture locals by reference, which holds because exec() does not return until
// the editor is closed.
void PatientCare::editNote(const Row& row)
{
    const bool existing = !row.isEmpty();
    EditDialog editor(this);
    editor.setObjectName(QStringLiteral("clinicNoteEditor"));
    editor.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Meeting summary")));
    editor.resize(760, 720);
    auto* layout = new QVBoxLayout(&editor);
    auto* scroll = new QScrollArea(&editor);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("clinicNoteFields"));
    auto* form = new QFormLayout(content);

    auto* when = new QDateTimeEdit(content);
    when->setObjectName(QStringLiteral("clinicNoteDate"));
    when->setCalendarPopup(true);
    // Set before the format: a right-to-left field would mirror its sections.
    when->setLayoutDirection(Qt::LeftToRight);
    when->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    // Stored times are UTC and the field shows local time. At UTC+2 a stored 08:30:00Z appears as
    // 10:30, and the save handler turns it back into 08:30:00Z.
    when->setDateTime(existing ? QDateTime::fromString(value(row, "meeting_at"), Qt::ISODate).toLocalTime()
                               : QDateTime::currentDateTime());
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Date and time")), when);

    auto* therapist = new QComboBox(content);
    therapist->setObjectName(QStringLiteral("clinicNoteTherapist"));
    boundNames(therapist);
    // Offers accounts that have an active assignment to this patient; anyone but an administrator
    // is offered only their own. The break keeps an account from being added twice if it has
    // several active assignments.
    const Rows assigned = m_store.assignments(m_patientId);
    for (const Row& account : m_store.therapists(true)) {
        const int id = number(account, "id");
        if (!identity.admin() && id != identity.id)
            continue;
        for (const Row& a : assigned) {
            if (number(a, "id") == id && value(a, "active") == QLatin1String("1")) {
                therapist->addItem(shown(value(account, "name")), id);
                break;
            }
        }
    }
    // A summary's own therapist may no longer be in the list, for example after the assignment
    // ended. That account is then added from the wider list, so opening and saving the summary
    // does not change its therapist.
    int wanted = number(row, "user_id");
    if (wanted >= 1 && therapist->findData(wanted) < 0)
        for (const Row& account : m_store.therapists(false))
            if (number(account, "id") == wanted)
                therapist->addItem(shown(value(account, "name")), wanted);
    if (wanted < 1)
        wanted = identity.id;
    // For a new summary the wanted account is the current user. If that account was not offered,
    // findData() gives -1, nothing is selected, and the save handler sends therapist id 0.
    therapist->setCurrentIndex(therapist->findData(wanted));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Therapist")), therapist);

    auto* training = new QComboBox(content);
    training->setObjectName(QStringLiteral("clinicNoteTraining"));
    // Item data 0 means no linked recording. It must stay the first entry, because index 0 is the
    // choice for a new summary and for one without a session.
    training->addItem(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Meeting without a biofeedback recording")), 0);
    for (const Row& session : m_store.training(m_patientId))
        training->addItem(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Session %1 - %2"))
                              .arg(value(session, "id"), date(session.value(QStringLiteral("started_at")))),
                          number(session, "id"));
    const int linked = existing && !value(row, "legacy_session_id").isEmpty() ? training->findData(number(row, "legacy_session_id")) : -1;
    training->setCurrentIndex(linked >= 0 ? linked : 0);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Related training")), training);

    const QJsonObject stored = object(row);
    const QStringList keys = NoteTemplatesUI::keys();
    const QStringList labels = summaryLabels();
    QList<QPlainTextEdit*> fields;
    // Fields, keys and labels share the index i here, and the template and save handlers use the
    // same index again.
    for (int i = 0; i < keys.size(); ++i) {
        fields << textField(content, stored.value(keys.at(i)).toString(), QStringLiteral("clinicNote_") + keys.at(i));
        form->addRow(labels.at(i), fields.last());
    }

    auto* templates = new QWidget(content);
    auto* templateRow = new QHBoxLayout(templates);
    templateRow->setContentsMargins(0, 0, 0, 0);
    auto* loadTemplate = button(templates, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Load note template")), "meetingLoadNoteTemplate");
    auto* saveTemplate = button(templates, Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Save note template")), "meetingSaveNoteTemplate");
    saveTemplate->setToolTip(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Open a blank template editor. The current meeting text is not copied.")));
    templateRow->addWidget(loadTemplate);
    templateRow->addWidget(saveTemplate);
    form->addRow(templates);

    auto* finalBox = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Final summary")), content);
    finalBox->setObjectName(QStringLiteral("clinicNoteFinal"));
    finalBox->setChecked(number(row, "final") != 0);
    form->addRow(finalBox);
    auto* reason = new QLineEdit(content);
    reason->setObjectName(QStringLiteral("clinicNoteReason"));
    reason->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Required when correcting a final summary")));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Correction reason")), reason);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &editor);
    buttons->setObjectName(QStringLiteral("clinicEditorButtons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &editor, [&editor] { editor.reject(); });

    // Editing is open to administrators, to anyone starting a new summary, and to the author of an
    // existing one. The author is not necessarily the therapist chosen above, who is stored as
    // user_id.
    const bool editable = identity.admin() || !existing || number(row, "author_id") == identity.id;
    if (!editable) {
        // Disabling the content widget disables every field in it, while the scroll area around it
        // stays enabled, so a long summary can still be read to its end.
        content->setEnabled(false);
        buttons->button(QDialogButtonBox::Save)->setEnabled(false);
    }

    // A chosen template replaces every text field, and a key it lacks empties its field. Backing
    // out of the choice leaves the text alone.
    connect(loadTemplate, &QPushButton::clicked, &editor, [&] {
        QJsonObject chosen;
        if (!NoteTemplatesUI::choose(m_store, &editor, chosen))
            return;
        for (int i = 0; i < keys.size(); ++i)
            fields.at(i)->setPlainText(chosen.value(keys.at(i)).toString());
    });
    connect(saveTemplate, &QPushButton::clicked, &editor, [&] { NoteTemplatesUI::saveDraft(m_store, &editor); });
    // The editor closes only when the store accepts the summary; otherwise the error is shown over
    // it and the user can correct and try again. The correction reason is not checked here but
    // passed on with the final mark.
    connect(buttons, &QDialogButtonBox::accepted, &editor, [&] {
        QJsonObject text;
        for (int i = 0; i < keys.size(); ++i)
            text.insert(keys.at(i), fields.at(i)->toPlainText());
        // The conversion to UTC has to come before the "Z" is appended, or local time would be
        // stored labelled as UTC.
        const QString meetingAt = when->dateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
        if (m_store.saveNote(number(row, "id"), m_patientId, therapist->currentData().toInt(), number(row, "version"), meetingAt,
                             training->currentData().toInt(), text, finalBox->isChecked(), reason->text()))
            editor.accept();
        else
            error(m_store, &editor);
    });
    // Comes after all fields are filled, so that the loaded values do not count as the user's
    // edits.
    editor.watch();
    editor.exec();
    // Must stay last: row can refer to an element of m_summaryRows, which this call replaces, so
    // row may not be read after it.
    showSummaries();
}

// With true it shows the versions of the patient's history, with false those of the selected
// summary, and it does nothing if no summary is selected.
void PatientCare::showVersions(bool history)
{
    Rows versions;
    if (history) {
        versions = m_store.backgroundVersions(m_patientId);
    } else {
        const int r = m_summaries->currentRow();
        if (r < 0 || r >= m_summaryRows.size() || m_summaryRows.at(r).isEmpty())
            return;
        versions = m_store.noteVersions(m_patientId, number(m_summaryRows.at(r), "id"));
    }

    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("clinicRevisions"));
    applyDirection(&dialog);
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Revision history")));
    dialog.resize(780, 620);
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("clinicRevisionList"));
    layout->addWidget(list);
    auto* view = new QPlainTextEdit(&dialog);
    view->setObjectName(QStringLiteral("clinicRevisionText"));
    view->setReadOnly(true);
    layout->addWidget(view, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    for (const Row& version : versions)
        list->addItem(Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Version %1 - %2 - %3"))
                          .arg(value(version, "version"), shown(value(version, "author")), date(version.value(QStringLiteral("created_at")))));

    // A summary version stores its therapist as an id only, so the accounts are needed to show a
    // name. History versions have no therapist.
    const Rows staff = history ? Rows() : m_store.therapists(false);
    // The history keys are the same index strings that saveHistory() writes.
    const QStringList keys = history ? QStringList{"0", "1", "2", "3", "4"} : NoteTemplatesUI::keys();
    const QStringList labels = history ? historyLabels() : summaryLabels();
    // List row r is versions.at(r), as the items were added in that order. The row is -1 when the
    // list has no current item.
    connect(list, &QListWidget::currentRowChanged, &dialog, [&](int r) {
        if (r < 0 || r >= versions.size())
            return;
        const Row& version = versions.at(r);
        const QJsonObject content = object(version);
        QStringList parts;
        // The meeting date and therapist of that version sit beside the text in the same JSON,
        // under keys with a leading underscore. If no account has the stored id, the therapist
        // section is left out.
        if (!history) {
            parts << Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Date and time")) + QLatin1Char('\n')
                         + date(content.value(QStringLiteral("_meeting_at")).toString());
            const int therapistId = content.value(QStringLiteral("_therapist_id")).toInt();
            for (const Row& account : staff)
                if (number(account, "id") == therapistId)
                    parts << Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Therapist")) + QLatin1Char('\n') + shown(value(account, "name"));
        }
        for (int i = 0; i < keys.size(); ++i)
            parts << labels.at(i) + QLatin1Char('\n') + content.value(keys.at(i)).toString();
        if (!value(version, "reason").isEmpty())
            parts << Tr(QT_TRANSLATE_NOOP("ClinicPatientCare", "Correction reason")) + QLatin1Char('\n') + value(version, "reason");
        view->setPlainText(parts.join(QStringLiteral("\n\n")));
    });
    // Selecting the first version after the handler is connected is what fills the text view on
    // opening; done earlier, the view would stay blank until the user picked another version.
    if (!versions.isEmpty())
        list->setCurrentRow(0);
    dialog.exec();
}

}
