/*
 * Records a synthetic session into a database under the working folder, using the real saver and
 * HRV engines. The log must be ready and a customer and session must exist before samples flow.
 * Each sample then goes to both engines, which are stopped before the results are filled in. An
 * early return leaves the paths set but not the session id or the counts.
 */
#include "RecordedSession.h"

#include "hrv/HRVEngine.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/SyntheticPulse.h"

#include <QDir>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

namespace AnalysisTest {

namespace {

class BeatCounter : public HRVNotifier
{
public:
    void NewHRV(int, int, IBIHRVPackage&) override { ++beats; }
    // Atomic so that beats can be counted on one thread and read on another.
    std::atomic<int> beats{0};
};

}

Recorded recordSession(const QString& workingFolder, double seconds, const QString& customer)
{
    Recorded out;
    // The trailing slash lets the paths below be formed by plain concatenation.
    out.workingFolder = QDir(workingFolder).absolutePath() + QLatin1Char('/');
    out.databasePath = out.workingFolder + QStringLiteral("Orvane.db");
    const QString sessions = out.workingFolder + QStringLiteral("sessions/");
    QDir().mkpath(sessions);

    const std::vector<uint16_t> wave =
        TestSupport::makePulse(TestSupport::sessionIntervals(seconds), TestSupport::PulseShape(), 0.5, 0.0).samples;

    DetectorLog log(out.databasePath.toStdWString());
    if (!log.IsReady())
        return out;
    SaverEngine saver(&log, sessions.toStdWString());
    HRVEngine hrv(&log);
    BeatCounter listener;
    hrv.listener = &listener;

    int customerId = log.FindCustomer(customer.toStdWString());
    // A negative id is taken as not found; the customer is then added and looked up again to get
    // the id.
    if (customerId < 0) {
        log.AddCustomer(customer.toStdWString(), L"");
        customerId = log.FindCustomer(customer.toStdWString());
    }
    const int session = log.StartNewSession(customerId);
    // The saver is started only with a session id of 1 or more.
    if (session < 1 || !saver.StartSession(session))
        return out;
    hrv.Clear();
    hrv.SetSessionID(session);

    CameraInfo face;
    for (int i = 0; i < 20; ++i)
        face.values[i] = 0.5f;
    const double n = double(wave.size());
    for (size_t i = 0; i < wave.size(); ++i) {
        // Time in seconds at 60 samples a second, so sample 600 is at 10 s.
        const double t = double(i) / 60.0;
        RawPackage packet;
        std::memset(&packet, 0, sizeof(packet));
        packet.bvp = wave[i];
        // Falls from 3000 towards 2700 over the session with a ripple of 4 either way; halfway it
        // is near 2850.
        packet.gsr = uint16_t(3000.0 - 300.0 * double(i) / n + 4.0 * std::sin(t * 0.7));
        packet.temp = uint16_t(3000.0 + 150.0 * double(i) / n);
        // One breath takes 4 s, or 240 samples, and swings between 1600 and 2400, well inside 16
        // bits.
        packet.resp = uint16_t(2000.0 + 400.0 * std::sin(2.0 * M_PI * 0.25 * t));
        packet.resp2 = uint16_t(1000.0 + 100.0 * std::sin(2.0 * M_PI * 0.25 * t));
        saver.NewPackage(packet, &face);
        hrv.AddBVPValue(packet.bvp);
        // Keep the HRV queue short, as the sensor's pace would.
        if (i % 600 == 599) {
            while (hrv.GetQueueDepth() > 1200)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    hrv.StopSession();
    if (!saver.StopSession())
        return out;
    out.sessionId = session;
    out.customerId = customerId;
    out.samples = int(wave.size());
    out.beats = listener.beats.load();
    return out;
}

}
