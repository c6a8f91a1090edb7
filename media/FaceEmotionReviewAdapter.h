#pragma once

#include <QString>

#include <array>
#include <vector>

// The face series of a reviewed session: one float per 60 Hz sample in each
// of the 23 series, NaN where no frame gives a value. The order is the face
// graphs' order.
struct FaceEmotionReviewData
{
    enum Series {
        FacePresent, DetectionConfidence, TrackingQuality, Confidence, Yaw, Pitch, Roll, EyeOpenness,
        GazeStability, EyesGaze, Blink, MouthActivity, SmileIntensity, MouthTension, BrowFurrow, HeadJitter,
        PositiveAffect, Suppression, FusionQuality, Engagement, Stress, Valence, Arousal, Count
    };
    std::array<std::vector<float>, Count> series;
};

// Reads a session's face data file back into per-sample series.
class FaceEmotionReviewAdapter
{
public:
    // Sessions longer than a day of samples are not loaded.
    static constexpr int kMaxSamples = 5184000;
    // The video offset when the helper's frame log gives none.
    static constexpr qint64 kDefaultVideoOffsetMs = 3000;

    // Fills out from "faceemotion<id>.jsonl" in dir. False when sampleCount
    // is out of range or the file is missing (error untouched) or cannot be
    // opened ("Failed to open <path>"). Frames stored by this program are
    // taken as they are; frames of other writers go through the scaling rules.
    static bool LoadSession(const QString& dir, int sessionId, int sampleCount, FaceEmotionReviewData& out,
                            QString* error);

    // The shift of the session video against the session from the helper's
    // frame log: the first frame that is not waiting for the camera, more
    // than 5000 ms after the session start, gives its distance less 2000 ms;
    // otherwise 3000 ms.
    static qint64 VideoOffsetFromHelperLog(const QString& logPath, qint64 sessionStartMs);
};
