/*
 * Keeps a patient's care goals, the observations measured against them and the documented
 * permissions. Goals are updated in place with a copy of each version beside them, while
 * observations and permissions are only added. An observation points to one goal version, so a
 * goal row and its version row have to be written together. The writing methods check rights and
 * input, open a transaction, check the rights again, compare with the stored rows, and then write
 * the data and its audit entry as one unit.
 */
#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"

#include <QCoreApplication>
#include <QDate>

#include <sqlite3.h>

#include <cmath>

namespace Clinic {

namespace {

// Both signs are accepted up to and including 1e9; NaN and the infinities fail.
bool Measure(double value)
{
    return std::isfinite(value) && std::fabs(value) <= 1e9;
}

}

// A day as the care records store it: exactly yyyy-MM-dd, so text order is date order.
bool careDay(const QString& text, bool notAfterToday)
{
    // The parsed day is written back and has to equal the input to the character. 2024-02-30 is no
    // valid day, and a text in any other form is refused, since a single odd one would break the
    // text comparisons in the queries.
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid() || day.toString(QStringLiteral("yyyy-MM-dd")) != text)
        return false;
    // Today itself passes; the day is taken from the local clock.
    return !notAfterToday || day <= QDate::currentDate();
}

Rows Store::careGoals(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    // Active goals come first, then paused ones, then the rest, and within each group the earliest
    // review day leads.
    return rows(QStringLiteral("SELECT g.*,u.name AS owner FROM clinic_care_goals g JOIN clinic_users u ON u.id=g.owner_id "
                               "WHERE g.patient_id=? ORDER BY CASE g.status WHEN 'active' THEN 0 WHEN 'paused' THEN 1 ELSE 2 END,"
                               "g.review_day,g.id DESC"),
                {patientId});
}

Rows Store::careGoalVersions(int patientId, int goalId)
{
    if (!permission(allowed(patientId)))
        return {};
    // Both ids are in the condition, because allowed() tested the patient but not whether the goal
    // is theirs.
    return rows(QStringLiteral("SELECT v.*,u.name AS author FROM clinic_care_goal_versions v JOIN clinic_care_goals g ON g.id=v.goal_id "
                               "JOIN clinic_users u ON u.id=v.author_id WHERE g.patient_id=? AND g.id=? ORDER BY v.version DESC"),
                {patientId, goalId});
}

// A goalId of 0 creates a goal owned by the signed-in user; a higher one revises it. Either way
// the same values also go to the version table, under the version the goal row now has.
bool Store::saveCareGoal(int goalId, int patientId, int expectedVersion, const QString& title, const QString& unit,
                         double baseline, double target, const QString& reviewDay, const QString& status, const QString& notes)
{
    if (!permission(allowed(patientId)))
        return false;
    const QString trimmedTitle = title.trimmed();
    const QString trimmedUnit = unit.trimmed();
    // The lengths are measured before trimming, so spaces around a title count towards its 200,
    // although the trimmed text is what gets stored. A review day may lie in the future.
    if (trimmedTitle.isEmpty() || title.size() > 200 || trimmedUnit.isEmpty() || unit.size() > 40 || notes.size() > 10000
        || !Measure(baseline) || !Measure(target) || !careDay(reviewDay, false)
        || (status != QLatin1String("active") && status != QLatin1String("achieved") && status != QLatin1String("paused"))
        || goalId < 0 || expectedVersion < 0) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Check the goal title, unit, values and review date."));
        return false;
    }
    if (!begin())
        return false;
    // Asked again because access may have been withdrawn between the first check and the start of
    // the transaction.
    if (!allowed(patientId)) {
        rollback();
        return permission(false);
    }
    const Rows found = rows(QStringLiteral("SELECT * FROM clinic_care_goals WHERE id=? AND patient_id=?"), {goalId, patientId});
    if (!error.isEmpty())
        return rollback();

    int newVersion = 1;
    if (goalId < 1) {
        // Nothing is stored yet, so 0 is the only version a caller can expect for a new goal.
        if (expectedVersion != 0) {
            rollback();
            error = Stale();
            return false;
        }
        if (!exec(QStringLiteral("INSERT INTO clinic_care_goals(patient_id,owner_id,version,title,unit,baseline,target,review_day,status,notes) "
                                 "VALUES(?,?,?,?,?,?,?,?,?,?)"),
                  {patientId, identity.id, 1, trimmedTitle, trimmedUnit, baseline, target, reviewDay, status, notes}))
            return rollback();
        // Read before the version row is inserted, which would replace the last row id. The
        // parameter is reused so that the version row and the audit entry below get the new id.
        goalId = int(sqlite3_last_insert_rowid(db.handle()));
    } else {
        // A goal that does not exist (or is another patient's) is as stale as one saved meanwhile.
        if (found.isEmpty() || found.first().value(QStringLiteral("version")).toInt() != expectedVersion) {
            rollback();
            error = Stale();
            return false;
        }
        // Tested after the version, so a goal that was not found is reported as stale and not as
        // somebody else's.
        if (!identity.admin() && found.first().value(QStringLiteral("owner_id")).toInt() != identity.id) {
            rollback();
            error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Only the goal's author or a clinic administrator can revise it."));
            return false;
        }
        // A goal read at version 3 is stored as 4, and the version row below gets 4 too. The owner
        // stays the same even when an administrator revises the goal; the version row names who
        // did it.
        newVersion = expectedVersion + 1;
        if (!exec(QStringLiteral("UPDATE clinic_care_goals SET version=?,title=?,unit=?,baseline=?,target=?,review_day=?,status=?,"
                                 "notes=?,updated_at=CURRENT_TIMESTAMP WHERE id=? AND patient_id=?"),
                  {newVersion, trimmedTitle, trimmedUnit, baseline, target, reviewDay, status, notes, goalId, patientId}))
            return rollback();
        // A revision row for an update that changed nothing would contradict the goal row.
        if (sqlite3_changes(db.handle()) != 1) {
            rollback();
            error = Stale();
            return false;
        }
    }
    // The || stops at the first failure, so there is no audit entry without a version row, and the
    // rollback also undoes the change to the goal.
    if (!exec(QStringLiteral("INSERT INTO clinic_care_goal_versions(goal_id,version,author_id,title,unit,baseline,target,review_day,status,notes) "
                             "VALUES(?,?,?,?,?,?,?,?,?,?)"),
              {goalId, newVersion, identity.id, trimmedTitle, trimmedUnit, baseline, target, reviewDay, status, notes})
        || !audit(QStringLiteral("care_goal_save"), patientId, goalId, QString::number(newVersion)))
        return rollback();
    return commit();
}

Rows Store::careObservations(int patientId, int goalId)
{
    if (!permission(allowed(patientId)))
        return {};
    // Title, unit, baseline and target come from the version the observation was recorded against,
    // not from the goal as it is now. A value noted under version 2 with target 10 still shows 10
    // after version 3 raised the target to 15. A goalId of 0 selects all goals, which is why it is
    // bound twice.
    return rows(QStringLiteral("SELECT o.*,v.title,v.unit,v.baseline,v.target,u.name AS author FROM clinic_care_observations o "
                               "JOIN clinic_care_goals g ON g.id=o.goal_id AND g.patient_id=o.patient_id "
                               "JOIN clinic_care_goal_versions v ON v.goal_id=o.goal_id AND v.version=o.goal_version "
                               "JOIN clinic_users u ON u.id=o.author_id WHERE o.patient_id=? AND (?=0 OR o.goal_id=?) "
                               "ORDER BY o.observed_day DESC,o.id DESC"),
                {patientId, goalId, goalId});
}

bool Store::addCareObservation(int patientId, int goalId, int goalVersion, const QString& observedDay, double value,
                               const QString& note)
{
    if (!permission(allowed(patientId)))
        return false;
    // An observation cannot lie in the future, unlike a goal's review day.
    if (!careDay(observedDay, true) || !Measure(value) || note.size() > 10000) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Enter a valid observation date and finite numeric value."));
        return false;
    }
    if (!begin())
        return false;
    if (!allowed(patientId)) {
        rollback();
        return permission(false);
    }
    // Goal, patient and version have to fit together. An older version is accepted as well;
    // without its version row the observation would drop out of the join in careObservations.
    const Rows revision = rows(QStringLiteral("SELECT 1 FROM clinic_care_goals g JOIN clinic_care_goal_versions v ON v.goal_id=g.id "
                                              "WHERE g.patient_id=? AND g.id=? AND v.version=?"),
                               {patientId, goalId, goalVersion});
    if (!error.isEmpty())
        return rollback();
    if (revision.isEmpty()) {
        rollback();
        return permission(false);
    }
    // The || runs the insert before the audit call is evaluated, so the row id passed on is that
    // of the new observation.
    if (!exec(QStringLiteral("INSERT INTO clinic_care_observations(patient_id,goal_id,goal_version,author_id,observed_day,value,note) "
                             "VALUES(?,?,?,?,?,?,?)"),
              {patientId, goalId, goalVersion, identity.id, observedDay, value, note})
        || !audit(QStringLiteral("care_observation"), patientId, int(sqlite3_last_insert_rowid(db.handle())), QString()))
        return rollback();
    return commit();
}

Rows Store::careConsents(int patientId)
{
    if (!permission(allowed(patientId)))
        return {};
    // Keeps the whole history: for each purpose the entry in force comes first, followed by the
    // earlier ones.
    return rows(QStringLiteral("SELECT c.*,u.name AS author FROM clinic_care_consents c JOIN clinic_users u ON u.id=c.author_id "
                               "WHERE c.patient_id=? ORDER BY c.purpose,c.version DESC"),
                {patientId});
}

// Adds an entry and never changes an old one, so a withdrawal is a new row with the next version.
// Versions are counted separately for each patient and purpose.
bool Store::appendCareConsent(int patientId, const QString& purpose, int expectedVersion, const QString& status,
                              const QString& effectiveDay, const QString& note)
{
    if (!permission(allowed(patientId)))
        return false;
    static const QStringList purposes = {QStringLiteral("treatment"), QStringLiteral("video"), QStringLiteral("audio"),
                                         QStringLiteral("data_sharing")};
    // The note is mandatory here, and one made only of spaces counts as missing.
    if (!purposes.contains(purpose) || (status != QLatin1String("granted") && status != QLatin1String("withdrawn"))
        || !careDay(effectiveDay, true) || note.trimmed().isEmpty() || note.size() > 10000 || expectedVersion < 0) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Select a permission purpose and status, a valid date and a documentation note."));
        return false;
    }
    if (!begin())
        return false;
    if (!allowed(patientId)) {
        rollback();
        return permission(false);
    }
    const Rows latest = rows(QStringLiteral("SELECT version,effective_day FROM clinic_care_consents WHERE patient_id=? AND purpose=? "
                                            "ORDER BY version DESC LIMIT 1"),
                             {patientId, purpose});
    if (!error.isEmpty())
        return rollback();
    // With no entry yet the version counts as 0, so the first entry is saved with an expected
    // version of 0 and becomes 1.
    const int current = latest.isEmpty() ? 0 : latest.first().value(QStringLiteral("version")).toInt();
    if (current != expectedVersion) {
        rollback();
        error = Stale();
        return false;
    }
    // Comparing text works because careDay admits a single form. After an entry of 2024-04-10,
    // 2024-04-09 is refused but 2024-04-10 passes, so a permission can be granted and withdrawn on
    // the same day.
    if (!latest.isEmpty() && effectiveDay < latest.first().value(QStringLiteral("effective_day")).toString()) {
        rollback();
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "The permission date cannot precede the latest entry for this purpose."));
        return false;
    }
    // The audit detail joins purpose and status, for example video:withdrawn.
    if (!exec(QStringLiteral("INSERT INTO clinic_care_consents(patient_id,purpose,version,status,effective_day,note,author_id) "
                             "VALUES(?,?,?,?,?,?,?)"),
              {patientId, purpose, expectedVersion + 1, status, effectiveDay, note, identity.id})
        || !audit(QStringLiteral("care_permission"), patientId, int(sqlite3_last_insert_rowid(db.handle())),
                  purpose + QLatin1Char(':') + status))
        return rollback();
    return commit();
}

}
