#pragma once

#include "clinic/store/Store.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace Clinic {

// The clinic's own window, where staff sign in. Construction opens its store
// on databasePath, completes the clinic schema, switches the clinic rules on
// (Clinic::database, Clinic::enabled) and signs somebody in, creating the
// first administrator on a new workspace. Only when all of that worked is
// ready set and the window given content; exec() then returns Accepted only
// through "Open training workspace" while the account is still valid.
class Workspace : public QDialog
{
public:
    Workspace(const QString& databasePath, QWidget* parent);
    ~Workspace() override;

    bool ready = false;

    // Refreshes who is signed in; closes the window when nobody validly is.
    void reload();
    // The staff account editor, administrators only: an empty row makes a
    // new account, a row of clinic_users edits that account.
    void editStaff(const Row& row);

private:
    Store store;
    QLabel* m_signedIn = nullptr;
    QPushButton* m_newTherapist = nullptr;
};

}
