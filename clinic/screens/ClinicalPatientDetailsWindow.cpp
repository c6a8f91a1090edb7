/*
 * Runs the window in which one patient's record is viewed, edited or created, next to that
 * patient's session history. A load first processes recorded sessions that lack clinical rows,
 * then reads the record and the history and fills the widgets from them. The mode decides whether
 * fields can be edited and whether names appear in display form or as stored. The dirty flag
 * follows user edits, and populating keeps the window's own writes from counting as such. Choosing
 * a history row refills the detail, intelligence, recommendation and rule views, and a timer
 * closes the window once the user loses the right to the patient.
 */
#include "clinic/screens/ClinicalPatientDetailsWindow.h"

#include "clinic/screens/Editing.h"
#include "clinic/screens/PatientCare.h"
#include "clinic/store/Store.h"
#include "clinical/processing/ClinicalCatchUp.h"
#include "clinic/records/ClinicalText.h"
#include "clinic/records/ClinicalUiRepository.h"
#include "common/DurableFile.h"
#include "common/WorkingDir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <chrono>
#include <future>

#include <sys/stat.h>

namespace {

// The report code reads the clinical id from column 0 through Qt::UserRole directly, so this role
// cannot move without changing that code too.
constexpr int kClinicalIdRole = Qt::UserRole;        // 256
constexpr int kLegacyIdRole = Qt::UserRole + 1;      // 257

// The file name is appended without a separator, so the working path has to end with one.
QString DatabasePath()
{
    return GetWorkingDirPath() + QStringLiteral("Orvane.db");
}

// Blank text becomes a dash. Other text is returned as it is, with its outer spaces.
QString OrDash(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("-") : text;
}

// A recording keeps face frames only when the camera ran: the face data file
// is written at Stop only when frames came, while the camera file
// "sessions/cam<id>" is written for every recording.
bool CameraRan(int legacySessionId)
{
    // Sessions known only by their clinical id have no recording number and so no file name to
    // look for.
    if (legacySessionId < 1)
        return false;
    // lstat looks at the entry itself, so a symbolic link does not count as a recording, and
    // neither does an empty file.
    struct stat st;
    return DurableFile::lstatPath(GetWorkingDirPath() + QStringLiteral("sessions/faceemotion%1.jsonl").arg(legacySessionId), &st)
           && S_ISREG(st.st_mode) && st.st_size > 0;
}

}

// A blank code is replaced by a dash before the lookup, so empty fields show the same sign as
// elsewhere in the window.
QString DisplayCodeText(const QString& code)
{
    return ClinicalText::display(code.trimmed().isEmpty() ? QStringLiteral("-") : code);
}

// Tries ISO first and converts it to local time: "2024-05-01T10:00:00Z" shows as "2024-05-01
// 12:00:00" at two hours ahead of UTC. A stamp without an offset counts as local and keeps its
// time. Text that fits neither form is shown trimmed instead of being hidden.
QString DisplayDateTimeValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("-");
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return iso.toLocalTime().toString(pattern);
    const QDateTime plain = QDateTime::fromString(trimmed, pattern);
    if (plain.isValid())
        return plain.toString(pattern);
    return trimmed;
}

// Each part has at least two digits and the hours may grow beyond that: 3725 gives 01:02:05 and
// 360000 gives 100:00:00. A negative value stands for an unknown duration and gives a dash.
QString FormatDurationHms(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("-");
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// An id below 1 opens the window for a new patient, any other id for an existing one. The widgets
// must be built before the edit signals are connected and before anything is filled in, since both
// steps use them.
ClinicalPatientDetailsWindow::ClinicalPatientDetailsWindow(int patientId, bool edit, QWidget* parent)
    : QDialog(parent)
    , patientId(patientId)
    , startInEdit(edit)
    , mode(patientId < 1 ? Create : View)
    , repository(std::make_unique<ClinicalUiRepository>(DatabasePath()))
{
    setObjectName(QStringLiteral("clinicalPatientDetailsWindow"));
    Clinic::Screen::applyDirection(this);
    // -1 marks "no patient yet", so the record holds no usable id until a load or a create
    // succeeds.
    record.patient_id = -1;
    record.legacy_customer_id = -1;
    setWindowTitle(patientId > 0 ? tr("Clinical Patient Details") : tr("New Clinical Patient"));
    resize(1180, 860);
    buildUi();
    connectDirtyTracking();

    // Started before the first load. The load may run the catch-up, which processes events, so the
    // timer can fire inside it, and watchAccess skips those ticks.
    accessWatch = new QTimer(this);
    accessWatch->setObjectName(QStringLiteral("patientAccessWatch"));
    accessWatch->setInterval(kAccessWatchMs);
    connect(accessWatch, &QTimer::timeout, this, [this] { watchAccess(); });
    accessWatch->start();

    // A new patient has nothing to load, so the fields are filled from defaults without touching
    // the catch-up or the database read.
    if (mode == Create) {
        resetCreateRecord();
        populatePatientFields();
        populateProgressFields();
        populateSessionHistory();
        applyMode(Create);
    } else {
        reloadData();
        applyMode(edit ? Edit : View);
        // A patient the user may not open is closed as soon as the window
        // runs, not half a second later.
        QTimer::singleShot(0, this, [this] { watchAccess(); });
    }
}

ClinicalPatientDetailsWindow::~ClinicalPatientDetailsWindow() = default;

// Closes the window when the right to the patient is gone. A new patient has no id to check, so
// that window stays open. The timer is stopped and input is blocked first, so this runs once and
// nothing more can be typed. Unsaved edits are dropped without a question.
void ClinicalPatientDetailsWindow::watchAccess()
{
    if (catchingUp || patientId < 1 || Clinic::canPatient(patientId))
        return;
    accessWatch->stop();
    setEnabled(false);
    dirty = false;
    reject();
}

// The processor can take seconds per session; it runs on a worker with its
// own connections while a busy dialog keeps this window painted and closed
// to input. The access watch waits until it is over.
void ClinicalPatientDetailsWindow::runCatchUp()
{
    // Both paths are fetched on this thread and copied into the worker, which then shares no
    // window state except the stop flag.
    const QString database = DatabasePath();
    const QString folder = GetWorkingDirPath();
    std::vector<int> ids;
    // Returns before any thread or dialog is made when the check fails or no session is waiting,
    // which keeps an ordinary load short.
    if (!SessionsLackingClinicalRows(database, ids) || ids.empty())
        return;
    // Must be set before events are processed below, because the access timer could otherwise
    // close the window in the middle of the run.
    catchingUp = true;
    // A shared copy of the flag that closeEvent sets. The worker holds it through the shared
    // pointer, so it stays valid without reaching into the window.
    const std::shared_ptr<std::atomic<bool>> stop = closing;
    std::future<int> work = std::async(std::launch::async, [database, folder, stop] {
        return RunClinicalCatchUp(database, folder, [stop] { return !stop->load(); });
    });
    // With a range of 0 to 0 the bar only shows that work is going on, as the number of steps is
    // not known. There is no cancel button, and a run shorter than 300 ms shows no dialog.
    QProgressDialog busy(tr("Processing recorded sessions..."), QString(), 0, 0, this);
    busy.setObjectName(QStringLiteral("patientCatchUpBusy"));
    busy.setWindowTitle(tr("Clinical Patients"));
    busy.setCancelButton(nullptr);
    busy.setWindowModality(Qt::ApplicationModal);
    busy.setMinimumDuration(300);
    busy.setValue(0);
    // Waits in short slices of 20 ms and handles events in between. One long wait would freeze
    // painting, and the busy dialog would never appear.
    while (work.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // The worker is finished here, so the access watch may act again from its next tick.
    work.get();
    catchingUp = false;
}

// Brings the window in line with the database and drops unsaved edits. The catch-up comes first,
// so that freshly processed sessions are in the history read afterwards. On failure it shows the
// repository's error and returns false, and record and fields keep their old content.
bool ClinicalPatientDetailsWindow::reloadData()
{
    runCatchUp();
    if (!repository->isOpen()) {
        QMessageBox box(QMessageBox::Warning, tr("Clinical Patients"), repository->lastError(), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    // Without an id there is nothing to read, so the form goes back to the defaults of a new
    // patient.
    if (mode == Create && patientId < 1) {
        resetCreateRecord();
        populatePatientFields();
        populateProgressFields();
        populateSessionHistory();
        return true;
    }
    // Read into a separate object, so that a failed load does not leave a half-filled record
    // behind.
    ClinicalPatientRecord loaded;
    if (!repository->loadPatient(patientId, loaded)) {
        QMessageBox box(QMessageBox::Warning, tr("Clinical Patients"), repository->lastError(), QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    record = loaded;
    populatePatientFields();
    populateProgressFields();
    populateSessionHistory();
    dirty = false;
    return true;
}

// Defaults of an unsaved patient: active, consent unknown, version 1, stamped with the current UTC
// time. These are no user edits, so the window counts as unchanged.
void ClinicalPatientDetailsWindow::resetCreateRecord()
{
    record = ClinicalPatientRecord();
    record.patient_id = -1;
    record.legacy_customer_id = -1;
    record.status = QStringLiteral("active");
    record.consent_status = QStringLiteral("unknown");
    record.record_version = 1;
    record.updated_at = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    dirty = false;
}

void ClinicalPatientDetailsWindow::populatePatientFields()
{
    // The earlier value is put back at the end instead of false, because these calls nest:
    // populateNameFields runs in the middle of this method. If it reset the flag to false, the
    // fields filled after it would mark the window as changed.
    const bool wasPopulating = populating;
    populating = true;
    patientIdEdit->setText(patientId < 1 ? tr("(new patient)") : QString::number(patientId));
    legacyCustomerIdEdit->setText(record.legacy_customer_id < 1 ? QStringLiteral("-")
                                                                : QString::number(record.legacy_customer_id));
    recordVersionEdit->setText(record.record_version < 1 ? QStringLiteral("-") : QString::number(record.record_version));
    updatedAtEdit->setText(OrDash(record.updated_at));
    // A record without a status selects active, and one without consent selects unknown, the same
    // defaults a new patient gets.
    ClinicalText::selectCode(statusCombo, record.status.trimmed().isEmpty() ? QStringLiteral("active") : record.status);
    ClinicalText::selectCode(consentCombo,
                             record.consent_status.trimmed().isEmpty() ? QStringLiteral("unknown") : record.consent_status);
    populateNameFields();
    dateOfBirthEdit->setText(record.date_of_birth);
    mobilePhoneEdit->setText(record.mobile_phone);
    emailEdit->setText(record.email);
    primaryLanguageEdit->setText(record.primary_language);
    complaintEdit->setPlainText(record.primary_presenting_complaint);
    goalEdit->setPlainText(record.treatment_goal_summary);
    contraindicationsEdit->setPlainText(record.contraindications_summary);
    populating = wasPopulating;
}

// Must run again after each change of mode, since the mode chooses between display form and stored
// text. If the display form stayed in the fields during editing, a save would write it back as the
// name.
void ClinicalPatientDetailsWindow::populateNameFields()
{
    // Shown, the names go through the rule of every other display of them, so
    // a direction override cannot reorder them; edited, they hold the stored text.
    const auto text = [this](const QString& name) { return mode == View ? Clinic::Screen::shown(name) : name; };
    const bool wasPopulating = populating;
    populating = true;
    firstNameEdit->setText(text(record.first_name));
    lastNameEdit->setText(text(record.last_name));
    displayNameEdit->setText(text(record.display_name));
    populating = wasPopulating;
}

// Everything here comes from the loaded record. Dates and counts are shown as they are stored,
// while codes are turned into readable text.
void ClinicalPatientDetailsWindow::populateProgressFields()
{
    totalSessionsValue->setText(QString::number(record.total_sessions));
    lastSessionDateValue->setText(OrDash(record.last_session_date));
    lastRecomputedValue->setText(OrDash(record.last_recomputed_at));
    overallProgressValue->setText(DisplayCodeText(record.overall_progress_class));
    hrvTrendValue->setText(DisplayCodeText(record.improvement_trend_hrv));
    gsrTrendValue->setText(DisplayCodeText(record.improvement_trend_gsr));
    adherenceTrendValue->setText(DisplayCodeText(record.adherence_trend));
}

// Reads the history again, fills the table, sorts it and selects the top row. Signals are blocked
// throughout, so the selection is handled once at the end and not for each step on the way.
void ClinicalPatientDetailsWindow::populateSessionHistory()
{
    // Kept as a member because handleSessionSelectionChanged looks up the chosen session in it and
    // passes on a pointer into it.
    sessionHistory = patientId < 1 ? QList<ClinicalSessionHistoryItem>() : repository->loadSessionHistory(patientId);
    const bool wasBlocked = historyTable->blockSignals(true);
    // With sorting on, a row could move as soon as its first cell is set, and the next cells would
    // land in another session's row.
    historyTable->setSortingEnabled(false);
    historyTable->clearContents();
    historyTable->setRowCount(int(sessionHistory.size()));
    for (int row = 0; row < sessionHistory.size(); ++row) {
        const ClinicalSessionHistoryItem& s = sessionHistory.at(row);
        // Puts both ids on the cell, since the displayed number alone does not tell whether it is
        // a legacy or a clinical id.
        const auto roles = [&s](QTableWidgetItem* item) {
            item->setData(kClinicalIdRole, s.clinical_session_id);
            item->setData(kLegacyIdRole, s.legacy_session_id);
            return item;
        };
        auto* number = new QTableWidgetItem;
        // Stored as a number and not as text, so that sorting puts 10 above 9. As text "10" would
        // come before "9".
        number->setData(Qt::DisplayRole, s.legacy_session_id >= 1 ? s.legacy_session_id : s.clinical_session_id);
        historyTable->setItem(row, 0, roles(number));
        historyTable->setItem(row, 1, roles(new QTableWidgetItem(DisplayDateTimeValue(s.started_at))));
        historyTable->setItem(row, 2, new QTableWidgetItem(FormatDurationHms(s.duration_seconds)));
        historyTable->setItem(row, 3, new QTableWidgetItem(DisplayCodeText(s.overall_outcome_label)));
        historyTable->setItem(row, 4, new QTableWidgetItem(DisplayCodeText(s.confidence_score)));
        historyTable->setItem(row, 5, new QTableWidgetItem(DisplayCodeText(s.progression_vs_previous)));
        historyTable->setItem(row, 6, new QTableWidgetItem(s.generated_by_rule_engine ? tr("Yes") : tr("No")));
        historyTable->setItem(row, 7, new QTableWidgetItem(OrDash(s.rule_engine_version)));
    }
    // The highest number goes to the top, and that row is the one selected below.
    historyTable->sortItems(0, Qt::DescendingOrder);
    historyTable->setSortingEnabled(true);
    if (historyTable->rowCount() == 0) {
        // Without rows there is no selection to handle, so the four views are emptied here.
        populateSessionDetails(nullptr);
        populateSessionIntelligence(nullptr);
        populateRecommendations(-1);
        populateRules(-1);
    } else {
        // Right to left, selectRow() of a table not yet shown finds no column
        // and leaves no current cell, which the report gate needs.
        historyTable->selectRow(0);
        historyTable->setCurrentCell(0, 0);
        // Called directly, because the table's signals are still blocked and the selection made
        // above reaches no handler.
        handleSessionSelectionChanged();
    }
    historyTable->blockSignals(wasBlocked);
}

// The twelve fields that applyMode enables and disables. connectDirtyTracking and
// collectEditedRecord name the same fields on their own, so a new one has to be added in all three
// places.
QList<QWidget*> ClinicalPatientDetailsWindow::editableFields() const
{
    return {statusCombo,     firstNameEdit, lastNameEdit,         displayNameEdit, dateOfBirthEdit, mobilePhoneEdit,
            emailEdit,       primaryLanguageEdit, consentCombo,   complaintEdit,   goalEdit,        contraindicationsEdit};
}

// Sets the mode first, because populateNameFields and markDirty both read it. After that it only
// adjusts what can be seen and used, and it does not load or save anything.
void ClinicalPatientDetailsWindow::applyMode(EditorMode newMode)
{
    mode = newMode;
    const bool editing = mode != View;
    populateNameFields();
    for (QWidget* field : editableFields())
        field->setEnabled(editing);
    // Typing goes into the name at once; the status above it has its default.
    if (editing)
        firstNameEdit->setFocus(Qt::OtherFocusReason);
    // A patient that is not stored yet has no Edit button, because that form is already open for
    // editing.
    editButton->setVisible(mode == View && patientId > 0);
    saveButton->setVisible(editing);
    cancelButton->setVisible(editing);
    const bool existing = patientId > 0;
    // Looked up by object name, and skipped if there is no such button.
    if (auto* care = findChild<QPushButton*>(QStringLiteral("clinicPatientCareButton")))
        care->setEnabled(existing);
    // Tabs 1 to 5 show data that hangs on a stored patient. Tab 0 stays usable so that a new
    // patient can be entered.
    for (int index = 1; index <= 5; ++index)
        tabs->setTabEnabled(index, existing);
    if (!existing) {
        populateSessionDetails(nullptr);
        populateSessionIntelligence(nullptr);
        populateRecommendations(-1);
        populateRules(-1);
    }
}

void ClinicalPatientDetailsWindow::showProgressSummary()
{
    tabs->setCurrentWidget(progressTab);
}

// A new patient is already being edited. Switching to Edit would send savePatientEdits down its
// update path for a patient that does not exist.
void ClinicalPatientDetailsWindow::enterEditMode()
{
    if (mode != Create)
        applyMode(Edit);
}

// For a new patient this closes the window. Otherwise the record is read again, which overwrites
// the edits, and only then does the mode change.
void ClinicalPatientDetailsWindow::cancelEditing()
{
    if (dirty && !confirmDiscardChanges())
        return;
    // dirty is cleared here because the user has already agreed to lose the changes.
    if (mode == Create) {
        dirty = false;
        reject();
        return;
    }
    reloadData();
    applyMode(View);
}

// Run once, from the constructor, as a second call would connect each field twice. The signals
// also fire when the code fills a field, and markDirty sorts those out.
void ClinicalPatientDetailsWindow::connectDirtyTracking()
{
    const auto mark = [this] { markDirty(); };
    for (QComboBox* combo : {statusCombo, consentCombo})
        connect(combo, &QComboBox::currentTextChanged, this, mark);
    for (QLineEdit* edit : {firstNameEdit, lastNameEdit, displayNameEdit, dateOfBirthEdit, mobilePhoneEdit, emailEdit,
                            primaryLanguageEdit})
        connect(edit, &QLineEdit::textChanged, this, mark);
    for (QPlainTextEdit* edit : {complaintEdit, goalEdit, contraindicationsEdit})
        connect(edit, &QPlainTextEdit::textChanged, this, mark);
}

// A change counts only when it comes from the user, which means outside the populate methods and
// in an editing mode.
void ClinicalPatientDetailsWindow::markDirty()
{
    if (!populating && mode != View)
        dirty = true;
}

// Stops at the first problem and puts its text in message, which is left untouched when everything
// is valid. It checks the field contents and not the record, so it must run before
// collectEditedRecord is used for saving.
bool ClinicalPatientDetailsWindow::validateEditableFields(QString& message) const
{
    // Compares the code behind the entry and not the displayed text, which depends on the
    // language.
    const QString status = ClinicalText::comboCode(statusCombo).trimmed().toLower();
    if (status != QLatin1String("active") && status != QLatin1String("inactive") && status != QLatin1String("archived")) {
        message = tr("Status must be Active, Inactive, or Archived.");
        return false;
    }
    if (ClinicalText::comboCode(consentCombo).trimmed().isEmpty()) {
        message = tr("Consent status must not be empty.");
        return false;
    }
    if (displayNameEdit->text().trimmed().isEmpty() && firstNameEdit->text().trimmed().isEmpty()
        && lastNameEdit->text().trimmed().isEmpty()) {
        message = tr("Please enter a display name or at least one patient name field.");
        return false;
    }
    static const QRegularExpression email(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    const QString mail = emailEdit->text().trimmed();
    if (!mail.isEmpty() && !email.match(mail).hasMatch()) {
        message = tr("The email address format is not valid.");
        return false;
    }
    const QString birth = dateOfBirthEdit->text().trimmed();
    // An empty date is allowed. Any other text must be a real calendar day, so "2023-02-30" is
    // refused.
    if (!birth.isEmpty() && !QDate::fromString(birth, Qt::ISODate).isValid()) {
        message = tr("Date of birth must use a valid ISO date such as YYYY-MM-DD.");
        return false;
    }
    return true;
}

// Starts from a copy of the loaded record, so ids, version and progress values that have no field
// here keep their values. The text fields are trimmed, as they are in the checks.
ClinicalPatientRecord ClinicalPatientDetailsWindow::collectEditedRecord() const
{
    ClinicalPatientRecord edited = record;
    edited.status = ClinicalText::comboCode(statusCombo).trimmed().toLower();
    edited.first_name = firstNameEdit->text().trimmed();
    edited.last_name = lastNameEdit->text().trimmed();
    edited.display_name = displayNameEdit->text().trimmed();
    edited.date_of_birth = dateOfBirthEdit->text().trimmed();
    edited.mobile_phone = mobilePhoneEdit->text().trimmed();
    edited.email = emailEdit->text().trimmed();
    edited.primary_language = primaryLanguageEdit->text().trimmed();
    edited.consent_status = ClinicalText::comboCode(consentCombo).trimmed();
    edited.primary_presenting_complaint = complaintEdit->toPlainText().trimmed();
    edited.treatment_goal_summary = goalEdit->toPlainText().trimmed();
    edited.contraindications_summary = contraindicationsEdit->toPlainText().trimmed();
    return edited;
}

// Creates or updates depending on the mode and returns false when the checks, the write or the
// reload fail. After a failed check or write, mode and fields stay as they are, so the user can
// correct the input and try again.
bool ClinicalPatientDetailsWindow::savePatientEdits()
{
    QString message;
    if (!validateEditableFields(message)) {
        showSaveResult(false, message);
        return false;
    }
    ClinicalPatientRecord edited = collectEditedRecord();
    QString summary;
    if (mode == Create) {
        if (!repository->createPatient(edited, summary)) {
            showSaveResult(false, repository->lastError());
            return false;
        }
        // The create call puts the new id into the edited record. It has to be taken over before
        // the audit entry and the reload, which both use it.
        patientId = edited.patient_id;
        repository->insertAuditLog(patientId, QStringLiteral("create"), summary,
                                   QStringLiteral("ClinicalPatientDetailsWindow"));
        mode = View;
        if (!reloadData())
            return false;
        applyMode(View);
        showSaveResult(true, tr("New patient created successfully."));
        return true;
    }
    // Without changes the save writes nothing and just goes back to viewing.
    if (mode == Edit && dirty) {
        // Receives the loaded record next to the edited one. The summary it fills in becomes the
        // text of the audit entry.
        if (!repository->updatePatient(record, edited, summary)) {
            showSaveResult(false, repository->lastError());
            return false;
        }
        // The patient is already stored at this point, so a failed audit entry is logged and does
        // not turn the save into a failure.
        if (!repository->insertAuditLog(patientId, QStringLiteral("update"), summary,
                                        QStringLiteral("ClinicalPatientDetailsWindow"))) {
            ClinicalUiRepository::logMessage(
                QStringLiteral("Audit insert failed for patient %1: %2").arg(patientId).arg(repository->lastError()));
        }
        // Reads the record back, so the next edit starts from the stored values, and clears dirty
        // on the way.
        if (!reloadData())
            return false;
        applyMode(View);
        showSaveResult(true, tr("Patient master data was saved successfully."));
        return true;
    }
    applyMode(View);
    return true;
}

// A window that is not shown gets no message box, since exec() would wait for an answer to a box
// without a visible owner. The outcome still reaches the caller through the result of
// savePatientEdits.
void ClinicalPatientDetailsWindow::showSaveResult(bool ok, const QString& text)
{
    if (!isVisible())
        return;
    QMessageBox box(ok ? QMessageBox::Information : QMessageBox::Warning, tr("Clinical Patients"), text, QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A window that is not shown agrees without asking. Otherwise No is the default button, so
// pressing Enter by mistake keeps the changes.
bool ClinicalPatientDetailsWindow::confirmDiscardChanges()
{
    if (!isVisible())
        return true;
    QMessageBox box(QMessageBox::Question, tr("Discard Changes"), tr("You have unsaved changes. Discard them?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// A refused close leaves everything running. Only an accepted one sets the flag that tells a
// catch-up worker to stop.
void ClinicalPatientDetailsWindow::closeEvent(QCloseEvent* event)
{
    if (dirty && !confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    closing->store(true);
    event->accept();
}

// Returns what the field shows, so it may be unsaved text, and while viewing it is the display
// form of the name.
QString ClinicalPatientDetailsWindow::displayNameValue() const
{
    return displayNameEdit ? displayNameEdit->text().trimmed() : QString();
}

QString ClinicalPatientDetailsWindow::mobilePhoneValue() const
{
    return mobilePhoneEdit ? mobilePhoneEdit->text().trimmed() : QString();
}

int ClinicalPatientDetailsWindow::sessionHistoryRowCount() const
{
    return historyTable ? historyTable->rowCount() : 0;
}

int ClinicalPatientDetailsWindow::recommendationRowCount() const
{
    return recommendationsTable ? recommendationsTable->rowCount() : 0;
}

int ClinicalPatientDetailsWindow::ruleFiringRowCount() const
{
    return rulesTable ? rulesTable->rowCount() : 0;
}

// Goes through the field just as typing does, so in an editing mode the change marks the window as
// dirty. It reaches the database only with savePatientEdits.
void ClinicalPatientDetailsWindow::setDisplayNameText(const QString& text)
{
    displayNameEdit->setText(text);
}

void ClinicalPatientDetailsWindow::setMobilePhoneText(const QString& text)
{
    mobilePhoneEdit->setText(text);
}

void ClinicalPatientDetailsWindow::setEmailText(const QString& text)
{
    emailEdit->setText(text);
}

void ClinicalPatientDetailsWindow::openPatientCare()
{
    // Care data belongs to a stored patient, so there is nothing to open before the first save.
    if (patientId < 1)
        return;
    // The store is declared before the dialog that uses it, so it is destroyed after it.
    Clinic::Store store(Clinic::database);
    Clinic::PatientCare care(store, patientId, this);
    care.exec();
}

// Finds the session behind the selected row and refills the four views. It matches by ids and not
// by row number, because sorting the table does not reorder sessionHistory.
void ClinicalPatientDetailsWindow::handleSessionSelectionChanged()
{
    const QList<QTableWidgetSelectionRange> ranges = historyTable->selectedRanges();
    if (ranges.isEmpty()) {
        populateSessionDetails(nullptr);
        populateSessionIntelligence(nullptr);
        populateRecommendations(-1);
        populateRules(-1);
        return;
    }
    // Only the top row of the first range counts if several are selected.
    const QTableWidgetItem* item = historyTable->item(ranges.first().topRow(), 0);
    if (!item)
        return;
    const int clinicalId = item->data(kClinicalIdRole).toInt();
    const int legacyId = item->data(kLegacyIdRole).toInt();
    for (const ClinicalSessionHistoryItem& s : sessionHistory) {
        // Both ids must agree, which keeps apart two entries that share one of them.
        if (s.clinical_session_id == clinicalId && s.legacy_session_id == legacyId) {
            populateSessionDetails(&s);
            populateSessionIntelligence(&s);
            populateRecommendations(s.clinical_session_id);
            populateRules(s.clinical_session_id);
            return;
        }
    }
    // The row matches no loaded session, so the views are emptied instead of keeping the details
    // of the session shown before.
    populateSessionDetails(nullptr);
    populateSessionIntelligence(nullptr);
    populateRecommendations(-1);
    populateRules(-1);
}

// A null item means that no session is selected. The header text goes to three views at once, so
// that they name the same session.
void ClinicalPatientDetailsWindow::populateSessionDetails(const ClinicalSessionHistoryItem* item)
{
    // Shows the legacy number if there is one and the clinical id otherwise, the same rule as in
    // the history table.
    const QString header = item ? tr("Selected session: %1")
                                      .arg(item->legacy_session_id >= 1 ? item->legacy_session_id : item->clinical_session_id)
                                : tr("Selected session: none");
    for (QLabel* label : {sessionDetailsHeader, recommendationsHeader, rulesHeader})
        label->setText(header);
    if (!item) {
        for (QLabel* value : sessionDetailValues)
            value->setText(QStringLiteral("-"));
        return;
    }
    const auto yesNo = [this](bool flag) { return flag ? tr("Yes") : tr("No"); };
    // Paired by position with sessionDetailValues, so the order here must follow the order in
    // which those labels were added.
    const QStringList values{DisplayDateTimeValue(item->started_at),
                             FormatDurationHms(item->duration_seconds),
                             DisplayCodeText(item->overall_outcome_label),
                             DisplayCodeText(item->confidence_score),
                             DisplayCodeText(item->progression_vs_previous),
                             yesNo(item->has_hr_data),
                             yesNo(item->has_hrv_data),
                             yesNo(CameraRan(item->legacy_session_id)),
                             yesNo(item->duration_valid)};
    // Stops at the shorter of the two lists, so a missing label or value cannot lead to an access
    // beyond the end.
    for (int i = 0; i < sessionDetailValues.size() && i < values.size(); ++i)
        sessionDetailValues[i]->setText(values.at(i));
}
