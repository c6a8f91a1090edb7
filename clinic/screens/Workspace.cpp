/*
 * Runs the clinic's main window: it opens the store, asks for a sign-in when nobody is signed in,
 * builds four tabs of tables and connects their buttons. Each table has its own show method, and
 * reload() runs all of them after checking that the account still stands. Actions that may change
 * data open an editor or another window and finish with reload(), so the tables follow what was
 * saved. The dialog's result tells the caller how it ended: accepted means going on to the
 * training workspace, rejected means it was closed or the sign-in ended.
 */
#include "clinic/screens/Workspace.h"

#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/screens/Editing.h"
#include "clinic/screens/OperationsPanel.h"
#include "clinic/screens/PatientCare.h"
#include "clinic/screens/ReviewPanel.h"
#include "clinic/screens/ShownList.h"
#include "clinic/screens/SignIn.h"
#include "recording/DetectorLog.h"
#include "training/Duration.h"
#include "ui/LanguageManager.h"
#include "ui/OnlineHelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace Clinic {

using namespace Screen;

namespace {

// Looks a text up under this window's context. The literals are wrapped in QT_TRANSLATE_NOOP at
// the call so that the translation tools find them under that same context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicWorkspace", text);
}

// Why an action did nothing, or the store's refusal.
void notice(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Clinic")), text, QMessageBox::Ok, parent);
    // Message boxes guess the format by default, so a text that happens to look like markup would
    // be rendered; plain text shows it as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The last label covers the code "missed" and also any code not listed above it, so a new status
// needs its own branch here as well as an entry in the appointment editor's list.
QString stateLabel(const QString& code)
{
    if (code == QLatin1String("planned"))
        return Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Planned"));
    if (code == QLatin1String("arrived"))
        return Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Arrived"));
    if (code == QLatin1String("completed"))
        return Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Completed"));
    if (code == QLatin1String("cancelled"))
        return Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Cancelled"));
    return Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Did not attend"));
}

// Dates and times read left to right in every language. A date field
// mirrors the order of its sections when its format is set while it is laid
// out right to left (09:00 became 00:09), so the direction comes first.
void leftToRight(QDateTimeEdit* field, const QString& format)
{
    field->setLayoutDirection(Qt::LeftToRight);
    field->setDisplayFormat(format);
}

QPushButton* button(QWidget* parent, const QString& text, const char* objectName)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter in the search
    // field would press one of them.
    b->setAutoDefault(false);
    return b;
}

// Connects only Cancel. Save is left to the caller, which gets the box back and closes the dialog
// itself once the store has accepted the data; a refused save therefore keeps the dialog and what
// was typed.
QDialogButtonBox* saveCancel(EditDialog* dialog, QVBoxLayout* layout)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("clinicEditorButtons"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &EditDialog::reject);
    return buttons;
}

}

// Either early return leaves the dialog without layout, tables or connections and with ready still
// unset, so ready has to be checked before the window is used. Messages and the sign-in dialog
// take the parent as their owner here, since this window is not on screen yet.
Workspace::Workspace(const QString& databasePath, QWidget* parent) : QDialog(parent), store(databasePath)
{
    setObjectName(QStringLiteral("clinicWorkspace"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Biofeedback Clinic")));
    resize(1080, 720);
    applyDirection(this);

    if (!store.initialize()) {
        error(store, parent);
        return;
    }
    // These two are set once the store has opened, before the sign-in, so they hold even when the
    // user cancels it. ready is the later and stricter step: it also needs a signed-in account, or
    // one that merely could not be read.
    database = databasePath;
    enabled = true;
    // A signed-in account whose row could not be read stays signed in.
    if (!store.authenticated() && !unread() && !authenticate(store, parent))
        return;
    ready = true;

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_signedIn = plainLabel(this, QStringLiteral("clinicSignedIn"));
    top->addWidget(m_signedIn);
    top->addStretch();
    auto* help = button(this, QCoreApplication::translate("OnlineHelp", "Online help"), "clinicOnlineHelp");
    help->setShortcut(QKeySequence(Qt::Key_F1));
    top->addWidget(help);
    auto* switchUser = button(this, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Switch user")), "clinicSwitchUser");
    top->addWidget(switchUser);
    auto* openTraining = button(this, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Open training workspace")), "clinicOpenTraining");
    top->addWidget(openTraining);
    layout->addLayout(top);

    auto* second = new QHBoxLayout;
    auto* operations = button(this, QCoreApplication::translate("ClinicOperations", "Clinic operations"), "openClinicOperations");
    second->addWidget(operations);
    auto* review = button(this, QCoreApplication::translate("ClinicReview", "Clinic overview and reports"), "openClinicReview");
    second->addWidget(review);
    second->addStretch();
    layout->addLayout(second);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("clinicTabs"));
    layout->addWidget(m_tabs);

    // Appointments of a day or of the seven days from it.
    auto* meetingsTab = new QWidget(m_tabs);
    auto* meetingsLayout = new QVBoxLayout(meetingsTab);
    auto* meetingsBar = new QHBoxLayout;
    meetingsBar->addWidget(new QLabel(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Day")), meetingsTab));
    // The starting day is set before dateChanged is connected further down, so it causes no
    // refresh of its own; the reload() at the end of the constructor does the first filling.
    m_day = new QDateEdit(QDate::currentDate(), meetingsTab);
    m_day->setObjectName(QStringLiteral("clinicDay"));
    m_day->setCalendarPopup(true);
    leftToRight(m_day, QStringLiteral("yyyy-MM-dd"));
    meetingsBar->addWidget(m_day);
    m_week = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Week")), meetingsTab);
    m_week->setObjectName(QStringLiteral("clinicWeek"));
    meetingsBar->addWidget(m_week);
    auto* newMeeting = button(meetingsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "New appointment")), "clinicNewAppointment");
    meetingsBar->addWidget(newMeeting);
    auto* editMeetingButton = button(meetingsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Edit appointment")), "clinicEditAppointment");
    meetingsBar->addWidget(editMeetingButton);
    meetingsBar->addStretch();
    meetingsLayout->addLayout(meetingsBar);
    // The model takes its column count from these labels, and the cell function in showMeetings()
    // must return its texts in the same order. A column added here needs its text there, or every
    // later column shows the wrong value.
    m_meetingRows = new ShownList(store, {Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Time")), Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Patient")),
                                   Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapist")),
                                   Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Duration (minutes)")),
                                   Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Status")), Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Purpose"))},
                                  this);
    m_meetings = table(meetingsTab, m_meetingRows);
    m_meetings->setObjectName(QStringLiteral("clinicAppointments"));
    meetingsLayout->addWidget(m_meetings);
    m_tabs->addTab(meetingsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Today in the clinic")));

    auto* patientsTab = new QWidget(m_tabs);
    auto* patientsLayout = new QVBoxLayout(patientsTab);
    auto* patientsBar = new QHBoxLayout;
    m_search = new QLineEdit(patientsTab);
    m_search->setObjectName(QStringLiteral("clinicSearch"));
    m_search->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Search patients")));
    patientsBar->addWidget(m_search);
    auto* newPatientButton = button(patientsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "New patient")), "clinicNewPatient");
    patientsBar->addWidget(newPatientButton);
    auto* patientDetails = button(patientsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Patient details")), "clinicPatientDetails");
    patientsBar->addWidget(patientDetails);
    auto* patientCare = button(patientsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "History and meeting summaries")), "clinicPatientCare");
    patientsBar->addWidget(patientCare);
    m_assign = button(patientsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Assign therapists")), "clinicAssign");
    patientsBar->addWidget(m_assign);
    patientsLayout->addLayout(patientsBar);
    // Four labels, matched one by one by the texts that showPatients() builds.
    m_patientRows = new ShownList(store, {Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Patient number")),
                                   Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Patient")),
                                   Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Responsible therapist")),
                                   Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Status"))},
                                  this);
    m_patients = table(patientsTab, m_patientRows);
    m_patients->setObjectName(QStringLiteral("clinicPatients"));
    patientsLayout->addWidget(m_patients);
    m_tabs->addTab(patientsTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Patients")));

    auto* staffTab = new QWidget(m_tabs);
    auto* staffLayout = new QVBoxLayout(staffTab);
    auto* staffBar = new QHBoxLayout;
    m_newTherapist = button(staffTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "New therapist")), "clinicNewTherapist");
    staffBar->addWidget(m_newTherapist);
    m_editTherapist = button(staffTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Edit therapist")), "clinicEditTherapist");
    staffBar->addWidget(m_editTherapist);
    staffBar->addStretch();
    staffLayout->addLayout(staffBar);
    m_staff = table(staffTab, {Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Name")), Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Username")),
                               Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Contact details")),
                               Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Specialty")), Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Role")),
                               Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Status"))});
    m_staff->setObjectName(QStringLiteral("clinicStaff"));
    staffLayout->addWidget(m_staff);
    m_tabs->addTab(staffTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapists")));

    auto* trainingTab = new QWidget(m_tabs);
    auto* trainingLayout = new QVBoxLayout(trainingTab);
    // Left empty here; showStaff() fills it, because its entries are the same staff rows that the
    // therapists tab shows.
    m_therapistFilter = new QComboBox(trainingTab);
    m_therapistFilter->setObjectName(QStringLiteral("clinicTherapistFilter"));
    boundNames(m_therapistFilter);
    trainingLayout->addWidget(m_therapistFilter);
    m_trainingRows = new ShownList(store, {Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Session Number")),
                                    Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Patient")), Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Date")),
                                    Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapist")),
                                    Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Duration (HH:MM:SS)"))},
                                   this);
    m_training = table(trainingTab, m_trainingRows);
    m_training->setObjectName(QStringLiteral("clinicTrainingHistory"));
    trainingLayout->addWidget(m_training);
    QPushButton* progressReport =
        button(trainingTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Open patient progress report")), "clinicProgressReport");
    trainingLayout->addWidget(progressReport);
    m_tabs->addTab(trainingTab, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Training and reports")));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("clinicClose"));
    layout->addWidget(buttons);

    // Close has the reject role in a button box, so its click arrives as rejected().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { OnlineHelp::open(this, QStringLiteral("clinic-overview")); });
    // The account is checked again at the click, since it may have been deactivated while the
    // window stood open. There are three outcomes: a valid account ends the dialog as accepted, a
    // failed read only shows the store's error and leaves the window open for another try, and an
    // account that is no longer valid gets a message and ends the dialog as rejected.
    connect(openTraining, &QPushButton::clicked, this, [this] {
        if (store.authenticated()) {
            done(QDialog::Accepted);
            return;
        }
        if (unread()) {
            notice(this, store.error);
            return;
        }
        notice(this, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Your account is no longer active. Sign in again.")));
        reject();
    });
    // The old account is signed out before the new sign-in is asked for, so cancelling that does
    // not bring it back. The window then closes, as its tables still hold rows read for the
    // previous user.
    connect(switchUser, &QPushButton::clicked, this, [this] {
        store.logout();
        if (authenticate(store, this))
            reload();
        else
            done(QDialog::Rejected);
    });
    // Each filter refreshes only the list it filters.
    const auto refresh = [this](void (Workspace::*show)()) {
        return [this, show] {
            if (signedIn())
                (this->*show)();
        };
    };
    connect(m_week, &QCheckBox::toggled, this, refresh(&Workspace::showMeetings));
    connect(m_day, &QDateEdit::dateChanged, this, refresh(&Workspace::showMeetings));
    m_searchPause = new QTimer(this);
    m_searchPause->setObjectName(QStringLiteral("clinicSearchPause"));
    m_searchPause->setSingleShot(true);
    // Each keystroke restarts the timer, so a search runs only after a pause. Four letters typed
    // 100 ms apart lead to one refresh, 250 ms after the last of them, instead of four reads of
    // the patient list.
    m_searchPause->setInterval(250);
    connect(m_searchPause, &QTimer::timeout, this, refresh(&Workspace::showPatients));
    connect(m_search, &QLineEdit::textChanged, m_searchPause, qOverload<>(&QTimer::start));
    // activated is emitted for a choice made by the user and not for one made in code, so
    // refilling the box in showStaff() does not start a second read of the recordings.
    connect(m_therapistFilter, &QComboBox::activated, this, refresh(&Workspace::showTraining));
    connect(newMeeting, &QPushButton::clicked, this, [this] { editMeeting(Row()); });
    connect(editMeetingButton, &QPushButton::clicked, this, [this] {
        const Row row = chosen(m_meetings, m_meetingRows, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Select an appointment first.")));
        if (!row.isEmpty())
            editMeeting(row);
    });
    connect(newPatientButton, &QPushButton::clicked, this, [this] { newPatient(); });
    // The details window holds the patient's progress summary and reports; nothing here changes, so no reload.
    connect(progressReport, &QPushButton::clicked, this, [this] {
        // Uses selected() and not chosen(), so a click without a current row does nothing and
        // shows no message.
        const Row row = selected(m_training, m_trainingRows);
        if (row.isEmpty())
            return;
        ClinicalPatientDetailsWindow details(row.value(QStringLiteral("patient_id")).toInt(), false, this);
        details.showProgressSummary();
        details.exec();
    });
    connect(patientDetails, &QPushButton::clicked, this, [this] { openPatient(false); });
    connect(patientCare, &QPushButton::clicked, this, [this] { openPatient(true); });
    connect(m_patients, &QTableView::doubleClicked, this, [this] { openPatient(true); });
    // The panel works on this window's store. Its changes may touch any of the tabs, so everything
    // is read again once it has closed.
    connect(operations, &QPushButton::clicked, this, [this] {
        OperationsPanel panel(store, this);
        panel.exec();
        reload();
    });
    connect(review, &QPushButton::clicked, this, [this] {
        ReviewPanel panel(store, this);
        // The callback holds a reference to the local panel, which is valid because it can run
        // only while panel.exec() does. The care window is given the panel as its parent so that
        // it opens above it rather than behind it.
        panel.onOpenPatient = [this, &panel](int patientId) {
            PatientCare window(store, patientId, &panel);
            window.exec();
        };
        panel.exec();
        reload();
    });
    connect(m_assign, &QPushButton::clicked, this, [this] { assignPatient(); });
    connect(m_newTherapist, &QPushButton::clicked, this, [this] { editStaff(Row()); });
    connect(m_editTherapist, &QPushButton::clicked, this, [this] {
        // The lambda captures this window, so the staff rows are the ones current at the click and
        // match the table as last filled by showStaff().
        const Row row = chosen(m_staff, m_staffRows, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Select a staff member first.")));
        if (!row.isEmpty())
            editStaff(row);
    });
    // Comes last, because it writes to the widgets and models created above. It also sets which
    // buttons an administrator sees, so without it they would be visible to everybody.
    reload();
}

Workspace::~Workspace() = default;

// The inner block destroys the details window before the tables are read again. The reload also
// happens when the window was cancelled, as its result is not looked at.
void Workspace::newPatient()
{
    {
        ClinicalPatientDetailsWindow details(-1, true, this);
        details.exec();
    }
    reload();
}

// Opens the chosen patient in the care window when care is true and in the details window
// otherwise; a double click in the patient table takes the first way. The id is taken from the row
// before the window opens, and the lists are read again however it was closed.
void Workspace::openPatient(bool care)
{
    const Row patient = chosen(m_patients, m_patientRows, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Select a patient first.")));
    if (patient.isEmpty())
        return;
    const int id = patient.value(QStringLiteral("id")).toInt();
    if (care) {
        PatientCare window(store, id, this);
        window.exec();
    } else {
        ClinicalPatientDetailsWindow details(id, false, this);
        details.exec();
    }
    reload();
}

// The current row is -1 when nothing is selected, which gives an empty row. The row number is used
// directly as an index into the list, so the table must show the rows in list order and must not
// be sorted on its own.
Row Workspace::selected(const QTableWidget* table, const Rows& list)
{
    const int row = table->currentRow();
    if (row < 0 || row >= list.size())
        return Row();
    return list.at(row);
}

// An invalid index has row -1, and at() answers that with an empty row, so no check is needed
// here. A row that has disappeared since it was counted comes back empty as well.
Row Workspace::selected(const QTableView* table, const ShownList* list)
{
    return list->at(table->currentIndex().row());
}

// An empty result has already been explained to the user with the given text, so callers only have
// to return on it.
Row Workspace::chosen(const QTableWidget* table, const Rows& list, const QString& missing)
{
    const Row row = selected(table, list);
    if (row.isEmpty())
        notice(this, missing);
    return row;
}

Row Workspace::chosen(const QTableView* table, const ShownList* list, const QString& missing)
{
    const Row row = selected(table, list);
    if (row.isEmpty())
        notice(this, missing);
    return row;
}

// Gate for every refresh. A failed read shows the store's error and leaves the window open, as the
// account may still be good; an account that is really no longer valid closes the dialog. Both
// return false, and the caller must then leave its tables alone.
bool Workspace::signedIn()
{
    if (store.authenticated())
        return true;
    if (unread())
        notice(this, store.error);
    else
        reject();
    return false;
}

// Tells a database that could not be read apart from an account that is gone: somebody is signed
// in, with an id of at least 1, but the store's last read failed. It is asked right after
// store.authenticated() has answered false; without that order the flag could belong to some other
// read.
bool Workspace::unread() const
{
    return identity.id >= 1 && store.readFailed;
}

// Refills every table for the account now signed in. showStaff() has to run before showTraining(),
// because it rebuilds the therapist box whose current entry decides which recordings are listed.
void Workspace::reload()
{
    if (!signedIn())
        return;
    const QString name = shown(identity.name);
    m_signedIn->setText(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Signed in: %1")).arg(cut(name)));
    // The label shows the name cut to a bounded length. The tooltip carries the whole name only
    // when something was cut off, and is emptied otherwise, so the previous user's tooltip does
    // not survive a switch.
    m_signedIn->setToolTip(cut(name) != name ? plainTip(name) : QString());
    // Set on every reload and not once, since switching users can turn an administrator's window
    // into a therapist's and back. The editors behind these buttons check the role again
    // themselves.
    const bool admin = identity.admin();
    m_assign->setVisible(admin);
    m_newTherapist->setVisible(admin);
    m_editTherapist->setVisible(admin);
    showPatients();
    showStaff();
    showMeetings();
    showTraining();
}

void Workspace::showPatients()
{
    // Looked up once per refresh and captured by value. The cell function is kept by the model and
    // runs later, when a page is first shown, so it must not refer to local variables of this
    // method.
    const QString archived = Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Archived"));
    const QString inactive = Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Inactive"));
    const QString active = Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Active"));
    m_patientRows->show(
        store.patientList(m_search->text()), [archived, inactive, active](const Table& list, qsizetype r) {
            // Any status other than archived or inactive is shown as active.
            const QString status = list.text(r, list.column(QStringLiteral("status")));
            return QStringList{list.text(r, list.column(QStringLiteral("id"))),
                               shown(list.text(r, list.column(QStringLiteral("display_name")))),
                               shown(list.text(r, list.column(QStringLiteral("responsible")))),
                               status == QLatin1String("archived")   ? archived
                               : status == QLatin1String("inactive") ? inactive
                                                                     : active};
        });
}

void Workspace::showStaff()
{
    // Kept as a member because row i of the staff table stands for element i of it; the edit
    // button uses that to find the account. The table must therefore be filled from the same rows,
    // in the same order.
    m_staffRows = store.therapists(false);
    QList<QStringList> cells;
    for (const Row& row : m_staffRows)
        cells << QStringList{shown(value(row, "name")), shown(value(row, "login")), shown(value(row, "contact")),
                             shown(value(row, "specialty")),
                             value(row, "role") == QLatin1String("admin") ? Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Administrator"))
                                                                          : Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapist")),
                             row.value(QStringLiteral("active")).toInt() != 0 ? Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Active"))
                                                                              : Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Inactive"))};
    fill(m_staff, cells);

    // Remembers the filter by account id and not by position, because the staff list may have
    // grown or changed order. If the second therapist was chosen and now stands fourth, the fourth
    // entry is selected again; if the account is missing from the new list, or on the first
    // filling, the box falls back to the first entry, all therapists, which has the id 0.
    const QVariant chosen = m_therapistFilter->currentData();
    // Clearing and refilling moves the current index several times; blocking keeps listeners from
    // acting on those passing states. It has to be lifted again at the end, or the user's own
    // choices would go unnoticed.
    m_therapistFilter->blockSignals(true);
    m_therapistFilter->clear();
    m_therapistFilter->addItem(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "All therapists")), 0);
    for (const Row& row : m_staffRows)
        m_therapistFilter->addItem(shown(value(row, "name")), row.value(QStringLiteral("id")).toInt());
    const int again = chosen.isValid() ? m_therapistFilter->findData(chosen) : -1;
    m_therapistFilter->setCurrentIndex(again >= 0 ? again : 0);
    m_therapistFilter->blockSignals(false);
}

void Workspace::showMeetings()
{
    // Only the days shown are read, latest first, in one read for the week.
    m_meetingRows->show(
        store.meetingList(0, m_day->date(), m_week->isChecked() ? 7 : 1), [date = Dates()](const Table& list, qsizetype r) mutable {
            // The date formatter is stored inside the lambda and lives as long as the model keeps
            // it; the lambda is mutable so that a call may change the formatter. The texts follow
            // the order of the column labels given in the constructor.
            return QStringList{date(list.text(r, list.column(QStringLiteral("scheduled_at")))),
                               shown(list.text(r, list.column(QStringLiteral("display_name")))),
                               shown(list.text(r, list.column(QStringLiteral("therapist")))),
                               list.text(r, list.column(QStringLiteral("minutes"))),
                               stateLabel(list.text(r, list.column(QStringLiteral("status")))),
                               shown(list.text(r, list.column(QStringLiteral("purpose"))))};
        });
}

void Workspace::showTraining()
{
    // Only the chosen therapist's recordings are read.
    const QString undocumented = Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapist not documented"));
    m_trainingRows->show(
        store.trainingList(0, m_therapistFilter->currentData().toInt()), [undocumented, date = Dates()](const Table& list, qsizetype r) mutable {
            // The table hands out text, so the duration is parsed here. "3725" is formatted as
            // 3725 seconds and "0" as a duration of zero, while an empty text, "abc" or "-5" shows
            // a dash, which keeps an unknown length apart from a recording of no length.
            bool isNumber = false;
            const QVariant seconds(list.text(r, list.column(QStringLiteral("duration_seconds"))));
            const qlonglong count = seconds.toLongLong(&isNumber);
            const QString who = list.text(r, list.column(QStringLiteral("therapist")));
            return QStringList{list.text(r, list.column(QStringLiteral("id"))),
                               shown(list.text(r, list.column(QStringLiteral("display_name")))),
                               date(list.text(r, list.column(QStringLiteral("started_at")))),
                               who.isEmpty() ? undocumented : shown(who),
                               isNumber && !seconds.isNull() && count >= 0 ? Training::duration(count) : QStringLiteral("\u2014")};
        });
}

// An empty row means a new account: the fields start blank, the role is therapist, the account is
// active, and the id passed to the store is 0. The role is checked here although the buttons are
// hidden from others, so that the method does not rely on what is visible.
void Workspace::editStaff(const Row& row)
{
    if (!identity.admin())
        return;
    EditDialog dialog(this);
    dialog.setObjectName(QStringLiteral("clinicStaffEditor"));
    dialog.setWindowTitle(row.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "New therapist"))
                                        : Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Edit therapist")));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    auto* name = new QLineEdit(value(row, "name"), &dialog);
    name->setObjectName(QStringLiteral("clinicStaffName"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Name")), name);
    auto* login = new QLineEdit(value(row, "login"), &dialog);
    login->setObjectName(QStringLiteral("clinicStaffLogin"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Username")), login);
    auto* password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("clinicStaffPassword"));
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Leave empty to keep the existing password")));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Password")), password);
    passwordVisibility(form, &dialog, {password});
    auto* contact = new QLineEdit(value(row, "contact"), &dialog);
    contact->setObjectName(QStringLiteral("clinicStaffContact"));
    // Telephone numbers and mail addresses read left to right, even when the dialog around them is
    // laid out right to left.
    contact->setLayoutDirection(Qt::LeftToRight);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Contact details")), contact);
    auto* specialty = new QLineEdit(value(row, "specialty"), &dialog);
    specialty->setObjectName(QStringLiteral("clinicStaffSpecialty"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Specialty")), specialty);
    auto* role = new QComboBox(&dialog);
    role->setObjectName(QStringLiteral("clinicStaffRole"));
    role->addItem(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapist")), QStringLiteral("therapist"));
    role->addItem(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Administrator")), QStringLiteral("admin"));
    role->setCurrentIndex(value(row, "role") == QLatin1String("admin") ? 1 : 0);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Role")), role);
    auto* active = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Active")), &dialog);
    active->setObjectName(QStringLiteral("clinicStaffActive"));
    // A row without values would read as inactive, so a new account is ticked explicitly.
    active->setChecked(row.isEmpty() || row.value(QStringLiteral("active")).toInt() != 0);
    form->addRow(active);
    layout->addLayout(form);

    auto* buttons = saveCancel(&dialog, layout);
    // Captures the local widgets and the row by reference, which is sound because the dialog runs
    // inside this method. On a refusal the dialog stays open with the typed values, the password
    // included, so that only the wrong field has to be corrected.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (store.saveTherapist(row.value(QStringLiteral("id")).toInt(), name->text(), login->text(), password->text(),
                                contact->text(), specialty->text(), role->currentData().toString(), active->isChecked())) {
            password->clear();
            dialog.accept();
        } else {
            error(store, &dialog);
        }
    });
    dialog.watch();
    dialog.exec();
    // A typed password does not outlive the dialog's run.
    password->clear();
    // An administrator may have just changed their own account. reload() begins with signedIn(),
    // so the window reacts to that at once, and the therapist filter picks up a changed name.
    reload();
}

void Workspace::assignPatient()
{
    // Same rule as in editStaff(): the role is checked in the method itself, not only through the
    // hidden button.
    if (!identity.admin())
        return;
    const Row patient = chosen(m_patients, m_patientRows, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Select a patient first.")));
    if (patient.isEmpty())
        return;
    const int patientId = patient.value(QStringLiteral("id")).toInt();

    EditDialog dialog(this);
    dialog.setObjectName(QStringLiteral("clinicAssignEditor"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Assign therapists")));
    auto* layout = new QVBoxLayout(&dialog);
    auto* therapist = new QComboBox(&dialog);
    therapist->setObjectName(QStringLiteral("clinicAssignTherapist"));
    boundNames(therapist);
    for (const Row& row : store.therapists(false))
        therapist->addItem(shown(value(row, "name")), row.value(QStringLiteral("id")).toInt());
    layout->addWidget(therapist);
    auto* assigned = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Assigned to patient")), &dialog);
    assigned->setObjectName(QStringLiteral("clinicAssigned"));
    assigned->setChecked(true);
    layout->addWidget(assigned);
    auto* primary = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Responsible therapist")), &dialog);
    primary->setObjectName(QStringLiteral("clinicResponsible"));
    layout->addWidget(primary);
    QStringList names;
    // Former assignments are still returned by the store with active set to 0. The line shows only
    // the current ones, each name cut so that a long one does not push out the rest.
    for (const Row& row : store.assignments(patientId))
        if (row.value(QStringLiteral("active")).toInt() != 0)
            names << cut(shown(value(row, "name")));
    auto* current = plainLabel(&dialog, QStringLiteral("clinicCurrentlyAssigned"));
    current->setWordWrap(true);
    current->setText(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Currently assigned: %1")).arg(names.join(QStringLiteral(", "))));
    layout->addWidget(current);

    // Sets both boxes to what the store holds for the chosen therapist. One with an inactive
    // assignment shows as not assigned; one with no assignment at all gets the likely wish as a
    // proposal, assigned but not responsible. The assignments are read again at every change of
    // therapist, and nothing is written until Save.
    const auto synchronise = [&] {
        const int account = therapist->currentData().toInt();
        bool found = false;
        for (const Row& row : store.assignments(patientId)) {
            if (row.value(QStringLiteral("id")).toInt() != account)
                continue;
            found = true;
            assigned->setChecked(row.value(QStringLiteral("active")).toInt() != 0);
            primary->setChecked(row.value(QStringLiteral("is_primary")).toInt() != 0);
            break;
        }
        if (!found) {
            assigned->setChecked(true);
            primary->setChecked(false);
        }
        // Set directly and not left to the toggled signal, which is not emitted when the tick
        // stays as it was and is not yet connected at the first call.
        primary->setEnabled(assigned->isChecked());
    };
    // The box already has its first therapist selected, and no signal will announce that, so the
    // first state is set by hand.
    synchronise();
    connect(therapist, &QComboBox::currentIndexChanged, &dialog, synchronise);
    connect(assigned, &QCheckBox::toggled, primary, &QCheckBox::setEnabled);

    auto* buttons = saveCancel(&dialog, layout);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // A refused assignment leaves the dialog open behind the store's message, with the same
        // therapist still chosen.
        if (store.assign(patientId, therapist->currentData().toInt(), assigned->isChecked(), primary->isChecked()))
            dialog.accept();
        else
            error(store, &dialog);
    });
    dialog.watch();
    dialog.exec();
    reload();
}

// An empty row creates an appointment, any other row edits that one. The order matters: the
// patient is chosen first, because the list of therapists depends on the patient.
void Workspace::editMeeting(const Row& row)
{
    const bool existing = !row.isEmpty();
    EditDialog dialog(this);
    dialog.setObjectName(QStringLiteral("clinicMeetingEditor"));
    dialog.setWindowTitle(existing ? Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Edit appointment"))
                                   : Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "New appointment")));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;

    auto* patient = new QComboBox(&dialog);
    patient->setObjectName(QStringLiteral("clinicMeetingPatient"));
    boundNames(patient);
    {
        // Every patient of the clinic: read without a map per row.
        const Table patients = store.patientTable(QString());
        // The columns are looked up once, before the loop, and not for every patient.
        const int id = patients.column(QStringLiteral("id"));
        const int name = patients.column(QStringLiteral("display_name"));
        const int state = patients.column(QStringLiteral("status"));
        for (qsizetype r = 0; r < patients.size(); ++r)
            if (patients.text(r, state) != QLatin1String("archived"))
                patient->addItem(shown(patients.text(r, name)), patients.text(r, id).toInt());
    }
    if (existing) {
        const int patientId = row.value(QStringLiteral("patient_id")).toInt();
        // The patient of an appointment stays its patient even when archived
        // since, so that the appointment can still be cancelled.
        if (patient->findData(patientId) < 0)
            patient->addItem(shown(value(row, "display_name")), patientId);
        // The entry exists by now, either from the list or added just above. The box is then
        // locked, so an appointment cannot be moved to another patient; its value is still read
        // when saving.
        patient->setCurrentIndex(patient->findData(patientId));
        patient->setEnabled(false);
    }
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Patient")), patient);

    auto* therapist = new QComboBox(&dialog);
    therapist->setObjectName(QStringLiteral("clinicMeetingTherapist"));
    boundNames(therapist);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Therapist")), therapist);

    auto* start = new QDateTimeEdit(&dialog);
    start->setObjectName(QStringLiteral("clinicMeetingStart"));
    start->setCalendarPopup(true);
    leftToRight(start, QStringLiteral("yyyy-MM-dd HH:mm"));
    // The store keeps the time as ISO text in UTC and the field shows local time. Two hours ahead
    // of UTC, a stored 07:00Z appears as 09:00 and is converted back to 07:00Z on saving; leaving
    // out either conversion would shift the appointment at every save. A new one is proposed for
    // 09:00 on the day shown in the appointments tab.
    start->setDateTime(existing ? QDateTime::fromString(value(row, "scheduled_at"), Qt::ISODate).toLocalTime()
                                : QDateTime(m_day->date(), QTime(9, 0)));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Date and time")), start);

    auto* minutes = new QSpinBox(&dialog);
    minutes->setObjectName(QStringLiteral("clinicMeetingMinutes"));
    // One minute up to a full day. The range must be set before the value: a spin box stops at 99
    // by default, so a stored 120 would be cut to 99.
    minutes->setRange(1, 1440);
    minutes->setLayoutDirection(Qt::LeftToRight);
    minutes->setValue(existing ? row.value(QStringLiteral("minutes")).toInt() : 45);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Duration (minutes)")), minutes);

    auto* status = new QComboBox(&dialog);
    status->setObjectName(QStringLiteral("clinicMeetingStatus"));
    // The code travels as the entry's data and is what gets saved; the translated label is only
    // for display, so a change of language does not alter stored values.
    for (const char* code : {"planned", "arrived", "completed", "cancelled", "missed"})
        status->addItem(stateLabel(QLatin1String(code)), QLatin1String(code));
    // findData() gives -1 for a code that is not in the list, and qMax turns that into 0, the
    // entry for planned.
    status->setCurrentIndex(existing ? qMax(0, status->findData(value(row, "status"))) : 0);
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Status")), status);

    auto* purpose = new QLineEdit(value(row, "purpose"), &dialog);
    purpose->setObjectName(QStringLiteral("clinicMeetingPurpose"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Purpose")), purpose);
    layout->addLayout(form);

    const int therapistId = row.value(QStringLiteral("user_id")).toInt();
    // Offers the therapists actively assigned to the chosen patient: all of them to an
    // administrator, only the user's own account to anybody else. For a new appointment the list
    // can therefore be empty, and the id passed on saving is then 0.
    const auto fillTherapists = [&] {
        therapist->clear();
        for (const Row& a : store.assignments(patient->currentData().toInt())) {
            if (a.value(QStringLiteral("active")).toInt() == 0)
                continue;
            if (identity.admin() || a.value(QStringLiteral("id")).toInt() == identity.id)
                therapist->addItem(shown(value(a, "name")), a.value(QStringLiteral("id")).toInt());
        }
        if (!existing)
            return;
        // The therapist of an existing appointment may no longer be assigned to the patient, or
        // may be a colleague the user is not offered. The account is then added by name, so that
        // saving another change does not quietly replace the therapist.
        if (therapist->findData(therapistId) < 0)
            for (const Row& account : store.therapists(false))
                if (account.value(QStringLiteral("id")).toInt() == therapistId)
                    therapist->addItem(shown(value(account, "name")), therapistId);
        // If the account was not found in the staff list either, the index is -1 and no therapist
        // is selected, rather than a wrong one.
        therapist->setCurrentIndex(therapist->findData(therapistId));
    };
    // Needed once by hand, because the patient was selected before the signal is connected. Later
    // calls come only for new appointments, as the patient box is locked for existing ones.
    fillTherapists();
    connect(patient, &QComboBox::currentIndexChanged, &dialog, fillTherapists);

    auto* buttons = saveCancel(&dialog, layout);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // For a new appointment both id and version are 0. For an existing one they are the values
        // loaded with the row when the list was read, so the version describes the state the user
        // has seen and not the state at the moment of saving.
        if (store.saveMeeting(row.value(QStringLiteral("id")).toInt(), patient->currentData().toInt(),
                              therapist->currentData().toInt(), start->dateTime().toUTC().toString(Qt::ISODate),
                              minutes->value(), status->currentData().toString(), purpose->text(),
                              row.value(QStringLiteral("version")).toInt()))
            dialog.accept();
        else
            error(store, &dialog);
    });
    dialog.watch();
    dialog.exec();
    // Runs after Cancel as well, so the list also picks up appointments saved elsewhere while the
    // dialog was open.
    reload();
}

}
