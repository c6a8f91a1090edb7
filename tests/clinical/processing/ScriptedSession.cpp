/*
 * Records a synthetic session into a working folder and returns its id, or -1 on failure. The
 * pulse wave is built first, then fed sample by sample to a saver and an HRV engine that share one
 * database log. Both are stopped before the start time is set and unwanted files are deleted.
 */
#include "ScriptedSession.h"

#include "hrv/HRVEngine.h"
#include "recording/DetectorLog.h"
#include "recording/SaverEngine.h"
#include "tests/support/SyntheticPulse.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace TestSupport {

int recordScriptedSession(const QString& workingFolder, const ScriptedSession& script, QString* error)
{
    // Returns -1 so that each failed step can report and exit in one statement; a null error
    // pointer just drops the text.
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return -1;
    };
    // The trailing slash matters because file names are appended directly to this string below.
    const QString sessions = QDir(workingFolder).filePath(QStringLiteral("sessions")) + QLatin1Char('/');
    if (!QDir().mkpath(sessions))
        return fail(QStringLiteral("no sessions folder"));

    std::vector<uint16_t> wave;
    if (script.pulse) {
        PulseShape shape;
        shape.seed = script.seed;
        shape.noise = 4.0;
        wave = makePulse(sessionIntervals(script.seconds, script.seed), shape).samples;
        // Forces exactly 60 samples per second: 10 seconds gives 600, cutting extra samples or
        // repeating the last one, or 2000 if the wave is empty.
        wave.resize(size_t(script.seconds * 60), wave.empty() ? 2000 : wave.back());
    } else {
        wave.assign(size_t(script.seconds * 60), 2000);
    }

    DetectorLog log(QDir(workingFolder).filePath(QStringLiteral("Orvane.db")).toStdWString());
    if (!log.IsReady())
        return fail(QStringLiteral("database not ready"));
    SaverEngine saver(&log, sessions.toStdWString());
    HRVEngine hrv(&log);

    const std::wstring name = script.customer.toStdWString();
    int customer = log.FindCustomer(name);
    // An existing customer is reused, so repeated calls with one name add sessions to it.
    if (customer < 0) {
        if (!log.AddCustomer(name, L""))
            return fail(QStringLiteral("customer not added"));
        customer = log.FindCustomer(name);
    }
    const int session = log.StartNewSession(customer);
    if (session <= 0 || !saver.StartSession(session))
        return fail(QStringLiteral("session not started"));
    hrv.Clear();
    hrv.SetSessionID(session);

    CameraInfo face;
    for (int i = 0; i < 20; ++i)
        face.values[i] = script.camera ? 0.5f : 0.0f;
    for (uint16_t sample : wave) {
        RawPackage packet;
        std::memset(&packet, 0, sizeof(packet));
        packet.bvp = sample;
        packet.gsr = 3000;
        saver.NewPackage(packet, &face);
        hrv.AddBVPValue(packet.bvp);
    }
    hrv.StopSession();
    if (!saver.StopSession() || saver.HasWriteError())
        return fail(QStringLiteral("recording not saved"));
    hrv.StopAndWait();
    if (!log.SetSessionTime(session, int(script.startEpoch)))
        return fail(QStringLiteral("session time not set"));
    // For session 7 the files are sessions/7 and sessions/cam7; the database entry stays.
    if (!script.keepRawFile)
        QFile::remove(sessions + QString::number(session));
    if (!script.keepCameraFile)
        QFile::remove(sessions + QStringLiteral("cam") + QString::number(session));
    return session;
}

}
