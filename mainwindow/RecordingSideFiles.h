#pragma once

// What the recording guard and Stop ask of the session audio and of the
// training studio, the two parts besides the saver and the recording clock
// that write a recording's files. The window holds neither until their
// owners hand them over; without them only the saver and the clock count.

class SessionAudioRecorder
{
public:
    virtual ~SessionAudioRecorder() = default;
    // A write of the running recording failed.
    virtual bool writeFailed() const = 0;
    // A checkpoint write failed or the audio input reported an error.
    virtual bool captureInterrupted() const = 0;
    // Stops the capture and finalises its files; false when they could not be.
    virtual bool stopCapture() = 0;
};

class TrainingRecordWriter
{
public:
    virtual ~TrainingRecordWriter() = default;
    // The last write of the training record failed.
    virtual bool saveFailed() const = 0;
    virtual bool hasRecordPath() const = 0;
    // Ends a running plan and writes the training record.
    virtual void end() = 0;
    // Brings the record on disk up to date; false when it has no path or the
    // write fails.
    virtual bool persist() = 0;
    // Stop's part: ends the plan and retries a failed write once. True when
    // the record is on disk or there is none to write: a record refused at
    // the start has no path, and a Stop that waited for it could never close
    // the recording.
    virtual bool endForStop()
    {
        end();
        return !saveFailed() || !hasRecordPath() || persist();
    }
};
