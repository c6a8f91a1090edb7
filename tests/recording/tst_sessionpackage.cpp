// Session packages: the export checked from outside (sha256sum, python's JSON
// reader), the round trip into a second workspace, the refusals of both sides
// with the workspace left as it was, and the start-up settlement of journals.
#include "SessionFixture.h"
#include "recording/DetectorLog.h"
#include "tests/support/FileFixtures.h"
#include "tests/support/TestWorkspace.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace Fixture;

namespace {

QJsonObject ReadObject(const QString& path)
{
    return QJsonDocument::fromJson(TestSupport::readFile(path)).object();
}

QString Sha(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QByteArray Run(const QString& program, const QStringList& args, int* code = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (code)
        *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

template <typename T>
void Put(QByteArray& out, T value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

// A recording file in any of its forms.
QByteArray Recording(const QString& name, int beats, const QByteArray& tail, int32_t nameLength = -1)
{
    QByteArray out;
    Put<int32_t>(out, nameLength >= 0 ? nameLength : int32_t(name.size()));
    for (const QChar c : name)
        Put<uint16_t>(out, c.unicode());
    Put<int32_t>(out, 1700000000);
    Put<int32_t>(out, beats);
    for (int i = 0; i < beats; ++i) {
        const HRVGraphPacket b = Beat(i);
        out.append(reinterpret_cast<const char*>(&b), sizeof(b));
    }
    return out + tail;
}

QByteArray RawTail(int samples, bool withLength, const QByteArray& extra = {})
{
    QByteArray out;
    Put<uint32_t>(out, 0x31574152);
    Put<uint32_t>(out, uint32_t(samples));
    out += Samples(samples);
    if (withLength) {
        Put<uint32_t>(out, 0x314E454C);
        Put<int32_t>(out, (samples + 30) / 60);
    }
    return out + extra;
}

QStringList LeftoversIn(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral(".ov-*")}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

// Everything a refused import must leave alone: every row and every file.
struct State
{
    QString dump;
    QMap<QString, QByteArray> files;
    bool operator==(const State& o) const { return dump == o.dump && files == o.files; }
};

State StateOf(const Workspace& ws)
{
    State s;
    s.dump = ws.sql(QStringLiteral(".dump"));
    s.files = TestSupport::snapshot(ws.root);
    s.files.remove(QStringLiteral("Orvane.db"));
    s.files.remove(QStringLiteral("Orvane.db-journal"));
    return s;
}

void RewriteManifest(const QString& package, const std::function<void(QJsonObject&)>& change)
{
    QJsonObject manifest = ReadObject(package + QStringLiteral("/manifest.json"));
    change(manifest);
    QVERIFY(TestSupport::writeFile(package + QStringLiteral("/manifest.json"), QJsonDocument(manifest).toJson()));
}

// Replaces a member's bytes and makes the manifest agree with them.
void ReplaceMember(const QString& package, const QString& member, const QByteArray& data)
{
    QVERIFY(TestSupport::writeFile(package + QStringLiteral("/") + member, data));
    RewriteManifest(package, [&](QJsonObject& m) {
        QJsonArray files = m.value(QStringLiteral("files")).toArray();
        for (int i = 0; i < files.size(); ++i) {
            QJsonObject f = files[i].toObject();
            if (f.value(QStringLiteral("name")).toString() == member) {
                f.insert(QStringLiteral("size"), double(data.size()));
                f.insert(QStringLiteral("sha256"), Sha(data));
                files[i] = f;
            }
        }
        m.insert(QStringLiteral("files"), files);
    });
}

QStringList PulseRows(const Workspace& ws, int sessionId)
{
    return ws.sql(QStringLiteral("SELECT time,t1,t2,t3,t4,s,p1,p2,v,hr,hr_raw,iterval,spo2,fake,mean_rr_epoch,sdnn_total,"
                                 "nn50_total,lf_power_nu_total FROM pulse WHERE sessionID=%1 ORDER BY id;")
                      .arg(sessionId))
        .split(QLatin1Char('\n'));
}

}

class TstSessionPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;
    Workspace m_source;
    Session m_session;
    QString m_template; // a package exported once from m_source
    int m_case = 0;

    Workspace freshWorkspace(const QString& tag, bool withSession = true)
    {
        Workspace ws{m_tmp.filePath(QStringLiteral("%1-%2").arg(tag).arg(++m_case))};
        QDir().mkpath(ws.root);
        if (withSession)
            Record(ws, QStringLiteral("Someone else"), 3, 60, false);
        else
            DetectorLog log(W(ws.db()));
        return ws;
    }

    QString packageCopy()
    {
        const QString copy = m_tmp.filePath(QStringLiteral("pkg-%1/session.orvsession").arg(++m_case));
        if (!CopyTree(m_template, copy))
            return {};
        return copy;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        m_source.root = m_tmp.filePath(QStringLiteral("source"));
        QDir().mkpath(m_source.root);
        m_session = Record(m_source, QStringLiteral("Dana Levi"), 40, 3599);
        AddClinicalRows(m_source, m_session.id);
        const QString dest = m_tmp.filePath(QStringLiteral("template"));
        QDir().mkpath(dest);
        DetectorLog log(W(m_source.db()));
        std::string out;
        QVERIFY(log.Export(m_session.id, m_source.sessionsW(), dest.toStdString(), &out));
        m_template = QString::fromStdString(out);
    }

    void exportIsCheckedFromOutside()
    {
        const QString package = m_template;
        QVERIFY(QRegularExpression(QStringLiteral("/session-%1-[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.orvsession$")
                                       .arg(m_session.id))
                    .match(package)
                    .hasMatch());
        QCOMPARE(TestSupport::entries(QFileInfo(package).absolutePath()), QStringList{QFileInfo(package).fileName()});

        int code = -1;
        const QByteArray tool = Run(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool"), package + QStringLiteral("/manifest.json")}, &code);
        QCOMPARE(code, 0);
        const QJsonObject manifest = QJsonDocument::fromJson(tool).object();
        QCOMPARE(manifest.value(QStringLiteral("version")).toInt(), 1);
        QCOMPARE(manifest.value(QStringLiteral("kind")).toString(), QStringLiteral("orvane-session"));
        QCOMPARE(manifest.value(QStringLiteral("source_session_id")).toInt(), m_session.id);
        QCOMPARE(manifest.value(QStringLiteral("customer_note")).toString(), QStringLiteral("note of the customer"));

        QStringList names;
        QStringList jsonMembers;
        for (const QJsonValue& v : manifest.value(QStringLiteral("files")).toArray()) {
            const QJsonObject f = v.toObject();
            const QString name = f.value(QStringLiteral("name")).toString();
            names << name;
            const QString path = package + QStringLiteral("/") + name;
            const QByteArray sum = Run(QStringLiteral("sha256sum"), {path}).left(64);
            QCOMPARE(QString::fromLatin1(sum), f.value(QStringLiteral("sha256")).toString());
            QCOMPARE(qint64(f.value(QStringLiteral("size")).toDouble()), QFileInfo(path).size());
            if (name.endsWith(QLatin1String(".json")) || name.endsWith(QLatin1String(".jsonl")))
                jsonMembers << path;
        }
        Run(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("json.tool"), package + QStringLiteral("/records.json")}, &code);
        QCOMPARE(code, 0);
        // The other JSON members in one run: json.tool per file costs a second each here.
        Run(QStringLiteral("python3"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("import json,sys\n"
                                       "for p in sys.argv[1:]:\n"
                                       "    t=open(p,encoding='utf-8').read()\n"
                                       "    docs=[json.loads(l) for l in t.splitlines() if l.strip()] if p.endswith('l') else [json.loads(t)]\n"
                                       "    assert all(isinstance(d,dict) for d in docs), p\n")}
                + jsonMembers,
            &code);
        QCOMPARE(code, 0);
        QCOMPARE(names, (QStringList{"recording.orv", "records.json", "camera.bin", "faceemotion.jsonl", "session_audio.wav",
                                     "session_audio.wav.json", "session_clock.json", "session_training.json", "video.jsonl",
                                     "video.mp4", "video_meta.json"}));
        QStringList onDisk = TestSupport::entries(package);
        onDisk.removeAll(QStringLiteral("manifest.json"));
        names.sort();
        QCOMPARE(onDisk, names);

        // The recording file, field by field.
        const QByteArray rec = TestSupport::readFile(package + QStringLiteral("/recording.orv"));
        const QString name = QStringLiteral("Dana Levi");
        qsizetype pos = 0;
        auto i32 = [&]() {
            const int32_t v = qFromLittleEndian<int32_t>(rec.constData() + pos);
            pos += 4;
            return v;
        };
        QCOMPARE(i32(), int32_t(name.size()));
        QCOMPARE(QString(reinterpret_cast<const QChar*>(rec.constData() + pos), name.size()), name);
        pos += 2 * name.size();
        QCOMPARE(i32(), m_session.time);
        QCOMPARE(i32(), m_session.beats);
        const HRVGraphPacket first = Beat(0);
        HRVGraphPacket stored;
        std::memcpy(&stored, rec.constData() + pos, sizeof(stored));
        // The record is packed: its fields are compared as copies, never bound to a reference.
        const int32_t storedTime = stored.time, firstTime = first.time;
        const uint16_t storedHr = stored.hr, firstHr = first.hr;
        const float storedRr = stored.mean_rr_epoch, firstRr = first.mean_rr_epoch;
        QCOMPARE(storedTime, firstTime);
        QCOMPARE(storedHr, firstHr);
        QCOMPARE(storedRr, firstRr);
        pos += 179 * m_session.beats;
        QCOMPARE(rec.mid(pos, 4), QByteArray("RAW1"));
        pos += 4;
        QCOMPARE(i32(), m_session.samples);
        QCOMPARE(rec.mid(pos, 26 * m_session.samples), Samples(m_session.samples, m_session.id));
        pos += 26 * m_session.samples;
        QCOMPARE(rec.mid(pos, 4), QByteArray("LEN1"));
        pos += 4;
        QCOMPARE(i32(), 60);
        QCOMPARE(pos, rec.size());

        const QJsonObject records = ReadObject(package + QStringLiteral("/records.json"));
        QCOMPARE(records.value(QStringLiteral("provenance")).toString(), QStringLiteral("source_snapshot"));
        QCOMPARE(records.value(QStringLiteral("questions")).toArray().size(), 2);
        QCOMPARE(records.value(QStringLiteral("asked")).toArray().size(), 2);
        QCOMPARE(records.value(QStringLiteral("answers")).toArray().size(), 2);
        QVERIFY(!records.contains(QStringLiteral("previous_source")));
        const QJsonObject clinical = records.value(QStringLiteral("clinical")).toObject();
        const QJsonObject patient = clinical.value(QStringLiteral("patients")).toArray().at(0).toObject();
        QCOMPARE(patient.value(QStringLiteral("photo")).toObject().value(QStringLiteral("base64")).toString(), QStringLiteral("AP8Q"));
        QVERIFY(patient.value(QStringLiteral("status")).isNull());
        QCOMPARE(clinical.value(QStringLiteral("session_outcomes")).toArray().at(0).toObject().value(QStringLiteral("score")).toDouble(), 0.75);
        for (const char* key : {"session_protocols", "clinic_notes", "operators", "clinic_note_versions", "session_post_analysis_runs"})
            QVERIFY2(clinical.value(QLatin1String(key)).isArray() && clinical.value(QLatin1String(key)).toArray().isEmpty(), key);
    }

    void roundTripIntoSecondWorkspace()
    {
        const Workspace target = freshWorkspace(QStringLiteral("roundtrip"));
        int newId = 0;
        {
            DetectorLog log(W(target.db()));
            QVERIFY(log.Import(target.sessionsW(), (m_template + QStringLiteral("/recording.orv")).toStdString(), &newId));
            QVERIFY(log.IsReady());
        }
        QVERIFY(newId > 0);
        const QString n = QString::number(newId);
        const QString o = QString::number(m_session.id);
        QCOMPARE(TestSupport::readFile(target.sessions() + "/" + n), TestSupport::readFile(m_source.sessions() + "/" + o));
        QCOMPARE(TestSupport::readFile(target.sessions() + "/cam" + n), TestSupport::readFile(m_source.sessions() + "/cam" + o));
        QCOMPARE(PulseRows(target, newId), PulseRows(m_source, m_session.id));
        QCOMPARE(PulseRows(target, newId).size(), m_session.beats);
        QCOMPARE(target.sql("SELECT c.name, c.note, s.time FROM sessions s JOIN customer c ON c.id=s.userID WHERE s.id=" + n),
                 QStringLiteral("Dana Levi|note of the customer|%1").arg(m_session.time));
        QCOMPARE(target.sql("SELECT value FROM options WHERE name='import_length_" + n + "'"), QStringLiteral("60"));
        QCOMPARE(target.sql("SELECT q.text, a.time, a.timetoask FROM sessionquestions a JOIN questions q ON q.id=a.question "
                            "WHERE a.sessionID=" + n + " ORDER BY a.time"),
                 QStringLiteral("Calm?|120|3\nFocused?|240|4"));
        QCOMPARE(target.sql("SELECT q.text, a.answer FROM sessionanswers a JOIN questions q ON q.id=a.question WHERE a.sessionID=" + n + " ORDER BY a.time"),
                 QStringLiteral("Calm?|1\nFocused?|0"));
        // Side files under the new id, their session ids rewritten.
        const QString e = target.exportDir() + "/session_" + n;
        QCOMPARE(TestSupport::readFile(e + "_source.json"), TestSupport::readFile(m_template + "/records.json"));
        QCOMPARE(TestSupport::readFile(e + "_audio.wav"), TestSupport::readFile(m_source.exportDir() + "/session_" + o + "_audio.wav"));
        const QJsonObject clock = ReadObject(e + "_clock.json");
        QCOMPARE(clock.value("session_id").toInt(), newId);
        QCOMPARE(clock.value("marks").toArray().at(0).toObject().value("session_id").toInt(), newId);
        QCOMPARE(clock.value("marks").toArray().at(1).toObject().value("session_id").toInt(), 999);
        QCOMPARE(ReadObject(e + "_training.json").value("legacy_session_id").toInt(), newId);
        const QList<QByteArray> faces = TestSupport::readFile(target.sessions() + "/faceemotion" + n + ".jsonl").split('\n');
        QCOMPARE(faces.size(), 6); // five lines and the end; the blank line is gone
        QCOMPARE(QJsonDocument::fromJson(faces[2]).object().value("legacy_session_id").toInt(), newId);
        QCOMPARE(QJsonDocument::fromJson(faces[2]).object().value("faces").toArray().at(0).toObject().value("session_id").toInt(), newId);
        const QJsonObject meta = ReadObject(target.exportDir() + "/session_" + n + " face_meta.json");
        QCOMPARE(meta.value("video_file").toString(), "session_" + n + " face.mp4");
        QCOMPARE(meta.value("jsonl_file").toString(), "session_" + n + " face.jsonl");
        QVERIFY(QFileInfo::exists(target.exportDir() + "/session_" + n + " face.mp4"));
        QVERIFY(LeftoversIn(target.root).isEmpty());
        QCOMPARE(target.sql("PRAGMA integrity_check;"), QStringLiteral("ok"));

        // The imported session exports again, carrying where it came from;
        // its video now goes by the session's own name.
        const QString again = m_tmp.filePath(QStringLiteral("again"));
        QDir().mkpath(again);
        DetectorLog log(W(target.db()));
        std::string out;
        QVERIFY(log.Export(newId, target.sessionsW(), again.toStdString(), &out));
        const QJsonObject records = ReadObject(QString::fromStdString(out) + "/records.json");
        QCOMPARE(records.value("previous_source").toObject(), ReadObject(m_template + "/records.json"));
        QCOMPARE(TestSupport::readFile(QString::fromStdString(out) + "/video.mp4"), TestSupport::readFile(m_template + "/video.mp4"));

        // The same package twice gives two sessions, two customers, two sets of questions.
        const int questions = target.sql("SELECT count(*) FROM questions WHERE text='Calm?'").toInt();
        int second = 0;
        QVERIFY(log.Import(target.sessionsW(), (m_template + QStringLiteral("/recording.orv")).toStdString(), &second));
        QVERIFY(second > newId);
        QCOMPARE(target.sql("SELECT count(*) FROM customer WHERE name='Dana Levi'"), QStringLiteral("2"));
        QCOMPARE(target.sql("SELECT count(*) FROM questions WHERE text='Calm?'").toInt(), questions + 1);
    }

    // A question that a recorded session asked is kept when removed: the
    // session still exports into a package that imports; the question leaves
    // the editor's list and every set. A question never asked is deleted.
    void removedQuestionStaysForTheSessionsThatAskedIt()
    {
        const Workspace source = freshWorkspace(QStringLiteral("removedquestion"), false);
        const Session session = Record(source, QStringLiteral("Noa"), 10, 60, false);
        const int calm = source.sql(QStringLiteral("SELECT min(id) FROM questions WHERE text='Calm?'")).toInt();
        {
            DetectorLog log(W(source.db()));
            QVERIFY(log.AddQuestion(L"Never asked?", false, L"White", L"yn", 3, 0));
            const int unused = source.sql(QStringLiteral("SELECT id FROM questions WHERE text='Never asked?'")).toInt();
            QVERIFY(log.AddQuestionsSet(L"Morning"));
            QVERIFY(log.AddQuestionToSet(1, calm, 1));
            QVERIFY(log.AddQuestionToSet(1, unused, 2));
            QVERIFY(log.RemoveQuestion(calm));
            QVERIFY(log.RemoveQuestion(unused));
            std::vector<int> ids, sns, timers;
            std::vector<std::wstring> texts, colors, types;
            std::vector<bool> planned;
            QVERIFY(log.GetQuestions(ids, texts, planned, colors, types, sns, timers));
            QCOMPARE(texts, std::vector<std::wstring>{L"Focused?"});
            std::vector<int> members, levels;
            QVERIFY(log.GetQuestionsForSet(1, members, levels));
            QVERIFY(members.empty());
        }
        QCOMPARE(source.sql(QStringLiteral("SELECT group_concat(text) FROM questions")), QStringLiteral("Calm?,Focused?"));

        const QString folder = m_tmp.filePath(QStringLiteral("removedquestion-package"));
        QDir().mkpath(folder);
        std::string package;
        {
            DetectorLog log(W(source.db()));
            QVERIFY(log.Export(session.id, source.sessionsW(), folder.toStdString(), &package));
        }
        const Workspace target = freshWorkspace(QStringLiteral("removedquestion-target"), false);
        int newId = 0;
        {
            DetectorLog log(W(target.db()));
            QVERIFY(log.Import(target.sessionsW(), package + "/recording.orv", &newId));
        }
        QCOMPARE(target.sql("SELECT q.text, a.time FROM sessionquestions a JOIN questions q ON q.id=a.question WHERE a.sessionID="
                            + QString::number(newId) + " ORDER BY a.time"),
                 QStringLiteral("Calm?|120\nFocused?|240"));
        QCOMPARE(target.sql(QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
    }

    void exportLength_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("length");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("29") << 29 << 0;
        QTest::newRow("30") << 30 << 1;
        QTest::newRow("3599") << 3599 << 60;
    }
    void exportLength()
    {
        QFETCH(int, samples);
        QFETCH(int, length);
        const Workspace ws = freshWorkspace(QStringLiteral("length"), false);
        const Session s = Record(ws, QStringLiteral("Len"), 2, samples, false);
        if (samples == 0)
            QFile::remove(ws.sessions() + "/" + QString::number(s.id));
        const QString dest = ws.root + "/out";
        QDir().mkpath(dest);
        DetectorLog log(W(ws.db()));
        std::string out;
        QVERIFY(log.Export(s.id, ws.sessionsW(), dest.toStdString(), &out));
        const QByteArray rec = TestSupport::readFile(QString::fromStdString(out) + "/recording.orv");
        QCOMPARE(qFromLittleEndian<int32_t>(rec.constData() + rec.size() - 4), length);
        QCOMPARE(qFromLittleEndian<uint32_t>(rec.constData() + rec.size() - 12 - 26 * samples), uint32_t(samples));
        const QJsonArray files = ReadObject(QString::fromStdString(out) + "/manifest.json").value("files").toArray();
        QCOMPARE(files.size(), 2);
    }

    void exportRefusals_data()
    {
        QTest::addColumn<QString>("fault");
        for (const char* f : {"raw not whole records", "side file is a link", "side file is a folder", "destination missing",
                              "empty customer name", "customer name too long", "more than a day of samples",
                              "note too long for a manifest", "damaged clock file", "stored source record not an object",
                              "face frames line not an object"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void exportRefusals()
    {
        QFETCH(QString, fault);
        const Workspace ws = freshWorkspace(QStringLiteral("exportfault"), false);
        QString name = QStringLiteral("Refused");
        if (fault == "empty customer name")
            name.clear();
        if (fault == "customer name too long")
            name = QString(2001, QLatin1Char('n'));
        const Session s = Record(ws, name, 3, 100, true,
                                 fault == "note too long for a manifest" ? QString(140000, QLatin1Char('x')) : QStringLiteral("n"));
        const QString id = QString::number(s.id);
        const QString e = ws.exportDir() + "/session_" + id;
        QString dest = ws.root + "/out";
        QDir().mkpath(dest);
        if (fault == "raw not whole records")
            TestSupport::writeFile(ws.sessions() + "/" + id, QByteArray(27, 'x'));
        if (fault == "side file is a link") {
            TestSupport::writeFile(ws.root + "/elsewhere.wav", "data");
            QFile::remove(e + "_audio.wav");
            QVERIFY(QFile::link(ws.root + "/elsewhere.wav", e + "_audio.wav"));
        }
        if (fault == "side file is a folder") {
            QFile::remove(e + "_clock.json");
            QDir().mkpath(e + "_clock.json");
        }
        if (fault == "destination missing")
            dest = ws.root + "/nowhere";
        if (fault == "more than a day of samples")
            QVERIFY(::truncate(QFile::encodeName(ws.sessions() + "/" + id).constData(), 26LL * 5184001) == 0);
        if (fault == "damaged clock file")
            TestSupport::writeFile(e + "_clock.json", "{\"session_id\": ");
        if (fault == "stored source record not an object")
            TestSupport::writeFile(e + "_source.json", "[1,2]");
        if (fault == "face frames line not an object")
            TestSupport::writeFile(ws.sessions() + "/faceemotion" + id + ".jsonl", "{\"a\":1}\n[2]\n");
        const auto before = TestSupport::snapshot(ws.root);
        DetectorLog log(W(ws.db()));
        std::string out = "stale";
        QVERIFY(!log.Export(s.id, ws.sessionsW(), dest.toStdString(), &out));
        QVERIFY(out.empty());
        QCOMPARE(TestSupport::snapshot(ws.root), before);
    }

    void exportSkipsDanglingLinksAndUnsafeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("video");
        QTest::newRow("plain") << QStringLiteral("Plain Name") << true;
        QTest::newRow("parent folder") << QStringLiteral("../../outside") << false;
        QTest::newRow("separator") << QStringLiteral("a/b") << false;
        QTest::newRow("control") << QStringLiteral("bad\x1b[31m") << false;
        QTest::newRow("direction override") << QStringLiteral("abc\u202Egpj") << false;
    }
    void exportSkipsDanglingLinksAndUnsafeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, video);
        const Workspace ws = freshWorkspace(QStringLiteral("names"), false);
        const Session s = Record(ws, QStringLiteral("Placeholder"), 2, 10, false);
        ws.sql(QStringLiteral("UPDATE customer SET name=%1;").arg(QStringLiteral("'") + QString(name).replace("'", "''") + "'"));
        // Video files where the name would lead, inside the export folder or not.
        const QString prefix = ws.exportDir() + "/" + VideoPrefix(name, s.time);
        QDir().mkpath(QFileInfo(prefix).absolutePath());
        TestSupport::writeFile(prefix + " face.mp4", "video");
        QVERIFY(QFile::link(ws.root + "/missing", ws.exportDir() + "/session_" + QString::number(s.id) + "_audio.wav"));
        const QString dest = ws.root + "/out";
        QDir().mkpath(dest);
        DetectorLog log(W(ws.db()));
        std::string out;
        QVERIFY(log.Export(s.id, ws.sessionsW(), dest.toStdString(), &out));
        QStringList names = TestSupport::entries(QString::fromStdString(out));
        QCOMPARE(names.contains("video.mp4"), video);
        QVERIFY(!names.contains("session_audio.wav"));
    }

    void visibleText()
    {
        QCOMPARE(VisibleText(L"Dana\u202Egpj.exe\x1b[2J\u2066x"), std::wstring(L"Dana\uFFFDgpj.exe\uFFFD[2J\uFFFDx"));
        QCOMPARE(VisibleText(L"\u05D3\u05E0\u05D4 \u0644\u064A\u0644\u0649"), std::wstring(L"\u05D3\u05E0\u05D4 \u0644\u064A\u0644\u0649"));
    }

    void importRefusals_data()
    {
        QTest::addColumn<QString>("fault");
        for (const char* f : {
                 // the recording file alone
                 "name length 0", "name length 2001", "name holds U+0000", "1000001 beats", "negative beat time",
                 "bytes after LEN1", "two bytes after the beats", "legacy samples not whole", "more than a day of samples",
                 "RAW1 count beyond the file", "recording is a link", "recording is a named pipe",
                 // the manifest and its members
                 "member listed twice", "member without a place", "member is a link", "member is a named pipe",
                 "size differs", "digest differs", "digest in upper case", "records.json missing", "chosen file not recording.orv",
                 "duplicate manifest keys", "source id 0", "source id beyond 2^31-1", "manifest of 131073 bytes",
                 "manifest is a link", "version 2",
                 // found once the transaction is open
                 "snapshot of another session", "answer to a missing question", "damaged clock file", "target exists"}) {
            QTest::newRow(f) << QString::fromLatin1(f);
        }
    }
    void importRefusals()
    {
        QFETCH(QString, fault);
        const Workspace ws = freshWorkspace(QStringLiteral("importfault"));
        QString package = packageCopy();
        QVERIFY(!package.isEmpty());
        QString chosen = package + "/recording.orv";
        const QString bare = m_tmp.filePath(QStringLiteral("bare-%1").arg(++m_case));
        QDir().mkpath(bare);
        auto bareRecording = [&](const QByteArray& bytes) {
            chosen = bare + "/take.orv";
            TestSupport::writeFile(chosen, bytes);
        };
        auto member = [&](const QString& name) { return package + "/" + name; };

        if (fault == "name length 0")
            bareRecording(Recording(QString(), 1, {}));
        else if (fault == "name length 2001")
            bareRecording(Recording(QString(2001, 'a'), 1, {}));
        else if (fault == "name holds U+0000")
            bareRecording(Recording(QStringLiteral("a") + QChar(0) + "b", 1, {}));
        else if (fault == "1000001 beats")
            bareRecording(Recording("A", 0, {}).left(10) + QByteArray::fromHex("41420f00"));
        else if (fault == "negative beat time") {
            QByteArray r = Recording("A", 3, {});
            const int32_t minus = qToLittleEndian<int32_t>(-1);
            std::memcpy(r.data() + 14 + 179, &minus, 4);
            bareRecording(r);
        } else if (fault == "bytes after LEN1")
            bareRecording(Recording("A", 2, RawTail(10, true, "x")));
        else if (fault == "two bytes after the beats")
            bareRecording(Recording("A", 2, "xy"));
        else if (fault == "legacy samples not whole")
            bareRecording(Recording("A", 2, Samples(2) + "z"));
        else if (fault == "more than a day of samples") {
            bareRecording(Recording("A", 2, {}));
            QVERIFY(::truncate(QFile::encodeName(chosen).constData(), QFileInfo(chosen).size() + 26LL * 5184001) == 0);
        } else if (fault == "RAW1 count beyond the file") {
            QByteArray tail = RawTail(10, false);
            qToLittleEndian<uint32_t>(11, tail.data() + 4);
            bareRecording(Recording("A", 2, tail));
        } else if (fault == "recording is a link") {
            TestSupport::writeFile(bare + "/real.orv", Recording("A", 2, RawTail(10, true)));
            chosen = bare + "/take.orv";
            QVERIFY(QFile::link(bare + "/real.orv", chosen));
        } else if (fault == "recording is a named pipe") {
            chosen = bare + "/take.orv";
            QVERIFY(::mkfifo(QFile::encodeName(chosen).constData(), 0600) == 0);
        } else if (fault == "member listed twice") {
            RewriteManifest(package, [](QJsonObject& m) {
                QJsonArray files = m.value("files").toArray();
                files.append(files.at(2));
                m.insert("files", files);
            });
        } else if (fault == "member without a place") {
            TestSupport::writeFile(member("extra.txt"), "x");
            RewriteManifest(package, [&](QJsonObject& m) {
                QJsonArray files = m.value("files").toArray();
                files.append(QJsonObject{{"name", "extra.txt"}, {"size", 1}, {"sha256", Sha("x")}});
                m.insert("files", files);
            });
        } else if (fault == "member is a link") {
            QVERIFY(QFile::rename(member("camera.bin"), package + "/../camera.bin"));
            QVERIFY(QFile::link(package + "/../camera.bin", member("camera.bin")));
        } else if (fault == "member is a named pipe") {
            QFile::remove(member("session_audio.wav"));
            QVERIFY(::mkfifo(QFile::encodeName(member("session_audio.wav")).constData(), 0600) == 0);
        } else if (fault == "size differs") {
            RewriteManifest(package, [](QJsonObject& m) {
                QJsonArray files = m.value("files").toArray();
                QJsonObject f = files.at(3).toObject();
                f.insert("size", f.value("size").toDouble() + 1);
                files[3] = f;
                m.insert("files", files);
            });
        } else if (fault == "digest differs") {
            QByteArray cam = TestSupport::readFile(member("camera.bin"));
            cam[5] = char(cam[5] ^ 1);
            TestSupport::writeFile(member("camera.bin"), cam);
        } else if (fault == "digest in upper case") {
            RewriteManifest(package, [](QJsonObject& m) {
                QJsonArray files = m.value("files").toArray();
                QJsonObject f = files.at(2).toObject();
                f.insert("sha256", f.value("sha256").toString().toUpper());
                files[2] = f;
                m.insert("files", files);
            });
        } else if (fault == "records.json missing") {
            RewriteManifest(package, [](QJsonObject& m) {
                QJsonArray files = m.value("files").toArray();
                files.removeAt(1);
                m.insert("files", files);
            });
        } else if (fault == "chosen file not recording.orv") {
            QFile::copy(member("recording.orv"), member("other.orv"));
            chosen = member("other.orv");
        } else if (fault == "duplicate manifest keys") {
            QByteArray text = TestSupport::readFile(member("manifest.json"));
            text.replace("\"kind\"", "\"source_session_id\": 7, \"kind\"");
            TestSupport::writeFile(member("manifest.json"), text);
        } else if (fault == "source id 0") {
            RewriteManifest(package, [](QJsonObject& m) { m.insert("source_session_id", 0); });
        } else if (fault == "source id beyond 2^31-1") {
            RewriteManifest(package, [](QJsonObject& m) { m.insert("source_session_id", 2147483648.0); });
        } else if (fault == "manifest of 131073 bytes") {
            QByteArray text = TestSupport::readFile(member("manifest.json"));
            text.append(QByteArray(131073 - text.size(), ' '));
            TestSupport::writeFile(member("manifest.json"), text);
        } else if (fault == "manifest is a link") {
            QVERIFY(QFile::rename(member("manifest.json"), package + "/../manifest.json"));
            QVERIFY(QFile::link(package + "/../manifest.json", member("manifest.json")));
        } else if (fault == "version 2") {
            RewriteManifest(package, [](QJsonObject& m) { m.insert("version", 2); });
        } else if (fault == "snapshot of another session") {
            QJsonObject records = ReadObject(member("records.json"));
            records.insert("session_id", m_session.id + 1);
            ReplaceMember(package, "records.json", QJsonDocument(records).toJson());
        } else if (fault == "answer to a missing question") {
            QJsonObject records = ReadObject(member("records.json"));
            QJsonArray answers = records.value("answers").toArray();
            QJsonObject a = answers.at(0).toObject();
            a.insert("question", 9999);
            answers[0] = a;
            records.insert("answers", answers);
            ReplaceMember(package, "records.json", QJsonDocument(records).toJson());
        } else if (fault == "damaged clock file") {
            ReplaceMember(package, "session_clock.json", "{\"session_id\": ");
        } else if (fault == "target exists") {
            const int next = ws.sql("SELECT seq FROM sqlite_sequence WHERE name='sessions'").toInt() + 1;
            TestSupport::writeFile(ws.exportDir() + QStringLiteral("/session_%1_training.json").arg(next), "mine");
        }

        const State before = StateOf(ws);
        DetectorLog log(W(ws.db()));
        int newId = 0;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!log.Import(ws.sessionsW(), chosen.toStdString(), &newId));
        QVERIFY(timer.elapsed() < 20000);
        QCOMPARE(newId, -1);
        QVERIFY(log.IsReady());
        QVERIFY(StateOf(ws) == before);
        QVERIFY2(LeftoversIn(ws.root).isEmpty(), qPrintable(LeftoversIn(ws.root).join(',')));
        QCOMPARE(ws.sql("PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    void importAcceptsBoundaries_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("manifest of 131072 bytes") << QStringLiteral("manifest");
        QTest::newRow("ends after the beats") << QStringLiteral("beats only");
        QTest::newRow("RAW1 without LEN1") << QStringLiteral("no length");
        QTest::newRow("legacy samples") << QStringLiteral("legacy");
    }
    void importAcceptsBoundaries()
    {
        QFETCH(QString, form);
        const Workspace ws = freshWorkspace(QStringLiteral("accept"));
        QString chosen;
        int samples = 0;
        if (form == "manifest") {
            const QString package = packageCopy();
            QByteArray text = TestSupport::readFile(package + "/manifest.json");
            text.append(QByteArray(131072 - text.size(), ' '));
            TestSupport::writeFile(package + "/manifest.json", text);
            chosen = package + "/recording.orv";
            samples = m_session.samples;
        } else {
            const QString bare = m_tmp.filePath(QStringLiteral("accept-%1").arg(++m_case));
            QDir().mkpath(bare);
            chosen = bare + "/x.orv";
            samples = form == "beats only" ? 0 : 90;
            const QByteArray tail = form == "beats only" ? QByteArray() : form == "no length" ? RawTail(90, false) : Samples(90);
            TestSupport::writeFile(chosen, Recording("Bare", 4, tail));
        }
        DetectorLog log(W(ws.db()));
        int id = 0;
        QVERIFY(log.Import(ws.sessionsW(), chosen.toStdString(), &id));
        QCOMPARE(QFileInfo(ws.sessions() + "/" + QString::number(id)).size(), qint64(26 * samples));
        const QString option = ws.sql(QStringLiteral("SELECT value FROM options WHERE name='import_length_%1'").arg(id));
        QCOMPARE(option, form == "manifest" ? QStringLiteral("60") : QString());
    }

    void importWithoutManifest()
    {
        const Workspace ws = freshWorkspace(QStringLiteral("bare"));
        const QString bare = m_tmp.filePath(QStringLiteral("bare-alone"));
        QDir().mkpath(bare);
        const QString chosen = bare + "/take.orv";
        TestSupport::writeFile(chosen, Recording("Someone else", 3, RawTail(60, true)));
        const QByteArray faces = "{\"legacy_session_id\": 4}\n\n{\"legacy_session_id\": 5}\n";
        TestSupport::writeFile(chosen + ".faceemotion.jsonl", faces);
        DetectorLog log(W(ws.db()));
        int first = 0, second = 0;
        QVERIFY(log.Import(ws.sessionsW(), chosen.toStdString(), &first));
        QVERIFY(log.Import(ws.sessionsW(), chosen.toStdString(), &second));
        QVERIFY(second > first);
        // Attached to the customer of that name, which already existed.
        QCOMPARE(ws.sql("SELECT count(*) FROM customer"), QStringLiteral("1"));
        QCOMPARE(ws.sql(QStringLiteral("SELECT count(DISTINCT userID) FROM sessions")), QStringLiteral("1"));
        QCOMPARE(TestSupport::readFile(ws.sessions() + QStringLiteral("/faceemotion%1.jsonl").arg(first)), faces);
        QCOMPARE(ws.sql(QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1").arg(second)), QStringLiteral("3"));
    }

    // The import reports its bytes as it goes and stops when told to,
    // wherever that is, leaving the workspace as it was; the same object
    // imports afterwards.
    void importProgressAndCancel_data()
    {
        QTest::addColumn<QString>("stopAt");
        QTest::newRow("runs to the end") << QStringLiteral("never");
        QTest::newRow("cancel before the first row") << QStringLiteral("start");
        QTest::newRow("cancel among the beats") << QStringLiteral("beats");
        QTest::newRow("cancel among the samples") << QStringLiteral("samples");
        QTest::newRow("cancel after the last byte") << QStringLiteral("end");
    }
    void importProgressAndCancel()
    {
        QFETCH(QString, stopAt);
        const Workspace ws = freshWorkspace(QStringLiteral("progress"));
        const QString bare = m_tmp.filePath(QStringLiteral("progress-%1").arg(++m_case));
        QDir().mkpath(bare);
        const QString chosen = bare + "/long.orv";
        // Three pieces of beats and three chunks of samples.
        constexpr int kBeats = 12000;
        constexpr int kSamples = 100000;
        QVERIFY(TestSupport::writeFile(chosen, Recording("Progress", kBeats, RawTail(kSamples, true))));
        const qint64 beatBytes = qint64(sizeof(HRVGraphPacket)) * kBeats;
        const qint64 total = beatBytes + 26LL * kSamples;
        const State before = StateOf(ws);

        DetectorLog log(W(ws.db()));
        QList<qint64> seen;
        bool stopped = false;
        const auto progress = [&](std::int64_t done, std::int64_t all) {
            seen << done;
            if (all != total)
                return false;
            const bool stop = (stopAt == "start" && done == 0) || (stopAt == "beats" && done > 0 && done < beatBytes)
                || (stopAt == "samples" && done > beatBytes && done < total) || (stopAt == "end" && done == total);
            stopped = stopped || stop;
            return !stop;
        };
        int id = 0;
        const bool imported = log.Import(ws.sessionsW(), chosen.toStdString(), &id, progress);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        if (stopAt == "never") {
            QVERIFY(imported);
            QCOMPARE(seen.first(), 0);
            QCOMPARE(seen.last(), total);
            QVERIFY(seen.size() >= 7);
            QCOMPARE(ws.sql(QStringLiteral("SELECT count(*) FROM pulse WHERE sessionID=%1").arg(id)), QString::number(kBeats));
            QCOMPARE(PulseRows(ws, id).last().section('|', 0, 0), QString::number(Beat(kBeats - 1).time));
            return;
        }
        QVERIFY(stopped);
        QVERIFY(!imported);
        QCOMPARE(id, -1);
        QVERIFY(StateOf(ws) == before);
        QCOMPARE(LeftoversIn(ws.root), QStringList());
        QCOMPARE(ws.sql("PRAGMA integrity_check"), QStringLiteral("ok"));
        QVERIFY(log.IsReady());
        QVERIFY(log.Import(ws.sessionsW(), chosen.toStdString(), &id));
        QVERIFY(id > 0);
    }

    // One limit on both sides: the most beats an import takes are all read back.
    void mostBeatsImportAndReadBack()
    {
        const Workspace ws = freshWorkspace(QStringLiteral("most"), false);
        const QString bare = m_tmp.filePath(QStringLiteral("most-%1").arg(++m_case));
        QDir().mkpath(bare);
        const QString chosen = bare + "/most.orv";
        QVERIFY(TestSupport::writeFile(chosen, Recording("Most", int(DetectorLog::kMaxSessionBeats), {})));
        DetectorLog log(W(ws.db()));
        int id = 0;
        QVERIFY(log.Import(ws.sessionsW(), chosen.toStdString(), &id));
        QFile::remove(chosen);
        // A row beyond the limit, last by time, is not read.
        ws.sql(QStringLiteral("INSERT INTO pulse(sessionID, time) VALUES(%1, 2147483647)").arg(id));
        std::vector<HRVGraphPacket> beats;
        QVERIFY(log.GetHRVPackages(id, beats));
        QCOMPARE(beats.size(), size_t(DetectorLog::kMaxSessionBeats));
        QCOMPARE(beats.back().time, Beat(int(DetectorLog::kMaxSessionBeats) - 1).time);
    }

    void importRefusedWhileNotReady()
    {
        const Workspace ws = freshWorkspace(QStringLiteral("notready"));
        TestSupport::writeFile(ws.sessions() + "/.ov-import-00000000-0000-0000-0000-000000000000.journal", "{}");
        DetectorLog log(W(ws.db()));
        QVERIFY(!log.IsReady());
        int id = 0;
        QVERIFY(!log.Import(ws.sessionsW(), (m_template + "/recording.orv").toStdString(), &id));
        QCOMPARE(id, -1);
    }

    void recovery_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("ready");
        QTest::newRow("committed") << QStringLiteral("committed") << true;
        QTest::newRow("not committed") << QStringLiteral("not committed") << true;
        // The rule the workspace restore refuses such names by.
        QTest::newRow("not committed, journal name in upper case") << QStringLiteral("upper case") << true;
        QTest::newRow("file replaced since") << QStringLiteral("replaced") << false;
        QTest::newRow("journal is a link") << QStringLiteral("journal link") << false;
        QTest::newRow("target is a link") << QStringLiteral("target link") << false;
        QTest::newRow("duplicate keys") << QStringLiteral("duplicate keys") << false;
        QTest::newRow("session id 0") << QStringLiteral("id 0") << false;
        QTest::newRow("wrong kind") << QStringLiteral("kind") << false;
    }
    void recovery()
    {
        QFETCH(QString, situation);
        QFETCH(bool, ready);
        const Workspace ws = freshWorkspace(QStringLiteral("recovery"));
        const int committedId = ws.sql("SELECT max(id) FROM sessions").toInt();
        const int id = situation == "committed" ? committedId : 9001;
        const QString n = QString::number(id);
        const QByteArray raw = Samples(30, 9);
        const QByteArray clock = "{\"session_id\": " + n.toUtf8() + "}";
        const QString rawPath = ws.sessions() + "/" + n;
        const QString clockPath = ws.exportDir() + "/session_" + n + "_clock.json";
        if (situation != "committed")
            TestSupport::writeFile(rawPath, raw);
        TestSupport::writeFile(clockPath, clock);
        // A file of the same name where the export folder is not: never touched.
        QDir().mkpath(ws.sessions() + "/export");
        const QString decoy = ws.sessions() + "/export/session_" + n + "_clock.json";
        TestSupport::writeFile(decoy, clock);
        // What a crash leaves besides the journal.
        QDir().mkpath(ws.sessions() + "/.ov-import-Ab12Cd");
        TestSupport::writeFile(ws.sessions() + "/.ov-import-Ab12Cd/raw", "partial");
        TestSupport::writeFile(ws.sessions() + "/.ov-import-11111111-1111-1111-1111-111111111111.journal.part", "{");

        QByteArray journal = QJsonDocument(QJsonObject{
            {"version", 1}, {"kind", situation == "kind" ? "other" : "pending-session-import"},
            {"session_id", situation == "id 0" ? 0 : id},
            {"files", QJsonArray{QJsonObject{{"name", "raw"}, {"sha256", Sha(raw)}},
                                 QJsonObject{{"name", "session_clock.json"}, {"sha256", Sha(clock)}}}}}).toJson();
        if (situation == "duplicate keys")
            journal.replace("\"kind\"", "\"session_id\": 1, \"kind\"");
        const QString journalPath = ws.sessions()
            + (situation == "upper case" ? "/.OV-Import-22222222-2222-2222-2222-222222222222.JOURNAL"
                                         : "/.ov-import-22222222-2222-2222-2222-222222222222.journal");
        if (situation == "journal link") {
            TestSupport::writeFile(ws.root + "/journal.txt", journal);
            QVERIFY(QFile::link(ws.root + "/journal.txt", journalPath));
        } else {
            TestSupport::writeFile(journalPath, journal);
        }
        if (situation == "replaced")
            TestSupport::writeFile(clockPath, "{\"session_id\": 1, \"mine\": true}");
        if (situation == "target link") {
            QFile::remove(rawPath);
            TestSupport::writeFile(ws.root + "/precious", raw);
            QVERIFY(QFile::link(ws.root + "/precious", rawPath));
        }

        DetectorLog log(W(ws.db()));
        QCOMPARE(log.IsReady(), ready);
        QCOMPARE(log.StartNewSession(1) > 0, ready);
        QCOMPARE(TestSupport::readFile(decoy), clock);
        if (situation == "committed") {
            QVERIFY(QFileInfo::exists(clockPath));
            QVERIFY(DurableFileGone(journalPath));
        } else if (situation == "not committed" || situation == "upper case") {
            QVERIFY(!QFileInfo::exists(rawPath));
            QVERIFY(!QFileInfo::exists(clockPath));
        } else if (situation == "journal link") {
            QVERIFY(QFileInfo(journalPath).isSymLink());
            QCOMPARE(TestSupport::readFile(ws.root + "/journal.txt"), journal);
            QCOMPARE(TestSupport::readFile(rawPath), raw);
        } else if (situation == "target link") {
            QVERIFY(QFileInfo(rawPath).isSymLink());
            QCOMPARE(TestSupport::readFile(ws.root + "/precious"), raw);
        } else {
            QVERIFY(QFileInfo::exists(journalPath));
            QVERIFY(QFileInfo::exists(clockPath));
        }
        if (ready)
            QVERIFY(!QFileInfo::exists(journalPath));
        QVERIFY(!QFileInfo::exists(ws.sessions() + "/.ov-import-Ab12Cd"));
        QVERIFY(!QFileInfo::exists(ws.sessions() + "/.ov-import-11111111-1111-1111-1111-111111111111.journal.part"));
    }

private:
    static bool DurableFileGone(const QString& path)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) != 0;
    }
};

QTEST_GUILESS_MAIN(TstSessionPackage)
#include "tst_sessionpackage.moc"
