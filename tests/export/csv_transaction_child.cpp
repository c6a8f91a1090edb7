// Runs one three-file CSV transaction or the start-up recovery in its own
// process, so that the crash tests can kill it anywhere (see KillPoints).
#include "export/CsvExportTransaction.h"
#include "KillPoints.h"

#include <QFile>
#include <QIODevice>

#include <cstdio>

namespace {

// Gives 64 for a wrong argument count, 2 for a failed export and 0 for success. The operation name
// is args[0], hence eight entries.
int runExport(const QStringList& args)
{
    // export <working folder> <destination 0..2> <source 0..2>
    if (args.size() != 8)
        return 64;
    const QList<QString> destinations = {args[2], args[3], args[4]};
    KillPoints::arm();
    bool ok;
    QString error;
    {
        // The inner block destroys the transaction before disarm, so file calls made by its
        // destructor are counted and can be kill points too.
        CsvExportTransaction transaction(args[1], destinations);
        ok = transaction.begin();
        for (int i = 0; ok && i < 3; ++i) {
            QFile source(args[5 + i]);
            ok = source.open(QIODevice::ReadOnly);
            while (ok && !source.atEnd()) {
                const QByteArray piece = source.read(64 * 1024);
                // A short write counts as failure, and a false ok ends both loops and skips the
                // commit.
                ok = transaction.device(i)->write(piece) == piece.size();
            }
        }
        ok = ok && transaction.commit([] { return true; });
        error = transaction.error();
    }
    KillPoints::disarm();
    std::printf("events %ld\n", KillPoints::count());
    if (!ok)
        std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
    return ok ? 0 : 2;
}

int runRecover(const QStringList& args)
{
    if (args.size() != 2)
        return 64;
    KillPoints::arm();
    // A marker that shows in the output whether recover wrote to the error text at all.
    QString error = QStringLiteral("unchanged");
    const bool ok = CsvExportTransaction::recover(args[1], &error);
    KillPoints::disarm();
    // The counters keep their values after disarm, so they can still be read.
    std::printf("events %ld\n", KillPoints::count());
    std::printf("error %s\n", qPrintable(error));
    return ok ? 0 : 1;
}

}

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // value(0) gives an empty string when there are no arguments, which falls through to the usage
    // text.
    if (args.value(0) == QLatin1String("export"))
        return runExport(args);
    if (args.value(0) == QLatin1String("recover"))
        return runRecover(args);
    std::fprintf(stderr, "usage: export <work> <d0> <d1> <d2> <s0> <s1> <s2> | recover <work>\n");
    return 64;
}
