// Runs one session package import in its own process, so that the crash
// tests can kill it at any file call (see KillPoints).
#include "recording/DetectorLog.h"
#include "KillPoints.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    // import <database> <sessions folder/> <recording file>
    if (argc != 5 || QString::fromLocal8Bit(argv[1]) != QLatin1String("import")) {
        std::fprintf(stderr, "usage: import <database> <sessions folder/> <recording>\n");
        return 64;
    }
    DetectorLog log(QString::fromLocal8Bit(argv[2]).toStdWString());
    if (!log.IsReady())
        return 3;
    KillPoints::arm();
    int id = -1;
    const bool ok = log.Import(QString::fromLocal8Bit(argv[3]).toStdWString(), argv[4], &id);
    KillPoints::disarm();
    std::printf("events %ld\nid %d\n", KillPoints::count(), id);
    return ok ? 0 : 2;
}
