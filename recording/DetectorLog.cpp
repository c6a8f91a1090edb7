/*
 * Keeps customers, questions, sessions and recorded beats in one SQLite file. The constructor
 * opens it, creates the tables, checks their layout and then recovers pending imports;
 * StartNewSession refuses to work if that recovery failed. Most methods hand their SQL and a
 * binding lambda to Run or Read, which prepare, bind and execute on the shared m_activator. Live
 * beats go through one prepared insert guarded by a mutex, imported ones through a multi-row
 * insert. Beats are read in table order and sorted by the database only when that order does not
 * hold; ReadSessionBeats does so on connections of its own, for long tables on several threads.
 */
#include "recording/DetectorLog.h"

#include "common/LargeReserve.h"
#include "common/SideBySide.h"

#include "recording/SQLlite.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QString>

#include <cmath>
#include <cstring>
#include <algorithm>
#include <atomic>
#include <ctime>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// CreateTables runs these on the real file and LegacyLayoutProblem on an empty database in memory.
// A column added here is therefore demanded of every existing file at once, while CREATE TABLE IF
// NOT EXISTS does not add it to a table that is already there.
const wchar_t* const kCreateStatements[] = {
    L"CREATE TABLE IF NOT EXISTS customer ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'name' varchar(255) NOT NULL, "
    L"'note' varchar(500));",
    L"CREATE TABLE IF NOT EXISTS sessions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'userID' INTEGER, 'time' INTEGER);",
    L"CREATE TABLE IF NOT EXISTS rawpacket ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'sessionID' INTEGER, "
    L"'time' INTEGER, bvp INTEGER, gsr INTEGER, temp INTEGER, resp INTEGER, resp2 INTEGER, bheg INTEGER, "
    L"pressure INTEGER, key INTEGER);",
    L"CREATE TABLE IF NOT EXISTS pulse ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'sessionID' INTEGER, 'time' INTEGER, "
    L"'t1' INTEGER, 't2' INTEGER, 't3' INTEGER, 't4' INTEGER, 's' INTEGER, 'p1' INTEGER, 'p2' INTEGER, 'v' INTEGER, "
    L"'hr' INTEGER, 'hr_raw' INTEGER, 'iterval' INTEGER, 'spo2' INTEGER, 'epoch_time' INTEGER, 'fake' INTEGER, "
    L"'mean_rr_epoch' REAL, 'mean_rr_total' REAL, 'sdnn_epoch' REAL, 'sdnn_total' REAL, 'rmssd_epoch' REAL, "
    L"'rmssd_total' REAL, 'nn50_epoch' INTEGER, 'nn50_total' INTEGER, 'vlf_peak_epoch' REAL, 'vlf_peak_total' REAL, "
    L"'lf_peak_epoch' REAL, 'lf_peak_total' REAL, 'hf_peak_epoch' REAL, 'hf_peak_total' REAL, "
    L"'vlf_power_epoch' REAL, 'vlf_power_total' REAL, 'lf_power_epoch' REAL, 'lf_power_total' REAL, "
    L"'hf_power_epoch' REAL, 'hf_power_total' REAL, 'vlf_power_prcnt_epoch' REAL, 'vlf_power_prcnt_total' REAL, "
    L"'lf_power_prcnt_epoch' REAL, 'lf_power_prcnt_total' REAL, 'hf_power_prcnt_epoch' REAL, "
    L"'hf_power_prcnt_total' REAL, 'lf_div_hf_prcnt_epoch' REAL, 'lf_div_hf_prcnt_total' REAL, "
    L"'lf_power_nu_epoch' REAL, 'lf_power_nu_total' REAL, 'hf_power_nu_epoch' REAL, 'hf_power_nu_total' REAL);",
    L"CREATE TABLE IF NOT EXISTS resp ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'sessionID' INTEGER, 'time' INTEGER);",
    L"CREATE TABLE IF NOT EXISTS sessionquestions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'sessionID' INTEGER, "
    L"'time' INTEGER, 'question' INTEGER, 'timetoask' INTEGER, 'timesincelastanswer' INTEGER);",
    L"CREATE TABLE IF NOT EXISTS sessionanswers ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'sessionID' INTEGER, "
    L"'time' INTEGER, 'question' INTEGER, 'answer' INTEGER, 'timetoanswer' INTEGER);",
    L"CREATE TABLE IF NOT EXISTS questions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'text' varchar(500) NOT NULL, "
    L"'badflag' INTEGER, 'color' varchar(50) NOT NULL, 'type' varchar(5) NOT NULL, 'sn' INTEGER, "
    L"'timernext' INTEGER);",
    L"CREATE TABLE IF NOT EXISTS questionsset ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'name' varchar(255) NOT NULL);",
    L"CREATE TABLE IF NOT EXISTS questionsinset ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'questionset' INTEGER, "
    L"'question' INTEGER, 'level' INTEGER);",
    L"CREATE TABLE IF NOT EXISTS options ('id' INTEGER PRIMARY KEY AUTOINCREMENT, 'name' varchar(255) NOT NULL, "
    L"'value' INTEGER);",
};

// Every column of pulse but id, in table order: ?1 to ?48.
const wchar_t* const kPulseInsert =
    L"INSERT INTO pulse (sessionID, time, t1, t2, t3, t4, s, p1, p2, v, hr, hr_raw, iterval, spo2, epoch_time, fake, "
    L"mean_rr_epoch, mean_rr_total, sdnn_epoch, sdnn_total, rmssd_epoch, rmssd_total, nn50_epoch, nn50_total, "
    L"vlf_peak_epoch, vlf_peak_total, lf_peak_epoch, lf_peak_total, hf_peak_epoch, hf_peak_total, "
    L"vlf_power_epoch, vlf_power_total, lf_power_epoch, lf_power_total, hf_power_epoch, hf_power_total, "
    L"vlf_power_prcnt_epoch, vlf_power_prcnt_total, lf_power_prcnt_epoch, lf_power_prcnt_total, "
    L"hf_power_prcnt_epoch, hf_power_prcnt_total, lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total, "
    L"lf_power_nu_epoch, lf_power_nu_total, hf_power_nu_epoch, hf_power_nu_total) VALUES (?1, ?2, ?3, ?4, ?5, ?6, "
    L"?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, "
    L"?29, ?30, ?31, ?32, ?33, ?34, ?35, ?36, ?37, ?38, ?39, ?40, ?41, ?42, ?43, ?44, ?45, ?46, ?47, ?48)";

// The columns a beat is read from, in the reader's order.
#define PULSE_BEAT_COLUMNS \
    L"time, t1,  t2, t3, t4, s, p1, p2, v, hr, hr_raw, iterval, spo2, fake, " \
    L"mean_rr_epoch, mean_rr_total, sdnn_epoch, sdnn_total, rmssd_epoch, rmssd_total, nn50_epoch, nn50_total, " \
    L"vlf_peak_epoch, vlf_peak_total, lf_peak_epoch, lf_peak_total, hf_peak_epoch, hf_peak_total, " \
    L"vlf_power_epoch, vlf_power_total, lf_power_epoch, lf_power_total, hf_power_epoch, hf_power_total, " \
    L"vlf_power_prcnt_epoch, vlf_power_prcnt_total, lf_power_prcnt_epoch, lf_power_prcnt_total, " \
    L"hf_power_prcnt_epoch, hf_power_prcnt_total, lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total, " \
    L"lf_power_nu_epoch, lf_power_nu_total, hf_power_nu_epoch, hf_power_nu_total"

// Here time is column 0, while the two scans below put rowid first and have time as column 1. As
// rowid is never NULL, the stop at a NULL first column in ExecAndStep cannot cut a scan short.
const wchar_t* const kPulseRead = L"SELECT " PULSE_BEAT_COLUMNS L" FROM pulse WHERE sessionID=?1 ORDER BY time ASC;";
// The same columns after the row id, in table order.
const wchar_t* const kPulseScan = L"SELECT rowid, " PULSE_BEAT_COLUMNS L" FROM pulse WHERE sessionID=?1;";
// The same read of the rows whose row ids lie in [?2, ?3].
const wchar_t* const kPulseScanRange =
    L"SELECT rowid, " PULSE_BEAT_COLUMNS L" FROM pulse WHERE sessionID=?1 AND rowid BETWEEN ?2 AND ?3 ORDER BY rowid;";
#undef PULSE_BEAT_COLUMNS

// Must equal the number of parameters in kPulseInsert: the multi-row insert numbers each further
// row's parameters on by this amount.
constexpr int kPulseColumns = 48;
// A long session's beats are read in up to this many parts side by side; a
// part covers at least kMinRowsPerPart row ids, so a short one is read whole.
constexpr int kReadParts = 4;
// With 16384, a table whose largest row id is below 32768 is read whole, one that ends at 50000 is
// read in 3 parts, and from 65536 on it is 4.
constexpr sqlite3_int64 kMinRowsPerPart = 16384;
// The caps go to ExecAndReadData, which takes one row more, so the lists below hold at most 251,
// 2501 or 2500001 rows. Reaching a cap is not reported as an error.
constexpr int kSmallCap = 250;
constexpr int kListCap = 2500;
constexpr int kRawCap = 2500000;

// Binds the 32 HRV values that start at block (32 fields of 4 bytes in pulse
// column order; the 7th and 8th are the NN50 counts) to ?17..?48 of the row
// whose parameters start after base.
bool BindHrvBlock(Sqlite::Statement& statement, const unsigned char* block, int base = 0)
{
    // Field i goes to parameter base + 17 + i. For a first row that is ?17 to ?48; for the second
    // row of a multi-row insert, with base 48, it is ?65 to ?96. The values are copied out with
    // memcpy because block is only a run of bytes and may not be read through an int or float
    // pointer.
    for (int i = 0; i < 32; ++i) {
        const unsigned char* field = block + i * 4;
        bool ok;
        if (i == 6 || i == 7) {
            int32_t count;
            std::memcpy(&count, field, sizeof(count));
            ok = statement.bindInt(base + 17 + i, count);
        } else {
            float value;
            std::memcpy(&value, field, sizeof(value));
            // SQLite would store a NaN as NULL; a value that is not a number reads as 0 anyway.
            ok = statement.bindDouble(base + 17 + i, std::isfinite(value) ? static_cast<double>(value) : 0.0);
        }
        if (!ok)
            return false;
    }
    return true;
}

// Prepares sql into statement and lets bind set its parameters.
template <typename Bind>
bool PrepareBound(BaseActivator& db, const wchar_t* sql, Sqlite::Statement& statement, Bind bind)
{
    // bind sees only a statement that prepared, and its false keeps Run and Read from executing,
    // so no row is written with some of its parameters missing.
    return db.Prepare(sql, statement) && bind(statement);
}

// Prepares sql, binds and runs it once.
template <typename Bind>
bool Run(BaseActivator& db, const wchar_t* sql, Bind bind)
{
    Sqlite::Statement statement;
    return PrepareBound(db, sql, statement, bind) && db.Exec(statement);
}

// Prepares sql, binds and reads its rows (up to cap + 1).
template <typename Bind>
bool Read(BaseActivator& db, const wchar_t* sql, Bind bind, SqlRows& rows, int cap)
{
    Sqlite::Statement statement;
    return PrepareBound(db, sql, statement, bind) && db.ExecAndReadData(statement, rows, cap);
}

bool NoParameters(Sqlite::Statement&) { return true; }

bool BindInt(Sqlite::Statement& statement, int index, int value)
{
    return statement.bindInt(index, value);
}

bool BindText(Sqlite::Statement& statement, int index, const std::wstring& text)
{
    return statement.bindText(index, QString::fromStdWString(text));
}

}

DetectorLog::DetectorLog(const std::wstring& dbPath)
    : m_activator(dbPath)
    , m_dbPath(dbPath)
{
    // m_ready tells only of the import recovery. Without a connection it stays true, and
    // StartNewSession then answers 0 from its failed prepare and not -1.
    m_ready = true;
    if (!m_activator.Connection()) {
        m_tablesError = "the database cannot be opened";
        return;
    }
    // Every beat row is a commit of its own that must survive a power cut,
    // in either journal mode.
    m_activator.Database().exec(QStringLiteral("PRAGMA synchronous=FULL;"));
    // A failure does not end the construction; its reason stays in m_tablesError.
    CreateTables();

    const QString folder = QFileInfo(QString::fromStdWString(dbPath)).absolutePath();
    const std::wstring base = folder.toStdWString() + L"/";
    // The sessions folder is tried only after the database's own folder has succeeded. A failure
    // in either leaves m_ready false.
    if (RecoverPendingImports(base))
        m_ready = RecoverPendingImports(base + L"sessions/");
    else
        m_ready = false;
}

DetectorLog::~DetectorLog() = default;

bool DetectorLog::EnableWriteAheadLog()
{
    SqlRows rows;
    return Read(m_activator, L"PRAGMA journal_mode=WAL;", NoParameters, rows, 1) && rows.size() == 1
        && !rows.front().empty() && rows.front().front() == L"wal";
}

namespace {

std::vector<QString> ColumnsOf(Sqlite::Connection& db, const QString& table)
{
    std::vector<QString> names;
    Sqlite::Statement info;
    if (!info.prepare(db, QStringLiteral("SELECT name FROM pragma_table_info(?1);")) || !info.bindText(1, table))
        return names;
    while (info.step() == Sqlite::Step::Row)
        names.push_back(info.columnText(0));
    return names;
}

// What the schema holds under name (in any letter case, as SQLite matches
// names): "table", "view", "index", "trigger", or empty when nothing.
QString SchemaType(Sqlite::Connection& db, const QString& name)
{
    Sqlite::Statement look;
    // A trigger may bear the same name as a table. type='table' is 1 for a table and 0 for the
    // rest, so the descending order puts the table first, and only the first row is read.
    if (!look.prepare(db, QStringLiteral("SELECT type FROM sqlite_master WHERE name=?1 COLLATE NOCASE ORDER BY type='table' DESC;"))
        || !look.bindText(1, name) || look.step() != Sqlite::Step::Row)
        return {};
    return look.columnText(0);
}

// Why the legacy tables cannot be used as they are: a view in place of a
// table (it passes CREATE TABLE IF NOT EXISTS and shows its columns, but
// takes no rows), or the first legacy column that an existing table lacks.
// Empty when every table has every column it is created with. Later schema
// steps may add columns of their own, so only missing ones count.
QString LegacyLayoutProblem(Sqlite::Connection& db)
{
    // Building the tables in memory leaves the parsing of the column lists to SQLite, so the
    // expected names come from the creating statements themselves and need no second list to keep
    // in step.
    Sqlite::Connection expected;
    if (!expected.open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        return QStringLiteral("the expected tables cannot be built");
    for (const wchar_t* text : kCreateStatements)
        expected.exec(QString::fromWCharArray(text));
    Sqlite::Statement tables;
    // AUTOINCREMENT makes SQLite add a table of its own, sqlite_sequence, to both databases; the
    // name filter leaves it out.
    if (!tables.prepare(expected, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%';")))
        return tables.error();
    while (tables.step() == Sqlite::Step::Row) {
        const QString table = tables.columnText(0);
        const QString type = SchemaType(db, table);
        if (type.isEmpty())
            return QStringLiteral("%1 is missing").arg(table);
        if (type != QLatin1String("table"))
            return QStringLiteral("%1 is a %2, not a table").arg(table, type);
        // By now the name is known to be a table, so an empty list can only come from a failed
        // read, and then the first expected column is reported as lacking. Only the names are
        // compared, not the declared types.
        const std::vector<QString> present = ColumnsOf(db, table);
        for (const QString& column : ColumnsOf(expected, table)) {
            if (std::find(present.begin(), present.end(), column) == present.end())
                return QStringLiteral("a table of an older or foreign layout lacks %1.%2").arg(table, column);
        }
    }
    return {};
}

}

bool DetectorLog::CreateTables()
{
    bool all = true;
    m_tablesError.clear();
    // A failed statement does not end the loop: the remaining tables are still created, and
    // m_tablesError keeps the reason of the first failure, since later ones are often its
    // consequence.
    for (const wchar_t* text : kCreateStatements) {
        Sqlite::Statement statement;
        if (m_activator.Prepare(text, statement) && m_activator.Exec(statement))
            continue;
        if (all) {
            // Prepare gives up before it touches the statement when there is no connection, which
            // leaves no error text to take over.
            const QString reason = statement.error().isEmpty() ? QStringLiteral("the database cannot be opened") : statement.error();
            m_tablesError = reason.toStdString();
        }
        all = false;
    }
    // The layout is compared only once every statement has run; otherwise the comparison would
    // replace the real error with a missing table.
    if (all && m_activator.Database().isOpen()) {
        const QString problem = LegacyLayoutProblem(m_activator.Database());
        if (!problem.isEmpty()) {
            m_tablesError = problem.toStdString();
            all = false;
        }
    }
    return all;
}

bool DetectorLog::SetOption(const std::wstring& name, int value)
{
    int existing = 0;
    // The options table has no unique constraint on name, so an INSERT would never conflict with
    // an existing row; the lookup has to choose between UPDATE and INSERT.
    if (GetOption(name, existing)) {
        return Run(m_activator, L"UPDATE options SET value=?1 WHERE name=?2;", [&](Sqlite::Statement& s) {
            return BindInt(s, 1, value) && BindText(s, 2, name);
        });
    }
    return Run(m_activator, L"INSERT INTO options (name, value) VALUES (?1, ?2)", [&](Sqlite::Statement& s) {
        return BindText(s, 1, name) && BindInt(s, 2, value);
    });
}

bool DetectorLog::GetOption(const std::wstring& name, int& value)
{
    SqlRows rows;
    if (!Read(m_activator, L"SELECT value FROM options WHERE name=?1;",
              [&](Sqlite::Statement& s) { return BindText(s, 1, name); }, rows, kSmallCap))
        return false;
    // value is written only when a row was found, so a caller can set its default beforehand. An
    // option stored as NULL counts as not found, because the read ends at a NULL first column.
    if (rows.empty() || rows.front().empty())
        return false;
    value = SQLlite::ToInt(rows.front()[0]);
    return true;
}

bool DetectorLog::GetCustomers(std::vector<int>& ids, std::vector<std::wstring>& names, std::vector<std::wstring>& notes)
{
    SqlRows rows;
    if (!Read(m_activator, L"SELECT id, name, note FROM customer", NoParameters, rows, kListCap))
        return false;
    const SQLlite::CustomersParser parse{ids, names, notes};
    for (const SqlRow& row : rows)
        parse(row);
    return true;
}

bool DetectorLog::GetCustomerName(int id, std::wstring& name, std::wstring& note)
{
    SqlRows rows;
    if (!Read(m_activator, L"SELECT name, note FROM customer WHERE id=?1;",
              [&](Sqlite::Statement& s) { return BindInt(s, 1, id); }, rows, kSmallCap))
        return false;
    // A customer cannot be missed through the stop at a NULL first column, as name is declared NOT
    // NULL; a NULL note comes back as an empty text.
    if (rows.empty() || rows.front().size() != 2)
        return false;
    name = rows.front()[0];
    note = rows.front()[1];
    return true;
}

bool DetectorLog::AddCustomer(const std::wstring& name, const std::wstring& note)
{
    return Run(m_activator, L"INSERT INTO customer (name, note) VALUES (?1, ?2)", [&](Sqlite::Statement& s) {
        return BindText(s, 1, name) && BindText(s, 2, note);
    });
}

bool DetectorLog::UpdateCustomer(int id, const std::wstring& name, const std::wstring& note)
{
    // True means that the statement ran. An id without a row changes nothing and is no error; the
    // same holds for the other updates and deletes by id.
    return Run(m_activator, L"UPDATE customer SET name=?1,note=?2 WHERE id=?3;", [&](Sqlite::Statement& s) {
        return BindText(s, 1, name) && BindText(s, 2, note) && BindInt(s, 3, id);
    });
}

bool DetectorLog::RemoveCustomer(int id)
{
    // Only the customer row goes; sessions keep its id in userID. Since the id column is
    // AUTOINCREMENT, SQLite does not give the number to a later customer, who would otherwise take
    // over those sessions.
    return Run(m_activator, L"DELETE FROM customer WHERE id = ?1;", [&](Sqlite::Statement& s) { return BindInt(s, 1, id); });
}

int DetectorLog::FindCustomer(const std::wstring& name)
{
    std::vector<int> ids;
    std::vector<std::wstring> names;
    std::vector<std::wstring> notes;
    if (!GetCustomers(ids, names, notes))
        return -1;
    // The search relies on the lists being parallel, so that the index of a name is also that of
    // its id. The comparison is exact, letter case included, and the first of several equal names
    // wins. -1 also stands for a failed read, so it does not prove that the name is free.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return ids[i];
    }
    return -1;
}

bool DetectorLog::GetQuestions(std::vector<int>& ids, std::vector<std::wstring>& texts, std::vector<bool>& badflags,
                               std::vector<std::wstring>& colors, std::vector<std::wstring>& types,
                               std::vector<int>& sns, std::vector<int>& timernexts)
{
    SqlRows rows;
    // For question 7 the subquery looks for an option named question_removed_7, the name that
    // RemoveQuestion builds. The row's existence hides the question whatever its value, so setting
    // the option to 0 would not bring the question back.
    if (!Read(m_activator,
              L"SELECT id, text, badflag, color, type, sn, timernext FROM questions q WHERE NOT EXISTS "
              L"(SELECT 1 FROM options o WHERE o.name='question_removed_'||q.id)",
              NoParameters, rows, kListCap))
        return false;
    const SQLlite::QuestionsParser parse{ids, texts, badflags, colors, types, sns, timernexts};
    for (const SqlRow& row : rows)
        parse(row);
    return true;
}

bool DetectorLog::GetQuestionName(int id, std::wstring& text, bool& badflag, std::wstring& color,
                                  std::wstring& type, int& sn, int& timernext)
{
    SqlRows rows;
    // Unlike GetQuestions this does not look at the removal mark, so a question that recorded
    // sessions still refer to can be named after it has left the list.
    if (!Read(m_activator, L"SELECT text, badflag, color, type, sn, timernext FROM questions WHERE id=?1;",
              [&](Sqlite::Statement& s) { return BindInt(s, 1, id); }, rows, kListCap))
        return false;
    if (rows.empty() || rows.front().size() < 2)
        return false;
    const SqlRow& row = rows.front();
    text = row[0];
    badflag = SQLlite::ToInt(row[1]) != 0;
    if (row.size() > 2)
        color = row[2];
    if (row.size() > 3)
        type = row[3];
    if (row.size() > 4)
        sn = SQLlite::ToInt(row[4]);
    if (row.size() > 5)
        timernext = SQLlite::ToInt(row[5]);
    return true;
}

bool DetectorLog::AddQuestion(const std::wstring& text, bool badflag, const std::wstring& color,
                              const std::wstring& type, int sn, int timernext)
{
    return Run(m_activator,
               L"INSERT INTO questions (text, badflag, color, type, sn, timernext) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
               [&](Sqlite::Statement& s) {
                   return BindText(s, 1, text) && BindInt(s, 2, badflag ? 1 : 0) && BindText(s, 3, color)
                       && BindText(s, 4, type) && BindInt(s, 5, sn) && BindInt(s, 6, timernext);
               });
}

bool DetectorLog::UpdateQuestion(int id, const std::wstring& text, bool badflag, const std::wstring& color,
                                 const std::wstring& type, int sn, int timernext)
{
    return Run(m_activator,
               L"UPDATE questions SET text=?1,badflag=?2,color=?4,type=?5,sn=?6,timernext=?7 WHERE id=?3;",
               [&](Sqlite::Statement& s) {
                   // Binding goes by parameter number and not by place in the text: ?3 is the id
                   // in the WHERE clause, although it comes last in the statement.
                   return BindText(s, 1, text) && BindInt(s, 2, badflag ? 1 : 0) && BindInt(s, 3, id)
                       && BindText(s, 4, color) && BindText(s, 5, type) && BindInt(s, 6, sn)
                       && BindInt(s, 7, timernext);
               });
}

bool DetectorLog::RemoveQuestion(int id)
{
    auto bindId = [&](Sqlite::Statement& s) { return BindInt(s, 1, id); };
    SqlRows asked;
    // LIMIT 1 ends the search at the first use found in either table. If the read fails, nothing
    // is deleted, since it is then unknown whether a recorded session needs the question.
    if (!Read(m_activator,
              L"SELECT 1 FROM sessionquestions WHERE question=?1 UNION ALL SELECT 1 FROM sessionanswers WHERE question=?1 "
              L"LIMIT 1;",
              bindId, asked, kSmallCap))
        return false;
    // The set entries go before the question's row, so a break between the two steps leaves a
    // question that is in no set, and not a set that names a question that is gone.
    Run(m_activator, L"DELETE FROM questionsinset WHERE question = ?1;", bindId);
    if (asked.empty())
        return Run(m_activator, L"DELETE FROM questions WHERE id = ?1;", bindId);
    // Recorded sessions name the question by its id, and their packages carry
    // its row: it stays, out of every set and out of the editor's list.
    // GetQuestions leaves out the questions marked so.
    return SetOption(L"question_removed_" + std::to_wstring(id), 1);
}

bool DetectorLog::GetQuestionsSet(std::vector<int>& ids, std::vector<std::wstring>& names)
{
    SqlRows rows;
    if (!Read(m_activator, L"SELECT id, name FROM questionsset", NoParameters, rows, kListCap))
        return false;
    const SQLlite::QuestionsSetsParser parse{ids, names};
    for (const SqlRow& row : rows)
        parse(row);
    return true;
}

bool DetectorLog::AddQuestionsSet(const std::wstring& name)
{
    return Run(m_activator, L"INSERT INTO questionsset (name) VALUES (?1)",
               [&](Sqlite::Statement& s) { return BindText(s, 1, name); });
}

bool DetectorLog::RemoveQuestionsSet(int id)
{
    auto bindId = [&](Sqlite::Statement& s) { return BindInt(s, 1, id); };
    // Entries before the set itself, for the same reason: a break in between leaves an empty set
    // and no entries without a set.
    Run(m_activator, L"DELETE FROM questionsinset WHERE questionset = ?1;", bindId);
    return Run(m_activator, L"DELETE FROM questionsset WHERE id = ?1;", bindId);
}

bool DetectorLog::GetQuestionsForSet(int setId, std::vector<int>& questionIds, std::vector<int>& levels)
{
    SqlRows rows;
    if (!Read(m_activator, L"SELECT question, level FROM questionsinset WHERE questionset=?1;",
              [&](Sqlite::Statement& s) { return BindInt(s, 1, setId); }, rows, kListCap))
        return false;
    const SQLlite::QuestionsIndexParser parse{questionIds, levels};
    for (const SqlRow& row : rows)
        parse(row);
    return true;
}

bool DetectorLog::AddQuestionToSet(int setId, int questionId, int level)
{
    // The table does not keep a question from being added to a set twice. RemoveQuestionFromSet
    // then deletes both rows, as it matches by question and not by row id.
    return Run(m_activator, L"INSERT INTO questionsinset (questionset, question, level) VALUES (?1, ?2, ?3)",
               [&](Sqlite::Statement& s) {
                   return BindInt(s, 1, setId) && BindInt(s, 2, questionId) && BindInt(s, 3, level);
               });
}

bool DetectorLog::SwapQuestionsInSet(int setId, int first, int second)
{
    // Through a placeholder id, so the two rows never hold the same question.
    const int steps[3][2] = {{-1, first}, {first, second}, {second, -1}};
    // Each step is {new, old}. With first 4 and second 9, question 4 becomes -1, then 9 becomes 4,
    // then -1 becomes 9. Without the placeholder both rows would hold 4 after one step, and the
    // next UPDATE would change the two of them. Only question is rewritten, so each row keeps its
    // level and the two questions trade levels. SQLite numbers questions from 1, so -1 is free.
    for (const auto& step : steps) {
        const bool ok = Run(m_activator, L"UPDATE questionsinset SET question=?1 WHERE questionset = ?2 AND question=?3;",
                            [&](Sqlite::Statement& s) {
                                return BindInt(s, 1, step[0]) && BindInt(s, 2, setId) && BindInt(s, 3, step[1]);
                            });
        if (!ok)
            return false;
    }
    return true;
}

bool DetectorLog::RemoveQuestionFromSet(int setId, int questionId)
{
    return Run(m_activator, L"DELETE FROM questionsinset WHERE questionset = ?1 AND question = ?2;",
               [&](Sqlite::Statement& s) { return BindInt(s, 1, setId) && BindInt(s, 2, questionId); });
}

bool DetectorLog::GetSession(int sessionId, int& customerId, int& startTime)
{
    SqlRows rows;
    if (!Read(m_activator, L"SELECT userID, time FROM sessions WHERE id=?1;",
              [&](Sqlite::Statement& s) { return BindInt(s, 1, sessionId); }, rows, kSmallCap))
        return false;
    // userID is the first column, so a session whose userID is NULL ends the read before its row
    // and is reported as not found.
    if (rows.empty() || rows.front().size() != 2)
        return false;
    customerId = SQLlite::ToInt(rows.front()[0]);
    startTime = SQLlite::ToInt(rows.front()[1]);
    return true;
}

bool DetectorLog::GetCustomerSessions(int customerId, std::vector<int>& ids, std::vector<int>& startTimes)
{
    SqlRows rows;
    // Newest first. Start times are whole seconds, so the id settles the order of sessions that
    // began in the same one.
    if (!Read(m_activator, L"SELECT id, time FROM sessions WHERE userID=?1 ORDER BY time DESC, id DESC;",
              [&](Sqlite::Statement& s) { return BindInt(s, 1, customerId); }, rows, kListCap))
        return false;
    for (const SqlRow& row : rows) {
        if (row.size() != 2)
            continue;
        ids.push_back(SQLlite::ToInt(row[0]));
        startTimes.push_back(SQLlite::ToInt(row[1]));
    }
    return true;
}

bool DetectorLog::GetSessionsStartedAt(int startTime, std::vector<int>& ids)
{
    SqlRows rows;
    // More than one session can start within a second, or be given the same time through
    // SetSessionTime, hence a list and not a single id.
    if (!Read(m_activator, L"SELECT id FROM sessions WHERE time=?1 ORDER BY id;",
              [&](Sqlite::Statement& s) { return BindInt(s, 1, startTime); }, rows, kListCap))
        return false;
    for (const SqlRow& row : rows) {
        if (row.size() == 1)
            ids.push_back(SQLlite::ToInt(row[0]));
    }
    return true;
}

int DetectorLog::StartNewSession(int customerId)
{
    // -1 means that the import recovery failed at start-up, 0 that the insert did; the ids SQLite
    // hands out begin at 1, so a caller can test for a positive number.
    if (!m_ready)
        return -1;
    // The id comes back with the insert itself: the HRV thread may insert a
    // pulse row on this connection between an insert and a separate read of
    // the last inserted row id.
    Sqlite::Statement statement;
    const auto now = static_cast<int32_t>(std::time(nullptr));
    if (!PrepareBound(m_activator, L"INSERT INTO sessions (userId, time) VALUES (?1, ?2) RETURNING id", statement,
                      [&](Sqlite::Statement& s) { return BindInt(s, 1, customerId) && BindInt(s, 2, now); }))
        return 0;
    SqlRows rows;
    // A cap of 1 allows two rows, so after the one RETURNING row the statement is stepped again
    // and runs to its end. That completes the insert, which in autocommit mode is also what
    // commits it.
    if (!m_activator.ExecAndReadData(statement, rows, 1) || rows.empty() || rows.front().empty())
        return 0;
    return SQLlite::ToInt(rows.front()[0]);
}

bool DetectorLog::SetSessionTime(int sessionId, int time)
{
    return Run(m_activator, L"UPDATE sessions SET time=?1 WHERE id=?2;",
               [&](Sqlite::Statement& s) { return BindInt(s, 1, time) && BindInt(s, 2, sessionId); });
}

bool DetectorLog::RemoveSession(int sessionId)
{
    // Only the sessions row goes. Rows of other tables that carry this session id stay, and
    // AUTOINCREMENT keeps the id from being given to a new session that would then show them.
    return Run(m_activator, L"DELETE FROM sessions WHERE id = ?1;",
               [&](Sqlite::Statement& s) { return BindInt(s, 1, sessionId); });
}

bool DetectorLog::InserHRVPackage(int sessionId, int time, int hrRaw, int interval, const IBIHRVPackage& beat)
{
    // Busy and Failed both become false; a caller that wants to try again only when a lock was in
    // the way needs TryInserHRVPackage.
    return TryInserHRVPackage(sessionId, time, hrRaw, interval, beat) == PulseWrite::Stored;
}

// Makes a single attempt. Going through Exec could wait up to 900 ms between retries with the
// mutex held; Busy goes back to the caller instead, who can choose when to offer the beat again.
DetectorLog::PulseWrite DetectorLog::TryInserHRVPackage(int sessionId, int time, int hrRaw, int interval,
                                                        const IBIHRVPackage& beat)
{
    const auto outcome = [](const Sqlite::Statement& s) {
        const int primary = s.resultCode() & 0xff;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? PulseWrite::Busy : PulseWrite::Failed;
    };
    // The prepared insert and its bound values are shared by all callers, so the lock spans
    // everything from preparing to the reset. Two threads binding at once would mix the values of
    // their beats in one row.
    std::lock_guard<std::mutex> lock(m_pulseInsertMutex);
    // Prepared here without the activator's retries: preparing may need to
    // read the schema, which a rollback-journal lock of another program blocks.
    if (!m_pulseInsert.isPrepared()
        && (!m_activator.Connection() || !m_pulseInsert.prepare(m_activator.Database(), QString::fromWCharArray(kPulseInsert))))
        return outcome(m_pulseInsert);
    Sqlite::Statement& s = m_pulseInsert;
    // In the order of the pulse columns t1 to hr, which are ?3 to ?11. The single values after the
    // loop fill ?12 to ?16, and the HRV block the rest.
    const int shape[9] = {beat.t1, beat.t2, beat.t3, beat.t4, beat.s, beat.p1, beat.p2, beat.v, beat.hr};
    bool ok = BindInt(s, 1, sessionId) && BindInt(s, 2, time);
    for (int i = 0; i < 9 && ok; ++i)
        ok = BindInt(s, 3 + i, shape[i]);
    // The block is taken straight from the struct, starting at mean_rr_epoch. The 32 fields from
    // there on must stay adjacent, 4 bytes each and in pulse column order; a field put between
    // them would shift every later value into the wrong column.
    ok = ok && BindInt(s, 12, hrRaw) && BindInt(s, 13, interval) && BindInt(s, 14, beat.spo2)
        && BindInt(s, 15, beat.epoch_time) && BindInt(s, 16, beat.fake)
        && BindHrvBlock(s, reinterpret_cast<const unsigned char*>(&beat) + offsetof(IBIHRVPackage, mean_rr_epoch));
    // One step: a busy autocommit insert is rolled back whole, so the row can
    // be tried again without a duplicate.
    ok = ok && s.step() != Sqlite::Step::Error;
    const PulseWrite result = ok ? PulseWrite::Stored : outcome(s);
    // Back to the start at once, so the statement holds no lock between
    // beats; its answer repeats a failure that result already carries.
    s.reset();
    return result;
}

bool DetectorLog::InsertImportedHRVPackage(int sessionId, const HRVGraphPacket& beat)
{
    Sqlite::Statement insert;
    // The batch of one: single and batched imports share the same text and the same binding, so
    // they cannot drift apart.
    return PrepareImportedBeats(insert, 1) && InsertImportedBeats(insert, sessionId, &beat, 1);
}

bool DetectorLog::PrepareImportedBeats(Sqlite::Statement& insert, int rows)
{
    // The single-row insert's column list, then rows groups of ?1..?48 numbered on.
    std::wstring sql(kPulseInsert);
    // Only the part before VALUES is kept, so the column list has a single source in kPulseInsert.
    // The search text needs its spaces and capitals exactly as they stand there.
    sql.resize(sql.find(L" VALUES "));
    sql += L" VALUES ";
    // Two rows give (?1,...,?48),(?49,...,?96). rows must be at least 1, because VALUES without a
    // group does not parse, and rows * 48 must stay within SQLite's limit on parameters per
    // statement, or the prepare fails.
    for (int row = 0; row < rows; ++row) {
        sql += row ? L",(" : L"(";
        for (int p = 1; p <= kPulseColumns; ++p)
            sql += (p > 1 ? L",?" : L"?") + std::to_wstring(row * kPulseColumns + p);
        sql += L")";
    }
    return m_activator.Prepare(sql, insert);
}

bool DetectorLog::InsertImportedBeats(Sqlite::Statement& s, int sessionId, const HRVGraphPacket* beats, int rows)
{
    bool ok = true;
    // rows must be the number that the statement was prepared for. With more, the binds run past
    // its last parameter and fail; with fewer, the remaining groups get no values from this batch.
    for (int row = 0; row < rows && ok; ++row) {
        const HRVGraphPacket& beat = beats[row];
        // The third row, row 2, has b = 96: its session id is ?97, its time ?98 and its HRV values
        // ?113 to ?144.
        const int b = row * kPulseColumns;
        const int shape[9] = {beat.t1, beat.t2, beat.t3, beat.t4, beat.s, beat.p1, beat.p2, beat.v, beat.hr};
        ok = BindInt(s, b + 1, sessionId) && BindInt(s, b + 2, beat.time);
        for (int i = 0; i < 9 && ok; ++i)
            ok = BindInt(s, b + 3 + i, shape[i]);
        // ?15 is epoch_time, stored as 0 for an imported beat. None of the beat reads selects that
        // column, so the value does not show in a loaded session. As with a live beat, the HRV
        // block depends on the layout of the struct from mean_rr_epoch on.
        ok = ok && BindInt(s, b + 12, beat.hr_raw) && BindInt(s, b + 13, beat.iterval) && BindInt(s, b + 14, beat.spo2)
            && BindInt(s, b + 15, 0) && BindInt(s, b + 16, beat.fake ? 1 : 0)
            && BindHrvBlock(s, reinterpret_cast<const unsigned char*>(&beat) + offsetof(HRVGraphPacket, mean_rr_epoch), b);
    }
    // One INSERT stores all its rows or none, so a failed batch leaves no part of itself behind.
    // The reset readies the statement for the next batch, which lets a caller prepare once for
    // many of them.
    return ok && m_activator.Exec(s) && s.reset();
}

namespace {

// The table-order scan of one range of row ids: appends its rows to beats
// while their times are integers that only grow, at most limit of them.
// done tells a scan that reached its end (or its limit) from one that failed
// or was stopped; ordered false means a time broke the order.
struct BeatScan
{
    bool done = false;
    bool ordered = true;
    // first and last mean something only when any is true. ReadSessionBeats compares them to see
    // whether the order also holds from one part to the next.
    bool any = false;
    sqlite3_int64 first = 0, last = 0;
};

BeatScan ScanBeats(BaseActivator& db, int sessionId, const sqlite3_int64* range, std::vector<HRVGraphPacket>& beats,
                   std::int64_t limit, const std::function<bool()>& goOn)
{
    BeatScan scan;
    Sqlite::Statement statement;
    // The 1 goes with the rowid that the scan queries put before the beat columns; ReadBeatsSorted
    // reads without it.
    const SQLlite::HRVPacketsReader read{beats, 1};
    const auto bind = [&](Sqlite::Statement& s) {
        // Without a range the query has only ?1, and binding ?2 or ?3 would fail.
        return BindInt(s, 1, sessionId) && (!range || (s.bindInt64(2, range[0]) && s.bindInt64(3, range[1])));
    };
    scan.done = PrepareBound(db, range ? kPulseScanRange : kPulseScan, statement, bind)
                && db.ExecAndStep(statement, limit, [&](const Sqlite::Statement& row) {
                       sqlite3_stmt* s = row.handle();
                       const sqlite3_int64 time = sqlite3_column_int64(s, 1);
                       // Equal times count as a break too, because which of them comes first is
                       // left to the sorted read. Times 800, 1600, 1600 end the scan at the third
                       // row with two beats appended, which the caller has to cut off again. The
                       // type is tested because sqlite3_column_int64 would turn a text or a NULL
                       // into a number without complaint.
                       if (sqlite3_column_type(s, 1) != SQLITE_INTEGER || (scan.any && time <= scan.last)) {
                           scan.ordered = false;
                           return false;
                       }
                       if (!scan.any)
                           scan.first = time;
                       scan.any = true;
                       scan.last = time;
                       read(row);
                       // Asked after the row is stored. A no makes ExecAndStep answer false, so
                       // done stays false while ordered stays true, and that pair tells the
                       // callers that sorting would not help.
                       return goOn();
                   });
    return scan;
}

// Up to kMaxSessionBeats beats of the session by time, sorted by the database.
bool ReadBeatsSorted(BaseActivator& db, int sessionId, std::vector<HRVGraphPacket>& beats,
                     const std::function<bool()>& goOn)
{
    Sqlite::Statement statement;
    const SQLlite::HRVPacketsReader read{beats};
    // The limit is applied after the sorting, so of a session that is too long the earliest beats
    // are the ones kept.
    return PrepareBound(db, kPulseRead, statement, [&](Sqlite::Statement& s) { return BindInt(s, 1, sessionId); })
        && db.ExecAndStep(statement, DetectorLog::kMaxSessionBeats, [&](const Sqlite::Statement& row) {
               read(row);
               return goOn();
           });
}

// keepGoing asked every 4096 rows.
std::function<bool()> EveryFewRows(const std::function<bool()>& keepGoing)
{
    if (!keepGoing)
        return [] { return true; };
    // The counter lives in the returned function, so each read counts from zero: the first
    // question comes at row 4096, the next at 8192, and a shorter session is never asked about.
    // keepGoing is held by reference and must outlive the result.
    return [&keepGoing, rows = std::uint32_t(0)]() mutable { return ++rows % 4096 != 0 || keepGoing(); };
}

// Up to kMaxSessionBeats beats of the session, in time order; keepGoing is
// asked every few thousand rows.
bool ReadBeats(BaseActivator& db, int sessionId, std::vector<HRVGraphPacket>& beats,
               const std::function<bool()>& keepGoing)
{
    // Beats are stored as they come, so their rows in table order are mostly
    // in time order already. While the times are integers that only grow,
    // that order is the sorted one, and the database need not sort a long
    // session; otherwise the sorted read decides, ties and all.
    const std::size_t before = beats.size();
    // One beat above the maximum is let through so that a session that is too long can be told
    // from one that just fits. It goes on to the sorted read, which cuts it at kMaxSessionBeats.
    const BeatScan scan = ScanBeats(db, sessionId, nullptr, beats, std::int64_t(DetectorLog::kMaxSessionBeats) + 1,
                                    EveryFewRows(keepGoing));
    if (scan.done && beats.size() - before <= DetectorLog::kMaxSessionBeats)
        return true;
    // The order held but the end was not reached, so the read failed or was stopped. A second read
    // would only repeat that; the beats read so far stay in the vector.
    if (scan.ordered && !scan.done)
        return false;
    // Drops what the abandoned scan appended, or those beats would appear twice. What the caller
    // had in the vector before stays.
    beats.resize(before);
    return ReadBeatsSorted(db, sessionId, beats, EveryFewRows(keepGoing));
}

// The largest row id of the table; false when it cannot be read.
bool LastRowId(BaseActivator& db, sqlite3_int64& last)
{
    Sqlite::Statement statement;
    last = 0;
    // SQLite finds the largest row id at the end of the table without counting rows. For an empty
    // table max() is NULL, so the read ends before the lambda is called, last stays 0 and the
    // answer is still true.
    return db.Prepare(L"SELECT max(rowid) FROM pulse;", statement)
        && db.ExecAndStep(statement, 1, [&](const Sqlite::Statement& row) {
               last = sqlite3_column_int64(row.handle(), 0);
               return true;
           });
}

}

bool DetectorLog::GetHRVPackages(int sessionId, std::vector<HRVGraphPacket>& beats)
{
    // An empty function means that nobody is asked, so this read cannot be stopped from outside.
    return ReadBeats(m_activator, sessionId, beats, {});
}

bool DetectorLog::ReadSessionBeats(int sessionId, std::vector<HRVGraphPacket>& beats,
                                   const std::function<bool()>& keepGoing) const
{
    // Uses only the path and a connection of its own, so the many steps of a long read do not
    // compete with the beat inserts for m_activator's connection.
    BaseActivator reader(m_dbPath, false);
    if (!reader.Connection())
        return false;
    sqlite3_int64 lastRow = 0;
    // The size that counts is that of the whole table, not of the session: a short session in a
    // long table is scanned in parts as well.
    if (!LastRowId(reader, lastRow) || lastRow < 2 * kMinRowsPerPart)
        return ReadBeats(reader, sessionId, beats, keepGoing);

    // The table is scanned in row id ranges, each on a connection and thread
    // of its own; joined in range order they are the one scan's rows. Each
    // connection reads its own snapshot, which is the same one while no row
    // of a reviewed session is written.
    const int parts = static_cast<int>(std::min<sqlite3_int64>(kReadParts, lastRow / kMinRowsPerPart));
    const std::size_t before = beats.size();
    std::vector<std::vector<HRVGraphPacket>> partBeats(static_cast<std::size_t>(parts));
    // done starts as false, so a part that returns early, as when its connection does not open,
    // counts as failed without any further note.
    std::vector<BeatScan> scans(static_cast<std::size_t>(parts));
    // keepGoing is asked by one part at a time; a no, or a time out of order
    // in any part, stops them all.
    std::mutex askMutex;
    std::atomic<bool> stop{false};
    const auto scanPart = [&](int part) {
        const std::size_t p = static_cast<std::size_t>(part);
        // lastRow * k / parts without the product, which may not fit.
        const auto edge = [&](int k) { return lastRow / parts * k + lastRow % parts * k / parts; };
        // With a last row id of 100000 and 4 parts the inner edges are 25000, 50000 and 75000, and
        // a part begins one above the edge before it, so no row is read twice. The outer ends are
        // open, which takes in ids below 1 and rows added since the largest id was read.
        const sqlite3_int64 range[2] = {part == 0 ? std::numeric_limits<sqlite3_int64>::min() : edge(part) + 1,
                                        part == parts - 1 ? std::numeric_limits<sqlite3_int64>::max() : edge(part + 1)};
        std::uint32_t rows = 0;
        const auto goOn = [&] {
            // stop is looked at on every row, so all parts end soon after one of them has set it;
            // keepGoing is asked only at every 4096th row of a part.
            if (stop.load())
                return false;
            if (!keepGoing || ++rows % 4096 != 0)
                return true;
            std::lock_guard<std::mutex> lock(askMutex);
            // stop is tested again under the lock: while this part waited, another may have
            // received a no, and keepGoing must not be asked once more after that.
            if (!stop.load() && !keepGoing())
                stop.store(true);
            return !stop.load();
        };
        // The first part appends straight to the caller's vector, which saves copying it later;
        // partBeats[0] stays empty.
        std::vector<HRVGraphPacket>& into = part == 0 ? beats : partBeats[p];
        // Row ids are unique, so the width of the range bounds the rows a part can find, and the
        // scan limit caps it. Reserving that much up front spares the growing vector its repeated
        // copies.
        if (part != 0)
            ReserveLarge(into, static_cast<std::size_t>(
                                   std::min<sqlite3_int64>(lastRow / parts + 1, sqlite3_int64(kMaxSessionBeats) + 1)));
        BaseActivator own(m_dbPath, false);
        // These connections are opened without a mutex, so each may serve one thread at a time.
        // While the parts run, reader belongs to the first of them alone.
        BaseActivator& db = part == 0 ? reader : own;
        if (part != 0 && !db.Connection())
            return;
        scans[p] = ScanBeats(db, sessionId, range, into, std::int64_t(kMaxSessionBeats) + 1, goOn);
        // One part out of order sends the whole session to the sorted read, so whatever the others
        // still gathered would be thrown away.
        if (!scans[p].ordered)
            stop.store(true);
    };
    // scans and partBeats are read without a lock from here on, which relies on every part having
    // ended when this call returns.
    RunSideBySide(parts, scanPart);

    bool ordered = true, done = true;
    std::size_t count = beats.size() - before;
    const BeatScan* previous = nullptr;
    for (std::size_t p = 0; p < scans.size(); ++p) {
        const BeatScan& scan = scans[p];
        // The last time of a part must lie below the first of the next part that has any beats;
        // parts without rows of this session are skipped. Ends of 900 and 1000 followed by a start
        // at 1000 break the order, just as equal times do within one scan.
        ordered = ordered && scan.ordered && (!scan.any || !previous || previous->last < scan.first);
        done = done && scan.done;
        if (p > 0)
            count += partBeats[p].size();
        if (scan.any)
            previous = &scan;
    }
    if (done && ordered && count <= kMaxSessionBeats) {
        // The first part is in place; the others are copied in side by side.
        std::size_t at = beats.size();
        // The vector gets its full size before any thread starts, as growing it later would move
        // the memory they write to. Each thread then fills a span of its own, beginning where the
        // part before it ends, so no lock is needed.
        beats.resize(before + count);
        std::vector<std::thread> threads;
        for (std::size_t p = 1; p < partBeats.size(); ++p) {
            // The offset moves on before the thread starts: it empties its part.
            const std::size_t from = at;
            at += partBeats[p].size();
            threads.emplace_back([&beats, &part = partBeats[p], from] {
                std::copy(part.begin(), part.end(), beats.begin() + static_cast<std::ptrdiff_t>(from));
                // Swapping with an empty vector gives the part's memory back as soon as it is
                // copied, while clear() would keep it until the end of the method.
                std::vector<HRVGraphPacket>().swap(part);
            });
        }
        // The threads write through references to beats and partBeats, so the method may not
        // return before all have ended.
        for (std::thread& thread : threads)
            thread.join();
        return true;
    }
    // A part out of order also leaves others unfinished through stop, so done alone says little.
    // Only when the order held everywhere does an unfinished part mean a failure or a no from
    // keepGoing.
    if (ordered && !done)
        return false;
    // Cuts off the first part's beats, which went straight into the caller's vector. All parts
    // have ended, so reader is free for the sorted read.
    beats.resize(before);
    return ReadBeatsSorted(reader, sessionId, beats, EveryFewRows(keepGoing));
}

bool DetectorLog::GetRawPackages(int sessionId, std::vector<int>& times, std::vector<GraphPacket>& packets)
{
    SqlRows rows;
    // All rows are held as text before they are parsed, so kRawCap also bounds the memory that a
    // long recording takes.
    if (!Read(m_activator,
              L"SELECT time, bvp, gsr, temp, resp, resp2, bheg, pressure, key FROM rawpacket WHERE sessionID=?1 "
              L"ORDER BY time ASC;",
              [&](Sqlite::Statement& s) { return BindInt(s, 1, sessionId); }, rows, kRawCap))
        return false;
    const SQLlite::RawPacketsParser parse{times, packets};
    for (const SqlRow& row : rows)
        parse(row);
    return true;
}

bool DetectorLog::InsertSessionQuestion(int sessionId, int time, int question, int timetoask, int timesincelastanswer)
{
    // question holds a question's id. RemoveQuestion searches this table and sessionanswers for
    // it, and a single row in either keeps the question from being deleted.
    return Run(m_activator,
               L"INSERT INTO sessionquestions (sessionID, time, question, timetoask, timesincelastanswer) "
               L"VALUES (?1, ?2, ?3, ?4, ?5)",
               [&](Sqlite::Statement& s) {
                   return BindInt(s, 1, sessionId) && BindInt(s, 2, time) && BindInt(s, 3, question)
                       && BindInt(s, 4, timetoask) && BindInt(s, 5, timesincelastanswer);
               });
}

bool DetectorLog::InsertSessionAnswer(int sessionId, int time, int question, bool answer, int timetoanswer)
{
    return Run(m_activator,
               L"INSERT INTO sessionanswers (sessionID, time, question, answer, timetoanswer) VALUES (?1, ?2, ?3, ?4, ?5)",
               [&](Sqlite::Statement& s) {
                   // The answer is stored as 1 or 0, the same form that badflag has in the
                   // questions table.
                   return BindInt(s, 1, sessionId) && BindInt(s, 2, time) && BindInt(s, 3, question)
                       && BindInt(s, 4, answer ? 1 : 0) && BindInt(s, 5, timetoanswer);
               });
}
