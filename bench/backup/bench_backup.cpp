// Backs up and restores a workspace with a large database and large session
// files, against plain copies of the same tree: "cp -r" then "sha256sum",
// "cp -r" then "openssl dgst -sha256", and the durable peer "cp -r",
// "sync -f", "openssl dgst -sha256", which flushes as the backup does.
// Sizes in MiB: bench_backup [database MiB] [session files MiB] (default
// 1024 and 2048). Prints time and the step's own peak resident memory. Each
// timed step starts with nothing left to write back, so none pays for the
// flushing of the files made before it.
#include "export/WorkspaceBackup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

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

bool MakeDatabase(const QString& path, qint64 mib)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    const std::string sql = "CREATE TABLE pulse(id INTEGER PRIMARY KEY, data BLOB);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<"
        + std::to_string(mib * 256) + ") INSERT INTO pulse(data) SELECT randomblob(4000) FROM n;";
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

bool MakeSessions(const QString& folder, qint64 mib)
{
    QDir().mkpath(folder);
    QByteArray piece(1024 * 1024, '\0');
    for (int i = 0; i < piece.size(); ++i)
        piece[i] = char(i * 31 % 251);
    // Files of 64 MiB, as long sessions' raw and camera files are.
    for (qint64 done = 0, n = 0; done < mib; ++n) {
        QFile f(folder + "/" + QString::number(n + 1));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        for (int k = 0; k < 64 && done < mib; ++k, ++done) {
            piece[0] = char(n);
            piece[1] = char(k);
            f.write(piece);
        }
    }
    return true;
}

double Shell(const QString& command)
{
    QElapsedTimer t;
    t.start();
    QProcess::execute("sh", {"-c", command});
    return t.nsecsElapsed() / 1e9;
}

}

int main(int argc, char** argv)
{
    const qint64 dbMiB = argc > 1 ? std::atoll(argv[1]) : 1024;
    const qint64 filesMiB = argc > 2 ? std::atoll(argv[2]) : 2048;
    QTemporaryDir tmp;
    const QString ws = tmp.filePath("Vantrel");
    QDir().mkpath(ws);
    if (!MakeDatabase(ws + "/Orvane.db", dbMiB) || !MakeSessions(ws + "/sessions", filesMiB))
        return 1;
    Print("database", dbMiB, "MiB");
    Print("session_files", filesMiB, "MiB");

    const QString backups = tmp.filePath("backups");
    QDir().mkpath(backups);
    QString error;
    ::sync();
    ResetPeak();
    QElapsedTimer t;
    t.start();
    const QString backup = WorkspaceBackup::create(ws, backups, {}, error);
    const double backupTime = t.nsecsElapsed() / 1e9;
    if (backup.isEmpty()) {
        std::fprintf(stderr, "backup failed: %s\n", qPrintable(error));
        return 2;
    }
    Print("backup_time", backupTime, "s");
    Print("backup_peak_rss", PeakMiB(), "MiB");

    const QString restored = tmp.filePath("restored");
    QDir().mkpath(restored);
    ::sync();
    ResetPeak();
    t.start();
    const QString result = WorkspaceBackup::restore(backup, restored, {}, error);
    const double restoreTime = t.nsecsElapsed() / 1e9;
    if (result.isEmpty()) {
        std::fprintf(stderr, "restore failed: %s\n", qPrintable(error));
        return 3;
    }
    Print("restore_time", restoreTime, "s");
    Print("restore_peak_rss", PeakMiB(), "MiB");

    // Each peer copies into its own folder, so none reads the copy of another.
    struct Peer
    {
        const char* time;
        const char* ratio;
        const char* command;
    };
    const Peer peers[] = {
        {"cp_r_and_sha256sum_time", "backup_vs_plain",
         "cp -r '%1' '%2' && cd '%2' && find . -type f -exec sha256sum {} + > /dev/null"},
        {"cp_r_and_openssl_time", "backup_vs_openssl",
         "cp -r '%1' '%2' && cd '%2' && find . -type f -exec openssl dgst -sha256 {} + > /dev/null"},
        {"cp_r_sync_openssl_time", "backup_vs_durable",
         "cp -r '%1' '%2' && sync -f '%2' && cd '%2' && find . -type f -exec openssl dgst -sha256 {} + > /dev/null"},
    };
    int n = 0;
    for (const Peer& peer : peers) {
        const QString plain = tmp.filePath(QStringLiteral("plain%1").arg(++n));
        ::sync();
        const double copy = Shell(QString::fromLatin1(peer.command).arg(ws, plain));
        Print(peer.time, copy, "s");
        Print(peer.ratio, backupTime / copy, "x");
        QDir(plain).removeRecursively();
    }
    return 0;
}
