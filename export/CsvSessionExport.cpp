/*
 * Streams a session into three staged CSV files and has them replaced together at the end. run()
 * writes the headers, then walks the samples once to fill the two per-sample files from one
 * RowBuilder, and then writes the beats. Write failures are gathered in one flag that is checked
 * just before the commit, and a return before that point leaves the transaction uncommitted.
 */
#include "export/CsvSessionExport.h"

#include "common/WinShims.h"
#include "export/CsvExportTransaction.h"
#include "export/CsvRows.h"

#include <QIODevice>

namespace {

// A short write counts as a failure. The flag is cleared but not set again here, so a later
// success can't hide an earlier error.
void writeLine(QIODevice* device, const std::string& line, bool& writeOk)
{
    const qint64 written = device->write(line.data(), qint64(line.size()));
    if (written != qint64(line.size()))
        writeOk = false;
}

}

QList<QString> CsvSessionExport::destinations(const QString& folder, const QString& baseName)
{
    return {folder + baseName + QStringLiteral(" hrv.csv"), folder + baseName + QStringLiteral(" signals.csv"),
            folder + baseName + QStringLiteral(" all.csv")};
}

CsvSessionExport::Result CsvSessionExport::run(Request request, const SessionSnapshot& snapshot,
                                               const std::function<void(int)>& progress,
                                               const std::function<bool()>& keepGoing)
{
    CsvExportTransaction transaction(request.root, destinations(request.folder, request.baseName));
    if (!transaction.begin())
        return Result::NotSaved;

    // These indexes follow the order of destinations(); change both together.
    QIODevice* hrv = transaction.device(0);
    QIODevice* signalsFile = transaction.device(1);
    QIODevice* all = transaction.device(2);
    bool writeOk = true;

    std::vector<std::string> hrvHeader, signalsHeader, allHeader, filler;
    CsvColumns::FormHeader(request.columns, request.newerDevice, hrvHeader, signalsHeader, allHeader, filler);
    writeLine(hrv, CsvRows::RowBuilder::join(hrvHeader), writeOk);
    writeLine(signalsFile, CsvRows::RowBuilder::join(signalsHeader), writeOk);
    writeLine(all, CsvRows::RowBuilder::join(allHeader), writeOk);

    CsvRows::RowBuilder rows(request.columns, request.newerDevice, snapshot, request.startSeconds, filler);
    const size_t samples = snapshot.sampleCount();
    uint32_t stamp = GetTickCount();
    std::string line;
    for (size_t i = 0; i < samples; ++i) {
        const uint32_t now = GetTickCount();
        // The unsigned difference stays right when the tick count wraps: from 4294967000 to 300 it
        // gives 596.
        if (uint32_t(now - stamp) >= 501) {
            progress(int(uint64_t(i) * 100 / samples));
            // Read again after the callback, so the time spent in it doesn't count towards the
            // next interval.
            stamp = GetTickCount();
            if (!keepGoing())
                return Result::GaveUp;
        }
        rows.signalsLine(unsigned(i), line);
        writeLine(signalsFile, line, writeOk);
        rows.allLine(unsigned(i), line);
        writeLine(all, line, writeOk);
    }
    for (const HRVGraphPacket& beat : snapshot.beats) {
        rows.hrvLine(beat, line);
        writeLine(hrv, line, writeOk);
    }

    // Asked before the write flag is looked at, so a cancelled export reports GaveUp even if a
    // write had failed.
    if (!keepGoing())
        return Result::GaveUp;
    if (writeOk && transaction.commit(keepGoing))
        return Result::Finished;
    return Result::NotSaved;
}
