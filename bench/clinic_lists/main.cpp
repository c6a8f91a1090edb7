// What the clinic lists cost on a large clinic: by default 10,000 patients,
// 50 staff, 100,000 appointments and 20,000 recordings (--patients N
// --recordings M for others), first from the store alone, then through the
// clinic window as a user changes its filters. Targets: under 50 ms for each
// keystroke and each change of the day, under 100 ms to open or reload the
// window; at 50,000 patients and 500,000 recordings under 150 ms to open or
// reload and under 50 ms to refresh a search.
// Prints one line per figure: name, value, unit; and one digest of every
// table's cells as shown (every row, in order) at each step that changes a
// list, so that two builds can be compared row for row.

#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "clinic/screens/Workspace.h"
#include "clinic/store/Store.h"
#include "clinical/processing/ClinicalSchema.h"
#include "recording/DetectorLog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

int g_patients = 10000;
constexpr int kStaff = 50;
constexpr int kAppointments = 100000;
int g_recordings = 20000;
const QString kPassword = QStringLiteral("bench password");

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

double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

QString login(int account)
{
    return QStringLiteral("staff%1").arg(account);
}

// Patient p's responsible therapist; every patient has one more.
int primaryOf(int patient)
{
    return 2 + patient % (kStaff - 1);
}

// Everything a user can create goes through the store's own writers, each
// change in its own transaction with its audit row. Patients and recordings
// come from the clinical layer in the program and are inserted here through
// the store's bound statements.
bool fill(Clinic::Store& store)
{
    // Set-up only: nothing of the fill is measured.
    store.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    if (!store.bootstrap(QStringLiteral("Staff 1"), login(1), kPassword) || !store.login(login(1), kPassword))
        return false;
    for (int i = 2; i <= kStaff; ++i)
        if (!store.saveTherapist(0, QStringLiteral("Staff %1").arg(i), login(i), kPassword, QString(), QString(),
                                 QStringLiteral("therapist"), true))
            return false;

    std::mt19937 random(42);
    if (!store.begin())
        return false;
    for (int i = 1; i <= g_patients; ++i)
        if (!store.exec(QStringLiteral("INSERT INTO patients(patient_id,first_name,display_name) VALUES(?,'P',?)"),
                        {i, QStringLiteral("Patient %1").arg(random() % 100000)}))
            return store.rollback();
    if (!store.commit())
        return false;
    for (int i = 1; i <= g_patients; ++i)
        if (!store.assign(i, primaryOf(i), true, true) || !store.assign(i, 2 + (i + 7) % (kStaff - 1), true, false))
            return false;

    // Every ten minutes around the clock over two years from 2023-06-01; the
    // neighbours that overlap have other therapists and other patients.
    const QDateTime origin(QDate(2023, 6, 1), QTime(0, 0), Qt::UTC);
    const int perTherapist = g_patients / (kStaff - 1);
    for (int i = 0; i < kAppointments; ++i) {
        const int residue = i % (kStaff - 1);
        int patient = residue + (kStaff - 1) * ((i / (kStaff - 1)) % perTherapist);
        if (patient == 0)
            patient = (kStaff - 1) * perTherapist;
        const QString when = origin.addSecs(qint64(i) * 600).toString(Qt::ISODate);
        if (!store.saveMeeting(0, patient, primaryOf(patient), when, 50,
                               i % 5 ? QStringLiteral("completed") : QStringLiteral("planned"), QString(), 0))
            return false;
    }

    if (!store.begin())
        return false;
    for (int i = 1; i <= g_recordings; ++i) {
        const int patient = 1 + int(random() % g_patients);
        const QString when = origin.addSecs(qint64(random() % (730 * 24)) * 3600).toString(Qt::ISODate);
        if (!store.exec(QStringLiteral("INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) VALUES(?,?,?)"),
                        {i, patient, when})
            || (i % 2 == 0
                && !store.exec(QStringLiteral("INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) "
                                              "VALUES(?,?,?)"),
                               {i, primaryOf(patient), patient})))
            return store.rollback();
    }
    return store.commit() && store.exec(QStringLiteral("ANALYZE"));
}

void report(const QString& name, double value)
{
    std::printf("%s %.2f ms\n", qPrintable(name), value);
    std::fflush(stdout);
}

// Every cell of the table as shown, row after row; reading them all reads
// every row of a list that is filled as it is shown, so never inside a timing.
void digest(const QAbstractItemView* table, const QString& name)
{
    const QAbstractItemModel* model = table->model();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            hash.addData(model->index(r, c).data().toString().toUtf8());
            hash.addData(QByteArrayView("\x1f", 1));
        }
        hash.addData(QByteArrayView("\x1e", 1));
    }
    std::printf("digest_%s %d rows %s\n", qPrintable(name), model->rowCount(), hash.result().toHex().left(16).constData());
    std::fflush(stdout);
}

void digests(const QWidget& window, const QString& stage)
{
    for (const char* name : {"clinicPatients", "clinicStaff", "clinicAppointments", "clinicTrainingHistory"})
        digest(window.findChild<QTableView*>(QLatin1String(name)), QLatin1String(name) + QLatin1Char('_') + stage);
}

// The window as a user drives it: typing a search, stepping through days,
// the week switch and the therapist filter. A list refreshed after a pause in
// typing is measured on its own (search_refresh), without the pause.
void throughTheWindow(const QString& path, const QString& who)
{
    // Opening again and again, then opening until the first tab is drawn.
    std::vector<double> opens, shown;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer opening;
        opening.start();
        Clinic::Workspace window(path, nullptr);
        opens.push_back(double(opening.nsecsElapsed()) / 1e6);
        if (round == 0) {
            report(QStringLiteral("window_open_") + who, opens.back());
            digests(window, QStringLiteral("open_") + who);
        }
    }
    report(QStringLiteral("window_open_median_") + who, median(opens));
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer opening;
        opening.start();
        Clinic::Workspace window(path, nullptr);
        window.show();
        window.grab();
        shown.push_back(double(opening.nsecsElapsed()) / 1e6);
    }
    report(QStringLiteral("window_open_shown_") + who, median(shown));

    Clinic::Workspace window(path, nullptr);
    if (!window.ready) {
        std::fprintf(stderr, "the window did not open\n");
        return;
    }
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("clinicSearch"));
    auto* pause = window.findChild<QTimer*>(QStringLiteral("clinicSearchPause"));
    auto* day = window.findChild<QDateEdit*>(QStringLiteral("clinicDay"));
    auto* week = window.findChild<QCheckBox*>(QStringLiteral("clinicWeek"));
    auto* filter = window.findChild<QComboBox*>(QStringLiteral("clinicTherapistFilter"));
    auto* patients = window.findChild<QTableView*>(QStringLiteral("clinicPatients"));
    auto* appointments = window.findChild<QTableView*>(QStringLiteral("clinicAppointments"));
    auto* training = window.findChild<QTableView*>(QStringLiteral("clinicTrainingHistory"));

    std::vector<double> keys, refreshes;
    QElapsedTimer t;
    for (int round = 0; round < 3; ++round) {
        search->clear();
        if (pause)
            pause->stop();
        for (const QChar c : QStringLiteral("Patient 12")) {
            t.start();
            QTest::keyClick(search, c.toLatin1());
            keys.push_back(double(t.nsecsElapsed()) / 1e6);
            if (pause && pause->isActive()) {
                pause->stop();
                t.start();
                QMetaObject::invokeMethod(pause, "timeout");
                refreshes.push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
    }
    report(QStringLiteral("search_keystroke_") + who, median(keys));
    if (!refreshes.empty())
        report(QStringLiteral("search_refresh_") + who, median(refreshes));
    std::fprintf(stderr, "%s: %d patients listed for \"%s\"\n", qPrintable(who), patients->model()->rowCount(),
                 qPrintable(search->text()));

    int step = 0;
    const QDate first(2024, 6, 3);
    report(QStringLiteral("day_change_") + who, medianMs(15, [&] { day->setDate(first.addDays(++step)); }));
    std::fprintf(stderr, "%s: %d appointments on a day\n", qPrintable(who), appointments->model()->rowCount());
    digest(appointments, QStringLiteral("appointments_day_") + who);
    report(QStringLiteral("week_switch_") + who, medianMs(10, [&] { week->toggle(); }));
    week->setChecked(true);
    report(QStringLiteral("week_day_change_") + who, medianMs(9, [&] { day->setDate(first.addDays(++step)); }));
    std::fprintf(stderr, "%s: %d appointments in a week\n", qPrintable(who), appointments->model()->rowCount());
    digest(appointments, QStringLiteral("appointments_week_") + who);
    report(QStringLiteral("therapist_filter_") + who, medianMs(9, [&] {
               const int index = 1 + (++step % (filter->count() - 1));
               filter->setCurrentIndex(index);
               emit filter->activated(index);
           }));
    digest(training, QStringLiteral("trainings_one_therapist_") + who);
    // Back to every recording, from one therapist's.
    std::vector<double> all;
    for (int round = 0; round < 7; ++round) {
        const int index = 1 + (++step % (filter->count() - 1));
        filter->setCurrentIndex(index);
        emit filter->activated(index);
        t.start();
        filter->setCurrentIndex(0);
        emit filter->activated(0);
        all.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    report(QStringLiteral("therapist_filter_all_") + who, median(all));
    std::fprintf(stderr, "%s: %d recordings listed for all therapists\n", qPrintable(who), training->model()->rowCount());
    // The whole patient list again, from a search that lists a few.
    std::vector<double> cleared;
    for (int round = 0; round < 7; ++round) {
        search->setText(QStringLiteral("Patient 12"));
        QMetaObject::invokeMethod(pause, "timeout");
        search->clear();
        pause->stop();
        t.start();
        QMetaObject::invokeMethod(pause, "timeout");
        cleared.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    report(QStringLiteral("search_cleared_") + who, median(cleared));
    std::fprintf(stderr, "%s: %d patients listed for no search\n", qPrintable(who), patients->model()->rowCount());
    // Every list read and shown again, as after an editor closes.
    report(QStringLiteral("window_reload_") + who, medianMs(5, [&] { window.reload(); }));
    digests(window, QStringLiteral("reload_") + who);

    // The same on the screen: the window shown on the list's tab, until the
    // columns are sized and the list is drawn.
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("clinicTabs"));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "the window was not shown\n");
    tabs->setCurrentWidget(patients->parentWidget());
    QApplication::processEvents();
    std::vector<double> drawn;
    for (int round = 0; round < 7; ++round) {
        search->setText(QStringLiteral("Patient 12"));
        QMetaObject::invokeMethod(pause, "timeout");
        QApplication::processEvents();
        search->clear();
        pause->stop();
        t.start();
        QMetaObject::invokeMethod(pause, "timeout");
        QApplication::processEvents();
        drawn.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    report(QStringLiteral("search_cleared_shown_") + who, median(drawn));
    tabs->setCurrentWidget(training->parentWidget());
    QApplication::processEvents();
    drawn.clear();
    for (int round = 0; round < 7; ++round) {
        const int index = 1 + (++step % (filter->count() - 1));
        filter->setCurrentIndex(index);
        emit filter->activated(index);
        QApplication::processEvents();
        t.start();
        filter->setCurrentIndex(0);
        emit filter->activated(0);
        QApplication::processEvents();
        drawn.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    report(QStringLiteral("therapist_filter_all_shown_") + who, median(drawn));
    // The next day on the appointments tab: a day as full as the one before.
    tabs->setCurrentWidget(appointments->parentWidget());
    week->setChecked(false);
    QApplication::processEvents();
    report(QStringLiteral("day_change_shown_") + who, medianMs(5, [&] {
               day->setDate(first.addDays(++step));
               QApplication::processEvents();
           }));
    std::fprintf(stderr, "%s: %d appointments on a shown day\n", qPrintable(who), appointments->model()->rowCount());
    window.hide();
}

}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An existing folder given as the argument keeps the workspace (built
    // there on the first run), so that two builds compare on the same data.
    QString folder;
    const QStringList arguments = QCoreApplication::arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool counted = argument == QLatin1String("--patients") || argument == QLatin1String("--recordings");
        bool ok = false;
        const int count = counted && i + 1 < arguments.size() ? arguments.at(i + 1).toInt(&ok) : 0;
        if (counted && (!ok || count < 1)) {
            std::fprintf(stderr, "%s needs a count of at least 1\n", qPrintable(argument));
            return 2;
        }
        if (argument == QLatin1String("--patients"))
            g_patients = count;
        else if (argument == QLatin1String("--recordings"))
            g_recordings = count;
        else
            folder = argument;
        if (counted)
            ++i;
    }
    // The appointments give every therapist's patients a turn.
    if (g_patients < kStaff - 1) {
        std::fprintf(stderr, "--patients needs at least %d\n", kStaff - 1);
        return 2;
    }
    QTemporaryDir temporary;
    if (folder.isEmpty())
        folder = temporary.path();
    const QString path = folder + QStringLiteral("/Orvane.db");
    if (!QFileInfo::exists(path)) {
        {
            DetectorLog legacy(QDir::toNativeSeparators(path).toStdWString());
        }
        QString error;
        if (!EnsureClinicalDatabaseReady(path, folder + "/", &error)
            || !SessionPostAnalysisSchemaManager::EnsureSchema(path, &error)) {
            std::fprintf(stderr, "workspace database: %s\n", qPrintable(error));
            return 1;
        }
        QElapsedTimer building;
        building.start();
        Clinic::Store store(path);
        if (!store.initialize() || !fill(store)) {
            std::fprintf(stderr, "clinic set-up failed: %s\n", qPrintable(store.error));
            return 1;
        }
        store.logout();
        std::fprintf(stderr, "workspace built through the store in %.1f s\n", double(building.elapsed()) / 1000);
    }

    Clinic::Store store(path);
    const int patient = std::min(4242, g_patients);
    const QDate day(2024, 6, 3);
    std::size_t sink = 0;
    const auto dayList = [&] { sink += store.meetings(0, day).size(); };

    if (!store.login(login(1), kPassword))
        return 1;
    report("patients_admin", medianMs(9, [&] { sink += store.patients(QString()).size(); }));
    report("patients_admin_filtered", medianMs(9, [&] { sink += store.patients(QStringLiteral("12")).size(); }));
    report("appointments_all_admin", medianMs(5, [&] { sink += store.meetings(0).size(); }));
    report("appointments_day_admin", medianMs(5, dayList));
    report("appointments_patient_admin", medianMs(21, [&] { sink += store.meetings(patient).size(); }));
    report("trainings_patient_admin", medianMs(21, [&] { sink += store.training(patient).size(); }));
    report("trainings_all_admin", medianMs(5, [&] { sink += store.training(0).size(); }));
    // What the clinic window reads: lists kept without a map per row.
    report("patient_list_admin", medianMs(9, [&] { sink += store.patientTable(QString()).size(); }));
    report("appointment_week_list_admin", medianMs(9, [&] { sink += store.meetingTable(0, day, 7).size(); }));
    report("appointment_all_list_admin", medianMs(5, [&] { sink += store.meetingTable(0, QDate(), 1).size(); }));
    report("training_list_admin", medianMs(5, [&] { sink += store.trainingTable(0).size(); }));
    throughTheWindow(path, QStringLiteral("admin"));

    const int therapist = primaryOf(patient);
    store.logout();
    if (!store.login(login(therapist), kPassword))
        return 1;
    report("patients_therapist", medianMs(9, [&] { sink += store.patients(QString()).size(); }));
    report("appointments_all_therapist", medianMs(9, [&] { sink += store.meetings(0).size(); }));
    report("appointments_day_therapist", medianMs(9, dayList));
    report("appointments_patient_therapist", medianMs(21, [&] { sink += store.meetings(patient).size(); }));
    report("trainings_patient_therapist", medianMs(21, [&] { sink += store.training(patient).size(); }));
    report("trainings_all_therapist", medianMs(9, [&] { sink += store.training(0).size(); }));
    throughTheWindow(path, QStringLiteral("therapist"));
    if (!store.error.isEmpty()) {
        std::fprintf(stderr, "list failed: %s\n", qPrintable(store.error));
        return 1;
    }
    std::fprintf(stderr, "rows read: %zu\n", sink);
    return 0;
}
