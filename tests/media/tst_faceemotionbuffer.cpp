/*
 * Checks that a buffer takes face frames only within a numbered session and writes them out as one
 * JSON object per line, and that a failed write costs nothing. Frames built by frame() go through
 * appendFrame and finalizeToJsonl into a temporary directory, and the result is read back as
 * bytes, by lines() or by Python. The order beginSession, appendFrame, finalizeToJsonl matters,
 * since frames outside a session are dropped and a successful finalize empties the buffer.
 * BuildStoredFrameObject is also tested alone, for the form in which a payload is stored.
 */
#include "media/FaceEmotionBuffer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Times and index derive from t, so frame(2) has frame index 2 and relative time 20 and frames can
// be told apart. The face quality is set both as a field and inside the payload, because the
// stored row must contain neither. A sample of -1 stands for no raw sample index; 0 is a real one.
FaceEmotionFrame frame(qint64 t, int sample = -1)
{
    FaceEmotionFrame f;
    f.sourceTimestampMs = t;
    f.receivedTimestampMs = 1700000000000 + t;
    f.relativeTimeMs = t * 10;
    f.frameIndex = int(t);
    f.rawSampleIndex = sample;
    f.facePresent = true;
    f.yaw = 32767.5;
    f.trackingQuality = 65535;
    f.faceQuality = 123;
    f.rawPayload = QStringLiteral(R"({"timestamp_ms":%1,"quality":{"face_quality":0.3,"fusion_quality":0.5},"raw_face":{}})").arg(t);
    return f;
}

// A file that can't be opened reads as empty, so a missing file fails a comparison with expected
// bytes instead of needing its own check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QJsonObject> lines(const QString& path)
{
    QList<QJsonObject> out;
    for (const QByteArray& line : readAll(path).split('\n')) {
        // The newline that ends the file makes split() return one empty last piece, which would
        // otherwise count as a row. A line that is not valid JSON still counts, as an empty
        // object.
        if (!line.isEmpty())
            out << QJsonDocument::fromJson(line).object();
    }
    return out;
}

// Writes beyond limit bytes fail with EFBIG, as on a full disk.
struct FileSizeLimit
{
    rlimit saved{};
    explicit FileSizeLimit(rlim_t limit)
    {
        // The default action of SIGXFSZ ends the process; only when it is ignored does the write
        // return an error that the buffer can handle. It stays ignored after the limit is lifted.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit l = saved;
        // Only the soft limit is lowered. An unprivileged process can raise that again up to the
        // unchanged hard limit, which the destructor relies on.
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
};

}

class TestFaceEmotionBuffer : public QObject
{
    Q_OBJECT
private slots:
    void collectsOnlyInASession()
    {
        QTemporaryDir dir;
        FaceEmotionBuffer buffer;
        buffer.appendFrame(frame(1));
        QVERIFY(!buffer.hasFrames());
        QVERIFY(buffer.finalizeToJsonl(dir.path()).isEmpty());
        // Session number 0 opens no session, so the frame after it is dropped as well.
        buffer.beginSession(0);
        buffer.appendFrame(frame(1));
        QVERIFY(!buffer.hasFrames());
        buffer.beginSession(4);
        buffer.appendFrame(frame(1));
        QVERIFY(buffer.hasFrames());
        // clear() ends the session besides dropping the frames: frame 2 is refused without a new
        // beginSession.
        buffer.clear();
        buffer.appendFrame(frame(2));
        QVERIFY(!buffer.hasFrames());
        QVERIFY(buffer.finalizeToJsonl(dir.path()).isEmpty());
        // Finalizing without frames must not leave even an empty or hidden file.
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }

    void writesOneSortedLinePerFrame()
    {
        QTemporaryDir dir;
        FaceEmotionBuffer buffer;
        buffer.beginSession(12);
        // The samples -1 and 0 test the border: the first row must lack raw_sample_index, the
        // second must have it as 0.
        buffer.appendFrame(frame(1, -1));
        buffer.appendFrame(frame(2, 0));
        FaceEmotionFrame odd = frame(3, 7);
        // Text that doesn't parse has to come back unchanged, outer spaces included, under
        // source_payload_raw instead of source_payload.
        odd.rawPayload = QStringLiteral("  not json ");
        buffer.appendFrame(odd);
        const QString path = buffer.finalizeToJsonl(dir.path());
        QCOMPARE(path, QDir(dir.path()).filePath(QStringLiteral("faceemotion12.jsonl")));
        // Success empties the buffer, so a second finalize has nothing to write and returns an
        // empty path.
        QVERIFY(!buffer.hasFrames());
        QVERIFY(buffer.finalizeToJsonl(dir.path()).isEmpty());

        const QByteArray bytes = readAll(path);
        QCOMPARE(bytes.count('\n'), 3);
        QVERIFY(bytes.endsWith('\n'));
        QVERIFY(!bytes.contains('\r'));
        QVERIFY(!bytes.contains(' ') || bytes.contains("not json"));
        // An independent reader: Python's json, keys in ascending order, the
        // stamps as strings of digits, whole numbers without a fraction.
        QProcess python;
        // A failing assert stops the script before its last line, so the output "ok" shows that
        // all of them held. The path arrives as sys.argv[1]. The quality comparison expects the
        // payload's face_quality to be gone while fusion_quality stays.
        python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import json, sys
rows = [json.loads(l) for l in open(sys.argv[1], encoding='utf-8').read().split('\n') if l]
def sorted_keys(o):
    if isinstance(o, dict):
        return list(o) == sorted(o) and all(sorted_keys(v) for v in o.values())
    return True
assert all(sorted_keys(r) for r in rows)
assert all(r['legacy_session_id'] == 12 for r in rows)
assert rows[0]['source_timestamp_ms'] == '1' and isinstance(rows[0]['source_timestamp_ms'], str)
assert 'raw_sample_index' not in rows[0] and rows[1]['raw_sample_index'] == 0
assert rows[0]['source_payload']['quality'] == {'fusion_quality': 0.5}
assert 'face_quality' not in rows[0]
assert rows[2]['source_payload_raw'] == '  not json ' and 'source_payload' not in rows[2]
assert '"tracking_quality":65535,' in open(sys.argv[1]).read()
assert rows[0]['yaw'] == 32767.5 and rows[0]['schema_version'] == 'orvane_face_v1'
print('ok')
)"), path});
        QVERIFY(python.waitForFinished(30000));
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("ok"));
        QCOMPARE(python.exitCode(), 0);
    }

    void payloadForms_data()
    {
        QTest::addColumn<QString>("payload");
        // An empty string here means that the source_payload key must be absent, not that it holds
        // an empty value.
        QTest::addColumn<QString>("stored");
        // A payload of nothing but white space leaves neither source_payload nor
        // source_payload_raw.
        QTest::newRow("white space") << " \n\t " << "";
        QTest::newRow("empty quality kept") << R"({"quality":{},"raw_face":{}})" << R"({"quality":{},"raw_face":{}})";
        QTest::newRow("quality a number") << R"({"quality":2})" << R"({"quality":2})";
    }
    void payloadForms()
    {
        QFETCH(QString, payload);
        QFETCH(QString, stored);
        FaceEmotionFrame f = frame(1);
        f.rawPayload = payload;
        const QJsonObject o = BuildStoredFrameObject(f);
        QVERIFY(!o.contains(QStringLiteral("source_payload_raw")));
        if (stored.isEmpty()) {
            QVERIFY(!o.contains(QStringLiteral("source_payload")));
        } else {
            // QJsonObject keeps its keys sorted, so the expected text must list them in ascending
            // order too: quality before raw_face.
            QCOMPARE(QJsonDocument(o.value(QStringLiteral("source_payload")).toObject()).toJson(QJsonDocument::Compact),
                     stored.toUtf8());
        }
    }

    // A file of an earlier session with the same number is never replaced;
    // the frames stay for another try.
    void existingFileIsKept()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("faceemotion12.jsonl"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old frames\n");
        old.close();
        FaceEmotionBuffer buffer;
        buffer.beginSession(12);
        buffer.appendFrame(frame(1));
        buffer.appendFrame(frame(2));
        QVERIFY(buffer.finalizeToJsonl(dir.path()).isEmpty());
        QCOMPARE(readAll(path), QByteArray("old frames\n"));
        // A refused write must leave frames and session number as they were, or there would be
        // nothing to try again with.
        QCOMPARE(buffer.frameCount(), std::size_t(2));
        QCOMPARE(buffer.sessionId(), 12);

        // A dangling link at the name counts as a file too.
        const QString linked = QDir(dir.path()).filePath(QStringLiteral("faceemotion13.jsonl"));
        // The link points to a file that doesn't exist. A plain existence check follows the link
        // and reports nothing there, so the buffer has to look at the link itself.
        QVERIFY(QFile::link(QDir(dir.path()).filePath(QStringLiteral("nowhere")), linked));
        buffer.beginSession(13);
        buffer.appendFrame(frame(1));
        QVERIFY(buffer.finalizeToJsonl(dir.path()).isEmpty());
        // Writing through the link would have created its target.
        QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("nowhere"))));
    }

    // A disk that fills up halfway: no file, no temporary left, the frames
    // kept; with room again the same buffer writes.
    void shortWriteKeepsFrames()
    {
        QTemporaryDir dir;
        FaceEmotionBuffer buffer;
        buffer.beginSession(5);
        // Fifty rows share the 4096 bytes allowed below, about 82 bytes each, which is less than
        // one stored row takes. The write therefore fails after it has begun.
        for (int i = 1; i <= 50; ++i)
            buffer.appendFrame(frame(i));
        {
            FileSizeLimit limit(4096);
            QVERIFY(buffer.finalizeToJsonl(dir.path()).isEmpty());
        }
        // Hidden entries are listed too, so that a leftover temporary file would show up.
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        QCOMPARE(buffer.frameCount(), std::size_t(50));
        // No new beginSession and no new frames: the session and the 50 frames have to have
        // survived the failure. The limit ended with the block above.
        const QString path = buffer.finalizeToJsonl(dir.path());
        QVERIFY(!path.isEmpty());
        QCOMPARE(lines(path).size(), 50);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("faceemotion5.jsonl")});
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included after the class, or the
// program doesn't link.
QTEST_MAIN(TestFaceEmotionBuffer)
#include "tst_faceemotionbuffer.moc"
