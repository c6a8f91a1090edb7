#pragma once

#include "common/BoundedLines.h"
#include "common/Sqlite.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <string>
#include <vector>

// Derives every clinical row of one recorded legacy session: patient, clinical
// session, metric and signal-quality summaries, face and emotion monitoring,
// outcome, rule firings, recommendations and the patient's progress.
//
// The patient and the clinical session are resolved one statement at a time;
// everything after them runs in one transaction that is committed whole or
// rolled back whole, so a failed run leaves the session's derived rows as the
// previous run left them. Running a session again replaces its derived rows.
//
// One processor owns one connection and is used by one thread. The connection
// waits up to kBusyTimeoutMs for other users of the database (the HRV thread,
// the clinic screens, another processor) before a statement fails. Every step
// and every failed statement goes to "clinical_processor.log" in the working
// folder; failed statements are logged by their text only, never with the
// values bound to them, so no patient data reaches the log.
class ClinicalProcessor
{
public:
    static constexpr int kBusyTimeoutMs = 5000;

    struct SessionContext
    {
        struct RecommendationRecord
        {
            QString code;
            int priority = 0;
            QString type;
            QString text;
            QString justification;
        };

        int legacySessionId = -1;
        int legacyCustomerId = -1;
        int patientId = -1;
        int clinicalSessionId = -1;
        int previousClinicalSessionId = -1;
        std::int64_t startedAtEpoch = 0;
        std::int64_t endedAtEpoch = 0;
        std::int64_t durationSeconds = 0;
        QString startedAtIso;
        QString endedAtIso;
        QString rawSignalPath;
        QString rawCameraPath;
        QString faceJsonlPath;
        bool hasPpg = false;
        bool hasHrv = false;
        bool hasCamera = false;
        bool hasEmotion = false;
        bool hasHr = false;
        bool durationValid = false;
        int hrvRowCount = 0;
        int faceFramesTotal = 0;
        int faceFramesUsable = 0;
        double avgHr = 0;
        double minHr = 0;
        double maxHr = 0;
        double avgRmssd = 0;
        double avgSdnn = 0;
        double avgLfHf = 0;
        double faceCaptureQuality = 0;
        double emotionInferenceQuality = 0;
        QString faceEngineName = QStringLiteral("face_tracking_helper");
        QString faceEngineVersion = QStringLiteral("unknown");
        QString faceSchemaVersion = QStringLiteral("orvane_face_v1");
        bool hasHrStats = false;
        bool hasHrvStats = false;
        double dataConfidence = 0.25;
        QString confidenceLabel;
        QString outcomeLabel;
        QString progressionVsPrevious = QStringLiteral("unknown");
        QString explanationText;
        bool generatedByRuleEngine = false;
        QString ruleEngineVersion = QStringLiteral("stage5_basic_v1");
        QList<RecommendationRecord> recommendations;
    };

    // The aggregate of one second of face frames: sums while frames are
    // added, averages once the file is read.
    struct FaceIntervalRecord
    {
        int windowIndex = 0;
        std::int64_t startOffsetMs = 0;
        std::int64_t endOffsetMs = 0;
        bool facePresent = false;
        bool blinkDetected = false;
        bool emotionValid = false;
        double detectionConfidence = 0;
        double analysisConfidence = 0;
        double headPoseYaw = 0;
        double headPosePitch = 0;
        double headPoseRoll = 0;
        double eyeOpenness = 0;
        double mouthActivity = 0;
        double faceQuality = 0;
        double engagement = 0;
        double stress = 0;
        double valence = 0;
        double arousal = 0;
        int frameCount = 0;
        int emotionFrameCount = 0;
    };

    // The thirteen session averages the face stage hands to its writer.
    struct FaceSessionAverages
    {
        double yaw = 0;
        double pitch = 0;
        double roll = 0;
        double eyeOpenness = 0;
        double blinkRatePerMinute = 0;
        double mouthActivity = 0;
        double engagement = 0;
        double stress = 0;
        double valence = 0;
        double arousal = 0;
        double detectionConfidence = 0;
        double confidence = 0;
        double facePresentFraction = 0;
    };

    // Limits on the face frame file, which comes from outside the program: a
    // longer line is skipped, bytes past the size limit are not read, and a
    // window index is clamped so a wild time cannot grow the window map.
    static constexpr std::int64_t kMaxFaceLineBytes = BoundedLines::kFaceLineBytes;
    static constexpr std::int64_t kMaxFaceFileBytes = BoundedLines::kFaceFileBytes;
    static constexpr int kMaxFaceWindowIndex = 24 * 3600 - 1;

    // Runs the clinical schema step, then opens the database read-write
    // (never creating it). A failed open is logged and makes every run skip.
    ClinicalProcessor(const std::wstring& databasePath, const std::wstring& workingFolder);
    ~ClinicalProcessor();
    ClinicalProcessor(const ClinicalProcessor&) = delete;
    ClinicalProcessor& operator=(const ClinicalProcessor&) = delete;

    // True only when every stage ran and the transaction was committed.
    bool ProcessSessionEndSafe(int legacySessionId);

    // One time-stamped line appended to the log; dropped when the file
    // cannot be opened.
    void Log(const QString& text);
    // The same for a writer without a processor (the post-session task): the
    // log of workingFolder, never through a symbolic link or into a FIFO.
    static void AppendLog(const QString& workingFolder, const QString& text);
    // Runs one statement with its values bound in order (?1, ?2, ...): a null
    // QVariant binds NULL. A failure is logged with the statement text only.
    bool Exec(const QString& sql, const QVariantList& values = {});

    bool LoadLegacySession(SessionContext& context);
    bool EnsurePatient(int legacyCustomerId, int& patientId);
    bool EnsureClinicalSession(SessionContext& context);
    bool CollectPresenceAndMetrics(SessionContext& context);
    bool UpdateClinicalSessionTiming(const SessionContext& context);
    bool UpsertMetricSummary(const SessionContext& context);
    bool processFaceEmotionData(SessionContext& context);
    bool UpsertFaceEmotionSessionData(const SessionContext& context, const std::vector<FaceIntervalRecord>& windows,
                                      const FaceSessionAverages& averages);
    void computeBasicSessionOutcome(SessionContext& context);
    bool getPreviousSession(SessionContext& context, bool& previousHasHr, bool& previousHasHrv,
                            bool& previousDurationValid);
    bool UpsertSignalQualitySummary(const SessionContext& context);
    bool UpsertSessionOutcome(const SessionContext& context);
    bool ApplyBasicRuleEngine(SessionContext& context);
    void generateBasicRecommendations(SessionContext& context);
    bool UpsertSessionRecommendations(const SessionContext& context);
    bool UpsertPatientProgressSummary(const SessionContext& context);

private:
    bool Run(int legacySessionId);
    // Rows changed by the last statement of the connection.
    int Changes() const;
    int LastInsertId() const;
    QString WorkingPath(const QString& relative) const;

    Sqlite::Connection m_db;
    std::wstring m_databasePath;
    std::wstring m_workingFolder;
};
