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
// whose session_id is sessionId, with its journal applied (below). record
// changes only on success. A journal that cannot be read is left out: the
// record is read as it stands and journalProblem says why.
bool loadRecord(const QString& path, int sessionId, QJsonObject& record, QString* error = nullptr,
                QString* journalProblem = nullptr);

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
// Each line is read as strictly as the record; a journal of more than
// maxJournalLines lines or maxJournalBytes bytes, or one that is not a
// regular file, is not read at all. Writers start over with the record
// written whole before they reach either bound.
inline constexpr int maxJournalLines = 100000;
// Each line repeats the small members that changed, so a day's journal may
// hold a few times the record's bytes.
inline constexpr qint64 maxJournalBytes = 4 * maxRecordBytes;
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
// continues another text; lines up to the first torn, unfitting or not
// strictly read one, and at most maxJournalLines. Takes time in proportion to
// the journal's length.
void applyJournal(QJsonObject& record, const QByteArray& recordText, const QByteArray& journal);
// The record file's text as its readers must see it: with the changes of its
// journal applied when one continues it, written as writeRecord would. Fails
// as DurableFile::readBack does (errno set), EFBIG above maxBytes. A journal
// that cannot be read is left out, as loadRecord does.
bool readRecordText(const QString& path, qint64 maxBytes, QByteArray& text, QString* journalProblem = nullptr);
// Folds a journal into its record file and removes it, so the file alone
// holds every synced change: for copies that take the file without the
// journal (a session package). True when there is nothing to fold. Refuses
// whatever loadRecord refuses for sessionId, so the file is never rewritten
// into a record its readers would not take; a journal loadRecord leaves out
// stays as it is (journalProblem says why) and the record is not rewritten.
bool settleRecord(const QString& path, int sessionId, QString* error = nullptr, QString* journalProblem = nullptr);

// What the review and the package export say, translated, of a record file
// they refuse and of a journal beside it that they leave out.
QString recordUnreadableText(const QString& path, const QString& why);
QString journalLeftOutText(const QString& recordPath, const QString& why);

}
