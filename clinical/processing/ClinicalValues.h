#pragma once

#include "common/Sqlite.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <cmath>

// Small value helpers shared by the stages of the clinical processor.
namespace ClinicalValues {

// Every time text the processor writes: UTC to the second with a trailing Z.
inline QString NowIso()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

inline QString IsoFromEpoch(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(Qt::ISODate);
}

inline double Round6(double value)
{
    return std::round(value * 1e6) / 1e6;
}

inline QVariant NullableText(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

inline QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Prepares query, steps once and takes the first column as a 32-bit integer;
// false (out unchanged) when nothing could be read.
inline bool ReadSingleInt(Sqlite::Connection& db, const QString& query, const QVariantList& values, int& out)
{
    Sqlite::Statement stmt;
    if (!stmt.prepare(db, query))
        return false;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        if (v.typeId() == QMetaType::QString)
            stmt.bindText(i + 1, v.toString());
        else
            stmt.bindInt64(i + 1, v.toLongLong());
    }
    if (stmt.step() != Sqlite::Step::Row)
        return false;
    out = stmt.columnInt(0);
    return true;
}

bool SafeJsonBool(const QJsonObject& object, const QString& key, bool fallback);
double SafeJsonDouble(const QJsonObject& object, const QString& key, double fallback);
QString SafeJsonString(const QJsonObject& object, const QString& key, const QString& fallback);

}
