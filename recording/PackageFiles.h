#pragma once

#include "recording/DetectorLog.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>

namespace Sqlite {
class Connection;
}

// File and JSON helpers shared by the session package export, import and
// start-up recovery. Private to the recording folder.
namespace PackageFiles {

inline constexpr qint64 kPiece = 1024 * 1024;
inline constexpr qint64 kJsonLimit = 16 * 1024 * 1024;
inline constexpr qint64 kManifestLimit = 128 * 1024;
inline constexpr qint64 kLineLimit = 2 * 1024 * 1024;
inline constexpr qint64 kMemberLimit = 4294967296LL;
inline constexpr quint32 kMaxSamples = 5184000;
inline constexpr quint32 kMaxBeats = DetectorLog::kMaxSessionBeats;
inline constexpr int kMaxNameUnits = 2000;
inline constexpr int kMaxMembers = 16;
inline constexpr quint32 kRawTag = 0x31574152;
inline constexpr quint32 kLengthTag = 0x314E454C;

extern const char* const kManifestKind;
extern const char* const kJournalKind;

// Copies source (a regular file, never through a symbolic link) to target
// under a temporary name renamed on success, so target is whole or absent.
// sha256, when given, receives the digest of the bytes copied.
bool copyFile(const QString& source, const QString& target, QByteArray* sha256 = nullptr);
// Indented UTF-8 JSON through a temporary file and a rename.
bool writeJson(const QString& path, const QJsonObject& object);
// SHA-256 as 64 lower-case hex digits; empty when the file is not a regular
// file that can be read.
QByteArray digest(const QString& path);

// Parses text as one JSON object, refusing duplicate keys at any depth
// (a reader that keeps the last of two keys would see another document).
bool parseObject(const QByteArray& text, QJsonObject& object, bool refuseDuplicates);
// A JSON number that is a whole number within 1..2^31-1; 0 otherwise.
int positiveId(const QJsonValue& value);
// A JSON number read as an integer: fraction dropped, out of int range or
// not a number gives fallback.
int intOf(const QJsonValue& value, int fallback);

// Every row of sql with ?1 bound to key, one object per row, cells by stored type.
QJsonArray queryRows(Sqlite::Connection& db, const QString& sql, int key, bool& ok);
// The database snapshot of one session ("records.json" of a package).
QJsonObject sourceRecords(Sqlite::Connection& db, int sessionId, bool& ok);

// The package member names other than "recording.orv", in ascending order.
const QStringList& sideMembers();
// Where member lands for session id; empty for a name without a place. An
// empty exportFolder means "export" inside sessionsFolder. Both folders end
// without a separator.
QString artifactTarget(const QString& member, int id, const QString& sessionsFolder, const QString& exportFolder);
// The ids inside a JSON value that name oldId become newId; video names follow.
QJsonValue rebind(const QJsonValue& value, int oldId, int newId);
// Rewrites a staged JSON (whole file) or JSON-lines file in place with rebind.
bool remapJson(const QString& path, int oldId, int newId, bool lineMode);
// The checks remapJson makes, without writing: the export refuses a side file
// its own import would refuse.
bool checkJson(const QString& path, bool lineMode);

// A name built from user data may become a file name only when it stays one
// name: no separators, no "..", and plain text (WorkspaceNames::isPlainText).
bool usableInFileName(const QString& text);
// path names an entry directly inside folder.
bool liesIn(const QString& path, const QString& folder);

// Removes a folder with what it holds; a symbolic link inside is removed, not followed.
void removeTree(const QString& folder);

}
