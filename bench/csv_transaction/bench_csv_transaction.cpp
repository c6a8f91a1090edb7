// Commits three 50 MB CSV files through the export transaction and compares
// the time with copying the same files once with an fsync of each file and of
// the folder. Peak memory must not grow with the file size: everything is
// streamed in 1 MiB pieces.
//
//   bench_csv_transaction [folder] [MiB per file]
#include "export/CsvExportTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Buffer size of every read and write here, and also the factor between MiB and bytes in main().
constexpr qint64 kPiece = 1024 * 1024;

// On Linux ru_maxrss is in KiB and is the highest value since the process started. It never falls,
// so a stretch of work shows up only as a rise between two readings.
long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Fills the file with lines of 63 digits and a newline. The digit depends on the position, the
// piece number and the seed, so neighbouring pieces and the three sources differ: with seed 1, the
// second piece starts with (0 + 1 + 1) % 10 = 2.
bool makeSource(const QString& path, qint64 size, char seed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (qint64 done = 0; done < size; done += piece.size()) {
        for (qsizetype i = 0; i < piece.size(); ++i)
            piece[i] = (i % 64 == 63) ? '\n' : char('0' + (i + done / kPiece + seed) % 10);
        // The last write is cut to what remains, so the file ends at exactly the requested size.
        if (f.write(piece.constData(), qMin<qint64>(piece.size(), size - done)) < 0)
            return false;
    }
    return true;
}

// The caller chooses the flags because a folder is opened differently from a file. Syncing the
// folder is what makes the names of newly created files durable.
bool syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The result is kept until after the close, so the descriptor is released when the sync fails
    // too.
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The yardstick: each file copied once, fsynced, then the folder fsynced.
bool plainCopy(const QStringList& sources, const QStringList& targets)
{
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (int i = 0; i < 3; ++i) {
        QFile in(sources[i]);
        QFile out(targets[i]);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        for (qint64 n; (n = in.read(piece.data(), piece.size())) > 0;) {
            if (out.write(piece.constData(), n) != n)
                return false;
        }
        // flush() hands QFile's own buffer to the system first; fsync alone would miss bytes still
        // held in the process.
        if (!out.flush() || ::fsync(out.handle()) != 0)
            return false;
    }
    // One folder sync is enough as long as all three targets lie in the same folder, as they do in
    // main().
    return syncPath(QFileInfo(targets[0]).absolutePath(), O_RDONLY | O_DIRECTORY);
}

// Streams source i into the transaction's device i, so sources and targets must be in the same
// order. Any failure before the end returns without calling commit().
bool transaction(const QString& work, const QStringList& sources, const QStringList& targets)
{
    CsvExportTransaction t(work, {targets[0], targets[1], targets[2]});
    if (!t.begin())
        return false;
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (int i = 0; i < 3; ++i) {
        QFile in(sources[i]);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        for (qint64 n; (n = in.read(piece.data(), piece.size())) > 0;) {
            if (t.device(i)->write(piece.constData(), n) != n)
                return false;
        }
    }
    // The callback answers true every time it is called.
    return t.commit([] { return true; });
}

// One SHA-256 pass over the sources: the unit of the transaction's checks.
bool hashAll(const QStringList& sources)
{
    // The digests are thrown away, since only the time of the pass is wanted.
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (const QString& source : sources) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
        for (qint64 n; (n = in.read(piece.data(), piece.size())) > 0;)
            EVP_DigestUpdate(ctx, piece.constData(), size_t(n));
        unsigned char out[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        EVP_DigestFinal_ex(ctx, out, &len);
        EVP_MD_CTX_free(ctx);
    }
    return true;
}

void figure(const char* name, double value, const char* unit)
{
    std::printf("%s %.3f %s\n", name, value, unit);
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // value(1) gives an empty string when the argument is missing, so a missing and an empty
    // folder both mean the system's temporary one. The folder decides which disk is measured.
    const QString parent = args.value(1).isEmpty() ? QDir::tempPath() : args[1];
    QTemporaryDir tmp(parent + QStringLiteral("/bench-csv-XXXXXX"));
    // Text that is not a number converts to 0 and is turned down by the size check below. The
    // default of 50 gives 52,428,800 bytes.
    const qint64 size = (args.size() > 2 ? args[2].toLongLong() : 50) * kPiece;
    if (!tmp.isValid() || size <= 0) {
        std::fprintf(stderr, "usage: bench_csv_transaction [folder] [MiB per file]\n");
        return 2;
    }
    const QString work = tmp.filePath(QStringLiteral("work"));
    const QString plain = tmp.filePath(QStringLiteral("plain"));
    const QString dest = tmp.filePath(QStringLiteral("dest"));
    QDir().mkpath(work);
    QDir().mkpath(plain);
    QDir().mkpath(dest);
    QStringList sources, plainTargets, targets;
    for (int i = 0; i < 3; ++i) {
        sources << tmp.filePath(QStringLiteral("source%1").arg(i));
        plainTargets << plain + QStringLiteral("/s%1.csv").arg(i);
        targets << dest + QStringLiteral("/s%1.csv").arg(i);
        if (!makeSource(sources[i], size, char(i))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sources[i]));
            return 1;
        }
    }
    ::sync();

    // Three interleaved rounds; the median of each kind is reported, as the
    // cost of fsync on a shared disk varies from one call to the next.
    const long rssBefore = peakRssKiB();
    QList<double> copies, news, replaces;
    QElapsedTimer timer;
    for (int round = 0; round < 3; ++round) {
        // The destination is emptied each round so that the first transaction finds no files to
        // replace. The sync that follows writes out pending data before the clock starts, so it
        // isn't charged to the copy.
        QDir(dest).removeRecursively();
        QDir().mkpath(dest);
        ::sync();

        timer.start();
        if (!plainCopy(sources, plainTargets))
            return 1;
        copies << timer.nsecsElapsed() / 1e6;

        timer.restart();
        if (!transaction(work, sources, targets))
            return 1;
        news << timer.nsecsElapsed() / 1e6;

        // The second export replaces the three files, so it also backs them up.
        timer.restart();
        if (!transaction(work, sources, targets))
            return 1;
        replaces << timer.nsecsElapsed() / 1e6;
    }
    // Read before the hash pass, so the growth covers only the copies and transactions.
    const long rssAfter = peakRssKiB();
    // Takes its list by value, so sorting leaves the caller's order alone. With three rounds it
    // returns the middle value, v[1].
    const auto median = [](QList<double> v) { std::sort(v.begin(), v.end()); return v[v.size() / 2]; };
    const double copyMs = median(copies);
    const double newMs = median(news);
    const double replaceMs = median(replaces);

    timer.restart();
    if (!hashAll(sources))
        return 1;
    const double hashMs = timer.nsecsElapsed() / 1e6;

    // Total for the three files, 150 MiB at the default size. A median of 500 ms for new files
    // would then give 150 / 0.5 = 300 MiB/s below.
    const double mib = 3.0 * double(size) / kPiece;
    figure("csv_transaction_files_total", mib, "MiB");
    figure("copy_once_with_fsync", copyMs, "ms");
    figure("transaction_new_files", newMs, "ms");
    figure("transaction_new_files_ratio_to_copy", newMs / copyMs, "x");
    figure("transaction_replace_files", replaceMs, "ms");
    figure("transaction_replace_files_ratio_to_copy", replaceMs / copyMs, "x");
    figure("transaction_throughput_new", mib / (newMs / 1000.0), "MiB/s");
    figure("sha256_pass", hashMs, "ms");
    figure("sha256_pass_ratio_to_copy", hashMs / copyMs, "x");
    figure("peak_rss_growth", (rssAfter - rssBefore) / 1024.0, "MiB");
    figure("peak_rss", rssAfter / 1024.0, "MiB");
    return 0;
}
