// What the clinic screens' lists cost on a large clinic: 10,000 patients,
// 50 staff and 100,000 appointments. Target: each under 50 ms.
// Prints one line per figure: name, value, unit.

#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinic/store/Store.h"
#include "clinical/processing/ClinicalSchema.h"
#include "common/Sqlite.h"
#include "recording/DetectorLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimeZone>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kPatients = 10000;
constexpr int kStaff = 50;
constexpr int kAppointments = 100000;
constexpr int kRecordings = 20000;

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

bool run(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Bound inserts in one transaction: the fill is set-up, not what is measured.
bool fill(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    std::mt19937 random(42);
    bool ok = run(db, "BEGIN IMMEDIATE");
    sqlite3_stmt* s = nullptr;

    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinic_users(id,name,login,salt,password_hash,role) VALUES(?,?,?,'0','0',?)", -1, &s, nullptr) == SQLITE_OK;
    for (int i = 1; ok && i <= kStaff; ++i) {
        const QByteArray name = QByteArray("Staff ") + QByteArray::number(i);
        const QByteArray login = QByteArray("staff") + QByteArray::number(i);
        sqlite3_bind_int(s, 1, i);
        sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, login.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, i == 1 ? "admin" : "therapist", -1, SQLITE_STATIC);
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
    }
    sqlite3_finalize(s);

    // Every patient has a primary therapist and one more member of the team.
    sqlite3_stmt* a = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO patients(patient_id,first_name,display_name) VALUES(?,'P',?)", -1, &s, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) VALUES(?,?,1,?)", -1, &a, nullptr) == SQLITE_OK;
    for (int i = 1; ok && i <= kPatients; ++i) {
        const QByteArray name = QByteArray("Patient ") + QByteArray::number(random() % 100000);
        sqlite3_bind_int(s, 1, i);
        sqlite3_bind_text(s, 2, name.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
        const int primary = 2 + i % (kStaff - 1);
        const int second = 2 + (i + 7) % (kStaff - 1);
        for (const auto& [user, isPrimary] : {std::pair{primary, 1}, std::pair{second, 0}}) {
            sqlite3_bind_int(a, 1, i);
            sqlite3_bind_int(a, 2, user);
            sqlite3_bind_int(a, 3, isPrimary);
            ok = ok && sqlite3_step(a) == SQLITE_DONE && sqlite3_reset(a) == SQLITE_OK;
        }
    }
    sqlite3_finalize(s);
    sqlite3_finalize(a);

    // Appointments spread over two years around 2024-06-01, on the hour.
    const QDateTime origin(QDate(2023, 6, 1), QTime(0, 0), Qt::UTC);
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status) VALUES(?,?,?,50,?)", -1, &s, nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < kAppointments; ++i) {
        const int patient = 1 + int(random() % kPatients);
        const QByteArray when = origin.addSecs(qint64(random() % (730 * 24)) * 3600).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_int(s, 1, patient);
        sqlite3_bind_int(s, 2, 2 + patient % (kStaff - 1));
        sqlite3_bind_text(s, 3, when.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, i % 5 ? "completed" : "planned", -1, SQLITE_STATIC);
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
    }
    sqlite3_finalize(s);

    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(?,?,?)", -1, &s, nullptr) == SQLITE_OK;
    for (int i = 1; ok && i <= kRecordings; ++i) {
        const QByteArray when = origin.addSecs(qint64(random() % (730 * 24)) * 3600).toString(Qt::ISODate).toLatin1();
        sqlite3_bind_int(s, 1, i);
        sqlite3_bind_int(s, 2, 1 + int(random() % kPatients));
        sqlite3_bind_text(s, 3, when.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
    }
    sqlite3_finalize(s);
    ok = ok && run(db, "INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) "
                       "SELECT legacy_session_id,2+patient_id%49,patient_id FROM clinical_sessions WHERE legacy_session_id%2=0");
    ok = ok && run(db, "COMMIT") && run(db, "ANALYZE");
    sqlite3_close(db);
    return ok;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvane.db");
    {
        DetectorLog legacy(QDir::toNativeSeparators(path).toStdWString());
    }
    QString error;
    if (!EnsureClinicalDatabaseReady(path, dir.path() + "/", &error) || !SessionPostAnalysisSchemaManager::EnsureSchema(path, &error)) {
        std::fprintf(stderr, "workspace database: %s\n", qPrintable(error));
        return 1;
    }
    Clinic::Store store(path);
    if (!store.initialize() || !fill(path)) {
        std::fprintf(stderr, "clinic set-up failed: %s\n", qPrintable(store.error));
        return 1;
    }

    const int patient = 4242;
    const QDate day(2024, 6, 3);
    std::size_t sink = 0;
    const auto dayList = [&] { sink += store.meetings(0, day).size(); };
    const auto report = [](const char* name, double value) { std::printf("%s %.2f ms\n", name, value); };

    Clinic::identity = Clinic::Identity{1, QStringLiteral("Staff 1"), QStringLiteral("admin")};
    report("patients_admin", medianMs(9, [&] { sink += store.patients(QString()).size(); }));
    report("patients_admin_filtered", medianMs(9, [&] { sink += store.patients(QStringLiteral("12")).size(); }));
    report("appointments_all_admin", medianMs(5, [&] { sink += store.meetings(0).size(); }));
    report("appointments_day_admin", medianMs(5, dayList));
    report("appointments_patient_admin", medianMs(21, [&] { sink += store.meetings(patient).size(); }));
    report("trainings_patient_admin", medianMs(21, [&] { sink += store.training(patient).size(); }));
    report("trainings_all_admin", medianMs(5, [&] { sink += store.training(0).size(); }));

    const int therapist = 2 + patient % (kStaff - 1);
    Clinic::identity = Clinic::Identity{therapist, QStringLiteral("Staff"), QStringLiteral("therapist")};
    report("patients_therapist", medianMs(9, [&] { sink += store.patients(QString()).size(); }));
    report("appointments_all_therapist", medianMs(9, [&] { sink += store.meetings(0).size(); }));
    report("appointments_day_therapist", medianMs(9, dayList));
    report("appointments_patient_therapist", medianMs(21, [&] { sink += store.meetings(patient).size(); }));
    report("trainings_patient_therapist", medianMs(21, [&] { sink += store.training(patient).size(); }));
    report("trainings_all_therapist", medianMs(9, [&] { sink += store.training(0).size(); }));
    if (!store.error.isEmpty()) {
        std::fprintf(stderr, "list failed: %s\n", qPrintable(store.error));
        return 1;
    }
    std::fprintf(stderr, "rows read: %zu\n", sink);
    return 0;
}
