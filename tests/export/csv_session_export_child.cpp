// Exports a made-up session of the given length in its own process, so that a
// test can kill it at any moment of the export.
#include "export/CsvSessionExport.h"

#include "SyntheticSession.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // <working folder> <destination folder> <base name> <samples>
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 64;
    CsvSessionExport::Request request;
    request.root = args[1];
    request.folder = args[2];
    request.baseName = args[3];
    request.startSeconds = 1767258000;
    request.columns = CsvColumns::defaultColumnMap(false);
    const SessionSnapshot snapshot = syntheticSession(args[4].toULong());
    std::printf("snapshot ready\n");
    std::fflush(stdout);
    const auto result = CsvSessionExport::run(request, snapshot, [](int) {}, [] { return true; });
    return result == CsvSessionExport::Result::Finished ? 0 : 2;
}
