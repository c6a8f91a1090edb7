#pragma once

#include "training/Timeline.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The training record session_<id>_training.json: the plan of one recording
// as frozen at its start, its events, time map, phase statistics, recovery
// observation, attention exercises and workshop runs. The file comes back
// from review, reports and session packages, so it is outside input: a read
// is bounded in size, nesting and every count, and a record that breaks any
// rule of the format is refused whole; nothing of it is used. Two things a
// reader meets in sound files are not refused: an event code it does not
// know (shown with the label for unknown codes) and a time map whose points
// break its rules (read as empty, as Timeline::read does).
namespace Training {

inline constexpr qint64 maxRecordBytes = 16777215;

QString recordFileName(int sessionId);

// One event of the "events" array; sample_index is interpolated from
// timeMap when it holds a point.
QJsonObject recordEvent(qint64 elapsedMs, const QString& code, const QString& text, const Timeline& timeMap);

// Checks every member of a record object; on false error names the first
// rule broken.
bool validRecord(const QJsonObject& record, QString* error = nullptr);
// Parses and checks record text; record changes only on success.
bool readRecord(const QByteArray& text, QJsonObject& record, QString* error = nullptr);
// Reads the record file at path: a regular file of at most maxRecordBytes
// whose session_id is sessionId. record changes only on success.
bool loadRecord(const QString& path, int sessionId, QJsonObject& record, QString* error = nullptr);

// The file's text: indented JSON, four spaces a level, keys sorted.
QByteArray recordText(const QJsonObject& record);
// Replaces the file at path in one step (temporary file, sync, rename): the
// old file or the whole new one, never a part.
bool writeRecord(const QString& path, const QJsonObject& record, QString* error = nullptr);

// A running plan writes the record whole only now and then, and in between
// appends what changed to a journal beside it: one JSON object a line, the
// first naming the SHA-256 of the record text it continues. Events and time
// map points carry the count they follow, so a line replays the same on any
// earlier state of the record. The record file itself always keeps the
// format above; readers apply the journal when it continues that very text,
// so a crash loses no line that was synced, and a torn last line is left out.
QString journalPath(const QString& recordPath);
// writeRecord, then the journal beside it removed; base gets the digest of
// the text written.
bool writeRecordWhole(const QString& path, const QJsonObject& record, QByteArray* base, QString* error = nullptr);
// Appends one line of changes to the journal of recordPath and syncs it. A
// fresh journal replaces any old one and starts with base. On failure the
// journal is cut back to its length before, so no line follows a torn one.
bool appendJournal(const QString& recordPath, const QByteArray& base, bool fresh, const QJsonObject& change,
                   QString* error = nullptr);
// Applies journal to record, parsed from recordText: nothing when the journal
// continues another text; lines up to the first torn or unfitting one.
void applyJournal(QJsonObject& record, const QByteArray& recordText, const QByteArray& journal);
// The record file's text as its readers must see it: with the changes of its
// journal applied when one continues it, written as writeRecord would. Fails
// as DurableFile::readBack does (errno set), EFBIG above maxBytes.
bool readRecordText(const QString& path, qint64 maxBytes, QByteArray& text);
// Folds a journal into its record file and removes it, so the file alone
// holds every synced change: for copies that take the file without the
// journal (a session package). True when there is nothing to fold.
bool settleRecord(const QString& path, QString* error = nullptr);

}
