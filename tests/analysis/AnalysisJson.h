#pragma once

#include <QJsonObject>
#include <QString>

namespace AnalysisTest {

// Parses text with Python's json module (NaN and Infinity refused, keys of
// every object required in sorted order) and returns what it read, with the
// top-level keys in document order under "keys". Fails the test on error.
bool parseWithPython(const QString& text, QJsonObject& parsed, QString& error);

}
