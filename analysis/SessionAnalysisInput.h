#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

// One time series of a finished session: a raw channel of the sample file or
// one value of the per-beat rows.
struct NumericSeries
{
    QString name;
    QString source;          // "raw_file" or "pulse"
    QList<double> values;
    QList<double> times;     // seconds from the session start, one per value
    int32_t missing_count = 0;
};

// One question or answer row of the session.
struct SessionAnalysisEvent
{
    int32_t time = 0;
    int32_t question = 0;
    int32_t delay = 0;       // time to ask for a question, time to answer for an answer
};

struct SessionMetadata
{
    int32_t legacy_session_id = 0;
    int32_t legacy_customer_id = 0;
    QString customer_name;
    int64_t started_at_epoch = 0;
    QString started_at;
    QString ended_at;
    int32_t duration_seconds = 0;
    QString raw_signal_path;
    QString raw_camera_path;
    QString face_jsonl_path;
};

// Everything the analysis stages know about one session; they read nothing else.
struct SessionAnalysisInput : SessionMetadata
{
    QMap<QString, NumericSeries> raw_series;
    QMap<QString, NumericSeries> derived_series;
    QList<SessionAnalysisEvent> questions;
    QList<SessionAnalysisEvent> answers;
    int32_t raw_packet_count = 0;
    int32_t pulse_row_count = 0;
    int32_t question_count = 0;
    int32_t answer_count = 0;
    int32_t duplicate_raw_time_count = 0;
    int32_t duplicate_derived_time_count = 0;
    bool raw_signal_file_exists = false;
    bool raw_camera_file_exists = false;
    bool face_jsonl_exists = false;
    QStringList missing_channels;
};
