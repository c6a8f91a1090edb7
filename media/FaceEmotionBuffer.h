#pragma once

#include "media/FaceEmotionFrame.h"

#include <QJsonObject>
#include <QString>

#include <mutex>
#include <vector>

// The face frames of the running recording, kept until the stop writes them
// to the session's face data file "faceemotion<id>.jsonl": one compact JSON
// object per line, keys sorted, written once through a temporary file and
// never over an existing file. Every operation takes the buffer's own mutex.
class FaceEmotionBuffer
{
public:
    static QString fileName(int sessionId);

    void beginSession(int sessionId);
    // Kept only while a session with an id above 0 collects.
    void appendFrame(const FaceEmotionFrame& frame);
    bool hasFrames() const;
    std::size_t frameCount() const;
    int sessionId() const;
    void clear();
    // Writes the file into dir and returns its path; empty when nothing was
    // written, in which case the frames stay for another try.
    QString finalizeToJsonl(const QString& dir);

private:
    mutable std::mutex m_mutex;
    int m_sessionId = -1;
    std::vector<FaceEmotionFrame> m_frames;
};

// The stored form of one frame, without "legacy_session_id".
QJsonObject BuildStoredFrameObject(const FaceEmotionFrame& frame);
