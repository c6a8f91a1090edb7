#pragma once

#include <QString>

#include <functional>

class QPrinter;

namespace ReportPdf {

// Page layout a report asks for; the defaults leave the printer's own.
struct Page
{
    double marginMm = -1;    // the same margin on all four sides, when 0 or more
    // The text takes the whole width inside the printer's margins, with the
    // page number at the foot. Otherwise QTextDocument::print adds 2 cm of
    // its own on every side, which leaves a wide table too narrow to read.
    bool fullWidth = false;
};

// Prints html on printer as write() does (for a print dialog's printer).
void print(const QString& html, QPrinter& printer, const Page& page = Page());

// Prints html into a temporary file beside path (named from tempTemplate,
// "XXXXXX" replaced), reads it back, accepts it only when it is a whole PDF
// (at least 100 bytes, ending in its trailer) and then
// replaces path in one step. allowed runs before anything is written, again
// after printing and once more right before the new file is committed; false
// at any point leaves path as it was. No temporary file outlives the call.
// True only when committed.
bool write(const QString& html, const QString& path, const QString& tempTemplate,
           const std::function<bool()>& allowed, const Page& page = Page());

}
