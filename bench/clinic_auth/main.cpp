// What a clinic sign-in and a rights check cost on a real workspace database:
// sign-in derives one key at 150,000 rounds; a rights check opens its own
// connection and re-reads the account, and runs beside the 50 ms display tick.
// Prints one line per figure: name, value, unit.

#include "clinic/store/Store.h"
#include "ClinicFixture.h"
#include "recording/DetectorLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Returns the middle time; with an even count it is the upper of the two middle ones, so 4 runs
// give the third fastest. The work's own result is not looked at, so a refused call is timed like
// a successful one.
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

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("Orvane.db");
    QString error;
    if (!ClinicFixture::makeWorkspaceDatabase(path, &error)) {
        std::fprintf(stderr, "workspace database: %s\n", qPrintable(error));
        return 1;
    }
    Clinic::Store store(path);
    const QString password = QStringLiteral("bench password");
    // The admin account is created first and the therapist second, which is why the assignment
    // below names user 2.
    if (!store.initialize() || !store.bootstrap("Admin", "admin", password) || !store.login("admin", password)
        || !store.saveTherapist(0, "Therapist", "therapist", password, "", "", "therapist", true)) {
        std::fprintf(stderr, "clinic set-up: %s\n", qPrintable(store.error));
        return 1;
    }
    store.exec("INSERT INTO patients(first_name,display_name) VALUES('P','Patient')");
    store.exec("INSERT INTO clinic_assignments(patient_id,user_id) VALUES(1,2)");
    // One session with two ids: 7 as the legacy id and 1 as the clinical id. The checks below look
    // it up both ways, with true for the legacy id and false for the clinical one.
    store.exec("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(7,1,'2024-01-01')");
    store.logout();

    Clinic::database = path;
    Clinic::enabled = true;

    const double signIn = medianMs(5, [&] { store.login("therapist", password); });
    // Its own store: five failures in a row would lock the first one out.
    Clinic::Store other(path);
    // Four attempts stay one short of the lock-out.
    const double unknown = medianMs(4, [&] { other.login("nobody", password); });
    store.login("therapist", password);

    // Confirms that access is granted before timing, since a refusal could take a different path
    // and give a misleading figure.
    if (!Clinic::canPatient(1) || !Clinic::canSession(7, true) || !Clinic::loggedIn()) {
        std::fprintf(stderr, "the therapist should have access: %d %d %d id %d\n", Clinic::canPatient(1), Clinic::canSession(7, true), Clinic::loggedIn(), Clinic::identity.id);
        return 1;
    }
    // Collects the results so that each call's value is used.
    bool sink = false;
    const int checks = 2000;
    const double canPatient = medianMs(checks, [&] { sink ^= Clinic::canPatient(1); });
    const double canSession = medianMs(checks, [&] { sink ^= Clinic::canSession(7, true); });
    const double canSessionClinical = medianMs(checks, [&] { sink ^= Clinic::canSession(1, false); });
    // Asks the same question as canSession(7, true), but on the store that is already open, so the
    // gap between the two figures shows what the separate connection and account lookup add.
    const double sessionOnOpenStore = medianMs(checks, [&] { sink ^= store.accessibleSession(7, true); });
    const double loggedIn = medianMs(checks, [&] { sink ^= Clinic::loggedIn(); });
    // The last check is measured as the admin, so the therapist signs out first.
    store.logout();
    store.login("admin", password);
    const double canManage = medianMs(checks, [&] { sink ^= Clinic::canManage(); });

    std::printf("sign_in %.1f ms\n", signIn);
    std::printf("sign_in_unknown_login %.1f ms\n", unknown);
    std::printf("rights_check_can_patient %.3f ms\n", canPatient);
    std::printf("rights_check_can_session %.3f ms\n", canSession);
    std::printf("rights_check_can_session_clinical_id %.3f ms\n", canSessionClinical);
    std::printf("session_access_on_an_open_store %.3f ms\n", sessionOnOpenStore);
    std::printf("rights_check_logged_in %.3f ms\n", loggedIn);
    std::printf("rights_check_can_manage %.3f ms\n", canManage);
    // Share of one 50 ms tick taken by a single session check: 0.5 ms would print as 1.00 %.
    std::printf("rights_check_share_of_display_tick %.2f %%\n", canSession / 50.0 * 100.0);
    // The exit code is 0 either way; the test only reads sink.
    return sink ? 0 : 0;
}
