#include "clinic/store/Store.h"
#include "clinic/store/StoreText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

#include <sqlite3.h>

namespace Clinic {

Identity identity;
QString database;
bool enabled = false;

namespace {

QString OperationFailed()
{
    return Tr(QT_TRANSLATE_NOOP("ClinicStore", "The clinic database operation failed."));
}

void Bind(Sqlite::Statement& statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        statement.bindNull(index);
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        statement.bindInt64(index, value.toLongLong());
        break;
    case QMetaType::ULongLong:
        statement.bindInt64(index, std::int64_t(value.toULongLong()));
        break;
    case QMetaType::Double:
        statement.bindDouble(index, value.toDouble());
        break;
    default:
        // A null string binds as empty text, never as NULL.
        statement.bindText(index, value.toString());
        break;
    }
}

}

Store::Store(const QString& path, Clock& clock, int busyTimeoutMs) : lockout(clock)
{
    // Read-write only: a missing workspace database is an error, not a new file.
    if (!db.open(path, SQLITE_OPEN_READWRITE)) {
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "The clinic database could not be opened."));
        readFailed = true;
        return;
    }
    db.setBusyTimeout(busyTimeoutMs);
    // The set-up runs with the first statement, so a busy database costs
    // one wait there instead of one here and another at that statement.
}

bool Store::configure()
{
    // Without foreign keys a write could leave rows pointing nowhere, so a
    // store whose set-up failed runs nothing until the set-up succeeds.
    // cache_size reads the schema and so waits for another writer's lock.
    // The lists read whole tables of a large clinic; with SQLite's default
    // page cache of 2 MiB most of their pages came from the file again at
    // every read.
    m_configured = db.exec(QStringLiteral("PRAGMA foreign_keys=ON; PRAGMA cache_size=-65536;"));
    if (!m_configured) {
        error = OperationFailed();
        readFailed = true;
    }
    return m_configured;
}

Store::~Store() = default;

int Table::column(const QString& name) const
{
    return int(names.lastIndexOf(name));
}

QString Table::text(qsizetype row, int column) const
{
    return column < 0 ? QString() : cells.at(row * names.size() + column);
}

Row Table::at(qsizetype row) const
{
    Row result;
    for (int c = 0; c < names.size(); ++c)
        result.insert(names.at(c), cells.at(row * names.size() + c));
    return result;
}

Rows Table::rows() const
{
    // The columns go in in name order, each at the map's end, so no row
    // compares names; a repeated name keeps its last column, as at() does.
    QList<int> order;
    for (int c = 0; c < names.size(); ++c)
        if (column(names.at(c)) == c)
            order.append(c);
    std::sort(order.begin(), order.end(), [this](int a, int b) { return names.at(a) < names.at(b); });
    Rows result;
    result.reserve(size());
    for (qsizetype r = 0; r < size(); ++r) {
        Row row;
        for (const int c : std::as_const(order))
            row.insert(row.cend(), names.at(c), cells.at(r * names.size() + c));
        result.append(std::move(row));
    }
    return result;
}

Rows Store::rows(const QString& sql, const QList<QVariant>& values)
{
    return table(sql, values).rows();
}

// A read starts as failed until it runs to its end.
bool Store::prepared(Sqlite::Statement& statement, const QString& sql, const QList<QVariant>& values)
{
    readFailed = true;
    if (!db.isOpen())
        return false;
    error.clear();
    if (!m_configured && !configure())
        return false;
    if (!statement.prepare(db, sql)) {
        error = OperationFailed();
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        Bind(statement, i + 1, values.at(i));
    return true;
}

Table Store::table(const QString& sql, const QList<QVariant>& values)
{
    Table result;
    Sqlite::Statement statement;
    if (!prepared(statement, sql, values))
        return result;
    const int columns = sqlite3_column_count(statement.handle());
    for (int c = 0; c < columns; ++c)
        result.names.append(QString::fromUtf8(sqlite3_column_name(statement.handle(), c)));
    Sqlite::Step step;
    while ((step = statement.step()) == Sqlite::Step::Row) {
        for (int c = 0; c < columns; ++c)
            result.cells.append(statement.isNull(c) ? QString() : statement.columnText(c));
    }
    // A statement without columns still ran; it has no rows to give.
    if (columns == 0)
        result.cells.clear();
    if (step != Sqlite::Step::Done)
        error = OperationFailed();
    else
        readFailed = false;
    return result;
}

QList<qint64> Store::keys(const QString& sql, const QList<QVariant>& values)
{
    QList<qint64> result;
    Sqlite::Statement statement;
    if (!prepared(statement, sql, values))
        return result;
    Sqlite::Step step;
    while ((step = statement.step()) == Sqlite::Step::Row)
        result.append(statement.columnInt64(0));
    if (step != Sqlite::Step::Done) {
        error = OperationFailed();
        result.clear();
    } else {
        readFailed = false;
    }
    return result;
}

QList<QVariant> Listing::place(const Table& rows, qsizetype row) const
{
    // A page ends in the order's values; the last is the row's integer key.
    QList<QVariant> values;
    const qsizetype first = rows.names.size() - order.size();
    for (qsizetype c = first; c >= 0 && c < rows.names.size(); ++c) {
        const QString text = rows.text(row, int(c));
        values.append(c + 1 == rows.names.size() ? QVariant(text.toLongLong()) : QVariant(text));
    }
    return values;
}

namespace {

QString Ordered(const Listing& list, bool backwards)
{
    const QString direction = list.descending != backwards ? QStringLiteral(" DESC") : QString();
    QStringList terms;
    for (const QString& term : list.order)
        terms << term + direction;
    return QStringLiteral(" ORDER BY ") + terms.join(QLatin1Char(','));
}

// The order's terms as the columns that end a page's row.
QString Places(const Listing& list)
{
    QStringList terms;
    for (qsizetype i = 0; i < list.order.size(); ++i)
        terms << list.order.at(i) + QStringLiteral(" AS order_%1").arg(i);
    return terms.join(QLatin1Char(','));
}

// The rows after place (before it, backwards) in the order, written so that
// SQLite finds the first of them through the index of the order's first
// term: a row value or an OR of the terms alone would read the index from
// its start.
QString After(const Listing& list, const QList<QVariant>& place, bool backwards, QList<QVariant>& values)
{
    const bool later = list.descending == backwards;
    const QString beyond = later ? QStringLiteral(">") : QStringLiteral("<");
    QString sql = QStringLiteral(" AND ") + list.order.first() + beyond + QStringLiteral("=? AND (");
    values << place.first();
    for (qsizetype i = 0; i < list.order.size() && i < place.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(" OR ");
        sql += QLatin1Char('(');
        for (qsizetype j = 0; j < i; ++j) {
            sql += list.order.at(j) + QStringLiteral("=? AND ");
            values << place.at(j);
        }
        sql += list.order.at(i) + beyond + QStringLiteral("?)");
        values << place.at(i);
    }
    return sql + QLatin1Char(')');
}

}

qint64 Store::count(const Listing& list)
{
    if (!permission(authenticated()))
        return -1;
    const QList<qint64> counted = keys(QStringLiteral("SELECT count(*)") + list.members + scope(list.scopeColumn) + list.where,
                                       list.values);
    return error.isEmpty() && counted.size() == 1 ? counted.first() : -1;
}

Table Store::all(const Listing& list)
{
    return table(QStringLiteral("SELECT ") + list.columns + list.from + scope(list.scopeColumn) + list.where
                     + Ordered(list, false),
                 list.values);
}

Table Store::page(const Listing& list, const PageStart& start, qsizetype rows)
{
    if (!permission(authenticated()))
        return {};
    QString sql = QStringLiteral("SELECT ") + list.columns + QLatin1Char(',') + Places(list) + list.from + scope(list.scopeColumn)
                  + list.where;
    QList<QVariant> values = list.values;
    QList<QVariant> place = start.place;
    if (place.isEmpty() && start.skip > 0) {
        // Far from any page read: the place of the row before the page, found
        // with the joins that decide the list's rows and nothing else.
        const Table before = table(QStringLiteral("SELECT ") + Places(list) + list.members + scope(list.scopeColumn)
                                       + list.where + Ordered(list, start.backwards) + QStringLiteral(" LIMIT 1 OFFSET ?"),
                                   list.values + QList<QVariant>{start.skip - 1});
        if (!error.isEmpty() || before.isEmpty())
            return Table();
        place = list.place(before, 0);
    }
    if (!place.isEmpty())
        sql += After(list, place, start.backwards, values);
    sql += Ordered(list, start.backwards) + QStringLiteral(" LIMIT ?");
    values << qint64(rows);
    Table read = table(sql, values);
    if (!error.isEmpty())
        return Table();
    if (start.backwards) {
        // Read from the far side; given in the list's order all the same.
        const qsizetype width = read.names.size();
        QList<QString> cells;
        cells.reserve(read.cells.size());
        for (qsizetype r = read.size() - 1; r >= 0; --r)
            cells.append(read.cells.mid(r * width, width));
        read.cells = std::move(cells);
    }
    return read;
}

bool Store::exec(const QString& sql, const QList<QVariant>& values)
{
    if (!db.isOpen()) {
        readFailed = true;
        return false;
    }
    rows(sql, values);
    return error.isEmpty();
}

bool Store::permission(bool ok)
{
    if (!ok)
        error = Tr(QT_TRANSLATE_NOOP("ClinicStore", "You do not have permission to perform this operation."));
    return ok;
}

bool Store::begin()
{
    return exec(QStringLiteral("BEGIN IMMEDIATE"));
}

bool Store::rollback()
{
    const QString kept = error;
    exec(QStringLiteral("ROLLBACK"));
    error = kept;
    return false;
}

bool Store::commit()
{
    if (exec(QStringLiteral("COMMIT")))
        return true;
    return rollback();
}

bool Store::expectVersion(const QString& sql, const QList<QVariant>& values, int expected)
{
    const Rows found = rows(sql, values);
    if (!error.isEmpty() || !db.isOpen())
        return rollback();
    const int current = found.isEmpty() ? 0 : found.first().value(QStringLiteral("version")).toInt();
    if (current == expected)
        return true;
    rollback();
    error = Stale();
    return false;
}

bool Store::audit(const QString& action, int patientId, int objectId, const QString& detail)
{
    return exec(QStringLiteral("INSERT INTO clinic_audit(actor_id,patient_id,action,object_id,detail) VALUES(?,?,?,?,?)"),
                {identity.id, patientId < 1 ? QVariant() : QVariant(patientId), action, objectId, detail});
}

bool Store::authenticated()
{
    if (identity.id < 1)
        return false;
    const Rows found = rows(QStringLiteral("SELECT name,role FROM clinic_users WHERE id=? AND active=1"), {identity.id});
    // A busy or failing database says nothing about the account.
    if (readFailed)
        return false;
    if (found.isEmpty()) {
        identity = Identity{};
        return false;
    }
    identity.name = found.first().value(QStringLiteral("name")).toString();
    identity.role = found.first().value(QStringLiteral("role")).toString();
    return true;
}

bool Store::patientExists(int patientId)
{
    return !rows(QStringLiteral("SELECT patient_id FROM patients WHERE patient_id=?"), {patientId}).isEmpty();
}

bool Store::allowed(int patientId)
{
    if (!authenticated())
        return false;
    if (identity.admin())
        return patientExists(patientId);
    return !rows(QStringLiteral("SELECT 1 FROM clinic_assignments WHERE patient_id=? AND user_id=? AND active=1"),
                 {patientId, identity.id})
                .isEmpty();
}

QString Store::scope(const QString& column) const
{
    if (identity.admin())
        return QStringLiteral("1=1");
    // The column goes into the SQL text, so only a plain column reference may.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!plain.match(column).hasMatch())
        return QStringLiteral("0=1");
    return QStringLiteral("EXISTS(SELECT 1 FROM clinic_assignments ca WHERE ca.patient_id=%1 AND ca.user_id=%2 AND ca.active=1)")
        .arg(column)
        .arg(identity.id);
}

bool Store::accessibleRecording(int legacySessionId)
{
    if (!authenticated())
        return false;
    const Rows found = rows(QStringLiteral("SELECT patient_id FROM clinic_session_operators WHERE legacy_session_id=? AND user_id=?"),
                            {legacySessionId, identity.id});
    return !found.isEmpty() && allowed(found.first().value(QStringLiteral("patient_id")).toInt());
}

bool Store::operatedRecording(int legacySessionId)
{
    if (!authenticated())
        return false;
    return !rows(QStringLiteral("SELECT 1 FROM clinic_session_operators WHERE legacy_session_id=? AND user_id=?"),
                 {legacySessionId, identity.id})
                .isEmpty();
}

bool Store::accessibleSession(int sessionId, bool legacy)
{
    const QString sql = QStringLiteral("SELECT patient_id FROM clinical_sessions WHERE ")
                        + (legacy ? QStringLiteral("legacy_session_id") : QStringLiteral("clinical_session_id"))
                        + QStringLiteral("=?");
    const Rows found = rows(sql, {sessionId});
    return !found.isEmpty() && allowed(found.first().value(QStringLiteral("patient_id")).toInt());
}

}
