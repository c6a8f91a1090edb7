#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

// One analysed camera frame of the face helper. Every metric lies on the
// program's face scale, 0..65535 (65535 = the greatest value); the scaling
// rules in FaceValues.h put the helper's numbers there. A NaN metric is
// unknown: the helper left it out and named it as not measured.
struct FaceEmotionFrame
{
    qint64 sourceTimestampMs = 0;
    qint64 receivedTimestampMs = 0;
    qint64 relativeTimeMs = 0;
    qint32 frameIndex = -1;
    qint32 rawSampleIndex = -1;
    bool facePresent = false;
    bool blink = false;
    double detectionConfidence = 0;
    double trackingQuality = 0;
    double confidence = 0;
    double engagement = 0;
    double stress = 0;
    double valence = 0;
    double arousal = 0;
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    double eyeOpenness = 0;
    double gazeStability = 0;
    double eyesGaze = 0;
    double mouthActivity = 0;
    double smileIntensity = 0;
    double mouthTension = 0;
    double browFurrow = 0;
    double headJitter = 0;
    double positiveAffect = 0;
    double suppression = 0;
    // In memory only; the face data file leaves it out.
    double faceQuality = 0;
    double fusionQuality = 0;
    QString mode;
    QString degradedReason;
    QString engineName = QStringLiteral("face_tracking_helper");
    QString engineVersion;
    QString schemaVersion = QStringLiteral("orvane_face_v1");
    QString rawPayload;
};

Q_DECLARE_METATYPE(FaceEmotionFrame)
