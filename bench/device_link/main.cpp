// Frames written into a pseudo-terminal as fast as it takes them, read through
// the device engine into a counting listener. Every 100th frame drops two
// counters so the gap filling runs as well.

#include "device/ComAdapter.h"
#include "device/DeviceEngine.h"
#include "tests/support/PtySensor.h"

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kFrames = 200000;
constexpr double kSensorRate = 60.0;

using SteadyClock = std::chrono::steady_clock;

class CountingListener : public PackageNotify
{
public:
    CountingListener() { stamps.reserve(kFrames); }

    void NewPackage(RawPackage& package, CameraInfo*) override
    {
        // Interpolated packets carry the previous frame's counter.
        if (havePrevious && package.counter == previousCounter) {
            ++filled;
            return;
        }
        havePrevious = true;
        previousCounter = package.counter;
        stamps.push_back(SteadyClock::now());
        real.store(stamps.size(), std::memory_order_release);
    }
    void NewNewRawPackage(NewRawPackage&, CameraInfo*) override {}
    void EndOfPresavedData() override {}

    std::vector<SteadyClock::time_point> stamps;
    std::atomic<size_t> real{0};
    size_t filled = 0;
    bool havePrevious = false;
    uint8_t previousCounter = 0;
};

}

int main()
{
    QTemporaryDir ports;
    TestSupport::PtySensor sensor;
    if (!ports.isValid() || !sensor.isValid() || !sensor.linkAs(ports.path(), "ttyUSB0")) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    std::vector<int> numbers;
    GetSystemCOMPorts(numbers, ports.path().toStdString());
    DeviceDescriptor descriptor;
    descriptor.port = numbers.front();

    // The probe takes the first frame; the rest are counted.
    QByteArray stream;
    stream.reserve(qsizetype(kFrames + 1) * 40);
    uint8_t counter = 0;
    for (int i = 0; i <= kFrames; ++i) {
        RawPackage p{};
        p.bvp = uint16_t(i);
        p.counter = counter;
        stream += TestSupport::sensorFrame(1, TestSupport::payloadBytes(p));
        counter = uint8_t(counter + (i % 100 == 99 ? 3 : 1));
    }

    CountingListener listener;
    DeviceEngine engine(descriptor, std::string(), false);
    engine.listener = &listener;
    if (!sensor.waitForLineSpeed(115200, 10000)) {
        std::fprintf(stderr, "reader did not open the line\n");
        return 1;
    }

    std::thread writer([&] { sensor.write(stream); });
    const auto deadline = SteadyClock::now() + std::chrono::seconds(120);
    while (listener.real.load(std::memory_order_acquire) < size_t(kFrames) && SteadyClock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    writer.join();
    engine.listener = nullptr;
    engine.StopAndWait();

    const std::vector<SteadyClock::time_point>& t = listener.stamps;
    if (t.size() < 2) {
        std::fprintf(stderr, "no frames arrived\n");
        return 1;
    }
    // The listener's time from one frame to the next is the reader's whole
    // round: read, check, fill and hand over, with the line never empty.
    std::vector<double> steps;
    steps.reserve(t.size() - 1);
    for (size_t i = 1; i < t.size(); ++i)
        steps.push_back(std::chrono::duration<double, std::micro>(t[i] - t[i - 1]).count());
    std::vector<double> sorted = steps;
    std::sort(sorted.begin(), sorted.end());
    const double seconds = std::chrono::duration<double>(t.back() - t.front()).count();
    const double rate = double(t.size() - 1) / seconds;

    std::printf("device_link_frames_read %zu frames\n", t.size());
    std::printf("device_link_frames_interpolated %zu frames\n", listener.filled);
    std::printf("device_link_rate %.0f frames/s (%.0fx real time)\n", rate, rate / kSensorRate);
    std::printf("device_link_frame_time_median %.2f us\n", sorted[sorted.size() / 2]);
    std::printf("device_link_frame_time_p999 %.2f us\n", sorted[std::min(sorted.size() - 1, sorted.size() * 999 / 1000)]);
    // A round that found the line empty includes the reader's 5 ms poll sleep.
    const auto waits = std::count_if(steps.begin(), steps.end(), [](double us) { return us >= 5000.0; });
    std::printf("device_link_frame_time_worst %.3f ms (%.3f of a frame period)\n", sorted.back() / 1000.0,
                sorted.back() / 1000.0 / (1000.0 / kSensorRate));
    std::printf("device_link_empty_line_waits %td rounds\n", waits);
    double busyWorst = 0;
    for (double us : steps)
        if (us < 5000.0)
            busyWorst = std::max(busyWorst, us);
    std::printf("device_link_frame_time_worst_without_wait %.3f ms (%.3f of a frame period)\n", busyWorst / 1000.0,
                busyWorst / 1000.0 / (1000.0 / kSensorRate));
    return t.size() >= size_t(kFrames) ? 0 : 1;
}
