// Exports a 24-hour session (5,184,000 samples, one beat a second and a bit)
// as a package and imports it into a second workspace. Prints the time and
// the peak resident memory of each step; the peak is reset between steps
// (clear_refs), so each figure is that step's own high-water mark.
#include "recording/DetectorLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kSamples = 24 * 3600 * 60;
constexpr int kBeats = 24 * 3600 * 72 / 60;

void Print(const char* name, double value, const char* unit)
{
    std::printf("%-28s %14.3f %s\n", name, value, unit);
}

double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return -1;
}

void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

HRVGraphPacket Beat(int i)
{
    HRVGraphPacket beat;
    std::memset(&beat, 0, sizeof(beat));
    beat.time = 50 + i * 50;
    beat.iterval = 50;
    beat.hr = uint16_t(60 + i % 40);
    beat.hr_raw = beat.hr;
    beat.p1 = 800;
    beat.mean_rr_epoch = 0.8f + 0.001f * float(i % 100);
    beat.nn50_total = i;
    return beat;
}

}

int main()
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    const QString source = tmp.filePath(QStringLiteral("source"));
    const QString target = tmp.filePath(QStringLiteral("target"));
    const QString packages = tmp.filePath(QStringLiteral("packages"));
    for (const QString& dir : {source + "/sessions", source + "/export", target + "/sessions", packages})
        QDir().mkpath(dir);

    int sessionId = 0;
    {
        DetectorLog log((source + "/Orvane.db").toStdWString());
        log.AddCustomer(L"Day Long", L"");
        sessionId = log.StartNewSession(log.FindCustomer(L"Day Long"));
        log.SetSessionTime(sessionId, 1700000000);
        log.Activator().ExecQuery(L"BEGIN");
        for (int i = 0; i < kBeats; ++i)
            log.InsertImportedHRVPackage(sessionId, Beat(i));
        log.Activator().ExecQuery(L"COMMIT");
        QFile raw(source + "/sessions/" + QString::number(sessionId));
        if (!raw.open(QIODevice::WriteOnly))
            return 1;
        QByteArray piece(26 * 60 * 600, '\0');
        for (int i = 0; i < piece.size(); ++i)
            piece[i] = char(i * 13 % 251);
        for (int written = 0; written < kSamples; written += 60 * 600)
            raw.write(piece);
    }

    std::string package;
    QElapsedTimer timer;
    {
        DetectorLog log((source + "/Orvane.db").toStdWString());
        ResetPeak();
        timer.start();
        const bool ok = log.Export(sessionId, (source + "/sessions/").toStdWString(), packages.toStdString(), &package);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ok) {
            std::fprintf(stderr, "export failed\n");
            return 2;
        }
        Print("samples", kSamples, "samples");
        Print("beats", kBeats, "beats");
        Print("package_size", QFileInfo(QString::fromStdString(package) + "/recording.orv").size() / 1048576.0, "MiB");
        Print("export_time", seconds, "s");
        Print("export_peak_rss", PeakMiB(), "MiB");
    }
    {
        DetectorLog log((target + "/Orvane.db").toStdWString());
        ResetPeak();
        timer.start();
        int id = -1;
        const bool ok = log.Import((target + "/sessions/").toStdWString(), package + "/recording.orv", &id);
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (!ok) {
            std::fprintf(stderr, "import failed\n");
            return 3;
        }
        Print("import_time", seconds, "s");
        Print("import_peak_rss", PeakMiB(), "MiB");
    }
    return 0;
}
