/*
 * Checks the two HTML sections that compare training sessions and attention exercises, along with
 * the protocol signature, the eligibility rules and the exercise validation behind them. Helpers
 * build a valid record, a test alters it, and the result goes straight to protocol(), usable() or
 * validate(), or through writeRecord() into a temporary folder that html() reads by session
 * number. Two parts are judged from outside: signatures by jq and sha256sum, and odd record text
 * by Qt's own JSON parser. Many expected figures follow from the defaults in plan(), phase() and
 * goNoGo(), so changing those moves boundaries and table cells further down.
 */
#include "training/AttentionTrial.h"
#include "training/Comparison.h"
#include "training/Plan.h"
#include "training/Record.h"
#include "training/RecoveryObservation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using Training::ComparisonSession;
namespace Comparison = Training::Comparison;
namespace TaskComparison = Training::TaskComparison;

namespace {

// 120 s a phase; every record below finishes it with full coverage.
Training::Plan plan()
{
    Training::Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = 120;
    plan.trainingSeconds = 120;
    plan.recoverySeconds = 120;
    // The quotes, the Hebrew and the emoji are there for the signature test: the plan is hashed as
    // JSON text, so escaping or encoding that differs from jq's would change the hash.
    plan.instructions = QJsonObject{{"en", QJsonObject{{"training", "Breathe \"slowly\" \u05E0\u05E9\u05D9\u05DE\u05D4 \U0001F60A"}}}};
    return plan;
}

// The defaults cover the whole 120 s phase, with half of it at target. This is where the 50.0 in
// the group table comes from.
QJsonObject phase(double hr, double coverage = 120000, double atTarget = 60000)
{
    return {{"fresh_hr_coverage_ms", coverage}, {"time_weighted_hr_bpm", hr}, {"time_at_target_ms", atTarget},
            {"sample_count", 100}, {"mean_hr_bpm", hr}};
}

// A record that passes usable() as it stands. It ends exactly when the plan does: the start at
// 1000 ms plus three phases of 120000 ms makes 361000 ms, so ending 1 ms earlier already makes it
// ineligible.
QJsonObject record(int sessionId, double trainingHr = 80)
{
    // Left at its defaults, the observation shows up in the group table as Not confirmed.
    Training::RecoveryObservation observation;
    return {{"schema_version", 1},
            {"session_id", sessionId},
            {"status", "stopped"},
            {"plan", plan().json()},
            {"statistics_method", "quality_gated_hr_coverage_v2"},
            {"hr_input_model", "Polar <H10>"},
            {"audio_cues", true},
            {"plan_started_offset_ms", 1000},
            {"ended_elapsed_ms", 1000 + 360000},
            {"phase_statistics", QJsonObject{{"baseline", phase(90)}, {"training", phase(trainingHr)}, {"recovery", phase(75)}}},
            {"recovery_observation", observation.json(plan())}};
}

// Goes through AttentionTrial::json(), so the keys follow the real trial format. Tests that need a
// faulty trial overwrite a key afterwards. A response and reaction of -1 stand for no answer.
QJsonObject trial(int expected, int response, int reaction, int ink, int word)
{
    Training::AttentionTrial t;
    t.expectedKey = expected;
    t.responseKey = response;
    t.reactionMs = reaction;
    t.ink = ink;
    t.word = word;
    return t.json();
}

// Go / No-go: 14 correct go trials, 5 correct inhibitions and 1 commission.
QJsonObject goNoGo(int sessionId, const QString& language = "en", double endedMs = 5000)
{
    // Reaction times run from 300 to 313 ms, so their mean is 306.5. With 14 + 5 correct out of 20
    // the score is 95.0, and practiceTable() expects both figures.
    QJsonArray trials;
    for (int i = 0; i < 14; ++i)
        trials.append(trial(5, 5, 300 + i, 1, 0));
    for (int i = 0; i < 5; ++i)
        trials.append(trial(0, -1, -1, 0, 0));
    // A key pressed where none was expected. Its 250 ms stays out of the mean, which covers
    // correct answers only.
    trials.append(trial(0, 5, 250, 0, 0));
    return {{"kind", "go_no_go"}, {"ui_language", language}, {"planned_trials", 20}, {"trials", trials},
            {"status", "completed"}, {"timing_method", "first_paint_1500ms_v1"}, {"task_id", "t-1"},
            {"session_id", sessionId}, {"ended_elapsed_ms", endedMs},
            // A stored summary that claims other counts is never shown.
            {"correct", 20}, {"completed_trials", 20}};
}

// The record is taken by value, so the caller's object keeps its own tasks.
QJsonObject withTasks(QJsonObject r, const QJsonArray& tasks)
{
    r.insert("attention_tasks", tasks);
    return r;
}

// A nonzero sessionId changes only the file name, not the session_id inside. That lets a test
// store a record under another session's name, or write one that has no usable id.
void writeRecord(const QTemporaryDir& dir, const QJsonObject& r, int sessionId = 0)
{
    const int id = sessionId ? sessionId : r.value("session_id").toInt();
    QFile file(dir.filePath(Training::recordFileName(id)));
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but its body
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(r).toJson());
}

// The session-2 record as text with raw members put in front of the others,
// so a test can place any bytes where a long record keeps its events.
QByteArray rawRecord(const QByteArray& members, const QByteArray& tail = {})
{
    QByteArray text = QJsonDocument(record(2, 76.5)).toJson(QJsonDocument::Compact);
    // Compact output starts with the opening brace, so position 1 is just inside the object, and
    // the added comma joins the raw bytes to the first regular member. The tail lands after the
    // closing brace.
    return text.insert(1, members + ',') + tail;
}

// Both sections over session 1 and a session 2 of the given text, and over
// the same sessions with session 2 as Qt's parser reads that text: the
// sections must not tell the two folders apart.
void compareWithQtReading(const QByteArray& text)
{
    QTemporaryDir raw;
    QTemporaryDir parsed;
    // Session 1 is sound in both folders. If session 2 is readable it forms a group with session
    // 1, and if not the group is missing, so a difference in reading shows up in the HTML.
    for (QTemporaryDir* dir : {&raw, &parsed})
        writeRecord(*dir, withTasks(record(1), {}), 1);
    QFile file(raw.filePath(Training::recordFileName(2)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    // The id is passed explicitly because text that Qt rejects becomes an empty object, with no
    // session_id to name the file by. Such a text must then have the same effect as an empty
    // record.
    writeRecord(parsed, QJsonDocument::fromJson(text).object(), 2);
    const QList<ComparisonSession> sessions{{1, "2024-01", true}, {2, "2024-02", true}};
    QCOMPARE(Comparison::html(raw.path(), sessions), Comparison::html(parsed.path(), sessions));
    QCOMPARE(TaskComparison::html(raw.path(), sessions), TaskComparison::html(parsed.path(), sessions));
}

// The canonical object hashed by jq: an independent key sort and writer.
QByteArray jqSignature(const QJsonObject& canonical)
{
    QProcess jq;
    // -S sorts the keys, -c drops the blanks and -j leaves out the final newline, which would
    // otherwise be hashed too. sha256sum prints a file name after the hash, and cut removes it.
    jq.start("sh", {"-c", "jq -cjS . | sha256sum | cut -d' ' -f1"});
    if (!jq.waitForStarted())
        return {};
    jq.write(QJsonDocument(canonical).toJson(QJsonDocument::Indented));
    // jq reads until its input ends; without this it would wait for more and give no hash.
    jq.closeWriteChannel();
    jq.waitForFinished();
    return jq.readAllStandardOutput().trimmed();
}

}

class TstComparison : public QObject
{
    Q_OBJECT
private slots:
    void signatureMatchesJq()
    {
        QJsonObject r = record(3);
        // Keys beyond the basic plane sort after U+E000 by code point, not by UTF-16 unit.
        QJsonObject workshop{{"\uE000", 1}, {"\U0001F600", 2}, {"name", "W \u00E9"}, {"steps", QJsonArray{QJsonObject{{"seconds", 60}, {"titles", QJsonObject{{"he", "\u05E9\u05DC\u05D1"}}}}}}};
        // The second run has no workshop object. Its place in the list is kept as null, as the
        // canonical object below spells out, so the number of runs also counts in the signature.
        r.insert("workshop_runs", QJsonArray{QJsonObject{{"status", "completed"}, {"workshop", workshop}},
                                             QJsonObject{{"status", "completed"}}});
        // The parts of a record that make up its protocol, under the shorter keys used for
        // hashing. Heart rates, ids and times are absent, so sessions with different results can
        // share a group.
        const QJsonObject canonical{{"plan", plan().json()}, {"model", "Polar <H10>"},
                                    {"method", "quality_gated_hr_coverage_v2"}, {"audio", true},
                                    {"workshops", QJsonArray{workshop, QJsonValue::Null}}};
        const QByteArray expected = jqSignature(canonical);
        if (expected.isEmpty())
            QSKIP("jq is not installed");
        QCOMPARE(Comparison::protocol(r, false), expected);
        // SHA-256 as hexadecimal text has 64 digits.
        QCOMPARE(expected.size(), 64);
        // Without audio_cues the key is left out, not written as null.
        r.remove("audio_cues");
        QJsonObject noAudio = canonical;
        noAudio.remove("audio");
        QCOMPARE(Comparison::protocol(r, false), jqSignature(noAudio));
    }

    void protocolTellsRecordsApart_data()
    {
        QTest::addColumn<QJsonObject>("other");
        QTest::addColumn<bool>("same");
        // Training heart rate, end time and id all differ from record(1), yet the signature must
        // stay the same.
        QJsonObject r = record(2, 70);
        r.insert("ended_elapsed_ms", 999999);
        r.insert("session_id", 99);
        QTest::newRow("heart rates, ids and times") << r << true;
        r = record(2);
        r.insert("audio_cues", false);
        QTest::newRow("sound cues") << r << false;
        r = record(2);
        // Only the instruction text changes, while the phase lengths stay equal. What the trainee
        // was told is part of the protocol.
        Training::Plan p = plan();
        p.instructions = QJsonObject{{"en", QJsonObject{{"training", "Breathe slowly"}}}};
        r.insert("plan", p.json());
        QTest::newRow("one instruction") << r << false;
        r = record(2);
        r.insert("hr_input_model", "Tessan");
        QTest::newRow("sensor model") << r << false;
    }
    void protocolTellsRecordsApart()
    {
        QFETCH(QJsonObject, other);
        QFETCH(bool, same);
        QCOMPARE(Comparison::protocol(record(1), false) == Comparison::protocol(other, false), same);
    }

    void protocolRefusals_data()
    {
        QTest::addColumn<QJsonObject>("r");
        // Tells whether the refusal also holds when the second argument of protocol() is true. It
        // is false only for the last row.
        QTest::addColumn<bool>("withTasks");
        QJsonObject r = record(1);
        r.insert("workshop_runs", QJsonArray{QJsonObject{{"status", "stopped"}, {"workshop", QJsonObject{}}}});
        QTest::newRow("stopped workshop") << r << true;
        r = record(1);
        r.insert("schema_version", 2);
        QTest::newRow("schema 2") << r << true;
        r = record(1);
        r.insert("statistics_method", "other");
        QTest::newRow("method") << r << true;
        r = record(1);
        r.remove("hr_input_model");
        QTest::newRow("no model") << r << true;
        r = record(1);
        Training::Plan p = plan();
        p.enabled = false;
        r.insert("plan", p.json());
        QTest::newRow("plan off") << r << true;
        // An attention exercise blocks the signature when the second argument is false and is
        // accepted when it is true. Here withTasks is the helper function, whereas in the test
        // body it is the fetched column.
        QTest::newRow("attention exercise") << withTasks(record(1), {goNoGo(1)}) << false;
    }
    void protocolRefusals()
    {
        QFETCH(QJsonObject, r);
        QFETCH(bool, withTasks);
        QVERIFY(Comparison::protocol(r, false).isEmpty());
        QCOMPARE(Comparison::protocol(r, true).isEmpty(), withTasks);
    }

    // Eligibility at each of its boundaries.
    void usableBoundaries_data()
    {
        // The keys coverage, hr and target are short names for fields of the baseline phase. The
        // others name a member of the record itself.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("usable");
        QTest::newRow("stopped at the end") << "ended_elapsed_ms" << QJsonValue(361000) << true;
        QTest::newRow("1 ms before the end") << "ended_elapsed_ms" << QJsonValue(360999) << false;
        QTest::newRow("still recording") << "status" << QJsonValue("recording") << false;
        QTest::newRow("negative offset") << "plan_started_offset_ms" << QJsonValue(-1) << false;
        // 80 % of a 120000 ms phase is 96000 ms, and the limit itself still counts.
        QTest::newRow("80 % coverage") << "coverage" << QJsonValue(96000) << true;
        QTest::newRow("below 80 %") << "coverage" << QJsonValue(95999) << false;
        // Coverage cannot exceed the phase it belongs to, so a single millisecond too many makes
        // the record ineligible.
        QTest::newRow("more than the phase") << "coverage" << QJsonValue(120001) << false;
        QTest::newRow("HR 20") << "hr" << QJsonValue(20) << true;
        QTest::newRow("HR 250") << "hr" << QJsonValue(250) << true;
        QTest::newRow("HR 19.99") << "hr" << QJsonValue(19.99) << false;
        QTest::newRow("HR 250.01") << "hr" << QJsonValue(250.01) << false;
        // Time at target is bounded by the coverage, which is 120000 ms here. Equal is accepted,
        // one more is not.
        QTest::newRow("at target = coverage") << "target" << QJsonValue(120000) << true;
        QTest::newRow("at target > coverage") << "target" << QJsonValue(120001) << false;
        // A null value tells the test body to remove the field rather than to store null in it.
        QTest::newRow("at target missing") << "target" << QJsonValue() << false;
    }
    void usableBoundaries()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, usable);
        QJsonObject r = record(1);
        // JSON objects are copied on reading, so the changed baseline has to be put back into the
        // statistics, and those back into the record.
        if (key == "coverage" || key == "hr" || key == "target") {
            QJsonObject stats = r.value("phase_statistics").toObject();
            QJsonObject baseline = stats.value("baseline").toObject();
            const QString field = key == "coverage" ? "fresh_hr_coverage_ms"
                : key == "hr"                       ? "time_weighted_hr_bpm"
                                                    : "time_at_target_ms";
            if (value.isNull())
                baseline.remove(field);
            else
                baseline.insert(field, value);
            stats.insert("baseline", baseline);
            r.insert("phase_statistics", stats);
        } else {
            r.insert(key, value);
        }
        QCOMPARE(Comparison::usable(r), usable);
    }

    // The sections build only the members they read; whatever the rest of
    // a record holds, they come to what Qt's parser makes of the whole text.
    void readsAsQtReads_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Left open on purpose: note() adds the text value and closes the object and the array, so
        // each row needs to give only the bytes of one string.
        const QByteArray events = "\"events\":[{\"code\":\"note\",\"elapsed_ms\":1500,\"sample_index\":90,\"text\":";
        const auto note = [&](const QByteArray& text) { return rawRecord(events + text + "}]"); };
        QTest::newRow("plain") << note("\"calm \\\"slow\\\" breathing\\n\\t\\/\"");
        QTest::newRow("utf-8") << note("\"\xd7\xa0\xd7\xa9\xd7\x99\xd7\x9e\xd7\x94 \xf0\x9f\x98\x8a\"");
        QTest::newRow("unicode escape") << note("\"\\u05e0 \\ud83d\\ude0a\"");
        // No expected result is written down for this row or the following ones. Whether Qt
        // accepts, replaces or rejects such text, the sections have to come to the same HTML.
        QTest::newRow("lone surrogate escape") << note("\"\\ud800\"");
        QTest::newRow("bad escape") << note("\"\\x41\"");
        QTest::newRow("invalid byte") << note("\"a\xff\"");
        QTest::newRow("overlong") << note("\"\xc0\xaf\"");
        QTest::newRow("surrogate bytes") << note("\"\xed\xa0\x80\"");
        QTest::newRow("above U+10FFFF") << note("\"\xf4\x90\x80\x80\"");
        QTest::newRow("cut sequence") << note("\"\xd7\"");
        QTest::newRow("control character") << note("\"a\x01b\"");
        QTest::newRow("delete character") << note("\"a\x7f\"");
        // The event object and its array stay open, so the record's own members end up inside them
        // and the text ends too early.
        QTest::newRow("not closed") << rawRecord("\"events\":[{\"code\":\"note\"");
        QTest::newRow("time map") << rawRecord("\"time_map\":[{\"ms\":0,\"sample\":0},{\"ms\":1e5,\"sample\":-0.5E-3}]");
        // Valid and invalid spellings are mixed, with values too large or too small for a double
        // among them. A reader that skips numbers loosely would accept 01 or 1. where a strict one
        // rejects the whole record.
        for (const char* number : {"1.", "01", "-", "-0", "1e400", "1e-400", "1e+05", ".5", "+1", "1.5e", "123456789012345678901234567890123"})
            QTest::newRow(number) << rawRecord(QByteArray("\"time_map\":[") + number + "]");
        // Seventy levels are valid JSON, so a reader that gives up at a smaller depth would differ
        // from Qt.
        QTest::newRow("deep") << rawRecord("\"events\":" + QByteArray(70, '[') + QByteArray(70, ']'));
        QTest::newRow("literals") << rawRecord("\"events\":[true,false,null,{},[]]");
        QTest::newRow("bad literal") << rawRecord("\"events\":[tru]");
        // The raw member comes first and the record's own status of stopped comes later. Which of
        // the two counts decides whether session 2 is eligible, so the reader must pick the same
        // one as Qt.
        QTest::newRow("repeated key") << rawRecord("\"status\":\"recording\"");
        // The escape spells the letter a, so this is the status key again. A reader that compares
        // raw key bytes would miss it.
        QTest::newRow("escaped key") << rawRecord("\"st\\u0061tus\":\"recording\"");
        QTest::newRow("trailing text") << rawRecord("\"events\":[]", " x");
        // Blanks after the object are legal JSON, unlike the x in the row before.
        QTest::newRow("trailing blanks") << rawRecord("\"events\":[]", " \n\r\t");
        QTest::newRow("byte order mark") << "\xef\xbb\xbf" + rawRecord("\"events\":[]");
        // Valid JSON, but not an object, so the Qt side writes an empty record for it.
        QTest::newRow("top-level array") << QByteArray("[1]");
        QTest::newRow("empty") << QByteArray();
    }
    void readsAsQtReads()
    {
        QFETCH(QByteArray, text);
        compareWithQtReading(text);
    }

    // Records changed at random bytes, checked the same way.
    void mutatedRecordsReadAsQtReads()
    {
        // Small enough that random changes often hit something that matters, yet it holds escapes,
        // UTF-8 bytes and signed, fractional and exponent numbers.
        const QByteArray base = rawRecord("\"events\":[{\"code\":\"note\",\"elapsed_ms\":1500,\"text\":\"\xd7\xa0 \\u00e9 \\\"x\\\"\"}],"
                                          "\"time_map\":[{\"ms\":0,\"sample\":0},{\"ms\":-1.25e-2,\"sample\":3}]");
        // The fixed seed makes each run try the same 400 texts, so a failure can be repeated.
        QRandomGenerator random(67);
        // Mostly characters with a meaning in JSON, plus control bytes and pieces of UTF-8
        // sequences, so a change tends to break or shift the structure instead of just altering a
        // letter.
        const QByteArray alphabet("{}[]\",:\\ \n0123456789.eE+-tfnul\x01\x7f\xc3\xa9\xed\xff");
        for (int round = 0; round < 400; ++round) {
            QByteArray text = base;
            // One to three changes, each of which overwrites, inserts or removes a single byte.
            const int changes = 1 + int(random.bounded(3));
            for (int i = 0; i < changes; ++i) {
                const int at = int(random.bounded(text.size()));
                const char byte = alphabet.at(int(random.bounded(alphabet.size())));
                switch (random.bounded(3)) {
                case 0: text[at] = byte; break;
                case 1: text.insert(at, byte); break;
                default: text.remove(at, 1); break;
                }
            }
            compareWithQtReading(text);
            // A failed comparison returns only from the helper. Without this check the loop would
            // go on and the text that caused the failure would not be printed.
            if (QTest::currentTestFailed()) {
                qWarning() << "mutated record:" << text;
                return;
            }
        }
    }

    void emptyListStillExplains()
    {
        QTemporaryDir dir;
        const QString html = Comparison::html(dir.path(), {});
        // With no sessions the section still gives its counts and says what is needed, rather than
        // coming back empty.
        QVERIFY(html.startsWith("<h2>Comparable training phases</h2><p>Included: 0. Missing or excluded: 0.</p>"));
        QVERIFY(html.endsWith("<p>At least two eligible sessions with the same recorded protocol are needed for phase comparison.</p>"));
    }

    void groupShowsFirstAndLatest()
    {
        QTemporaryDir dir;
        QJsonObject seven = record(7, 76.5);
        Training::RecoveryObservation confirmed;
        // Shown in seconds with one decimal: 340 ms becomes 0.3, and the confirmation 10 s later
        // becomes 10.3.
        confirmed.firstSustainedMs = 340;
        confirmed.confirmationMs = 10340;
        seven.insert("recovery_observation", confirmed.json(plan()));
        writeRecord(dir, seven);
        writeRecord(dir, record(4, 82));
        QJsonObject five = record(5, 80);
        QJsonObject otherHold = five.value("recovery_observation").toObject();
        // A hold time that disagrees with the plan makes the observation unusable, so the table
        // says Not recorded. The session itself still counts in the group.
        otherHold.insert("required_hold_seconds", 99);
        five.insert("recovery_observation", otherHold);
        writeRecord(dir, five);
        writeRecord(dir, record(9, 60)); // valid false below
        writeRecord(dir, record(8), 10); // stored under another session's name
        QFile huge(dir.filePath(Training::recordFileName(11)));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        huge.write(QJsonDocument(record(11)).toJson());
        // Trailing blanks keep the JSON valid, so it is the size of over 16 MiB that excludes this
        // session, not its content.
        huge.write(QByteArray(16 * 1024 * 1024, ' '));
        huge.close();

        // Listed out of date order, so the first and latest sessions must come from sorting.
        // Session 12 has no file.
        const QList<ComparisonSession> sessions{{7, "2024-03-02 10:00", true}, {4, "2024-01-15 09:30", true},
                                                {5, "2024-02-01 <b>&", true}, {9, "2024-01-01", false},
                                                {10, "x", true}, {11, "y", true}, {12, "missing", true}};
        const QString html = Comparison::html(dir.path(), sessions);
        // Sessions 7, 4 and 5 are included. Left out are 9 (not valid), 10 (wrong id inside), 11
        // (too large) and 12 (no file).
        QVERIFY2(html.contains("Included: 3. Missing or excluded: 4."), qPrintable(html));
        QVERIFY(html.contains(QString::fromUtf8("<h3>Protocol group 1 — 3 sessions</h3>")));
        // The model name holds angle brackets, which must arrive escaped, or a browser would take
        // them for a tag.
        QVERIFY(html.contains("<p>First session: 4 (2024-01-15 09:30). Latest session: 7 (2024-03-02 10:00).</p><p>Polar &lt;H10&gt;</p>"));
        // Training: first 82.0, latest 76.5, mean of 82, 80 and 76.5.
        QVERIFY(html.contains("<tr><td>Training</td><td>82.0</td><td>76.5</td><td>-5.5</td><td>79.5</td><td>50.0</td></tr>"));
        // Only session 7 has a confirmed recovery. The two rows after it tell a recovery that was
        // not reached apart from one whose observation cannot be used.
        QVERIFY(html.contains("<tr><td>7</td><td>0.3</td><td>10.3</td><td>Confirmed</td></tr>"));
        QVERIFY(html.contains(QString::fromUtf8("<tr><td>4</td><td>—</td><td>—</td><td>Not confirmed</td></tr>")));
        QVERIFY(html.contains(QString::fromUtf8("<tr><td>5</td><td>—</td><td>—</td><td>Not recorded</td></tr>")));
        QVERIFY(html.contains("<p>Session numbers in this group: 4 5 7 </p>"));
        QVERIFY(!html.contains("At least two eligible"));
    }

    void sameTextOrdersBySession()
    {
        // Equal date texts give no order of their own, so the session number decides: 3 comes
        // first although 8 is listed first.
        QTemporaryDir dir;
        writeRecord(dir, record(8, 70));
        writeRecord(dir, record(3, 90));
        const QString html = Comparison::html(dir.path(), {{8, "same", true}, {3, "same", true}});
        QVERIFY(html.contains("First session: 3 (same). Latest session: 8 (same)."));
    }

    void validate_data()
    {
        QTest::addColumn<QJsonObject>("exercise");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complete") << goNoGo(1) << true;
        QJsonObject e = goNoGo(1);
        e.insert("status", "cancelled");
        QTest::newRow("cancelled") << e << false;
        e = goNoGo(1);
        e.remove("timing_method");
        QTest::newRow("no timing method") << e << false;
        e = goNoGo(1);
        e.insert("ui_language", "EN");
        // The language code is matched by case, so EN is not taken for en.
        QTest::newRow("language case") << e << false;
        e = goNoGo(1);
        QJsonArray trials = e.value("trials").toArray();
        // The list must be as long as planned_trials says: 19 trials against 20 is refused.
        trials.removeLast();
        e.insert("trials", trials);
        QTest::newRow("19 of 20 trials") << e << false;
        // Starts from a fresh valid exercise each time and replaces one trial, so the verdict
        // depends on that trial alone.
        const auto changed = [](int index, const QJsonObject& t) {
            QJsonObject e = goNoGo(1);
            QJsonArray trials = e.value("trials").toArray();
            trials.replace(index, t);
            e.insert("trials", trials);
            return e;
        };
        QJsonObject t = trial(5, 5, 300, 1, 0);
        // Reaction times must stay below 1500 ms. A later row shows that 1499 passes.
        t.insert("reaction_ms", 1500);
        QTest::newRow("reaction 1500") << changed(0, t) << false;
        t = trial(5, 5, 300, 1, 0);
        // The response key is still 5, so an answer is recorded without the time it took. The two
        // must agree.
        t.insert("reaction_ms", -1);
        QTest::newRow("answer without time") << changed(0, t) << false;
        t = trial(5, 5, 300, 1, 0);
        // Expected and given key are both 5, which is a correct answer, so the stored outcome
        // contradicts the trial and the exercise is refused.
        t.insert("outcome", "omission");
        QTest::newRow("outcome disagrees") << changed(0, t) << false;
        // A go trial of this kind carries the word 0; any answer being right does not make up for
        // another word.
        QTest::newRow("go word 1") << changed(0, trial(5, 5, 300, 1, 1)) << false;
        QTest::newRow("reaction 1499") << changed(0, trial(5, 5, 1499, 1, 0)) << true;
        QJsonObject aborted = trial(5, 5, 300, 1, 0);
        aborted.insert("outcome", "aborted");
        QTest::newRow("aborted") << changed(0, aborted) << false;
        QJsonObject wrongType = trial(5, 5, 300, 1, 0);
        // The text "1" is not converted to a number; a key of the wrong type makes the exercise
        // invalid.
        wrongType.insert("ink", "1");
        QTest::newRow("text key") << changed(0, wrongType) << false;

        // Only the first trial takes the given response, and the rest answer correctly in 400 ms.
        // A negative response also gets a reaction of -1, since an omission with a time would test
        // something else.
        const auto colorWord = [](int planned, int response) {
            QJsonArray trials;
            for (int i = 0; i < planned; ++i)
                trials.append(trial(2, i == 0 ? response : 2, i == 0 && response < 0 ? -1 : 400, 1, 3));
            return QJsonObject{{"kind", "color_word"}, {"ui_language", "fr"}, {"planned_trials", planned},
                               {"trials", trials}, {"status", "completed"}, {"timing_method", "first_paint_1500ms_v1"},
                               {"task_id", "c"}};
        };
        QTest::newRow("color 10") << colorWord(10, 2) << true;
        // The length may run from 10 to 100 trials, both included. The response 3 is a wrong
        // answer to an expected 2, which is still a valid trial.
        QTest::newRow("color 100") << colorWord(100, 3) << true;
        QTest::newRow("color 9") << colorWord(9, 2) << false;
        QTest::newRow("color 101") << colorWord(101, 2) << false;
        // Neither 5 nor 0 is a possible answer here, while -1, no answer, is accepted two rows
        // below.
        QTest::newRow("color response 5") << colorWord(10, 5) << false;
        QTest::newRow("color response 0") << colorWord(10, 0) << false;
        QTest::newRow("color no answer") << colorWord(10, -1) << true;
    }
    void validate()
    {
        QFETCH(QJsonObject, exercise);
        QFETCH(bool, valid);
        // validate() needs somewhere to put its summary, but only the verdict is compared here.
        QJsonObject summary;
        QCOMPARE(TaskComparison::validate(exercise, summary), valid);
    }

    void practiceTable()
    {
        QTemporaryDir dir;
        // Session 2 holds a broken exercise first: the next valid one counts.
        QJsonObject broken = goNoGo(2, "en", 100);
        // 21 planned trials against the 20 present make this exercise invalid, although it has the
        // earliest end time.
        broken.insert("planned_trials", 21);
        QJsonObject later = goNoGo(2, "en", 9000);
        QJsonArray trials = later.value("trials").toArray();
        // Turns the 14 go trials into omissions. That leaves 5 correct of 20, a score of 25.0, and
        // no correct answer from which to take a response time.
        for (int i = 0; i < 14; ++i)
            trials.replace(i, trial(5, -1, -1, 1, 0));
        later.insert("trials", trials);
        // The row expected for session 2 shows 25.0, so it comes from the exercise that ended at
        // 9000 ms. Using the one that ended at 20000 ms would give 95.0.
        writeRecord(dir, withTasks(record(2), {later, broken, goNoGo(2, "en", 20000)}));
        writeRecord(dir, withTasks(record(1), {goNoGo(1)}));
        // The only session in this language, so it forms no group, and a single heading is
        // expected below.
        writeRecord(dir, withTasks(record(3), {goNoGo(3, "he")}));
        QJsonObject recording = withTasks(record(4), {goNoGo(4)});
        recording.insert("status", "recording");
        writeRecord(dir, recording);
        // The exercise claims to end at 400000 ms, but the record ends at 361000 ms, so it is left
        // out.
        writeRecord(dir, withTasks(record(5), {goNoGo(5, "en", 400000)})); // after the record's end
        QJsonObject sixText = withTasks(record(6), {goNoGo(6)});
        writeRecord(dir, sixText);

        // Session 1 is listed twice and must still give one row. Session 6 has a sound file but is
        // marked as not valid.
        const QList<ComparisonSession> sessions{{2, "2024-02 <i>", true}, {1, "2024-01", true}, {1, "2024-01", true},
                                                {3, "2024-03", true}, {4, "2024-04", true}, {5, "2024-05", true},
                                                {6, "2024-06", false}};
        const QString html = TaskComparison::html(dir.path(), sessions);
        QVERIFY(html.startsWith("<h2>Attention practice over time</h2>"));
        QCOMPARE(html.count("<h3>"), 1);
        QVERIFY(html.contains("<h3>Go / No-go / English</h3>"));
        // One string spans both rows and the end of the table, so it also proves their order and
        // that no further row follows.
        QVERIFY2(html.contains("<tr><td>1</td><td>2024-01</td><td>95.0</td><td>0</td><td>1</td><td>0</td><td>306.5</td></tr>"
                               "<tr><td>2</td><td>2024-02 &lt;i&gt;</td><td>25.0</td><td>14</td><td>1</td><td>0</td>"
                               "<td>No correct response time</td></tr></table>"),
                 qPrintable(html));
        QVERIFY(!html.contains("At least two eligible"));
    }

    void practiceNeedsTwoSessions()
    {
        QTemporaryDir dir;
        // Two sound exercises in different languages are not comparable, so neither language
        // reaches two sessions and no table appears.
        writeRecord(dir, withTasks(record(1), {goNoGo(1, "en")}));
        writeRecord(dir, withTasks(record(2), {goNoGo(2, "he")}));
        const QString html = TaskComparison::html(dir.path(), {{1, "a", true}, {2, "b", true}});
        QVERIFY(!html.contains("<table"));
        QVERIFY(html.endsWith("<p>At least two eligible sessions with matching completed exercises are required. Older exercises without recorded timing and language are excluded.</p>"));
        // Two languages in their own script.
        writeRecord(dir, withTasks(record(3), {goNoGo(3, "he")}));
        // Sessions 2 and 3 now share a language and form a group, whose heading gives the language
        // name in Hebrew letters.
        QVERIFY(TaskComparison::html(dir.path(), {{2, "b", true}, {3, "c", true}})
                    .contains(QString::fromUtf8("<h3>Go / No-go / עברית</h3>")));
    }
};

// The sections are built as plain HTML strings, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstComparison)
#include "tst_comparison.moc"
