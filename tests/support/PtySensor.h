#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>

namespace TestSupport {

// One 40-byte sensor frame: marker, serial high/low, length byte, a spare byte,
// model code, then the 32-byte payload (padded or cut to 32 bytes).
QByteArray sensorFrame(uint8_t model, const QByteArray& payload, uint8_t serialHigh = 0x12,
                       uint8_t serialLow = 0x34, uint8_t length = 40, const QByteArray& marker = "BFA");

// The bytes of a packed payload record.
template <typename Record>
QByteArray payloadBytes(const Record& record)
{
    static_assert(sizeof(Record) == 32, "sensor payloads are 32 bytes");
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

// A pseudo-terminal pair standing in for a sensor on a serial adapter: the
// program opens the slave by its path, the test writes frames into the master.
class PtySensor
{
public:
    PtySensor();
    ~PtySensor();
    PtySensor(const PtySensor&) = delete;
    PtySensor& operator=(const PtySensor&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    int masterFd() const { return m_master; }

    // Makes folder/name a symbolic link to the slave (replacing an older link),
    // so a port search over folder finds it.
    bool linkAs(const QString& folder, const QString& name) const;

    // Writes all bytes to the master, blocking while the line is full.
    bool write(const QByteArray& bytes);

    // A real sensor never falls silent, but a test does between its writes,
    // and the reader takes a second of silence for an unplugged adapter and
    // probes the line again, eating a frame. From here on a byte outside any
    // frame goes out every 100 ms, never inside one of write's frames; the
    // reader skips it while looking for the next marker.
    void keepLineAlive();

    // Waits until someone has set the slave to speedBaud (the reader's line
    // settings), then a little longer so its queue flush is done.
    bool waitForLineSpeed(int speedBaud, int timeoutMs);

    // Hangs the line up, as an unplugged adapter does.
    void closeLine();

private:
    void stopKeepingAlive();

    std::mutex m_writing;
    std::thread m_keepAlive;
    std::atomic<bool> m_keepAliveStop{false};
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

}
