/*
 * Checks JSON text with a separate parser by piping it through a short Python script. The script
 * reports a broken rule through its exit code and standard error, and otherwise prints a JSON
 * summary that is read back into a QJsonObject.
 */
#include "AnalysisJson.h"

#include "tests/support/TestWorkspace.h"

#include <QJsonDocument>
#include <QProcess>

namespace AnalysisTest {

namespace {

// The text is parsed twice. The first pass keeps objects as lists of pairs, which preserves the
// key order; the second applies the checks to each object, nested ones included.
const char* const kScript = R"PY(
import json, sys
text = sys.stdin.buffer.read().decode("utf-8")
def pairs(items):
    keys = [k for k, _ in items]
    if keys != sorted(keys):
        raise SystemExit("keys out of order: %r" % keys)
    if len(set(keys)) != len(keys):
        raise SystemExit("repeated key")
    return dict(items)
def constant(name):
    raise SystemExit("non-finite number " + name)
top = json.loads(text, object_pairs_hook=lambda items: items)
doc = json.loads(text, object_pairs_hook=pairs, parse_constant=constant)
if not isinstance(doc, dict):
    raise SystemExit("not an object")
if "\n" in text:
    raise SystemExit("line break in compact text")
print(json.dumps({"keys": [k for k, _ in top], "doc": doc}))
)PY";

}

bool parseWithPython(const QString& text, QJsonObject& parsed, QString& error)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kScript)});
    if (!python.waitForStarted(10000)) {
        error = QStringLiteral("python3 did not start");
        return false;
    }
    python.write(text.toUtf8());
    // The script reads its input to the end, so without this it would wait until the timeout
    // below.
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        error = QString::fromUtf8(python.readAllStandardError());
        return false;
    }
    parsed = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    return !parsed.isEmpty();
}

}
