/*
 * Reads and writes patient-related records: the patient list, staff and their assignments, the
 * background text, and practice plans with their entries. Reads tied to one patient test access to
 * that patient, while the patient and staff lists need only a sign-in. Writers check rights and
 * input, open a transaction, write the record and its audit entry, and commit both together.
 * Background and plans are versioned: the caller passes the version it has read, and the save
 * writes the next number. Older backgrounds stay in a history table, older plans as rows of their
 * own.
 */
#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"

#include <QCoreApplication>
#include <QDate>
#include <QJsonDocument>

#include <sqlite3.h>

namespace Clinic {

namespace {

constexpr int kGoalLength = 2000;
// Limits both the instructions of a plan and the note of a practice entry.
constexpr int kTextLength = 10000;

}

Rows Store::patients(const QString& filter)
{
    // The sign-in test is made in patientTable, so this shortcut needs none of its own.
    return patientTable(filter).rows();
}

// Only describes the query: it runs nothing and tests no rights, which patientTable does before
// passing the result to all().
Listing Store::patientList(const QString& filter) const
{
    // The order ends in the patient id, so that names equal but for case keep
    // one order in every read. The search finds a patient by the display name
    // or by the first and last name, also typed as "first last".
    Listing list;
    // The responsible person is the active primary assignment's account, or an empty text when the
    // patient has none.
    list.columns = QStringLiteral("p.patient_id AS id,") + shownName()
                   + QStringLiteral(" AS display_name,p.status,COALESCE((SELECT u.name FROM clinic_assignments a "
                                    "JOIN clinic_users u ON u.id=a.user_id WHERE a.patient_id=p.patient_id AND a.active=1 "
                                    "AND a.is_primary=1 LIMIT 1),'') AS responsible");
    // Ends in WHERE while the search part below begins with AND, so a condition has to be placed
    // between them.
    list.from = QStringLiteral(" FROM patients p WHERE ");
    list.members = list.from;
    list.scopeColumn = QStringLiteral("p.patient_id");
    if (!filter.isEmpty()) {
        // In SQL, joining NULL to a text gives NULL, so without COALESCE a patient lacking a first
        // or last name would not be found by the other one.
        list.where = QStringLiteral(" AND (p.display_name LIKE ? OR COALESCE(p.first_name,'')||' '||COALESCE(p.last_name,'') LIKE ?)");
        // Percent signs on both sides match the text anywhere in the name: "ann" finds "Joanna".
        const QString pattern = QStringLiteral("%") + filter + QStringLiteral("%");
        list.values = {pattern, pattern};
    }
    // Uses the same name expression as the selected column, so the order follows what the list
    // displays.
    list.order = QStringList{shownName() + QStringLiteral(" COLLATE NOCASE"), QStringLiteral("p.patient_id")};
    return list;
}

Table Store::patientTable(const QString& filter)
{
    if (!permission(authenticated()))
        return {};
    return all(patientList(filter));
}

Rows Store::therapists(bool activeOnly)
{
    if (!permission(authenticated()))
        return {};
    // The salt and the password hash never leave the store.
    QString sql = QStringLiteral("SELECT id,name,login,contact,specialty,role,active FROM clinic_users");
    // Without the filter, deactivated accounts are listed too, and the active column tells them
    // apart.
    if (activeOnly)
        sql += QStringLiteral(" WHERE active=1");
    sql += QStringLiteral(" ORDER BY name COLLATE NOCASE");
    return rows(sql);
}

// Tests only that the account exists and is active, not its role.
bool Store::staffValid(int accountId)
{
    return !rows(QStringLiteral("SELECT id FROM clinic_users WHERE id=? AND active=1"), {accountId}).isEmpty();
}

Rows Store::assignments(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    // Ended assignments are returned as well, with active 0; the primary one comes first.
    return rows(QStringLiteral("SELECT u.id,u.name,a.active,a.is_primary FROM clinic_assignments a JOIN clinic_users u "
                               "ON u.id=a.user_id WHERE a.patient_id=? ORDER BY a.is_primary DESC,u.name"),
                {patientId});
}

// Starts, changes or ends the tie between a staff account and a patient, for admins only. Ending
// it does not require an active account, so the assignments of deactivated staff can still be
// withdrawn.
bool Store::assign(int patientId, int accountId, bool assigned, bool primary)
{
    if (!permission(authenticated() && identity.admin()))
        return false;
    if (!permission(patientExists(patientId)))
        return false;
    if (assigned && !staffValid(accountId)) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Only an active staff account can be assigned to a patient."));
        return false;
    }
    if (!begin())
        return false;
    if (!assigned) {
        // Withdrawing what was never assigned would invent a row and an audit
        // entry for a change that did not happen.
        const Rows existing = rows(QStringLiteral("SELECT 1 FROM clinic_assignments WHERE patient_id=? AND user_id=?"),
                                   {patientId, accountId});
        if (!error.isEmpty())
            return rollback();
        if (existing.isEmpty()) {
            error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "This staff member was never assigned to this patient, so there is "
                                                        "no assignment to end."));
            return rollback();
        }
    }
    // Clears the flag on all of the patient's assignments first, so that only one can be primary.
    // If A is primary and B is assigned as primary, A stays assigned but loses the flag.
    if (assigned && primary
        && !exec(QStringLiteral("UPDATE clinic_assignments SET is_primary=0 WHERE patient_id=?"), {patientId}))
        return rollback();
    // Ending writes active 0 rather than deleting the row. The primary flag needs assigned as
    // well, so an ended assignment is never primary, whatever the caller passed.
    if (!exec(QStringLiteral("INSERT OR REPLACE INTO clinic_assignments(patient_id,user_id,active,is_primary,updated_at) "
                             "VALUES(?,?,?,?,CURRENT_TIMESTAMP)"),
              {patientId, accountId, assigned ? 1 : 0, assigned && primary ? 1 : 0}))
        return rollback();
    if (!audit(assigned ? QStringLiteral("assign") : QStringLiteral("unassign"), patientId, accountId,
               primary ? QStringLiteral("primary") : QStringLiteral("additional")))
        return rollback();
    return commit();
}

Row Store::background(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    const Rows found = rows(QStringLiteral("SELECT b.*,u.name AS author FROM clinic_background b JOIN clinic_users u "
                                           "ON u.id=b.author_id WHERE patient_id=?"),
                            {patientId});
    // A patient without a saved background gives an empty row and no error of its own.
    return found.isEmpty() ? Row() : found.first();
}

Rows Store::backgroundVersions(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    return rows(QStringLiteral("SELECT v.version,v.content,u.name AS author,v.created_at FROM clinic_background_versions v "
                               "JOIN clinic_users u ON u.id=v.author_id WHERE patient_id=? ORDER BY version DESC"),
                {patientId});
}

// Replaces the current background and adds the same text to the history under the same number, so
// the newest history row always mirrors the current one.
bool Store::saveBackground(int patientId, int expectedVersion, const QJsonObject& content)
{
    if (!permission(allowed(patientId)))
        return false;
    if (!begin())
        return false;
    // Checked inside the transaction, so the number compared belongs to the same unit of work as
    // the writes below.
    if (!expectVersion(QStringLiteral("SELECT version FROM clinic_background WHERE patient_id=?"), {patientId},
                       expectedVersion))
        return false;
    // A dialog that loaded version 4 writes version 5.
    const int version = expectedVersion + 1;
    const QString text = json(content);
    // Any failed write of the history is reported as a stale record: the
    // dialog's answer to both is the same reload.
    if (!exec(QStringLiteral("INSERT OR REPLACE INTO clinic_background(patient_id,version,content,author_id,updated_at) "
                             "VALUES(?,?,?,?,CURRENT_TIMESTAMP)"),
              {patientId, version, text, identity.id})
        || !exec(QStringLiteral("INSERT INTO clinic_background_versions(patient_id,version,content,author_id) VALUES(?,?,?,?)"),
                 {patientId, version, text, identity.id})
        || !audit(QStringLiteral("background_save"), patientId, version, QString())) {
        rollback();
        // Set after the rollback so that this message is the one left for the caller.
        error = Stale();
        return false;
    }
    return commit();
}

Rows Store::practicePlans(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    // Each save adds a row, so the first one is the current plan and the rest are its
    // predecessors.
    return rows(QStringLiteral("SELECT p.*,u.name AS author FROM clinic_practice_plans p JOIN clinic_users u "
                               "ON u.id=p.author_id WHERE p.patient_id=? ORDER BY p.version DESC"),
                {patientId});
}

Rows Store::practiceEntries(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    // Carries the version of the plan that each entry was recorded under, which need not be the
    // newest. The join also demands the same patient on plan and entry.
    return rows(QStringLiteral("SELECT e.*,u.name AS author,p.version AS plan_version FROM clinic_practice_entries e "
                               "JOIN clinic_users u ON u.id=e.author_id JOIN clinic_practice_plans p ON p.id=e.plan_id "
                               "AND p.patient_id=e.patient_id WHERE e.patient_id=? ORDER BY e.practice_day DESC,e.id DESC"),
                {patientId});
}

// Adds a new version instead of changing the old plan, because practice entries keep pointing to
// the plan they were made for.
bool Store::savePracticePlan(int patientId, int expectedVersion, const QString& goal, const QString& instructions,
                             int minutes, int days)
{
    if (!permission(allowed(patientId)))
        return false;
    const QString trimmedGoal = goal.trimmed();
    // The goal's length is measured as typed, while its emptiness is judged after trimming, so
    // spaces alone are refused.
    if (trimmedGoal.isEmpty() || goal.size() > kGoalLength || days < 1 || days > 7 || minutes < 1 || minutes > 1440
        || instructions.size() > kTextLength) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Check the practice goal, instructions and duration."));
        return false;
    }
    if (!begin())
        return false;
    // The highest stored number is the current version, as all earlier plans remain in the table.
    if (!expectVersion(QStringLiteral("SELECT version FROM clinic_practice_plans WHERE patient_id=? ORDER BY version DESC "
                                      "LIMIT 1"),
                       {patientId}, expectedVersion))
        return false;
    if (!exec(QStringLiteral("INSERT INTO clinic_practice_plans(patient_id,version,author_id,goal,instructions,minutes,days) "
                             "VALUES(?,?,?,?,?,?,?)"),
              {patientId, expectedVersion + 1, identity.id, trimmedGoal, instructions, minutes, days}))
        return rollback();
    // Taken before the audit call, since another insert on the connection would replace it.
    const int planId = int(sqlite3_last_insert_rowid(db.handle()));
    if (!audit(QStringLiteral("practice_plan"), patientId, planId, QString()))
        return rollback();
    return commit();
}

bool Store::addPracticeEntry(int patientId, int planId, const QString& day, int minutes, int before, int after,
                             const QString& note)
{
    if (!permission(allowed(patientId)))
        return false;
    const QString format = QStringLiteral("yyyy-MM-dd");
    const QDate date = QDate::fromString(day, format);
    // The day must be written exactly as yyyy-MM-dd and may be today but not later, by this
    // computer's local date. Both ratings accept -1 as well as 0 to 10.
    if (!date.isValid() || date.toString(format) != day || date > QDate::currentDate() || before < -1 || before > 10
        || after < -1 || after > 10 || minutes < 1 || minutes > 1440 || note.size() > kTextLength) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Check the practice date, minutes and ratings."));
        return false;
    }
    // Looks for the plan under this patient, so access to one patient cannot attach an entry to
    // another's plan. An older plan version is accepted too.
    const Rows plan = rows(QStringLiteral("SELECT id FROM clinic_practice_plans WHERE id=? AND patient_id=?"),
                           {planId, patientId});
    if (!error.isEmpty())
        return false;
    if (!permission(!plan.isEmpty()))
        return false;
    if (!begin())
        return false;
    // The day is stored as the checked text, whose order is date order, which practiceEntries
    // relies on when sorting.
    if (!exec(QStringLiteral("INSERT INTO clinic_practice_entries(patient_id,plan_id,author_id,practice_day,minutes,"
                             "before_level,after_level,note) VALUES(?,?,?,?,?,?,?,?)"),
              {patientId, planId, identity.id, day, minutes, before, after, note}))
        return rollback();
    const int entryId = int(sqlite3_last_insert_rowid(db.handle()));
    // A failed audit also removes the entry, so no practice is stored without its trace.
    if (!audit(QStringLiteral("practice_entry"), patientId, entryId, QString()))
        return rollback();
    return commit();
}

}
