#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport {

// SHA-256 (hex) of a session's pulse rows in id order, every column as its
// storage type and exact value (a REAL by its eight bytes, not its text), so
// two recordings compare bit for bit; empty when the rows cannot be read.
QByteArray pulseRowsDigest(const QString& databasePath, int sessionId);
// SHA-256 (hex) of a file's bytes; empty when it cannot be read.
QByteArray fileDigest(const QString& path);

}
