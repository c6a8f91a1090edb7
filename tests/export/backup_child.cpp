// Runs one workspace backup or restore in its own process, so that the crash
// tests can kill it at any file call (see KillPoints).
#include "export/WorkspaceBackup.h"
#include "KillPoints.h"

#include <QString>

#include <cstdio>

int main(int argc, char* argv[])
{
    // create <workspace> <destination> | restore <backup> <parent>
    if (argc != 4)
        return 64;
    const QString operation = QString::fromLocal8Bit(argv[1]);
    KillPoints::arm();
    QString error;
    const QString result = operation == QLatin1String("create")
        ? WorkspaceBackup::create(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), {}, error)
        : WorkspaceBackup::restore(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), {}, error);
    KillPoints::disarm();
    std::printf("events %ld\nthreads", KillPoints::count());
    for (int thread = 0; thread < KillPoints::threads(); ++thread)
        std::printf(" %ld", KillPoints::count(thread));
    std::printf("\n");
    if (result.isEmpty())
        std::fprintf(stderr, "failed: %s\n", qPrintable(error));
    return result.isEmpty() ? 2 : 0;
}
