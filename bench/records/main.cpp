// What the patient browser's list and the clinical text display cost on a
// large clinic: 10,000 patients with the clinic switch on, the list limited
// to the signed-in user's patients. Target: one typed search character under
// 50 ms. Then the all-sessions progress report of one patient with 1,000
// analysed sessions, as HTML (target under 200 ms) and as a saved PDF (under
// 1 s), with the peak memory each adds. Prints one line per figure: name,
// value, unit; records_rights_check_per_row is the whole list's time per row.

#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/store/Store.h"
#include "ClinicFixture.h"
#include "clinical/processing/ClinicalSchema.h"
#include "clinic/records/ClinicalText.h"
#include "clinic/records/ClinicalUiRepository.h"
#include "recording/DetectorLog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kPatients = 10000;
constexpr int kStaff = 50;
// At most three fit the date formula in fill: session k is put in month 1 + k * 5, so k = 2 gives
// month 11 and k = 3 would give month 16.
constexpr int kSessionsPerPatient = 2;
// The first id after those that fill uses (1 to kPatients), so the report patient cannot collide
// with a listed one.
constexpr int kReportPatient = kPatients + 1;
constexpr int kReportSessions = 1000;

// Runs the work the given number of times and returns the middle of the sorted times in
// milliseconds, so one slow first run does not decide the figure. With 3 runs that is times[1],
// with 9 it is times[4]; an even number would give the upper of the two middle values. At least
// one run is required, since the index needs an element.
double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    QElapsedTimer t;
    for (int i = 0; i < runs; ++i) {
        t.start();
        work();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Turns the SQLite result into a bool so that callers can chain statements with ok &&, which skips
// the rest after the first failure.
bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Bound inserts in one transaction: the fill is set-up, not what is measured.
bool fill(const QString& path)
{
    sqlite3* db = nullptr;
    // Opened without the create flag, so a wrong path fails here and does not leave an empty
    // database behind. The tables must already exist.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    static const char* const first[] = {"Anna", "Boris", "Carmen", "David", "Elena", "Farid", "Gil", "Hana", "Ivan", "Julia"};
    static const char* const last[] = {"Levi", "Morozova", "Garcia", "Cohen", "Haddad", "Martin", "Petrov", "Lopez"};
    // The fixed seed gives the same sequence of names in each run, so the row counts of the
    // searches can be compared between builds. The raw generator output is used with a modulo
    // because the standard fixes that output, while the results of its distributions may differ
    // between libraries.
    std::mt19937 random(7);
    bool ok = exec(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* s = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinic_users(id,name,login,salt,password_hash,role) VALUES(?,?,?,'0','0',?)",
                                  -1, &s, nullptr) == SQLITE_OK;
    for (int id = 1; ok && id <= kStaff; ++id) {
        const QByteArray name = QStringLiteral("Staff %1").arg(id).toUtf8();
        const QByteArray login = QStringLiteral("staff%1").arg(id).toUtf8();
        sqlite3_bind_int(s, 1, id);
        sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, login.constData(), -1, SQLITE_TRANSIENT);
        // User 1 is the only administrator and the rest are therapists. The identities main signs
        // in as, 1 and 2, have to agree with these rows in id and role.
        sqlite3_bind_text(s, 4, id == 1 ? "admin" : "therapist", -1, SQLITE_STATIC);
        // The statement has to be reset before the next pass can bind to it again. A reset keeps
        // the old bindings, which is why the names that live for one pass only are bound as
        // SQLITE_TRANSIENT: SQLite then holds its own copy.
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
    }
    sqlite3_finalize(s);
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO patients(patient_id,first_name,last_name,display_name,email,mobile_phone,status) "
                                      "VALUES(?,?,?,?,?,?,?)", -1, &s, nullptr) == SQLITE_OK;
    for (int id = 1; ok && id <= kPatients; ++id) {
        // The moduli are the lengths of the two name tables and must change with them. The first
        // name is drawn before the last name, so swapping these two lines would change the whole
        // patient list.
        const char* f = first[random() % 10];
        const char* l = last[random() % 8];
        // The id makes each display name unique, although there are only 80 combinations of first
        // and last name.
        const QByteArray display = QStringLiteral("%1 %2 %3").arg(QLatin1String(f), QLatin1String(l)).arg(id).toUtf8();
        const QByteArray email = QStringLiteral("p%1@example.org").arg(id).toUtf8();
        // The id is padded with zeros to six digits, so patient 42 gets 000042 at the end and all
        // numbers have the same length.
        const QByteArray phone = QStringLiteral("+1555%1").arg(id, 6, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_int(s, 1, id);
        sqlite3_bind_text(s, 2, f, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, l, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 4, display.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 5, email.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 6, phone.constData(), -1, SQLITE_TRANSIENT);
        // Every tenth patient is archived, which leaves 9,000 active ones for the searches that
        // ask for active patients.
        sqlite3_bind_text(s, 7, id % 10 == 0 ? "archived" : "active", -1, SQLITE_STATIC);
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
    }
    sqlite3_finalize(s);
    // Each therapist is assigned an equal share of the patients.
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(?,?,1,1)",
                                  -1, &s, nullptr) == SQLITE_OK;
    for (int id = 1; ok && id <= kPatients; ++id) {
        sqlite3_bind_int(s, 1, id);
        // id % 49 runs from 0 to 48, so the user ids run from 2 to 50 and the administrator gets
        // no patients. Patient 49 goes to user 2 and patient 50 to user 3. User 2, whom main signs
        // in as the therapist, gets the multiples of 49: 204 patients, of whom 20 are archived.
        sqlite3_bind_int(s, 2, 2 + id % (kStaff - 1));
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
    }
    sqlite3_finalize(s);
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinical_sessions(patient_id,started_at,duration_seconds) VALUES(?,?,600)",
                                  -1, &s, nullptr) == SQLITE_OK;
    for (int id = 1; ok && id <= kPatients; ++id) {
        for (int k = 0; ok && k < kSessionsPerPatient; ++k) {
            // The day stays between 1 and 28, which exists in any month. Patient 30 has 30 % 28 =
            // 2 and so day 3, in month 1 for the first session and month 6 for the second.
            const QByteArray at = QStringLiteral("2024-%1-%2T09:00:00Z").arg(1 + k * 5, 2, 10, QLatin1Char('0'))
                                      .arg(1 + id % 28, 2, 10, QLatin1Char('0')).toUtf8();
            sqlite3_bind_int(s, 1, id);
            sqlite3_bind_text(s, 2, at.constData(), -1, SQLITE_TRANSIENT);
            ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
        }
    }
    sqlite3_finalize(s);
    ok = ok && exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// Peak resident memory of the process in KiB; resetPeak() starts a new peak
// (Linux clear_refs), so each figure is the peak of its own step.
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The memory resident now, in the same unit as peakKb(), so that main can subtract one from the
// other.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // The write is buffered and reaches the kernel when the QFile is closed at the end of this
    // function, so the new peak has begun by the time it returns. If the file cannot be opened,
    // the old peak stays in force.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// One patient whose 1,000 recordings were processed and analysed, as the
// post-session tasks leave them.
bool fillReportPatient(const QString& path, const QString& summary)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    bool ok = exec(db, "BEGIN IMMEDIATE");
    // Customer 9001 ties the two sides together: the sessions rows carry it as userID and the
    // patients row as legacy_customer_id.
    ok = ok && exec(db, "INSERT INTO customer(id,name,note) VALUES(9001,'Report patient','')");
    const QByteArray patient = QStringLiteral("INSERT INTO patients(patient_id,first_name,display_name,status,legacy_customer_id) "
                                              "VALUES(%1,'Rhea','Rhea Report','active',9001)").arg(kReportPatient).toUtf8();
    ok = ok && exec(db, patient.constData());
    const QByteArray text = summary.toUtf8();
    sqlite3_stmt* legacy = nullptr;
    sqlite3_stmt* clinical = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO sessions(id,userID,time,overall,summary_short,summary_detailed,session_score_total,"
                                      "session_confidence_score,session_confidence_label,session_quality_score,summary_json) "
                                      "VALUES(?,9001,?,'valid_session',?,?,?,0.8,'medium',0.7,"
                                      "'{\"score\":{\"total\":61.5},\"flags\":[\"calm\",1,true]}')",
                                  -1, &legacy, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinical_sessions(clinical_session_id,patient_id,legacy_session_id,started_at,"
                                      "duration_seconds) VALUES(?,?,?,?,900)", -1, &clinical, nullptr) == SQLITE_OK;
    for (int i = 1; ok && i <= kReportSessions; ++i) {
        // Ids run from 100001 to 101000 and serve as both the legacy and the clinical session id.
        // The selects below rely on the bound of 100000 to pick out these sessions alone.
        const int id = 100000 + i;
        // One recording a day, 86,400 seconds apart. The same moment goes into sessions as a
        // number and into clinical_sessions as ISO text in UTC.
        const qint64 at = 1704096000 + qint64(i) * 86400;
        sqlite3_bind_int(legacy, 1, id);
        sqlite3_bind_int64(legacy, 2, at);
        // The short summary is the first 400 bytes of the long one. The length counts bytes, so
        // the text must be at least that long, and it must be plain ASCII there or a character
        // could be cut in half. SQLITE_STATIC is enough because text outlives both statements.
        sqlite3_bind_text(legacy, 3, text.constData(), 400, SQLITE_STATIC);
        sqlite3_bind_text(legacy, 4, text.constData(), -1, SQLITE_STATIC);
        // The scores cycle through 40 to 89, so the report has changing values to show: session 49
        // gets 89 and session 50 gets 40 again.
        sqlite3_bind_double(legacy, 5, 40 + i % 50);
        ok = sqlite3_step(legacy) == SQLITE_DONE && sqlite3_reset(legacy) == SQLITE_OK;
        const QByteArray started = QDateTime::fromSecsSinceEpoch(at, Qt::UTC).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_int(clinical, 1, id);
        sqlite3_bind_int(clinical, 2, kReportPatient);
        sqlite3_bind_int(clinical, 3, id);
        sqlite3_bind_text(clinical, 4, started.constData(), -1, SQLITE_TRANSIENT);
        ok = ok && sqlite3_step(clinical) == SQLITE_DONE && sqlite3_reset(clinical) == SQLITE_OK;
    }
    sqlite3_finalize(legacy);
    sqlite3_finalize(clinical);
    // The dependent rows are derived from the sessions just inserted, which this connection sees
    // before the commit. They must therefore come after the loop.
    ok = ok && exec(db, "INSERT INTO legacy_session_mapping(legacy_session_id,clinical_session_id) "
                        "SELECT legacy_session_id,clinical_session_id FROM clinical_sessions WHERE legacy_session_id>100000");
    ok = ok && exec(db, "INSERT INTO session_outcomes(clinical_session_id,overall_outcome_label,confidence_score) "
                        "SELECT clinical_session_id,'valid_session','medium' FROM clinical_sessions WHERE legacy_session_id>100000");
    ok = ok && exec(db, "INSERT INTO session_metric_summary(clinical_session_id) "
                        "SELECT clinical_session_id FROM clinical_sessions WHERE legacy_session_id>100000");
    ok = ok && exec(db, "INSERT INTO session_signal_quality_summary(clinical_session_id,has_hr_data,has_hrv_data,duration_valid) "
                        "SELECT clinical_session_id,1,1,1 FROM clinical_sessions WHERE legacy_session_id>100000");
    // Reached only if every step before it succeeded. Otherwise the transaction is still open when
    // the connection closes, and SQLite rolls it back, so no partly filled patient remains.
    ok = ok && exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// About 10 KB of what the deep analysis and the processor store: sentences,
// filled templates and code lists.
QString analysisText()
{
    const QStringList pieces{
        "The post-session analysis indicates a mild physiologic improvement pattern.",
        "Heart rate decreased by 4.2%.",
        "Electrodermal activity trend was classified as improving (3.1%).",
        "Respiratory regularity scored good with an estimated breathing rate of 11.5 breaths/min.",
        "Overall signal reliability is acceptable for physiological interpretation.",
        "Global outcome label: valid_session. State-change label: mild_improvement. Confidence label: medium.",
        "Primary next-step recommendations: repeat_same_protocol, breathing_regulation.",
        "Temperature remained broadly stable (0.4% change).",
    };
    QString text;
    // A line break follows every fifth piece. As 5 and 8 share no factor, the breaks fall after a
    // different piece each time and the pattern repeats only after 40 pieces. The loop stops after
    // the piece that reaches 10,240 characters, so the text is slightly longer than that.
    for (int i = 0; text.size() < 10 * 1024; ++i)
        text += pieces.at(i % pieces.size()) + (i % 5 == 4 ? QStringLiteral("\n") : QStringLiteral(" "));
    return text;
}

QString unknownText()
{
    QString text;
    // Sentences, lines and lists that no row or template knows: every piece
    // is tried against the whole table and every template.
    static const char* const words[] = {"Lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit"};
    for (int i = 0; text.size() < 10 * 1024; ++i) {
        text += QLatin1String(words[i % 8]);
        // The tests are ordered: at i = 34 both the first and the second hold and the full stop
        // wins. A line break comes only where neither does, as at i = 22.
        text += i % 7 == 6 ? QStringLiteral(". ") : i % 5 == 4 ? QStringLiteral(", ") : i % 23 == 22 ? QStringLiteral("\n")
                                                                                                          : QStringLiteral(" ");
    }
    return text;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    app.setProperty("workspaceRoot", dir.path());
    const QString path = dir.filePath(QStringLiteral("Orvane.db"));
    QString error;
    if (!ClinicFixture::makeWorkspaceDatabase(path, &error)) {
        std::fprintf(stderr, "schema: %s\n", qPrintable(error));
        return 1;
    }
    {
        Clinic::Store store(path);
        // The order matters: the store is initialised before fill writes the clinic's users and
        // assignments, and fill is skipped if that fails.
        if (!store.initialize() || !fill(path)) {
            std::fprintf(stderr, "fill failed: %s\n", qPrintable(store.error));
            return 1;
        }
    }
    Clinic::enabled = true;
    Clinic::database = path;
    ClinicalUiRepository repository(path);
    int rows = 0;

    Clinic::identity = Clinic::Identity{1, QStringLiteral("Staff 1"), QStringLiteral("admin")};
    // A single run, so this figure includes whatever the first load costs. It covers all 10,000
    // patients, archived ones too.
    const double all = medianMs(1, [&] { rows = repository.loadPatients(QString(), QStringLiteral("all")).size(); });
    std::printf("records_list_all_admin %.1f ms (%d rows)\n", all, rows);
    // The same text and status are used for the administrator, the therapist and the switched-off
    // case, so the three keystroke figures can be compared.
    const double typed = medianMs(3, [&] { rows = repository.loadPatients(QStringLiteral("a"), QStringLiteral("active")).size(); });
    std::printf("records_search_keystroke_admin %.1f ms (%d rows)\n", typed, rows);
    const double narrow = medianMs(5, [&] { rows = repository.loadPatients(QStringLiteral("anna lev"), QStringLiteral("active")).size(); });
    std::printf("records_search_narrow_admin %.1f ms (%d rows)\n", narrow, rows);
    // Milliseconds times 1,000 over the patients: 250 ms for the list would give 25 us per row.
    std::printf("records_rights_check_per_row %.1f us\n", all * 1000.0 / kPatients);

    Clinic::identity = Clinic::Identity{2, QStringLiteral("Staff 2"), QStringLiteral("therapist")};
    const double therapist = medianMs(3, [&] { rows = repository.loadPatients(QStringLiteral("a"), QStringLiteral("active")).size(); });
    std::printf("records_search_keystroke_therapist %.1f ms (%d rows)\n", therapist, rows);

    // The same query without any rights, to show what the rights cost.
    Clinic::enabled = false;
    const double unchecked = medianMs(5, [&] { rows = repository.loadPatients(QStringLiteral("a"), QStringLiteral("active")).size(); });
    std::printf("records_search_keystroke_switch_off %.1f ms (%d rows)\n", unchecked, rows);

    const QString analysis = analysisText();
    const QString unknown = unknownText();
    QString shown;
    const double displayed = medianMs(9, [&] { shown = ClinicalText::display(analysis); });
    std::printf("records_display_analysis_10kb %.2f ms (%lld chars)\n", displayed, (long long)analysis.size());
    const double passed = medianMs(9, [&] { shown = ClinicalText::display(unknown); });
    std::printf("records_display_unmatched_10kb %.2f ms (%lld chars)\n", passed, (long long)unknown.size());

    // Added only after the list timings, so that this patient and the 1,000 sessions do not count
    // in them.
    if (!fillReportPatient(path, analysis)) {
        std::fprintf(stderr, "report patient fill failed\n");
        return 1;
    }
    Clinic::enabled = true;
    // The switch and the identity were changed for the searches above, so both are set again
    // before the details window is made.
    Clinic::identity = Clinic::Identity{1, QStringLiteral("Staff 1"), QStringLiteral("admin")};
    ClinicalPatientDetailsWindow details(kReportPatient, false, nullptr);
    QString html;
    long before = residentKb();
    resetPeak();
    // The peak spans all three runs. From the second run on, the previous HTML is still held while
    // the next is built, so it counts towards the peak as well.
    const double built = medianMs(3, [&] { html = details.buildProgressReportHtml(); });
    std::printf("records_progress_report_html_1000_sessions %.1f ms (%lld chars)\n", built, (long long)html.size());
    std::printf("records_progress_report_html_peak_above_start %.1f MiB\n", (peakKb() - before) / 1024.0);
    const QString pdf = dir.filePath(QStringLiteral("training_progress_report.pdf"));
    // Taken again because the HTML string is still in memory; the new base keeps it out of the PDF
    // figure.
    before = residentKb();
    resetPeak();
    bool saved = false;
    const double written = medianMs(1, [&] { saved = details.saveProgressReportPdf(pdf); });
    std::printf("records_progress_report_pdf_1000_sessions %.1f ms (%s, %.1f KiB)\n", written, saved ? "saved" : "FAILED",
                QFileInfo(pdf).size() / 1024.0);
    std::printf("records_progress_report_pdf_peak_above_start %.1f MiB\n", (peakKb() - before) / 1024.0);
    // Only a failed save changes the exit code here; the times are printed and not compared with
    // the targets.
    return saved ? 0 : 1;
}
