/*
 * Keeps reusable texts for meeting notes in the database, with one current row per template and a
 * history row for each save or archive. Listing needs a signed-in account; changing an existing
 * template or reading its history needs its owner or an admin. Both writers open a transaction,
 * test the sign-in again, read the row and compare the caller's version with the stored one. They
 * then write template, history and audit entry together, so a failure leaves none of them. A
 * version that no longer matches is reported as stale, which keeps two editors from overwriting
 * each other unnoticed.
 */
#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

namespace Clinic {

namespace {

// Counts the active templates of all owners together. The refusal text in saveNoteTemplate spells
// out the number 100, so both must change together.
constexpr int kMaxActiveTemplates = 100;

// The five fields of a meeting summary a template fills, in the JSON writer's order.
const QStringList& Fields()
{
    static const QStringList fields = {QStringLiteral("follow_up"), QStringLiteral("impression"), QStringLiteral("response"),
                                       QStringLiteral("summary"), QStringLiteral("training")};
    return fields;
}

// The stored content: all five fields, absent ones empty; null when the
// object holds anything else or no reusable text at all.
QString Content(const QJsonObject& content)
{
    bool anyText = false;
    for (auto it = content.begin(); it != content.end(); ++it) {
        // An unknown key or a value that is not a string refuses the whole object instead of being
        // dropped, so nothing the caller sent is lost silently.
        if (!Fields().contains(it.key()) || !it.value().isString() || it.value().toString().size() > 10000)
            return {};
        // Trimming serves only this test; the stored text keeps its outer spaces and line breaks.
        anyText = anyText || !it.value().toString().trimmed().isEmpty();
    }
    if (!anyText)
        return {};
    QJsonObject stored;
    // An absent field reads as an undefined value, whose toString() is empty, so {"summary":"x"}
    // is stored with five keys, four of them empty.
    for (const QString& field : Fields())
        stored.insert(field, content.value(field).toString());
    return QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
}

}

Rows Store::noteTemplates(bool archived)
{
    if (!permission(authenticated()))
        return {};
    QString sql = QStringLiteral("SELECT t.*,u.name AS owner FROM clinic_note_templates t JOIN clinic_users u ON u.id=t.owner_id "
                                 "WHERE t.active=1");
    QList<QVariant> values;
    // Active templates are listed for every signed-in account, but archived ones only for an admin
    // or their own owner.
    if (archived && identity.admin()) {
        sql += QStringLiteral(" OR t.active=0");
    } else if (archived) {
        sql += QStringLiteral(" OR (t.active=0 AND t.owner_id=?)");
        values.append(identity.id);
    }
    sql += QStringLiteral(" ORDER BY t.active DESC,t.name COLLATE NOCASE,t.id");
    return rows(sql, values);
}

Rows Store::noteTemplateVersions(int templateId)
{
    if (!permission(authenticated()))
        return {};
    // The owner is read first because the history is narrower than the list: an active template of
    // someone else can be seen, its older revisions cannot. An unknown id is refused in the same
    // way as a foreign one.
    const Rows found = rows(QStringLiteral("SELECT owner_id FROM clinic_note_templates WHERE id=?"), {templateId});
    if (!error.isEmpty())
        return {};
    if (!permission(!found.isEmpty()
                    && (identity.admin() || found.first().value(QStringLiteral("owner_id")).toInt() == identity.id)))
        return {};
    return rows(QStringLiteral("SELECT v.*,u.name AS author FROM clinic_note_template_versions v JOIN clinic_users u ON u.id=v.author_id "
                               "WHERE v.template_id=? ORDER BY v.version DESC"),
                {templateId});
}

// Creates a template when id is 0, which requires version 0, and otherwise updates the row that
// still has the given version. Creating writes version 1; saving that template with version 1 then
// writes version 2.
bool Store::saveNoteTemplate(int id, int version, const QString& name, const QJsonObject& content)
{
    if (!permission(authenticated()))
        return false;
    const QString trimmedName = name.trimmed();
    const QString stored = Content(content);
    // The length limit applies to the name as typed, outer spaces included, while the trimmed name
    // is what gets stored. A null text is Content()'s refusal; accepted content is at least a JSON
    // object and so not null.
    if (id < 0 || version < 0 || trimmedName.isEmpty() || name.size() > 120 || stored.isNull()) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "Enter a template name and reusable text in at least one of the five note fields. "
                                                    "Do not include patient details or recording metadata in a template."));
        return false;
    }
    if (!begin())
        return false;
    // The first test ran before the transaction was open, so the sign-in is tested again before
    // anything is read or written.
    if (!authenticated()) {
        rollback();
        return permission(false);
    }
    const Rows found = rows(QStringLiteral("SELECT * FROM clinic_note_templates WHERE id=?"), {id});
    if (!error.isEmpty())
        return rollback();

    if (id == 0) {
        if (version != 0) {
            rollback();
            error = Stale();
            return false;
        }
        // Counting inside the transaction ties the limit to the insert that follows: with 99
        // active templates one more is accepted, with 100 it is refused.
        const Rows count = rows(QStringLiteral("SELECT COUNT(*) AS total FROM clinic_note_templates WHERE active=1"));
        if (!error.isEmpty() || count.isEmpty())
            return rollback();
        if (count.first().value(QStringLiteral("total")).toInt() >= kMaxActiveTemplates) {
            rollback();
            error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "The clinic already has 100 active note templates. "
                                                        "Archive an unused template before adding another."));
            return false;
        }
        if (!exec(QStringLiteral("INSERT INTO clinic_note_templates(owner_id,name,version,active,content) VALUES(?,?,1,1,?)"),
                  {identity.id, trimmedName, stored}))
            return rollback();
        // Must be read before the history insert below, which would replace the connection's last
        // row id.
        id = int(sqlite3_last_insert_rowid(db.handle()));
    } else {
        if (found.isEmpty()
            || (!identity.admin() && found.first().value(QStringLiteral("owner_id")).toInt() != identity.id)) {
            rollback();
            return permission(false);
        }
        // An archived template counts as stale too, so it can be neither edited nor brought back
        // through this method.
        if (found.first().value(QStringLiteral("version")).toInt() != version
            || found.first().value(QStringLiteral("active")).toInt() != 1) {
            rollback();
            error = Stale();
            return false;
        }
        if (!exec(QStringLiteral("UPDATE clinic_note_templates SET name=?,version=version+1,content=?,updated_at=CURRENT_TIMESTAMP "
                                 "WHERE id=? AND version=? AND active=1"),
                  {trimmedName, stored, id, version}))
            return rollback();
        // A revision row for an update that changed nothing would contradict the template row.
        if (sqlite3_changes(db.handle()) != 1) {
            rollback();
            error = Stale();
            return false;
        }
    }
    // Serves both branches: a new template has version 0 here, so 0 + 1 matches the 1 written by
    // its insert, and an update matches version=version+1.
    if (!exec(QStringLiteral("INSERT INTO clinic_note_template_versions(template_id,version,author_id,name,active,content) "
                             "VALUES(?,?,?,?,1,?)"),
              {id, version + 1, identity.id, trimmedName, stored})
        || !audit(QStringLiteral("note_template_save"), 0, id, QString::number(version + 1)))
        return rollback();
    return commit();
}

// Switches a template off without deleting it, and records that as a revision of its own with
// active 0.
bool Store::archiveNoteTemplate(int id, int version)
{
    if (!permission(authenticated()))
        return false;
    if (!begin())
        return false;
    if (!authenticated()) {
        rollback();
        return permission(false);
    }
    const Rows found = rows(QStringLiteral("SELECT * FROM clinic_note_templates WHERE id=?"), {id});
    if (!error.isEmpty())
        return rollback();
    if (found.isEmpty() || (!identity.admin() && found.first().value(QStringLiteral("owner_id")).toInt() != identity.id)) {
        rollback();
        return permission(false);
    }
    // The name and content of this row go into the history below, so the archive revision repeats
    // the text that was current.
    const Row row = found.first();
    // A second archive call fails here, since the first one cleared active and raised the version.
    if (version < 1 || row.value(QStringLiteral("version")).toInt() != version || row.value(QStringLiteral("active")).toInt() != 1) {
        rollback();
        error = Stale();
        return false;
    }
    // Raising the version also makes an editor that still holds the old number fail as stale.
    if (!exec(QStringLiteral("UPDATE clinic_note_templates SET active=0,version=version+1,updated_at=CURRENT_TIMESTAMP WHERE id=? AND version=?"),
              {id, version}))
        return rollback();
    if (sqlite3_changes(db.handle()) != 1) {
        rollback();
        error = Stale();
        return false;
    }
    if (!exec(QStringLiteral("INSERT INTO clinic_note_template_versions(template_id,version,author_id,name,active,content) "
                             "VALUES(?,?,?,?,0,?)"),
              {id, version + 1, identity.id, row.value(QStringLiteral("name")), row.value(QStringLiteral("content"))})
        || !audit(QStringLiteral("note_template_archive"), 0, id, QString::number(version + 1)))
        return rollback();
    return commit();
}

}
