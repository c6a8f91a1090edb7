/*
 * Assembles one SQL script for the legacy tables and runs it through the sqlite3 helper. The
 * script is a fixed text with a single gap, in the pulse table, which is filled with a column list
 * generated from an array of names. Creation is then judged by a second sqlite3 call that asks the
 * database what it holds, so what the first call returns is not needed.
 */
#include "tests/support/LegacyTables.h"

#include "tests/support/TestWorkspace.h"

namespace TestSupport {

QString legacyTablesSql()
{
    QString hrv;
    const char* const hrvColumns[] = {
        "mean_rr_epoch", "mean_rr_total", "sdnn_epoch", "sdnn_total", "rmssd_epoch",
        "rmssd_total", "nn50_epoch", "nn50_total", "vlf_peak_epoch", "vlf_peak_total",
        "lf_peak_epoch", "lf_peak_total", "hf_peak_epoch", "hf_peak_total",
        "vlf_power_epoch", "vlf_power_total", "lf_power_epoch", "lf_power_total",
        "hf_power_epoch", "hf_power_total", "vlf_power_prcnt_epoch", "vlf_power_prcnt_total",
        "lf_power_prcnt_epoch", "lf_power_prcnt_total", "hf_power_prcnt_epoch",
        "hf_power_prcnt_total", "lf_div_hf_prcnt_epoch", "lf_div_hf_prcnt_total",
        "lf_power_nu_epoch", "lf_power_nu_total", "hf_power_nu_epoch", "hf_power_nu_total"};
    // Each name adds a piece that starts with its own comma, so the list can follow the last fixed
    // pulse column directly. "mean_rr_epoch" gives ", 'mean_rr_epoch' REAL", while the two names
    // starting with nn50 become INTEGER.
    for (const char* c : hrvColumns) {
        const QString name = QString::fromLatin1(c);
        hrv += QStringLiteral(", '%1' %2").arg(name, name.startsWith(QLatin1String("nn50"))
                                                       ? QStringLiteral("INTEGER")
                                                       : QStringLiteral("REAL"));
    }
    // IF NOT EXISTS makes the script repeatable, but a table that is already there keeps its old
    // columns. SQLite accepts the single-quoted names as identifiers in these positions. The %1
    // after 'fake' is the only placeholder; another percent sign followed by a digit in this text
    // would be taken by arg() as well.
    return QStringLiteral(
        "CREATE TABLE IF NOT EXISTS customer ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'name' varchar(255) NOT NULL, 'note' varchar(500));\n"
        "CREATE TABLE IF NOT EXISTS sessions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'userID' INTEGER, 'time' INTEGER);\n"
        "CREATE TABLE IF NOT EXISTS rawpacket ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "sessionID INTEGER, time INTEGER, bvp INTEGER, gsr INTEGER, temp INTEGER, resp INTEGER, "
        "resp2 INTEGER, bheg INTEGER, pressure INTEGER, key INTEGER);\n"
        "CREATE TABLE IF NOT EXISTS pulse ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'sessionID' INTEGER, 'time' INTEGER, 't1' INTEGER, 't2' INTEGER, 't3' INTEGER, "
        "'t4' INTEGER, 's' INTEGER, 'p1' INTEGER, 'p2' INTEGER, 'v' INTEGER, 'hr' INTEGER, "
        "'hr_raw' INTEGER, 'iterval' INTEGER, 'spo2' INTEGER, 'epoch_time' INTEGER, "
        "'fake' INTEGER%1);\n"
        "CREATE TABLE IF NOT EXISTS resp ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'sessionID' INTEGER, 'time' INTEGER);\n"
        "CREATE TABLE IF NOT EXISTS sessionquestions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'sessionID' INTEGER, 'time' INTEGER, 'question' INTEGER, 'timetoask' INTEGER, "
        "'timesincelastanswer' INTEGER);\n"
        "CREATE TABLE IF NOT EXISTS sessionanswers ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'sessionID' INTEGER, 'time' INTEGER, 'question' INTEGER, 'answer' INTEGER, "
        "'timetoanswer' INTEGER);\n"
        "CREATE TABLE IF NOT EXISTS questions ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'text' varchar(500) NOT NULL, 'badflag' INTEGER, 'color' varchar(50) NOT NULL, "
        "'type' varchar(5) NOT NULL, 'sn' INTEGER, 'timernext' INTEGER);\n"
        "CREATE TABLE IF NOT EXISTS questionsset ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'name' varchar(255) NOT NULL);\n"
        "CREATE TABLE IF NOT EXISTS questionsinset ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'questionset' INTEGER, 'question' INTEGER, 'level' INTEGER);\n"
        "CREATE TABLE IF NOT EXISTS options ('id' INTEGER PRIMARY KEY AUTOINCREMENT, "
        "'name' varchar(255) NOT NULL, 'value' INTEGER);\n")
        .arg(hrv);
}

// Tables that were in the file before the call count too, so true means that both are present, not
// that this call made them.
bool createLegacyTables(const QString& dbPath)
{
    sqlite3(dbPath, legacyTablesSql());
    const QByteArray names = sqlite3(
        dbPath, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' "
                               "AND name IN ('customer','sessions');"));
    // The count comes back as text with a line end, hence the trim. With one of the two tables
    // missing it reads "1", and if the tool prints nothing the comparison fails as well.
    return names.trimmed() == "2";
}

}
