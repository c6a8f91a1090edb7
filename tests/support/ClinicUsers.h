#pragma once

#include "clinic/store/Store.h"

#include <QString>

namespace TestSupport {

// The clinic as the program runs it: the schema ready in the workspace
// database, the clinic switch on, an administrator and a therapist created
// through the real store, and one of them signed in (the administrator at
// first). The switch goes off and the user is signed out when it ends.
// Header only: a test that uses it links the clinic store itself.
class ClinicUsers
{
public:
    explicit ClinicUsers(const QString& databasePath) : m_path(databasePath)
    {
        Clinic::database = databasePath;
        Clinic::Store store(databasePath);
        // A workspace that had the clinic before keeps its two accounts.
        if (!store.initialize()
            || (!store.configured() && !store.bootstrap(QStringLiteral("Ada Admin"), QStringLiteral("ada"), adminPassword()))) {
            error = store.error;
            return;
        }
        Clinic::enabled = true;
        if (!store.login(QStringLiteral("ada"), adminPassword())) {
            error = store.error;
            return;
        }
        adminId = Clinic::identity.id;
        const QString tom = QStringLiteral("SELECT id FROM clinic_users WHERE login='tom'");
        if (store.rows(tom).isEmpty()
            && !store.saveTherapist(0, QStringLiteral("Tom Therapist"), QStringLiteral("tom"), therapistPassword(),
                                    QString(), QString(), QStringLiteral("therapist"), true)) {
            error = store.error;
            return;
        }
        const Clinic::Rows found = store.rows(tom);
        therapistId = found.isEmpty() ? 0 : found.first().value(QStringLiteral("id")).toInt();
        ready = adminId > 0 && therapistId > 0;
    }

    ~ClinicUsers()
    {
        {
            Clinic::Store store(m_path);
            store.logout();
        }
        Clinic::identity = Clinic::Identity{};
        Clinic::enabled = false;
        Clinic::database.clear();
    }

    ClinicUsers(const ClinicUsers&) = delete;
    ClinicUsers& operator=(const ClinicUsers&) = delete;

    bool signInAdmin() { return signIn(QStringLiteral("ada"), adminPassword()); }
    bool signInTherapist() { return signIn(QStringLiteral("tom"), therapistPassword()); }
    void signOut()
    {
        Clinic::Store store(m_path);
        store.logout();
    }

    // The clinic patient of a session database customer (the window's
    // construction brings customers into the clinic tables); 0 when none.
    int patientOf(int legacyCustomerId)
    {
        Clinic::Store store(m_path);
        const Clinic::Rows found = store.rows(QStringLiteral("SELECT patient_id FROM patients WHERE legacy_customer_id=?"),
                                              {legacyCustomerId});
        return found.isEmpty() ? 0 : found.first().value(QStringLiteral("patient_id")).toInt();
    }

    // Gives the therapist the patient, as an administrator does in the
    // clinic window; whoever was signed in is signed in again afterwards.
    bool assignTherapist(int patientId)
    {
        const bool wasTherapist = Clinic::identity.id == therapistId;
        bool ok = signInAdmin();
        if (ok) {
            Clinic::Store store(m_path);
            ok = store.assign(patientId, therapistId, true, true);
            if (!ok)
                error = store.error;
        }
        if (wasTherapist)
            ok = signInTherapist() && ok;
        return ok;
    }

    static QString adminPassword() { return QStringLiteral("first secret"); }
    static QString therapistPassword() { return QStringLiteral("second secret"); }

    bool ready = false;
    QString error;
    int adminId = 0;
    int therapistId = 0;

private:
    bool signIn(const QString& login, const QString& password)
    {
        Clinic::Store store(m_path);
        store.logout();
        if (store.login(login, password))
            return true;
        error = store.error;
        return false;
    }

    QString m_path;
};

}
