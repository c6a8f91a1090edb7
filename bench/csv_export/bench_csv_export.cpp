// One hour of a session (216,000 samples) exported with the default columns
// of the automatic export, the way Stop runs it: wall time, peak memory, the
// longest stretch without an event-loop run, and the file sizes.
#include "export/CsvColumns.h"
#include "export/CsvSessionExport.h"

#include "SyntheticSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

long peakKb()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const size_t samples = 60 * 60 * 60;

    const long beforeKb = peakKb();
    SessionSnapshot snapshot = syntheticSession(samples);
    const long snapshotKb = peakKb() - beforeKb;

    CsvSessionExport::Request request;
    request.root = dir.path() + QStringLiteral("/");
    request.folder = dir.path() + QStringLiteral("/");
    request.baseName = QStringLiteral("Client 1-01_01_2026-10_00_00");
    request.startSeconds = 1767258000;
    request.columns = CsvColumns::defaultColumnMap(false);

    // The window's display tick, standing for everything else the event loop runs.
    QElapsedTimer sinceLoop;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceLoop.restart());
    });

    std::vector<qint64> checks; // when the export asked whether to go on
    CsvSessionExport::Result result = CsvSessionExport::Result::NotSaved;
    qint64 wallMs = 0;
    QTimer::singleShot(0, [&] {
        tick.start();
        sinceLoop.start();
        QElapsedTimer wall;
        checks.clear();
        wall.start();
        result = CsvSessionExport::run(request, snapshot, [](int) { QCoreApplication::processEvents(); },
                                       [&] { checks.push_back(wall.elapsed()); return true; });
        wallMs = wall.elapsed();
        longestGap = std::max(longestGap, sinceLoop.elapsed());
        app.quit();
    });
    app.exec();
    if (result != CsvSessionExport::Result::Finished) {
        std::fprintf(stderr, "export failed\n");
        return 1;
    }
    const QList<QString> paths = CsvSessionExport::destinations(request.folder, request.baseName);
    std::printf("csv_export_wall_time %.2f s (%.0fx real time)\n", double(wallMs) / 1000, 3600.0 / (double(wallMs) / 1000));
    std::printf("csv_export_peak_memory %.1f MB\n", double(peakKb()) / 1024);
    std::printf("csv_export_snapshot_memory %.1f MB\n", double(snapshotKb) / 1024);
    std::printf("csv_export_above_snapshot %.1f MB\n", double(peakKb() - beforeKb - snapshotKb) / 1024);
    std::printf("csv_export_longest_event_loop_gap %lld ms\n", longestGap);
    // The last five checks are the commit's own: from the first of them to the
    // end the files are synced and renamed, with no event-loop run.
    if (checks.size() >= 5)
        std::printf("csv_export_commit_time %lld ms\n", wallMs - checks[checks.size() - 5]);
    std::printf("csv_export_signals_size %.1f MB\n", double(QFileInfo(paths[1]).size()) / 1e6);
    std::printf("csv_export_all_size %.1f MB\n", double(QFileInfo(paths[2]).size()) / 1e6);
    std::printf("csv_export_hrv_size %.1f MB\n", double(QFileInfo(paths[0]).size()) / 1e6);
    return 0;
}
