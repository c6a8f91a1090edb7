/*
 * Lists patients with a search field and a status filter, and serves either to manage them or to
 * pick one. In review picking, a second table shows the replayable sessions of the selected
 * patient. Filter changes lead to a full reload, which selects the first row; the selection then
 * drives the session table and the enabled state of the buttons. Picking goes through one checked
 * path that reads the patient afresh and stores the chosen ids before the dialog closes. Edits and
 * archive changes go through the repository or the details window and end in another reload.
 */
#include "clinic/screens/ClinicalCustomersWindow.h"

#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/screens/Editing.h"
#include "clinic/records/ClinicalText.h"
#include "clinic/records/ClinicalUiRepository.h"
#include "common/PatientNames.h"
#include "common/WorkingDir.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Both roles sit on the item in column 0, so the id and raw status travel with their row when the
// table is sorted. Reading them from the visible text would give translated labels.
constexpr int kIdRole = Qt::UserRole;            // 256
constexpr int kStatusRole = Qt::UserRole + 1;    // 257

QString OrDash(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("-") : Clinic::Screen::shown(text);
}

// A blank code is turned into a dash before the lookup, so it never reaches display() as an empty
// string.
QString CodeText(const QString& code)
{
    return ClinicalText::display(code.trimmed().isEmpty() ? QStringLiteral("-") : code);
}

// Negative lengths count as zero. 3725 seconds gives 3725 / 3600 = 1, 3725 / 60 % 60 = 62 % 60 = 2
// and 3725 % 60 = 5, so "01:02:05". The width of 2 is a minimum: 360000 seconds shows as
// "100:00:00".
QString Hms(int seconds)
{
    const int s = seconds < 1 ? 0 : seconds;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// The item has no owner until setItem() hands it to a table, which then deletes it.
QTableWidgetItem* Cell(const QString& text)
{
    return new QTableWidgetItem(text);
}

// Numbers sort as numbers (2 before 10) because the cell holds an int.
QTableWidgetItem* NumberCell(int value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

// Single selection of whole rows is what lets the selection readers below take the first range and
// its top row as the one selected record.
void ReadOnlyRows(QTableWidget* table)
{
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

}

// Builds all widgets, then connects the signals, then loads. The order matters: the first load
// selects a row, and the session table and buttons follow through the connections made before it.
ClinicalCustomersWindow::ClinicalCustomersWindow(QWidget* parent, bool selectMode, bool reviewMode)
    : QDialog(parent)
    , selectMode(selectMode)
    , reviewMode(reviewMode)
    , m_repository(std::make_unique<ClinicalUiRepository>(GetWorkingDirPath() + QStringLiteral("Orvane.db")))
{
    setObjectName(QStringLiteral("clinicalCustomersWindow"));
    Clinic::Screen::applyDirection(this);
    const bool review = selectMode && reviewMode;
    if (review)
        setWindowTitle(tr("Select Patient and Session for Review"));
    else if (selectMode)
        setWindowTitle(tr("Select Clinical Patient"));
    else
        setWindowTitle(tr("Clinical Patients"));
    resize(1120, 640);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(10);

    auto* top = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("clinicalPatientSearch"));
    m_search->setPlaceholderText(tr("Search by display name, first name, last name, phone, or email"));
    top->addWidget(m_search, 1);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("clinicalStatusFilter"));
    m_status->addItem(tr("Active"), QStringLiteral("active"));
    m_status->addItem(tr("Archived"), QStringLiteral("archived"));
    m_status->addItem(tr("All"), QStringLiteral("all"));
    m_status->setCurrentIndex(0);
    top->addWidget(m_status);
    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // In a dialog, Enter can click an auto-default button. Switched off, so that Enter in the
        // search field does not start one of these actions.
        b->setAutoDefault(false);
        return b;
    };
    m_new = button(tr("New Patient"), "clinicalNewPatient");
    m_edit = button(tr("Edit Patient"), "clinicalEditPatient");
    m_archive = button(tr("Archive Patient"), "clinicalArchivePatient");
    m_restore = button(tr("Restore Patient"), "clinicalRestorePatient");
    if (!selectMode) {
        top->addWidget(m_new);
        top->addWidget(m_edit);
        top->addWidget(m_archive);
        top->addWidget(m_restore);
    } else {
        // The buttons exist in every mode, since updateActionStates() uses them without a null
        // check. Here they are just hidden, and their clicks are left unconnected.
        for (QPushButton* b : {m_new, m_edit, m_archive, m_restore})
            b->hide();
    }
    m_refresh = button(tr("Refresh"), "clinicalRefreshPatients");
    top->addWidget(m_refresh);
    layout->addLayout(top);

    m_patients = new QTableWidget(0, 8, this);
    m_patients->setObjectName(QStringLiteral("clinicalPatientTable"));
    m_patients->setHorizontalHeaderLabels({tr("Patient ID"), tr("Display Name"), tr("Mobile Phone"), tr("Email"),
                                           tr("Status"), tr("Total Sessions"), tr("Last Session Date"),
                                           tr("Overall Progress")});
    ReadOnlyRows(m_patients);
    // No sort column until the user clicks a header: the list keeps the
    // repository's order (by name) until then.
    m_patients->horizontalHeader()->setSortIndicatorClearable(true);
    m_patients->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_patients->setSortingEnabled(true);
    layout->addWidget(m_patients, 1);

    // The session table is created for review picking alone. A null m_sessions is how the rest of
    // the class tells that there is no session list.
    if (review) {
        auto* label = new QLabel(tr("Sessions for the selected patient"), this);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        m_sessions = new QTableWidget(0, 5, this);
        m_sessions->setObjectName(QStringLiteral("clinicalSessionTable"));
        m_sessions->setHorizontalHeaderLabels(
            {tr("Session Number"), tr("Session Date"), tr("Length"), tr("Outcome"), tr("Progress")});
        m_sessions->verticalHeader()->hide();
        ReadOnlyRows(m_sessions);
        // Rows are sorted once after filling, in reloadSessionsForSelectedPatient(). Live sorting
        // would move a row while its cells are still being set.
        m_sessions->setSortingEnabled(false);
        m_sessions->setMinimumHeight(220);
        layout->addWidget(m_sessions);
    }

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("clinicalBrowserButtons"));
    if (selectMode) {
        buttons->addButton(QDialogButtonBox::Cancel);
        m_accept = buttons->addButton(review ? tr("Open Review Session") : tr("Select Patient"), QDialogButtonBox::AcceptRole);
        m_accept->setObjectName(QStringLiteral("clinicalAcceptPatient"));
        // The button's own click is connected and the box's accepted signal is not, so one click
        // runs the checks once.
        connect(m_accept, &QPushButton::clicked, this, [this] { acceptSelectedPatient(); });
    } else {
        buttons->addButton(QDialogButtonBox::Close);
    }
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    if (!selectMode) {
        connect(m_new, &QPushButton::clicked, this, [this] { openNewPatient(); });
        connect(m_edit, &QPushButton::clicked, this, [this] { openSelectedPatient(true); });
        connect(m_archive, &QPushButton::clicked, this, [this] { archiveSelectedPatient(); });
        connect(m_restore, &QPushButton::clicked, this, [this] { restoreSelectedPatient(); });
    }
    connect(m_refresh, &QPushButton::clicked, this, [this] { reloadPatients(); });
    // A query per keystroke kept typing waiting on a large clinic: the list
    // is read once the typing pauses.
    auto* pause = new QTimer(this);
    pause->setObjectName(QStringLiteral("clinicalPatientSearchPause"));
    pause->setSingleShot(true);
    pause->setInterval(250);
    connect(pause, &QTimer::timeout, this, [this] { reloadPatients(); });
    // Each change restarts the single-shot timer. Keystrokes at 0, 100 and 200 ms therefore cause
    // one reload, at about 450 ms.
    connect(m_search, &QLineEdit::textChanged, pause, qOverload<>(&QTimer::start));
    // A new status filter is a single deliberate choice, so it reloads at once without the pause.
    connect(m_status, &QComboBox::currentTextChanged, this, [this] { reloadPatients(); });
    // A double-click opens the details for viewing when managing and accepts the patient when
    // picking one. In review picking it does nothing, because a session still has to be chosen.
    // The members need "this->" since the constructor parameters of the same names hide them.
    connect(m_patients, &QTableWidget::itemDoubleClicked, this, [this] {
        if (!this->selectMode)
            openSelectedPatient(false);
        else if (!this->reviewMode)
            acceptSelectedPatient();
    });
    // Reloading the sessions ends with updateActionStates(), so the buttons are refreshed on
    // either branch.
    connect(m_patients->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_sessions)
            reloadSessionsForSelectedPatient();
        else
            updateActionStates();
    });
    if (m_sessions) {
        connect(m_sessions, &QTableWidget::itemDoubleClicked, this, [this] { acceptSelectedPatient(); });
        connect(m_sessions->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { updateActionStates(); });
    }

    reloadPatients();
}

// Defined here, where the repository's header is included, because std::unique_ptr needs the
// complete type to delete it.
ClinicalCustomersWindow::~ClinicalCustomersWindow() = default;

// Plain text keeps markup characters in a repository error or a patient's data from being read as
// rich text.
void ClinicalCustomersWindow::warn(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Returns -1 when nothing is selected. Callers treat every value below 1 as no patient.
int ClinicalCustomersWindow::selectedPatientId() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_patients->selectedRanges();
    if (ranges.isEmpty())
        return -1;
    const QTableWidgetItem* item = m_patients->item(ranges.first().topRow(), 0);
    return item ? item->data(kIdRole).toInt() : -1;
}

QString ClinicalCustomersWindow::selectedPatientStatus() const
{
    const QList<QTableWidgetSelectionRange> ranges = m_patients->selectedRanges();
    if (ranges.isEmpty())
        return QString();
    const QTableWidgetItem* item = m_patients->item(ranges.first().topRow(), 0);
    return item ? item->data(kStatusRole).toString() : QString();
}

// Returns -1 without a session table as well as without a selection, so it can be called in any
// mode.
int ClinicalCustomersWindow::selectedSessionLegacyId() const
{
    if (!m_sessions)
        return -1;
    const QList<QTableWidgetSelectionRange> ranges = m_sessions->selectedRanges();
    if (ranges.isEmpty())
        return -1;
    const QTableWidgetItem* item = m_sessions->item(ranges.first().topRow(), 0);
    return item ? item->data(kIdRole).toInt() : -1;
}

int ClinicalCustomersWindow::patientRowCount() const
{
    return m_patients->rowCount();
}

// Returns false, after a warning, when the database is not open, and then leaves the table as it
// was. A successful reload does not keep the former selection: the first row is selected instead.
bool ClinicalCustomersWindow::reloadPatients()
{
    if (!m_repository->isOpen()) {
        warn(tr("Clinical Patients"), m_repository->lastError());
        return false;
    }
    const QList<ClinicalPatientListItem> items =
        m_repository->loadPatients(m_search->text(), m_status->currentData().toString());

    // With sorting on, setting a cell in the sorted column could move its row, and the remaining
    // cells of that patient would land in another row.
    m_patients->setSortingEnabled(false);
    m_patients->clearContents();
    // The row count is set before the signals are held back, because the view has to hear of added
    // and removed rows. The single dataChanged further down covers cell contents only.
    m_patients->setRowCount(int(items.size()));
    // Each setItem tells the view of its one cell, which at 10,000 patients
    // cost more than the query: held back, the view hears once of them all.
    QAbstractItemModel* model = m_patients->model();
    const bool held = model->blockSignals(true);
    // A clinic has a handful of status and progress codes.
    QHash<QString, QString> codes;
    // Each distinct code is converted once per reload and then taken from the hash, so 10,000
    // patients with three codes cost three conversions.
    const auto code = [&codes](const QString& stored) {
        auto found = codes.constFind(stored);
        if (found == codes.constEnd())
            found = codes.insert(stored, CodeText(stored));
        return *found;
    };
    for (int row = 0; row < items.size(); ++row) {
        const ClinicalPatientListItem& p = items.at(row);
        QTableWidgetItem* id = NumberCell(p.patient_id);
        id->setData(kIdRole, p.patient_id);
        id->setData(kStatusRole, p.status);
        m_patients->setItem(row, 0, id);
        m_patients->setItem(row, 1, Cell(OrDash(p.display_name)));
        m_patients->setItem(row, 2, Cell(OrDash(p.mobile_phone)));
        m_patients->setItem(row, 3, Cell(OrDash(p.email)));
        m_patients->setItem(row, 4, Cell(code(p.status)));
        m_patients->setItem(row, 5, NumberCell(p.total_sessions));
        m_patients->setItem(row, 6, Cell(OrDash(p.last_session_date)));
        m_patients->setItem(row, 7, Cell(code(p.overall_progress_class)));
    }
    // The former state has to be restored before the emit below, since a blocked model would drop
    // that signal too. With 10 patients it spans rows 0 to 9 and all 8 columns; an empty list has
    // no valid index to report.
    model->blockSignals(held);
    if (!items.isEmpty())
        emit model->dataChanged(model->index(0, 0), model->index(int(items.size()) - 1, model->columnCount() - 1));
    // Sorts by the column the user clicked, if any; otherwise no sort runs.
    m_patients->setSortingEnabled(true);
    // Selecting the first row runs the selection handler, which loads its sessions. With no rows
    // nothing gets selected, so the session table is emptied by a direct call.
    if (m_patients->rowCount() > 0)
        m_patients->selectRow(0);
    else if (m_sessions)
        reloadSessionsForSelectedPatient();
    updateActionStates();
    return true;
}

void ClinicalCustomersWindow::reloadSessionsForSelectedPatient()
{
    if (!m_sessions)
        return;
    // The old rows and the remembered session go first, so that on an early return no session of
    // the former patient stays visible or chosen.
    m_sessions->clearContents();
    m_sessions->setRowCount(0);
    m_sessionId = -1;
    const int patientId = selectedPatientId();
    if (patientId < 1) {
        updateActionStates();
        return;
    }
    const QList<ClinicalSessionHistoryItem> history = m_repository->loadSessionHistory(patientId);
    for (const ClinicalSessionHistoryItem& s : history) {
        // Only a session with a recording can be replayed.
        if (s.legacy_session_id <= 0)
            continue;
        // Sessions without a recording are skipped, so the row comes from the table's current
        // length and not from the position in the history.
        const int row = m_sessions->rowCount();
        m_sessions->insertRow(row);
        QTableWidgetItem* number = NumberCell(s.legacy_session_id);
        number->setData(kIdRole, s.legacy_session_id);
        m_sessions->setItem(row, 0, number);
        m_sessions->setItem(row, 1, Cell(OrDash(s.started_at)));
        m_sessions->setItem(row, 2, Cell(Hms(s.duration_seconds)));
        m_sessions->setItem(row, 3, Cell(CodeText(s.overall_outcome_label)));
        m_sessions->setItem(row, 4, Cell(CodeText(s.progression_vs_previous)));
    }
    // Puts the highest session number on top, which the next lines select. The cells hold ints, so
    // 12 comes before 9.
    m_sessions->sortItems(0, Qt::DescendingOrder);
    if (m_sessions->rowCount() > 0) {
        m_sessions->setCurrentCell(0, 0);
        m_sessions->selectRow(0);
    }
    updateActionStates();
}

// Archiving needs a patient who is not archived, and restoring one who is. Accepting needs a
// patient who is not archived and, in review mode, a selected session too. Without a selection the
// id is -1 and everything here is disabled.
void ClinicalCustomersWindow::updateActionStates()
{
    const int id = selectedPatientId();
    const bool archived = selectedPatientStatus() == QLatin1String("archived");
    m_edit->setEnabled(id > 0);
    m_archive->setEnabled(id > 0 && !archived);
    m_restore->setEnabled(id > 0 && archived);
    if (m_accept)
        m_accept->setEnabled(id > 0 && !archived && (!reviewMode || selectedSessionLegacyId() > 0));
}

// Routes any call of accept() through the checks, so the dialog cannot be accepted without a
// loaded patient.
void ClinicalCustomersWindow::accept()
{
    acceptSelectedPatient();
}

// Runs the checks in order and returns at the first failure with a warning, leaving the dialog
// open for another choice. The results are meant to be read after the dialog was accepted.
void ClinicalCustomersWindow::acceptSelectedPatient()
{
    const QString title = tr("Select Clinical Patient");
    const int patientId = selectedPatientId();
    if (patientId < 1) {
        warn(title, tr("Please select a patient."));
        return;
    }
    ClinicalPatientRecord record;
    if (!m_repository->loadPatient(patientId, record)) {
        warn(title, m_repository->lastError());
        return;
    }
    // The stored status counts, not the row's: the patient may have been
    // archived in another window since the list was read.
    if (selectMode && !reviewMode && record.status.trimmed().compare(QLatin1String("archived"), Qt::CaseInsensitive) == 0) {
        warn(title, tr("Patient %1 is archived. Restore the patient before recording a new session.").arg(patientId));
        return;
    }
    // A patient without a customer link gets one here. The same record is passed in, and the
    // customer id is read from it afterwards, so this step has to come before the assignment
    // below.
    if (record.legacy_customer_id <= 0 && !m_repository->ensureLegacyCustomerLink(record)) {
        const QString error = m_repository->lastError().trimmed();
        warn(title, error.isEmpty() ? tr("Unable to prepare the selected patient for a new session.") : error);
        return;
    }
    m_customerId = record.legacy_customer_id;
    m_displayName = PatientNames::shown(record.display_name, record.first_name, record.last_name, patientId);
    if (reviewMode) {
        m_sessionId = selectedSessionLegacyId();
        if (m_sessionId < 1) {
            warn(tr("Select Review Session"), tr("Please select a session for review."));
            return;
        }
    }
    // The qualified call is needed: a plain accept() would come back to this method and recurse
    // without end.
    QDialog::accept();
}

void ClinicalCustomersWindow::openSelectedPatient(bool edit)
{
    const int id = selectedPatientId();
    if (id < 1)
        return;
    {
        ClinicalPatientDetailsWindow details(id, edit, this);
        details.exec();
    }
    reloadPatients();
}

void ClinicalCustomersWindow::openNewPatient()
{
    {
        // The id -1 stands for a patient who does not exist yet, and the window opens in edit
        // mode.
        ClinicalPatientDetailsWindow details(-1, true, this);
        details.exec();
    }
    reloadPatients();
}

// Shared path for archiving and restoring. With ask false there is no question and no warning
// about a failed change, so the caller learns of it from the return value alone.
bool ClinicalCustomersWindow::changeArchive(bool archive, bool ask)
{
    const int id = selectedPatientId();
    if (id < 1)
        return false;
    if (ask) {
        const QString title = archive ? tr("Archive Patient") : tr("Restore Patient");
        const QString question = archive ? tr("Archive patient %1? This keeps all session history intact.").arg(id)
                                         : tr("Restore patient %1 to active status?").arg(id);
        QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, this);
        box.setTextFormat(Qt::PlainText);
        // Anything other than Yes, including closing the box, leaves the patient unchanged.
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    QString summary;
    const bool ok = archive ? m_repository->archivePatient(id, summary) : m_repository->restorePatient(id, summary);
    if (!ok) {
        if (ask)
            warn(tr("Clinical Patients"), m_repository->lastError());
        return false;
    }
    // The audit entry follows the change, so a failed change leaves none. If the entry itself
    // fails, that is logged and the method still returns true, because the status has already
    // changed.
    if (!m_repository->insertAuditLog(id, archive ? QStringLiteral("archive") : QStringLiteral("restore"), summary,
                                      QStringLiteral("ClinicalCustomersWindow"))) {
        // The id is filled in before the error text. A "%1" inside the error therefore stays as it
        // is.
        ClinicalUiRepository::logMessage(
            (archive ? QStringLiteral("Audit insert failed for archive patient %1: %2")
                     : QStringLiteral("Audit insert failed for restore patient %1: %2"))
                .arg(id)
                .arg(m_repository->lastError()));
    }
    reloadPatients();
    return true;
}

void ClinicalCustomersWindow::archiveSelectedPatient()
{
    changeArchive(true, true);
}

void ClinicalCustomersWindow::restoreSelectedPatient()
{
    changeArchive(false, true);
}

bool ClinicalCustomersWindow::archiveSelectedPatientSilently()
{
    return changeArchive(true, false);
}

bool ClinicalCustomersWindow::restoreSelectedPatientSilently()
{
    return changeArchive(false, false);
}

// Setting a different text starts the search pause like typing does, so the rows are not yet
// updated when this returns. Setting the same text again starts nothing.
void ClinicalCustomersWindow::setSearchText(const QString& text)
{
    m_search->setText(text);
}

// Matches the stored code, not the translated label: " Archived " becomes "archived" and selects
// index 1. An unknown code gives -1 and leaves the filter alone. A real change reloads the list
// before this returns.
void ClinicalCustomersWindow::setStatusFilter(const QString& code)
{
    const int index = m_status->findData(code.trimmed().toLower());
    if (index >= 0)
        m_status->setCurrentIndex(index);
}
