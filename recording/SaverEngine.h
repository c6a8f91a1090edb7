#pragma once

#include "common/PackageNotify.h"
#include "recording/GraphPacket.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class DetectorLog;

// Writes a session's recording: every sample to the raw file
// "<sessions>/<id>" (26-byte GraphPacket records) and the face metrics that
// came with it to "<sessions>/cam<id>" (80-byte CameraInfo records). The
// device thread only copies records into memory; the saver thread writes them.
// No disk write happens under the mutex the device thread takes, so a slow or
// stalled disk never holds up the sensor's serial reads.
class SaverEngine : public PackageNotify
{
public:
    // sessionsPrefix is the sessions folder ending in "/". Starts the saver thread.
    SaverEngine(DetectorLog* database, const std::wstring& sessionsPrefix);
    ~SaverEngine() override;
    SaverEngine(const SaverEngine&) = delete;
    SaverEngine& operator=(const SaverEngine&) = delete;

    // GUI thread. Creates both files of the session (neither may exist yet)
    // and starts recording; a recording in progress is written and closed first.
    bool StartSession(int sessionId);
    // GUI thread. False when the final write failed; the files then stay open.
    bool StopSession();
    // Stops and joins the saver thread, then writes what is buffered.
    void StopAndWait();

    // Device thread. camera may be null: then only the raw record is added.
    void NewPackage(RawPackage& package, CameraInfo* camera) override;
    void NewNewRawPackage(NewRawPackage& package, CameraInfo* camera) override;
    void EndOfPresavedData() override;

    // Read and written without the mutex by the main window.
    bool HasWriteError() const { return m_error.load(); }
    int64_t GetPacketCount() const { return m_packetCount.load(); }
    int GetSessionID() const { return m_sessionId.load(); }
    // The key code that marks every record appended from now on; 0 for none.
    void SetEventKey(uint8_t key) { m_eventKey.store(key); }

    static GraphPacket MakeRecord(const RawPackage& package, uint8_t key);
    static GraphPacket MakeRecord(const NewRawPackage& package, uint8_t key);

private:
    struct File
    {
        int fd = -1;
        std::string path;
        bool IsOpen() const { return fd >= 0; }
    };

    static void ReadDeviceData(SaverEngine* engine);
    void Run();
    void Append(const GraphPacket& record, const CameraInfo* camera);
    // Moves the appended records behind those still waiting to be written;
    // the caller holds both mutexes.
    void TakeAppendedLocked();
    // Takes the appended records and writes everything waiting; the caller
    // holds m_fileMutex and not m_mutex.
    bool Flush();
    static bool WriteBuffer(File& file, std::vector<unsigned char>& buffer);
    // The caller holds m_fileMutex.
    void CloseFiles();
    // The caller holds m_fileMutex and not m_mutex.
    bool EndSession();

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    DetectorLog* m_database;
    // Lock order: m_fileMutex, then m_mutex. The device thread takes only
    // m_mutex, and nobody holds it across a disk write.
    // Guards both files and the two pending buffers (records taken from the
    // append buffers and not yet written).
    std::mutex m_fileMutex;
    std::vector<unsigned char> m_rawPending;
    std::vector<unsigned char> m_cameraPending;
    // Guards the two append buffers and m_recording.
    std::mutex m_mutex;
    std::vector<unsigned char> m_rawBuffer;
    std::vector<unsigned char> m_cameraBuffer;
    std::condition_variable m_wake;
    std::atomic<bool> m_error{false};
    bool m_recording = false;
    std::atomic<int64_t> m_packetCount{0};
    std::atomic<int> m_sessionId{-1};
    std::atomic<uint8_t> m_eventKey{0};
    File m_rawFile;
    File m_cameraFile;
    std::wstring m_prefix;
};
