#pragma once

#include "clinic/store/Store.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;

namespace Clinic {

class ShownList;

// The clinic's own window, where staff sign in. Construction opens its store
// on databasePath, completes the clinic schema, switches the clinic rules on
// (Clinic::database, Clinic::enabled) and signs somebody in, creating the
// first administrator on a new workspace. Only when all of that worked is
// ready set and the window given content; exec() then returns Accepted only
// through "Open training workspace" while the account is still valid.
//
// Row i of each table shows element i of the row list beside it; the tables
// never sort, so the current row indexes the list directly. The patients,
// appointments and recordings are listed through ShownList: every row is
// counted at once, a page of rows is read when one of them is first shown.
class Workspace : public QDialog
{
public:
    Workspace(const QString& databasePath, QWidget* parent);
    ~Workspace() override;

    bool ready = false;

    // Re-reads the four lists; closes the window when nobody validly is
    // signed in any more. A filter change re-reads only its own list, and
    // typing in the search field only once the typing pauses.
    void reload();
    // The staff account editor, administrators only: an empty row makes a
    // new account, a row of therapists() edits that account.
    void editStaff(const Row& row);
    // The therapists of the patient selected in the patients tab,
    // administrators only.
    void assignPatient();
    // The appointment editor: an empty row makes a new appointment, a row of
    // meetings() edits that appointment.
    void editMeeting(const Row& row);
    // The patient details window on a new patient; the details window
    // (care false) or the patient-care window (care true) of the patient
    // selected in the patients tab. The lists are read again afterwards.
    void newPatient();
    void openPatient(bool care);

private:
    // The row of list that table's current row shows, or an empty row.
    static Row selected(const QTableWidget* table, const Rows& list);
    static Row selected(const QTableView* table, const ShownList* list);
    // The selected row, or an empty row after telling the user what to select.
    Row chosen(const QTableWidget* table, const Rows& list, const QString& missing);
    Row chosen(const QTableView* table, const ShownList* list, const QString& missing);
    // Closes the window and returns false when nobody validly is signed in.
    bool signedIn();
    // The last check of the signed-in account could not read the database:
    // no answer, so nobody is signed out and the window stays.
    bool unread() const;
    void showPatients();
    void showStaff();
    void showMeetings();
    void showTraining();

    Store store;
    QLabel* m_signedIn = nullptr;
    QLineEdit* m_search = nullptr;
    QComboBox* m_therapistFilter = nullptr;
    QDateEdit* m_day = nullptr;
    QCheckBox* m_week = nullptr;
    QTableView* m_patients = nullptr;
    QTableWidget* m_staff = nullptr;
    QTableView* m_meetings = nullptr;
    QTableView* m_training = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_newTherapist = nullptr;
    QPushButton* m_editTherapist = nullptr;
    QPushButton* m_assign = nullptr;
    QTimer* m_searchPause = nullptr;
    ShownList* m_patientRows = nullptr;
    Rows m_staffRows;
    ShownList* m_meetingRows = nullptr;
    ShownList* m_trainingRows = nullptr;
};

}
