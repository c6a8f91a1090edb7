// Stepping the review of a one-hour session of the newer sensor (216,000
// samples, a beat every 51 samples) on a 1920x1080 window at zoom 1. The
// replay clock is stepped by hand, 50 ms (three samples) per tick, so the
// figures are what one display tick of a running replay costs: the replay
// step alone, and the whole tick with it. Seeking across the whole session,
// which cuts or grows every series at once, is the worst single step.
//
// "bench_review load [beats] [samples per beat]" instead opens the review of
// a session of a million beats (a beat every 8 samples by default) and gives
// the time until the review shows it, the longest stall of a 5 ms heartbeat
// timer on the GUI thread meanwhile, and digests of what the review holds.
#include "app/Engines.h"
#include "clinic/screens/ClinicalCustomersWindow.h"
#include "common/CameraInfo.h"
#include "app/PostSessionTasks.h"
#include "mainwindow/MainWindow.h"
#include "recording/DetectorLog.h"
#include "recording/GraphPacket.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

void print(const char* name, double value, const char* unit)
{
    std::printf("%-40s %12.3f %s\n", name, value, unit);
}

double percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5))];
}

double msSince(Steady::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Steady::now() - begin).count();
}

void writeSession(const QString& sessions, int id, int n)
{
    QFile raw(sessions + QString::number(id));
    QFile cam(sessions + QStringLiteral("cam") + QString::number(id));
    if (!raw.open(QIODevice::WriteOnly) || !cam.open(QIODevice::WriteOnly))
        return;
    std::vector<GraphPacket> packets(static_cast<std::size_t>(n));
    std::vector<float> camera(static_cast<std::size_t>(n) * 20, 0.5f);
    for (int i = 0; i < n; ++i) {
        GraphPacket& p = packets[static_cast<std::size_t>(i)];
        std::memset(&p, 0, sizeof p);
        const double t = i / 60.0;
        p.bvp = static_cast<uint16_t>(2000 + 800 * std::sin(2 * M_PI * 1.17 * t));
        p.gsr = static_cast<uint16_t>(3000 + 200 * std::sin(t / 30));
        p.temp = static_cast<uint16_t>(3300 + i % 7);
        p.resp = p.resp2 = static_cast<uint16_t>(2000 + 500 * std::sin(2 * M_PI * 0.2 * t));
        p.key = i % 3600 == 0 ? 'A' : 0;
        p.format = 1;
    }
    raw.write(reinterpret_cast<const char*>(packets.data()), static_cast<qint64>(packets.size() * sizeof(GraphPacket)));
    cam.write(reinterpret_cast<const char*>(camera.data()), static_cast<qint64>(camera.size() * sizeof(float)));
}



// n beats of varied values, a beat every step samples, written in one
// transaction with the types the recording binds (integers, float32 as REAL).
bool writeBeats(const QString& db, int session, int n, int step)
{
    sqlite3* handle = nullptr;
    if (sqlite3_open(db.toUtf8().constData(), &handle) != SQLITE_OK)
        return false;
    std::string sql = "INSERT INTO pulse (sessionID, time, t1, t2, t3, t4, s, p1, p2, v, hr, hr_raw, iterval, spo2, "
                      "epoch_time, fake, mean_rr_epoch, mean_rr_total, sdnn_epoch, sdnn_total, rmssd_epoch, "
                      "rmssd_total, nn50_epoch, nn50_total, vlf_peak_epoch, vlf_peak_total, lf_peak_epoch, "
                      "lf_peak_total, hf_peak_epoch, hf_peak_total, vlf_power_epoch, vlf_power_total, lf_power_epoch, "
                      "lf_power_total, hf_power_epoch, hf_power_total, vlf_power_prcnt_epoch, vlf_power_prcnt_total, "
                      "lf_power_prcnt_epoch, lf_power_prcnt_total, hf_power_prcnt_epoch, hf_power_prcnt_total, "
                      "lf_div_hf_prcnt_epoch, lf_div_hf_prcnt_total, lf_power_nu_epoch, lf_power_nu_total, "
                      "hf_power_nu_epoch, hf_power_nu_total) VALUES (?1";
    for (int p = 2; p <= 48; ++p)
        sql += ",?" + std::to_string(p);
    sql += ")";
    sqlite3_stmt* insert = nullptr;
    bool ok = sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK
              && sqlite3_prepare_v2(handle, sql.c_str(), -1, &insert, nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < n; ++i) {
        const int ints[14] = {session, (i + 1) * step, 100 + i % 37, 200 + i % 41, 300 + i % 43, 400 + i % 47,
                              4 + i % 9, 450 + i % 200, 500 + i % 101, 20 + i % 13, 55 + i % 50, 60 + i % 40,
                              (i + 1) * step, 97};
        for (int k = 0; k < 14; ++k)
            sqlite3_bind_int(insert, k + 1, ints[k]);
        sqlite3_bind_int(insert, 15, 0);
        sqlite3_bind_int(insert, 16, i % 97 == 0 ? 1 : 0);
        for (int k = 0; k < 32; ++k) {
            if (k == 6 || k == 7)
                sqlite3_bind_int(insert, 17 + k, (i * 7 + k) % 300);
            else
                sqlite3_bind_double(insert, 17 + k,
                                    static_cast<double>(static_cast<float>(1000.0 * std::sin(0.001 * i + k) + k * 3.3)));
        }
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return ok;
}

template <typename T>
void addBytes(QCryptographicHash& hash, const std::vector<T>& values)
{
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))));
}

QByteArray hex(QCryptographicHash& hash)
{
    return hash.result().toHex().left(16);
}

// Digests of what the window holds: beats, sensor rows, marks, camera and
// face rows, derived traces.
void printDigests(MainWindow& window, const char* when)
{
    MainWindow::SessionSnapshot snapshot = window.CopySessionSnapshot();
    QCryptographicHash beats(QCryptographicHash::Sha256), display(QCryptographicHash::Sha256),
        camera(QCryptographicHash::Sha256), derived(QCryptographicHash::Sha256);
    addBytes(beats, snapshot.beats);
    for (const std::vector<float>& series : snapshot.display)
        addBytes(display, series);
    addBytes(display, snapshot.events);
    for (const std::vector<float>& series : snapshot.camera)
        addBytes(camera, series);
    for (const std::vector<float>& series : snapshot.face)
        addBytes(camera, series);
    for (int trace = 0; trace < DerivedHrvTraces::Count; ++trace)
        addBytes(derived, window.DerivedSignals().series(trace));
    std::printf("%-40s beats %zu %s display %zu %s camera %s derived %zu %s\n", when, snapshot.beats.size(),
                hex(beats).constData(), snapshot.display[0].size(), hex(display).constData(), hex(camera).constData(),
                window.DerivedSignals().series(0).size(), hex(derived).constData());
}

int runLoad(QApplication& app, int beats, int step)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    app.setProperty("workspaceRoot", dir.path());
    const QString sessions = dir.path() + QStringLiteral("/sessions/");
    const QString dbPath = dir.path() + QStringLiteral("/Orvane.db");
    DetectorLog database(dbPath.toStdWString());
    database.AddCustomer(L"Bench", L"");
    const int session = database.StartNewSession(1);
    const int samples = beats * step + step;
    {
        // The raw file only: a session recorded without a camera leaves a
        // camera file of zeros, which the review keeps as zero runs.
        QFile raw(sessions + QString::number(session));
        QFile cam(sessions + QStringLiteral("cam") + QString::number(session));
        if (!raw.open(QIODevice::WriteOnly) || !cam.open(QIODevice::WriteOnly))
            return 1;
        std::vector<GraphPacket> packets(65536);
        const std::vector<char> zeros(65536 * sizeof(CameraInfo), 0);
        for (int first = 0; first < samples; first += 65536) {
            const int count = std::min(65536, samples - first);
            for (int k = 0; k < count; ++k) {
                const int i = first + k;
                GraphPacket& p = packets[static_cast<std::size_t>(k)];
                std::memset(&p, 0, sizeof p);
                const double t = i / 60.0;
                p.bvp = static_cast<uint16_t>(2000 + 800 * std::sin(2 * M_PI * 1.17 * t));
                p.gsr = static_cast<uint16_t>(3000 + 200 * std::sin(t / 30));
                p.temp = static_cast<uint16_t>(3300 + i % 7);
                p.resp = p.resp2 = static_cast<uint16_t>(2000 + 500 * std::sin(2 * M_PI * 0.2 * t));
                p.key = i % 3600 == 0 ? 'A' : 0;
                p.format = 1;
            }
            raw.write(reinterpret_cast<const char*>(packets.data()), qint64(count * sizeof(GraphPacket)));
            cam.write(zeros.data(), qint64(count * sizeof(CameraInfo)));
        }
    }
    if (!writeBeats(dbPath, session, beats, step)) {
        std::fprintf(stderr, "the beats could not be written\n");
        return 1;
    }
    Engines engines;
    engines.startDevice(DeviceDescriptor{}, std::string(), false);
    engines.startRecording(database, sessions.toStdWString());
    MainWindowOptions options;
    // As start-up gives it: the tasks outlive the window.
    PostSessionTasks postSession{SessionEndProcessorFactory()};
    options.postSession = &postSession;
    options.webPort = 0;
    options.sessionsFolder = sessions.toStdWString();
    options.autoExportCsv = false;
    MainWindow window(*engines.device(), *engines.saver(), *engines.hrv(), database, options);
    window.resize(1920, 1080);
    window.show();
    app.processEvents();

    // The patient browser, accepted once on the only session.
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [&] {
        if (auto* browser = qobject_cast<ClinicalCustomersWindow*>(QApplication::activeModalWidget())) {
            accept.stop();
            browser->accept();
        }
    });
    accept.start(10);
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    auto last = Steady::now();
    double longest = 0;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const auto now = Steady::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    heartbeat.start(5);
    const auto opening = Steady::now();
    last = opening;
    window.on_actionReview_Session_triggered();
    // Usable: in review with every beat and sample, and painted once.
    window.repaint();
    app.processEvents();
    const double usableMs = msSince(opening);
    const auto now = Steady::now();
    longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
    heartbeat.stop();
    accept.stop();
    if (!window.IsReviewing() || window.ReviewSampleCount() != std::size_t(samples)
        || window.StoredBeats().size() != std::size_t(beats)) {
        std::fprintf(stderr, "the review did not open whole\n");
        return 1;
    }
    print("review load beats", beats, "beats");
    print("review load samples", samples, "samples");
    print("review load time to usable review", usableMs, "ms");
    print("review load longest GUI stall", longest, "ms");
    printDigests(window, "review load digests at open");
    // The replay's copies: a seek cuts every series to them and grows them back.
    window.SeekReviewSample(samples / 2);
    printDigests(window, "review load digests at the middle");
    window.SeekReviewSample(samples - 1);
    printDigests(window, "review load digests at the end");
    window.on_actionStop_triggered();
    engines.stop();
    return 0;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "load") == 0)
        return runLoad(app, argc > 2 ? std::atoi(argv[2]) : 1000000, argc > 3 ? std::atoi(argv[3]) : 8);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    app.setProperty("workspaceRoot", dir.path());
    const QString sessions = dir.path() + QStringLiteral("/sessions/");
    DetectorLog database((dir.path() + QStringLiteral("/Orvane.db")).toStdWString());
    const int hour = 60 * 60 * 60;
    database.AddCustomer(L"Bench", L"");
    const int session = database.StartNewSession(1);
    writeSession(sessions, session, hour);
    for (int stamp = 51; stamp < hour; stamp += 51) {
        HRVGraphPacket beat{};
        beat.time = static_cast<uint32_t>(stamp);
        beat.hr = 70;
        beat.p1 = 450;
        beat.vlf_power_epoch = 100;
        beat.lf_power_epoch = 300;
        beat.hf_power_epoch = 200;
        database.InsertImportedHRVPackage(session, beat);
    }
    {
        Engines engines;
        engines.startDevice(DeviceDescriptor{}, std::string(), false);
        engines.startRecording(database, sessions.toStdWString());
        qint64 now = 0;
        MainWindowOptions options;
        // As start-up gives it: the tasks outlive the window.
        PostSessionTasks postSession{SessionEndProcessorFactory()};
        options.postSession = &postSession;
        options.webPort = 0;
        options.sessionsFolder = sessions.toStdWString();
        options.reviewClock = [&now] { return now; };
        MainWindow window(*engines.device(), *engines.saver(), *engines.hrv(), database, options);
        window.resize(1920, 1080);
        window.show();
        app.processEvents();

        // The patient browser, accepted on the only session.
        QTimer accept;
        QObject::connect(&accept, &QTimer::timeout, [&] {
            if (auto* browser = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                browser->accept();
        });
        accept.start(10);
        const auto opening = Steady::now();
        window.on_actionReview_Session_triggered();
        const double openMs = msSince(opening);
        accept.stop();
        if (!window.IsReviewing() || window.ReviewSampleCount() != std::size_t(hour)) {
            std::fprintf(stderr, "the review did not open\n");
            return 1;
        }
        window.findChild<QDoubleSpinBox*>(QStringLiteral("zoomSpinBox"))->setValue(1.0);
        window.findChild<QAction*>(QStringLiteral("actionBVP"))->setChecked(true);
        app.processEvents();
        print("review samples", static_cast<double>(window.ReviewSampleCount()), "samples");
        print("review beats", static_cast<double>(window.StoredBeats().size()), "beats");
        // Display, derived, marker and face series; the face series stay empty
        // until face frames are stored with the recording.
        print("review replayed series", 12 + 7 + 1 + 23, "series");
        print("review replayed series holding samples", 12 + 7 + 1, "series");
        print("review open (incl. browser)", openMs, "ms");

        // From the middle of the session, 200 ticks of a running replay.
        window.SeekReviewSample(hour / 2);
        window.findChild<QAction*>(QStringLiteral("reviewReplayAction"))->trigger();
        std::vector<double> step;
        for (int tick = 0; tick < 200; ++tick) {
            now += 50;
            const auto begin = Steady::now();
            window.UpdateReviewReplayState();
            step.push_back(msSince(begin));
        }
        print("review replay step p50", percentile(step, 0.5), "ms");
        print("review replay step p95", percentile(step, 0.95), "ms");
        print("review replay step max", *std::max_element(step.begin(), step.end()), "ms");

        std::vector<double> tick;
        for (int i = 0; i < 200; ++i) {
            now += 50;
            const auto begin = Steady::now();
            window.timer_overflow();
            tick.push_back(msSince(begin));
            app.processEvents();
        }
        print("review tick with replay p50", percentile(tick, 0.5), "ms");
        print("review tick with replay p95", percentile(tick, 0.95), "ms");
        print("review tick with replay max", *std::max_element(tick.begin(), tick.end()), "ms");
        print("review cursor after the ticks", static_cast<double>(window.CurrentSampleIndex()), "sample");

        std::vector<double> seek;
        for (int i = 0; i < 10; ++i) {
            auto begin = Steady::now();
            window.SeekReviewSample(0);
            seek.push_back(msSince(begin));
            begin = Steady::now();
            window.SeekReviewSample(hour - 1);
            seek.push_back(msSince(begin));
        }
        print("review seek whole session p50", percentile(seek, 0.5), "ms");
        print("review seek whole session max", *std::max_element(seek.begin(), seek.end()), "ms");
        window.on_actionStop_triggered();
        engines.stop();
    }
    return 0;
}
