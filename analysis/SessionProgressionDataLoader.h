#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// The stored analysis of one earlier session of the same customer.
struct HistoricalSessionSnapshot
{
    int32_t session_id = 0;
    int32_t user_id = 0;
    QString post_analysis_datetime;
    bool post_analysis_completed = false;
    double session_confidence_score = 0;
    QString session_confidence_label;
    double session_score_confidence_adjusted = 0;
    QString session_score_label;
    QString session_outcome_label;
    double hr_delta_pct = 0;
    double rmssd_delta_pct = 0;
    double gsr_delta_pct = 0;
    double resp_regularity_score = 0;
    double raw_signal_quality_score = 0;
};

// Reads the earlier analysed sessions that the comparison sets against the
// current one. Computes nothing and reports no error.
class SessionProgressionDataLoader
{
public:
    explicit SessionProgressionDataLoader(const QString& databasePath);

    // Up to five earlier sessions (lower id) of the customer whose analysis
    // finished with usable confidence and quality, highest id first. Any
    // failure gives the rows read so far, usually none.
    QList<HistoricalSessionSnapshot> LoadHistory(int customerId, int sessionId) const;

private:
    QString databasePath;
};
