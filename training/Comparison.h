#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace Training {

// One session of a patient's progress report, as the comparison sections see it.
struct ComparisonSession
{
    int sessionId = 0;
    QString text;
    bool valid = false;
};

// One eligible session of a protocol group. record holds only the groups the
// section shows, so fifty long records need not stay in memory whole.
struct ComparisonRecord
{
    int sessionId = 0;
    QString text;
    QJsonObject record;
};

// The sections read session_<id>_training.json files of at most this size;
// larger ones count as missing.
inline constexpr qint64 maxComparedRecordBytes = 16777216;

// Compact JSON with the keys of every object in ascending code point order,
// non-ASCII text as UTF-8 and whole numbers without a fraction, as `jq -cS`
// writes it: the one form behind protocol signatures and exercise keys.
QByteArray canonicalJson(const QJsonValue& value);

namespace Comparison {
// "Comparable training phases": an HTML fragment read from the training records in sessionsDir; never fails.
QString html(const QString& sessionsDir, const QList<ComparisonSession>& sessions);
// Whether one record may be compared phase by phase: a comparable protocol
// without attention exercises, a plan that finished inside a stopped
// recording and at least 80 % fresh heart rate in every phase.
bool usable(const QJsonObject& record);
// SHA-256 (lower-case hex) of the record's plan, sensor model, statistics
// method, sound-cue setting and completed workshops; empty when the record
// has no comparable protocol. allowTasks false refuses records that ran
// attention exercises.
QByteArray protocol(const QJsonObject& record, bool allowTasks);
}

namespace TaskComparison {
// "Attention practice over time": an HTML fragment over the same records; never fails.
QString html(const QString& sessionsDir, const QList<ComparisonSession>& sessions);
// Whether a stored exercise is complete and consistent, every trial's outcome
// re-derived from its keys; on true summary holds the summary recalculated
// from the trials.
bool validate(const QJsonObject& exercise, QJsonObject& summary);
}

}
