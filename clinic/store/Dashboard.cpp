/*
 * Gathers figures and records from several tables for reading: the counts for a start page, the
 * open drafts, the audit trail and the full summary of one patient. It changes no clinical data.
 * The counts and the summary build on the list methods of the same store, so they follow the rules
 * of those lists. An empty Row stands for a refusal or a failure, and results gathered before a
 * failure are dropped.
 */
#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"

#include <QDate>
#include <QVariantList>

namespace Clinic {

namespace {

QVariantList List(const Rows& rows)
{
    QVariantList list;
    list.reserve(rows.size());
    for (const Row& row : rows)
        list.append(row);
    return list;
}

}

Row Store::overview(const QDate& day)
{
    if (!permission(authenticated()))
        return {};
    // Without a valid day there is no week to count, so the result is empty as after a refusal.
    if (!day.isValid())
        return {};
    const QString from = day.toString(Qt::ISODate);
    // The end is exclusive: from 2024-03-04 it is 2024-03-11, which covers the seven days up to
    // 2024-03-10.
    const QString until = day.addDays(7).toString(Qt::ISODate);

    Row result;
    // scope() supplies the condition on the patient column, so the text has to end in WHERE. COUNT
    // gives one row even when nothing matches.
    const Rows patients = rows(QStringLiteral("SELECT COUNT(*) AS count FROM patients p WHERE ") + scope(QStringLiteral("p.patient_id")));
    if (!error.isEmpty() || patients.isEmpty())
        return {};
    result.insert(QStringLiteral("patients"), patients.first().value(QStringLiteral("count")));

    // The week is counted in local days, as the appointment list shows them.
    const Rows appointments = rows(QStringLiteral("SELECT COUNT(*) AS count FROM clinic_meetings m WHERE ") + scope(QStringLiteral("m.patient_id"))
                                       + QStringLiteral(" AND m.status IN('planned','arrived') AND date(m.scheduled_at,'localtime')>=? "
                                                        "AND date(m.scheduled_at,'localtime')<?"),
                                   {from, until});
    if (!error.isEmpty() || appointments.isEmpty())
        return {};
    result.insert(QStringLiteral("appointments"), appointments.first().value(QStringLiteral("count")));

    const Rows tasks = followupTasks(0);
    if (!error.isEmpty())
        return {};
    int open = 0;
    int overdue = 0;
    // Overdue tasks are a part of the open ones. For 2024-03-04 a task due on 2024-03-03 is
    // overdue and one due that same day is not; a due day that cannot be read leaves the task
    // merely open.
    for (const Row& task : tasks) {
        if (task.value(QStringLiteral("status")).toString() != QLatin1String("open"))
            continue;
        ++open;
        const QDate due = QDate::fromString(task.value(QStringLiteral("due_day")).toString(), Qt::ISODate);
        if (due.isValid() && due < day)
            ++overdue;
    }
    result.insert(QStringLiteral("open_tasks"), open);
    result.insert(QStringLiteral("overdue_tasks"), overdue);

    // Counts the rows of the draft list itself, so the figure and the list agree.
    const Rows drafts = draftSummaries();
    if (!error.isEmpty())
        return {};
    result.insert(QStringLiteral("draft_notes"), qint64(drafts.size()));

    // A goal whose review falls on the day itself is already due, unlike a task, which becomes
    // overdue a day later.
    const Rows goals = rows(QStringLiteral("SELECT COUNT(*) AS count FROM clinic_care_goals g WHERE ") + scope(QStringLiteral("g.patient_id"))
                                + QStringLiteral(" AND g.status='active' AND g.review_day<=?"),
                            {from});
    if (!error.isEmpty() || goals.isEmpty())
        return {};
    result.insert(QStringLiteral("goals_due"), goals.first().value(QStringLiteral("count")));
    return result;
}

Rows Store::draftSummaries()
{
    if (!permission(authenticated()))
        return {};
    return rows(QStringLiteral("SELECT n.id,n.patient_id,n.meeting_at,n.user_id,n.author_id,") + shownName()
                + QStringLiteral(" AS display_name,u.name AS therapist "
                               "FROM clinic_notes n JOIN patients p ON p.patient_id=n.patient_id JOIN clinic_users u ON u.id=n.user_id WHERE ")
                + scope(QStringLiteral("n.patient_id")) + QStringLiteral(" AND n.final=0 ORDER BY n.meeting_at DESC,n.id DESC"));
}

Rows Store::auditTrail(int patientId, int limit)
{
    // Administrators only; a request for one patient must pass the check for that patient as well.
    if (!permission(authenticated() && identity.admin()))
        return {};
    if (patientId >= 1 && !permission(allowed(patientId)))
        return {};
    // Keeps the limit within 1 to 1000: 0 and -5 become 1, and 5000 becomes 1000. SQLite would
    // take a negative LIMIT as no limit at all.
    const int clamped = limit < 2 ? 1 : limit > 1000 ? 1000 : limit;
    // The left join keeps entries without a matching patient and shows an empty name for them.
    return rows(QStringLiteral("SELECT a.id,a.patient_id,a.action,a.object_id,a.created_at,u.name AS actor,"
                               "COALESCE(") + shownName() + QStringLiteral(",'') AS patient FROM clinic_audit a JOIN clinic_users u ON u.id=a.actor_id "
                               "LEFT JOIN patients p ON p.patient_id=a.patient_id WHERE (?=0 OR a.patient_id=?) "
                               "ORDER BY a.id DESC LIMIT ?"),
                {patientId, patientId, clamped});
}

// Reads all parts inside one transaction and returns them together or not at all. The methods
// called here must not begin a transaction of their own, as SQLite does not nest BEGIN.
Row Store::patientSummary(int patientId, bool history, bool notes)
{
    if (!permission(allowed(patientId)))
        return {};
    // Deferred, so that every part reads the same state of the database.
    if (!exec(QStringLiteral("BEGIN")))
        return {};

    Row summary;
    QString failure;
    // Has to be called right after its query, while error still belongs to it. It holds on to the
    // message, because later parts go on using error, and does not replace one it already has.
    const auto keep = [&](const QString& key, const QVariant& value) {
        if (!error.isEmpty()) {
            if (failure.isEmpty())
                failure = error;
            return;
        }
        summary.insert(key, value);
    };
    // Every part runs even after one failed; a summary with a part missing is never returned.
    {
        const Rows patient = rows(QStringLiteral("SELECT p.patient_id,") + shownName()
                                      + QStringLiteral(" AS display_name,p.status FROM patients p WHERE p.patient_id=?"),
                                  {patientId});
        keep(QStringLiteral("patient"), List(patient));
    }
    {
        const Rows goals = careGoals(patientId);
        keep(QStringLiteral("goals"), List(goals));
    }
    {
        const Rows observations = careObservations(patientId, 0);
        keep(QStringLiteral("observations"), List(observations));
    }
    {
        const Rows consents = careConsents(patientId);
        keep(QStringLiteral("consents"), List(consents));
    }
    {
        const Rows tasks = followupTasks(patientId);
        keep(QStringLiteral("tasks"), List(tasks));
    }
    {
        const Rows plans = practicePlans(patientId);
        keep(QStringLiteral("practice_plans"), List(plans));
    }
    if (history) {
        // Inside this block the name history means the record and no longer the flag.
        const Row history = this->background(patientId);
        if (!error.isEmpty())
            failure = error;
        else
            summary.insert(QStringLiteral("background"), history);
    }
    if (notes) {
        const Rows summaries = this->notes(patientId);
        keep(QStringLiteral("notes"), List(summaries));
    }

    if (!failure.isEmpty()) {
        // The message is put back afterwards, so the caller sees why the part failed, whatever the
        // ROLLBACK did to error.
        exec(QStringLiteral("ROLLBACK"));
        error = failure;
        return {};
    }
    // A summary is returned only after a successful COMMIT; otherwise the rollback ends the
    // transaction, so that it does not stay open on the connection.
    if (exec(QStringLiteral("COMMIT")))
        return summary;
    rollback();
    return {};
}

}
