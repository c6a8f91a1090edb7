/*
 * Builds test data for the recording tests in a folder on disk. Record fills the database through
 * DetectorLog and writes the side files next to it; AddClinicalRows can then add clinical tables
 * that refer to the session id it returned. Beats and samples are computed from their index, so a
 * test can rebuild the expected contents instead of storing them. CopyTree duplicates such a
 * folder.
 */
#pragma once

// A workspace with one recorded session and every kind of side file, built
// through the session database object and plain file writes.
#include "recording/DetectorLog.h"
#include "tests/support/TestWorkspace.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sqlite3.h>

#include <cstring>

namespace Fixture {

inline std::wstring W(const QString& s) { return s.toStdWString(); }

struct Workspace
{
    QString root;
    QString db() const { return root + QStringLiteral("/Orvane.db"); }
    QString sessions() const { return root + QStringLiteral("/sessions"); }
    QString exportDir() const { return root + QStringLiteral("/export"); }
    // Ends with a slash, unlike sessions().
    std::wstring sessionsW() const { return W(sessions() + QStringLiteral("/")); }
    QString sql(const QString& statement) const { return QString::fromUtf8(TestSupport::sqlite3(db(), statement)).trimmed(); }
};

// The same index gives the same beat. Beat 3 lies at 50 + 3 * 55 = 215 and is marked fake, as are
// beats 10 and 17.
inline HRVGraphPacket Beat(int i)
{
    HRVGraphPacket beat;
    // Clears the fields not set below, reserved ones included, so that records can be compared
    // byte by byte.
    std::memset(&beat, 0, sizeof(beat));
    beat.time = 50 + i * 55;
    beat.iterval = 55;
    beat.fake = i % 7 == 3 ? 1 : 0;
    beat.t1 = uint16_t(800 + i % 50);
    beat.t2 = 200;
    beat.t3 = 400;
    beat.s = 1200;
    beat.p1 = 800;
    beat.v = 300;
    beat.p2 = 350;
    beat.hr = uint16_t(60 + i % 30);
    beat.hr_raw = uint16_t(61 + i % 30);
    beat.spo2 = 97;
    beat.mean_rr_epoch = 0.9f + 0.001f * float(i % 100);
    beat.sdnn_total = 0.05f;
    beat.nn50_total = i;
    beat.lf_power_nu_total = 42.5f;
    return beat;
}

// Makes count records of 26 bytes. The bytes repeat after 251, which is no multiple of 26, so
// neighbouring records differ. With seed 1 the first bytes are 7, 38 and 69.
inline QByteArray Samples(int count, int seed = 1)
{
    QByteArray out(count * 26, '\0');
    for (int i = 0; i < out.size(); ++i)
        out[i] = char((i * 31 + seed * 7) % 251);
    return out;
}

inline bool WriteJson(const QString& path, const QJsonObject& object)
{
    return TestSupport::writeFile(path, QJsonDocument(object).toJson());
}

// The customer-name prefix of the face video files, as the face helper names them.
inline QString VideoPrefix(const QString& name, int time)
{
    // The stamp is in local time, so the name depends on the machine's time zone: 1700000000 gives
    // "-14_11_2023-22_13_20" in UTC. Build expected names with this function, not with fixed text.
    return name + QDateTime::fromSecsSinceEpoch(time).toLocalTime().toString(QStringLiteral("'-'dd_MM_yyyy-HH_mm_ss"));
}

struct Session
{
    int id = 0;
    QString name;
    int time = 1700000000;
    int beats = 0;
    int samples = 0;
};

// Records one session in ws: beats, raw samples, two questions asked and
// answered, and every side file. Returns the session.
inline Session Record(const Workspace& ws, const QString& name, int beats, int samples, bool sideFiles = true,
                      const QString& note = QStringLiteral("note of the customer"))
{
    QDir().mkpath(ws.sessions());
    QDir().mkpath(ws.exportDir());
    Session s;
    s.name = name;
    s.beats = beats;
    s.samples = samples;
    DetectorLog log(W(ws.db()));
    log.AddCustomer(W(name), W(note));
    int customer = -1;
    {
        std::vector<int> ids;
        std::vector<std::wstring> names, notes;
        log.GetCustomers(ids, names, notes);
        // The customer just added is taken to be the last one listed.
        customer = ids.back();
    }
    s.id = log.StartNewSession(customer);
    log.SetSessionTime(s.id, s.time);
    // One transaction spans the loop; otherwise each beat would be committed on its own, which is
    // slow for long sessions.
    log.Activator().ExecQuery(L"BEGIN");
    for (int i = 0; i < beats; ++i)
        log.InsertImportedHRVPackage(s.id, Beat(i));
    log.Activator().ExecQuery(L"COMMIT");
    log.AddQuestion(L"Calm?", true, L"#00ff00", L"yn", 1, 30);
    log.AddQuestion(L"Focused?", false, L"#ff0000", L"yn", 2, 0);
    // The last row id on this connection is the second question's, so the first has the id before
    // it. Nothing else may insert between the two AddQuestion calls and this line.
    const int q1 = int(sqlite3_last_insert_rowid(log.Activator().Connection())) - 1;
    log.InsertSessionQuestion(s.id, 120, q1, 3, 0);
    log.InsertSessionQuestion(s.id, 240, q1 + 1, 4, 1);
    log.InsertSessionAnswer(s.id, 130, q1, true, 10);
    log.InsertSessionAnswer(s.id, 250, q1 + 1, false, 12);

    const QString id = QString::number(s.id);
    TestSupport::writeFile(ws.sessions() + QStringLiteral("/") + id, Samples(samples, s.id));
    // The raw recording is written in either case; only the files below are optional.
    if (!sideFiles)
        return s;
    QByteArray camera(samples * 80, '\0');
    for (int i = 0; i < camera.size(); ++i)
        camera[i] = char(i % 97);
    TestSupport::writeFile(ws.sessions() + QStringLiteral("/cam") + id, camera);
    QByteArray faces;
    for (int i = 0; i < 5; ++i)
        faces += QStringLiteral("{\"legacy_session_id\":%1,\"frame\":%2,\"faces\":[{\"session_id\":%1}]}\n").arg(id).arg(i).toUtf8();
    faces += "   \n";
    TestSupport::writeFile(ws.sessions() + QStringLiteral("/faceemotion%1.jsonl").arg(id), faces);
    const QString e = ws.exportDir() + QStringLiteral("/session_") + id;
    TestSupport::writeFile(e + QStringLiteral("_audio.wav"), QByteArray("RIFF....WAVEfmt ") + QByteArray(4000, '\x11'));
    WriteJson(e + QStringLiteral("_audio.wav.json"), {{QStringLiteral("rate"), 44100}, {QStringLiteral("channels"), 1}});
    WriteJson(e + QStringLiteral("_clock.json"),
              {{QStringLiteral("session_id"), s.id},
               {QStringLiteral("marks"), QJsonArray{QJsonObject{{QStringLiteral("session_id"), s.id}},
                                                    QJsonObject{{QStringLiteral("session_id"), 999}}}}});
    WriteJson(e + QStringLiteral("_training.json"),
              {{QStringLiteral("legacy_session_id"), s.id}, {QStringLiteral("plan"), QStringLiteral("paced")}});
    const QString v = ws.exportDir() + QStringLiteral("/") + VideoPrefix(name, s.time);
    TestSupport::writeFile(v + QStringLiteral(" face.mp4"), QByteArray(3000, '\x22'));
    TestSupport::writeFile(v + QStringLiteral(" face.jsonl"), QStringLiteral("{\"t\":1,\"session_id\":%1}\n").arg(id).toUtf8());
    // The meta file refers to its two companions by bare file name, so the references survive a
    // move of the folder but not a rename of the files.
    WriteJson(v + QStringLiteral(" face_meta.json"),
              {{QStringLiteral("video_file"), QFileInfo(v + QStringLiteral(" face.mp4")).fileName()},
               {QStringLiteral("jsonl_file"), QFileInfo(v + QStringLiteral(" face.jsonl")).fileName()}});
    return s;
}

// Clinical rows of the session, with a blob and a NULL.
inline void AddClinicalRows(const Workspace& ws, int sessionId)
{
    // The statements have to share one connection, because last_insert_rowid() belongs to it: the
    // first use takes the new patient's id, the second the new clinical session's.
    ws.sql(QStringLiteral(
               "CREATE TABLE IF NOT EXISTS patients(patient_id INTEGER PRIMARY KEY AUTOINCREMENT, display_name TEXT NOT NULL, "
               "status TEXT, photo BLOB);"
               "CREATE TABLE IF NOT EXISTS clinical_sessions(clinical_session_id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "legacy_session_id INTEGER, patient_id INTEGER NOT NULL, started_at TEXT NOT NULL, duration_seconds INTEGER);"
               "CREATE TABLE IF NOT EXISTS session_outcomes(clinical_session_id INTEGER, score REAL);"
               "INSERT INTO patients(display_name, status, photo) VALUES('Dana', NULL, x'00ff10');"
               "INSERT INTO clinical_sessions(legacy_session_id, patient_id, started_at, duration_seconds) "
               "VALUES(%1, last_insert_rowid(), '2024-03-05T14:30:00Z', NULL);"
               "INSERT INTO session_outcomes VALUES(last_insert_rowid(), 0.75);")
               .arg(sessionId));
}

// Stops with false at the first file that cannot be copied and leaves the earlier copies in place.
// An existing target file counts as a failure, because QFile::copy does not overwrite.
inline bool CopyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QStringLiteral("/") + QDir(from).relativeFilePath(path);
        const QFileInfo info(path);
        // Links are tested first: isDir follows a link, so a link to a folder would otherwise
        // become a real folder.
        if (info.isSymLink())
            QFile::link(info.symLinkTarget(), target);
        else if (info.isDir())
            QDir().mkpath(target);
        else if (!QFile::copy(path, target))
            return false;
    }
    return true;
}

}
