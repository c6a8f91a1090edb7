#pragma once

#include <QString>

#include <functional>

namespace ReportPdf {

// Prints html into a temporary file beside path (named from tempTemplate,
// "XXXXXX" replaced), reads it back, accepts it only when it is a PDF and then
// replaces path in one step. allowed runs before anything is written and again
// right before the new file is committed; false at either point leaves path
// as it was. No temporary file outlives the call. True only when committed.
bool write(const QString& html, const QString& path, const QString& tempTemplate,
                    const std::function<bool()>& allowed);

}
