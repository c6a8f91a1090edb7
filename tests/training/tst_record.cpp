/*
 * Tests how a training record is checked, written, journaled and read back. fullRecord supplies
 * one valid record that holds every group, and with() changes a single member, so each refusal has
 * one cause. The later tests follow the life of a record on disk: a whole write yields a base,
 * appendJournal adds changes under that base, the readers replay them on top of the file, and
 * settleRecord folds them into it. A journal counts only while its base matches the text of the
 * file, so the base must come from the latest whole write. The tests work in temporary directories
 * and share no state.
 */
#include "RecordSamples.h"
#include "common/DurableFile.h"
#include "tests/support/FileFixtures.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// record with the member at path (keys and array indexes) replaced, or
// removed when value is undefined.
QJsonValue changed(const QJsonValue& at, QStringList path, const QJsonValue& value)
{
    // Each level takes the first part off its own copy of the path and hands on the rest. For
    // "events/0/code" the object level looks up "events", the array level takes index 0, and the
    // last level replaces "code". On the way back each level puts the changed child into its copy,
    // so the caller's record stays as it was.
    const QString head = path.takeFirst();
    if (at.isArray()) {
        QJsonArray array = at.toArray();
        // The head must be an index that the array has. Text that is no number turns into 0 and
        // would change the first element without a warning.
        const int index = head.toInt();
        if (path.isEmpty())
            value.isUndefined() ? array.removeAt(index) : void(array[index] = value);
        else
            array[index] = changed(array.at(index), path, value);
        return array;
    }
    QJsonObject object = at.toObject();
    // An insert with a new name adds a member, which is how the rows bring in ones the record does
    // not have, such as "comment". The casts to void give both branches of the conditional the
    // same type.
    if (path.isEmpty())
        value.isUndefined() ? void(object.remove(head)) : void(object.insert(head, value));
    else
        object.insert(head, changed(object.value(head), path, value));
    return object;
}

QJsonObject with(const QJsonObject& record, const QString& path, const QJsonValue& value)
{
    return changed(record, path.split('/'), value).toObject();
}

// A record that holds every group: a short plan run to its end with
// attention exercises and workshop runs.
QJsonObject fullRecord()
{
    // The generator is seeded anew on each call, so the random numbers do not depend on which
    // tests ran before.
    QRandomGenerator random(41);
    Training::Plan plan;
    plan.baselineSeconds = 60;
    plan.trainingSeconds = 120;
    plan.recoverySeconds = 60;
    // Draws until a record has all groups: attention tasks, workshop runs, statistics for all
    // three phases and the status stopped. The loop has no other way out, so a change to the
    // sample generator that rules out one of these makes the tests hang here.
    for (;;) {
        const QJsonObject record = RecordSamples::randomRecord(random, plan, 1000, true);
        if (record.contains("attention_tasks") && record.contains("workshop_runs")
            && record.value("phase_statistics").toObject().size() == 3 && record.value("status") == "stopped")
            return record;
    }
}

// A file that cannot be opened gives an empty array, so in the comparisons below it shows up as
// different text.
QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString python()
{
    return QStandardPaths::findExecutable("python3");
}

}

class TstRecord : public QObject
{
    Q_OBJECT

private slots:
    void sampleRecordIsValid()
    {
        const QJsonObject record = fullRecord();
        QString error;
        QVERIFY2(Training::validRecord(record, &error), qPrintable(error));
        const QJsonArray events = record.value("events").toArray();
        QCOMPARE(events.first().toObject().value("code").toString(), QStringLiteral("baseline"));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("accepted");
        // An undefined value tells changed() to remove the member instead of replacing it.
        const QJsonValue gone = QJsonValue::Undefined;
        // Members the reader does not know are accepted, and refused() compares the whole record
        // afterwards, so they must also survive the read.
        QTest::newRow("unknown member ignored") << "comment" << QJsonValue("kept") << true;
        QTest::newRow("schema version 2") << "schema_version" << QJsonValue(2) << false;
        QTest::newRow("schema version missing") << "schema_version" << gone << false;
        QTest::newRow("session id 0") << "session_id" << QJsonValue(0) << false;
        QTest::newRow("session id 1.5") << "session_id" << QJsonValue(1.5) << false;
        QTest::newRow("session id as text") << "session_id" << QJsonValue("7") << false;
        // 2147483648 is 2^31, one more than a signed 32-bit int can hold.
        QTest::newRow("session id past 32 bits") << "session_id" << QJsonValue(2147483648.0) << false;
        QTest::newRow("start time negative") << "started_utc_ms" << QJsonValue(-1) << false;
        // Doubles hold each whole number only up to 2^53 = 9007199254740992. Twice that is out of
        // the range in which a stored time is sure to be exact.
        QTest::newRow("start time past exact doubles") << "started_utc_ms" << QJsonValue(9007199254740992.0 * 2) << false;
        QTest::newRow("unknown status") << "status" << QJsonValue("done") << false;
        // Status and end time belong together: a stopped record needs ended_elapsed_ms, and a
        // recording one must not have it. This is why the tests below that go back to "recording"
        // also remove the end.
        QTest::newRow("stopped without an end") << "ended_elapsed_ms" << gone << false;
        QTest::newRow("recording with an end") << "status" << QJsonValue("recording") << false;
        QTest::newRow("other statistics method") << "statistics_method" << QJsonValue("v1") << false;
        QTest::newRow("audio cues as number") << "audio_cues" << QJsonValue(1) << false;
        QTest::newRow("offset negative") << "plan_started_offset_ms" << QJsonValue(-5) << false;
        QTest::newRow("offset fractional") << "plan_started_offset_ms" << QJsonValue(0.5) << false;
        // Text lengths are counted in the 16-bit units of QString, so a character outside the
        // basic plane takes two of the 256.
        QTest::newRow("model 256 units") << "hr_input_model" << QJsonValue(QString(256, 'm')) << true;
        QTest::newRow("model 257 units") << "hr_input_model" << QJsonValue(QString(257, 'm')) << false;
        QTest::newRow("model as number") << "hr_input_model" << QJsonValue(5) << false;
        QTest::newRow("excluded negative") << "excluded_hr_samples" << QJsonValue(-1) << false;
        QTest::newRow("plan missing") << "plan" << gone << false;
        QTest::newRow("plan invalid") << "plan/baseline_seconds" << QJsonValue(120.5) << false;
        // The other two phases of this plan take 120 + 60 = 180 s, so the new baseline brings the
        // sum to 86400 s, which a plan has to stay below.
        QTest::newRow("plan of 86,400 s") << "plan/baseline_seconds" << QJsonValue(86400 - 180) << false;
        QTest::newRow("observation of another hold") << "recovery_observation/required_hold_seconds" << QJsonValue(11) << false;
        QTest::newRow("observation missing") << "recovery_observation" << gone << false;
        QTest::newRow("time map missing") << "time_map" << gone << false;
        // Neither the order of the points nor whole sample numbers are a condition for reading a
        // record. The map does have to be an array, and timeMapPoints tests the limit on its
        // length.
        QTest::newRow("time map point out of order") << "time_map/1/ms" << QJsonValue(0) << true;
        QTest::newRow("time map fractional sample") << "time_map/0/sample" << QJsonValue(0.5) << true;
        QTest::newRow("time map not an array") << "time_map" << QJsonValue(QJsonObject()) << false;
        QTest::newRow("events missing") << "events" << gone << false;
        // An event code only has to be a text of limited length. Codes that the reader does not
        // know pass, so they can be added without making records unreadable.
        QTest::newRow("unknown event code") << "events/0/code" << QJsonValue("bogus") << true;
        QTest::newRow("event code of 65 units") << "events/0/code" << QJsonValue(QString(65, 'c')) << false;
        QTest::newRow("event code as number") << "events/0/code" << QJsonValue(3) << false;
        QTest::newRow("event time fractional") << "events/0/elapsed_ms" << QJsonValue(1.5) << false;
        QTest::newRow("event sample negative") << "events/0/sample_index" << QJsonValue(-1) << false;
        QTest::newRow("event without sample") << "events/0/sample_index" << gone << true;
        // The first event is the baseline phase event, as sampleRecordIsValid checks. The phase
        // events follow stricter rules than the others: no text, and no phase twice.
        QTest::newRow("phase event with text") << "events/0/text" << QJsonValue("x") << false;
        QTest::newRow("phase event repeated") << "events/1/code" << QJsonValue("baseline") << false;
        QTest::newRow("event not an object") << "events/0" << QJsonValue(3) << false;
        // The object itself has plausible zero counts. It is the key that is refused: "completed"
        // is what follows the last phase and has no statistics of its own.
        QTest::newRow("statistics of completed") << "phase_statistics/completed" << QJsonValue(QJsonObject{
            {"sample_count", 0}, {"fresh_hr_coverage_ms", 0}, {"time_at_target_ms", 0}}) << false;
        QTest::newRow("statistics without a mean") << "phase_statistics/baseline/mean_hr_bpm" << gone << false;
        QTest::newRow("statistics heart rate 251") << "phase_statistics/baseline/max_hr_bpm" << QJsonValue(251) << false;
        // Time at target is a part of the time with fresh heart rate, so it cannot exceed it. The
        // baseline lasts 60000 ms, and 60001 is more than even full coverage would give.
        QTest::newRow("time at target above coverage")
            << "phase_statistics/baseline/time_at_target_ms" << QJsonValue(60001) << false;
        // The plan lasts 60 + 120 + 60 = 240 s, so 240001 ms is one more than the whole of it.
        QTest::newRow("coverage beyond the plan")
            << "phase_statistics/baseline/fresh_hr_coverage_ms" << QJsonValue(240001) << false;
        // Each attention task repeats the session id, which has to agree with that of the record
        // around it.
        QTest::newRow("attention of another session") << "attention_tasks/0/session_id" << QJsonValue(1) << false;
        QTest::newRow("attention kind unknown") << "attention_tasks/0/kind" << QJsonValue("stroop") << false;
        QTest::newRow("attention task id not a UUID") << "attention_tasks/0/task_id" << QJsonValue("x") << false;
        QTest::newRow("attention trials missing") << "attention_tasks/0/trials" << gone << false;
        QTest::newRow("trial reaction 1500") << "attention_tasks/0/trials/0/reaction_ms" << QJsonValue(1500) << false;
        // The count is stored next to the trials it is derived from, and the two must agree.
        QTest::newRow("completed count wrong") << "attention_tasks/0/completed_trials" << QJsonValue(0) << false;
        QTest::newRow("workshop run id not a UUID") << "workshop_runs/0/run_id" << QJsonValue("") << false;
        QTest::newRow("workshop without steps") << "workshop_runs/0/workshop/steps" << QJsonValue(QJsonArray()) << false;
        QTest::newRow("workshop version 2") << "workshop_runs/0/workshop/version" << QJsonValue(2) << false;
        QTest::newRow("workshop title 121")
            << "workshop_runs/0/workshop/steps/0/titles/en" << QJsonValue(QString(121, 't')) << false;
        QTest::newRow("workshop title in an unknown language")
            << "workshop_runs/0/workshop/steps/0/titles/de" << QJsonValue("x") << false;
        QTest::newRow("workshop step of 24 hours")
            << "workshop_runs/0/workshop/steps/0/seconds" << QJsonValue(28801) << false;
        QTest::newRow("visit of a missing step") << "workshop_runs/0/visits/0/step_index" << QJsonValue(200) << false;
        // The row adds a member that a visit must not have. Its mere presence is refused, even
        // with the value 0.
        QTest::newRow("visit with time at target")
            << "workshop_runs/0/visits/0/time_at_target_ms" << QJsonValue(0) << false;
        QTest::newRow("transition action unknown")
            << "workshop_runs/0/transitions/0/action" << QJsonValue("jump") << false;
    }
    // Any broken rule refuses the whole record and leaves the caller's copy as it was.
    void refused()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        const QJsonObject record = with(fullRecord(), path, value);
        // The target starts with a marker member, so the comparison below can tell an untouched
        // target from one that was cleared or partly filled.
        const QJsonObject before{{"untouched", true}};
        QJsonObject target = before;
        QString error;
        QCOMPARE(Training::readRecord(Training::recordText(record), target, &error), accepted);
        QCOMPARE(target, accepted ? record : before);
        // An error text goes with each refusal and only with a refusal, so callers may show it
        // without looking at the result again.
        QCOMPARE(error.isEmpty(), accepted);
    }

    void recoveryAgainstPlan()
    {
        // a confirmation at the very end of recovery cannot have happened
        QJsonObject record = fullRecord();
        // In this plan recovery lasts 60 s and the hold is 10 s. Both pairs of times span exactly
        // 10000 ms, so the first is refused only because 60000 is already the end of recovery,
        // while 59999 is its last millisecond.
        QJsonObject observation = record.value("recovery_observation").toObject();
        observation.insert("confirmed", true);
        observation.insert("first_sustained_target_ms", 50000);
        observation.insert("confirmation_ms", 60000);
        QVERIFY(!Training::validRecord(with(record, "recovery_observation", observation)));
        observation.insert("confirmation_ms", 59999);
        observation.insert("first_sustained_target_ms", 49999);
        QVERIFY(Training::validRecord(with(record, "recovery_observation", observation)));
    }

    void bounds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("accepted");
        const QByteArray valid = Training::recordText(fullRecord());
        // 16777215 is 2^24 - 1. JSON allows blanks after the closing brace, so the padding leaves
        // the record itself valid, and the size alone decides between this row and the next.
        QTest::newRow("16,777,215 bytes") << valid + QByteArray(16777215 - valid.size(), ' ') << true;
        QTest::newRow("16,777,216 bytes") << valid + QByteArray(16777216 - valid.size(), ' ') << false;
        // Puts a member right after the opening brace. The record object is the first level, so
        // depth - 1 arrays inside it make depth levels: nested(16) has 15 arrays. The name is
        // unknown and therefore ignored, which leaves the depth as the only reason for a refusal.
        const auto nested = [&valid](int depth) {
            QByteArray text = valid;
            text.insert(1, "\"deep\":" + QByteArray(depth - 1, '[') + QByteArray(depth - 1, ']') + ",");
            return text;
        };
        QTest::newRow("nested 16 deep") << nested(16) << true;
        QTest::newRow("nested 17 deep") << nested(17) << false;
        QTest::newRow("nested 100,000 deep") << nested(100000) << false;
        // The record now has session_id twice, first as 1 and then with its own value.
        // QJsonDocument would take this without an error, so the refusal needs a check on the text
        // itself.
        QByteArray twice = valid;
        twice.insert(1, "\"session_id\":1,");
        QTest::newRow("a key twice") << twice << false;
        QTest::newRow("not JSON") << valid.left(valid.size() / 2) << false;
        QTest::newRow("an array") << QByteArray("[]") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void bounds()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, accepted);
        QJsonObject record;
        QCOMPARE(Training::readRecord(text, record), accepted);
    }

    void timeMapPoints_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("99,999 points") << 99999 << true;
        // more than the writer ever holds: reading it would thin it
        QTest::newRow("100,000 points") << 100000 << false;
    }
    void timeMapPoints()
    {
        QFETCH(int, points);
        QFETCH(bool, accepted);
        QJsonArray map;
        // Evenly spaced points, one each 100 ms and 6 samples, so that nothing but their number
        // can decide the outcome.
        for (int i = 0; i < points; ++i)
            map.append(QJsonObject{{"ms", double(i) * 100}, {"sample", i * 6}});
        QCOMPARE(Training::validRecord(with(fullRecord(), "time_map", map)), accepted);
    }

    // read(json(x)) == x over generated plans and records.
    void roundTrip()
    {
        // A fixed seed makes a failing round repeatable. The messages name the round, and since
        // all rounds draw from one generator, a round can only be reached by running those before
        // it.
        QRandomGenerator random(4102);
        for (int round = 0; round < 300; ++round) {
            const Training::Plan plan = RecordSamples::randomPlan(random);
            QVERIFY(plan.valid());
            Training::Plan back;
            // The plan goes through real JSON text and not just through a QJsonObject, so the way
            // doubles are written and parsed is part of the test.
            QVERIFY(Training::Plan::read(QJsonDocument::fromJson(QJsonDocument(plan.json()).toJson()).object(), back));
            QVERIFY2(back == plan, qPrintable(QStringLiteral("plan of round %1").arg(round)));

            // Each third round also asks for the attention and workshop groups, so records with
            // and without them are covered.
            const QJsonObject record = RecordSamples::randomRecord(random, plan, int(random.bounded(600)), round % 3 == 0);
            QJsonObject read;
            QString error;
            QVERIFY2(Training::readRecord(Training::recordText(record), read, &error),
                     qPrintable(QStringLiteral("round %1: %2").arg(round).arg(error)));
            QVERIFY2(read == record, qPrintable(QStringLiteral("record of round %1").arg(round)));
            // Reading the map into a Timeline and writing it again must give the same points. This
            // holds only while the number of points is below the limit at which the timeline thins
            // them.
            QCOMPARE(Training::Timeline::read(read.value("time_map").toArray()).json(), record.value("time_map").toArray());
        }
    }

    void loadChecksTheFile()
    {
        QTemporaryDir dir;
        const QJsonObject record = fullRecord();
        const int id = record.value("session_id").toInt();
        const QString path = dir.filePath(Training::recordFileName(id));
        QCOMPARE(Training::recordFileName(7), QStringLiteral("session_7_training.json"));
        QString error;
        QVERIFY2(Training::writeRecord(path, record, &error), qPrintable(error));
        // The record is the only entry in the directory, so a write leaves neither a temporary
        // file nor a journal behind.
        QCOMPARE(TestSupport::entries(dir.path()), QStringList{Training::recordFileName(id)});
        QJsonObject loaded;
        QVERIFY2(Training::loadRecord(path, id, loaded, &error), qPrintable(error));
        QCOMPARE(loaded, record);

        QJsonObject untouched;
        // The caller says which session it expects, and a valid record of another one is refused.
        // The target stays empty here and after the other failed loads.
        QVERIFY(!Training::loadRecord(path, id + 1, untouched, &error));
        QVERIFY(untouched.isEmpty());
        QVERIFY(!Training::loadRecord(dir.filePath("missing.json"), id, untouched));
        // The helper gives an empty path when it has no such file to offer, and the check is
        // passed over then.
        const QString fifo = TestSupport::nonRegularFile("fifo", dir.path());
        if (!fifo.isEmpty())
            QVERIFY(!Training::loadRecord(fifo, id, untouched)); // returns, does not wait for a writer
        // A device such as /dev/zero never ends, so a reader that went on to the end of the file
        // would not return.
        const QString zero = TestSupport::nonRegularFile("device", dir.path());
        if (!zero.isEmpty())
            QVERIFY(!Training::loadRecord(zero, id, untouched));
        // The blanks keep the text valid JSON, so only the size bound can refuse it.
        TestSupport::writeAll(path, Training::recordText(record) + QByteArray(16777216, ' '));
        QVERIFY(!Training::loadRecord(path, id, untouched, &error));
        QVERIFY(untouched.isEmpty());
    }

    // Between whole writes a run journals its changes; readers see the
    // record with every whole journal line applied, and a torn last line
    // (a crash during the append) is left out.
    void journalContinuesTheRecord()
    {
        QTemporaryDir dir;
        const QJsonObject full = fullRecord();
        const QJsonArray events = full.value("events").toArray();
        const QJsonArray points = full.value("time_map").toArray();
        // The slices below cut the events at 2 and 5 and the points at 3 and 6, and need at least
        // that many to do so.
        QVERIFY(events.size() >= 6 && points.size() >= 6);
        const int id = full.value("session_id").toInt();
        const QString path = dir.filePath(Training::recordFileName(id));
        QCOMPARE(Training::journalPath(path), dir.filePath(QStringLiteral("session_%1_training.journal").arg(id)));

        // The state of a run under way: two events, three points, no statistics and no end. The
        // two journal lines below bring it to the full record in two steps.
        QJsonObject start = full;
        start.insert("events", QJsonArray{events.at(0), events.at(1)});
        start.insert("time_map", QJsonArray{points.at(0), points.at(1), points.at(2)});
        start.insert("status", "recording");
        start.remove("ended_elapsed_ms");
        start.insert("phase_statistics", QJsonObject());
        QByteArray base;
        // The whole write hands back the base, a name of 64 characters for this very text. Each
        // append passes it on, which ties the journal to the file it continues.
        QVERIFY(Training::writeRecordWhole(path, start, &base));
        QCOMPARE(base.size(), 64);

        const auto slice = [](const QJsonArray& list, qsizetype from, qsizetype to) {
            QJsonArray part;
            for (qsizetype i = from; i < to; ++i)
                part.append(list.at(i));
            return part;
        };
        // events_from and points_from say how long the lists must already be: the record holds 2
        // events and 3 points, so the line starts there and brings them to 5 and 6. The members
        // under "set" replace those of the record.
        const QJsonObject first{{"events_from", 2}, {"events", slice(events, 2, 5)},
                                {"points_from", 3}, {"points", slice(points, 3, 6)},
                                {"set", QJsonObject{{"phase_statistics", full.value("phase_statistics")}}}};
        const QJsonObject second{{"events_from", 5}, {"events", slice(events, 5, events.size())},
                                 {"points_from", 6}, {"points", slice(points, 6, points.size())},
                                 {"set", QJsonObject{{"status", "stopped"}, {"ended_elapsed_ms", full.value("ended_elapsed_ms")}}}};
        QString error;
        // The argument true starts a new journal, and false further down adds to it. With true
        // again the second line would drop the first.
        QVERIFY2(Training::appendJournal(path, base, true, first, &error), qPrintable(error));
        QJsonObject afterFirst = start;
        afterFirst.insert("events", slice(events, 0, 5));
        afterFirst.insert("time_map", slice(points, 0, 6));
        afterFirst.insert("phase_statistics", full.value("phase_statistics"));
        QByteArray text;
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        // The readers return the same bytes a whole write of the merged record would give, so code
        // that takes the text need not know about journals.
        QCOMPARE(text, Training::recordText(afterFirst));
        // the file itself still holds the format, as it was written whole
        QCOMPARE(fileText(path), Training::recordText(start));

        QVERIFY(Training::appendJournal(path, base, false, second));
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        QCOMPARE(text, Training::recordText(full));
        QJsonObject loaded;
        QVERIFY2(Training::loadRecord(path, id, loaded, &error), qPrintable(error));
        QCOMPARE(loaded, full);

        // A crash in the middle of an append leaves part of a line.
        const QString journal = Training::journalPath(path);
        const QByteArray whole = fileText(journal);
        // If this line counted, it would put the status back to "recording". The test cuts its
        // last three characters, and the text must still equal the full record.
        const QByteArray line = QJsonDocument(QJsonObject{{"set", QJsonObject{{"status", "recording"}}}}).toJson(QJsonDocument::Compact);
        TestSupport::writeAll(journal, whole + line.left(line.size() - 3));
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        QCOMPARE(text, Training::recordText(full));
        // cut inside the second line: the first one still counts
        const qsizetype secondStart = whole.lastIndexOf('\n', whole.size() - 2) + 1;
        TestSupport::writeAll(journal, whole.left(secondStart + 40));
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        QCOMPARE(text, Training::recordText(afterFirst));
        QVERIFY2(Training::loadRecord(path, id, loaded, &error), qPrintable(error));
        QCOMPARE(loaded, afterFirst);

        // A whole write that crashed before it removed the journal: the
        // journal continues another text and is passed by.
        TestSupport::writeAll(journal, whole);
        // writeRecord leaves the journal where it is, and the file now holds other text than the
        // base names. The record must read as afterFirst, although replaying the old second line
        // on it would fit by its counts.
        QVERIFY(Training::writeRecord(path, afterFirst));
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        QCOMPARE(text, Training::recordText(afterFirst));
        // writeRecordWhole also removes the journal, so the record is the only file left.
        QVERIFY(Training::writeRecordWhole(path, full, &base));
        QCOMPARE(TestSupport::entries(dir.path()), QStringList{Training::recordFileName(id)});
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        QCOMPARE(text, Training::recordText(full));
    }

    // What leaves the workspace as one file (a session package) first gets
    // the journal folded in: the file alone then reads as record + journal.
    void settlingFoldsTheJournal()
    {
        QTemporaryDir dir;
        const QJsonObject full = fullRecord();
        const int id = full.value("session_id").toInt();
        const QString path = dir.filePath(Training::recordFileName(id));
        QVERIFY(Training::settleRecord(path, id)); // nothing there: nothing to do
        QJsonObject start = full;
        start.insert("status", "recording");
        start.remove("ended_elapsed_ms");
        QByteArray base;
        QVERIFY(Training::writeRecordWhole(path, start, &base));
        // Without a journal settling succeeds and leaves the text of the file as it was.
        QVERIFY(Training::settleRecord(path, id));
        QCOMPARE(fileText(path), Training::recordText(start));
        // The journal brings status and end in one line. Split over two lines, a tear between them
        // would leave a record that is stopped without an end, which is refused.
        QVERIFY(Training::appendJournal(path, base, true,
                                        QJsonObject{{"set", QJsonObject{{"status", "stopped"},
                                                                        {"ended_elapsed_ms", full.value("ended_elapsed_ms")}}}}));
        QString error;
        QVERIFY2(Training::settleRecord(path, id, &error), qPrintable(error));
        // Read directly, past the journal readers, the file now holds the full record, and the
        // journal is gone.
        QCOMPARE(fileText(path), Training::recordText(full));
        QCOMPARE(TestSupport::entries(dir.path()), QStringList{Training::recordFileName(id)});
        QJsonObject loaded;
        QVERIFY(Training::readRecord(fileText(path), loaded));
        QCOMPARE(loaded, full);
    }

    // Journals that a user, a sync tool or a damaged disk may leave beside a
    // record. The review reads each the way settling folds it: a journal that
    // cannot be read is left out (and said so) and the record read as it
    // stands; a line read strictly; a fold the review refuses is never written.
    void hostileJournals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("outcome"); // "applied", "as it stands", "refused"
        QTest::addColumn<bool>("leftOut");
        QTest::newRow("many short lines at the bound") << "bound" << "applied" << false;
        QTest::newRow("one line past the bound") << "past bound" << "as it stands" << true;
        QTest::newRow("a repeated key") << "repeated key" << "applied" << false;
        QTest::newRow("another session id") << "other session" << "refused" << false;
        QTest::newRow("named pipe") << "fifo" << "as it stands" << true;
        QTest::newRow("link to a device") << "device" << "as it stands" << true;
        QTest::newRow("directory") << "directory" << "as it stands" << true;
        QTest::newRow("oversized") << "oversized" << "as it stands" << true;
    }
    void hostileJournals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, outcome);
        QFETCH(bool, leftOut);
        QTemporaryDir dir;
        QJsonObject start = fullRecord();
        start.insert("status", "recording");
        start.remove("ended_elapsed_ms");
        const int id = start.value("session_id").toInt();
        const QString path = dir.filePath(Training::recordFileName(id));
        const QString journal = Training::journalPath(path);
        QByteArray base;
        QVERIFY(Training::writeRecordWhole(path, start, &base));
        // The first line of a journal names the base. It is right in all the cases below that
        // begin with it, so none of those journals is passed by as belonging to another text.
        const QByteArray head = "{\"base\":\"" + base + "\"}\n";
        const qsizetype events = start.value("events").toArray().size();
        QJsonObject applied = start;
        // Each line adds one note. With n events in the record, line i says events_from n + i,
        // which is the length the list has reached by then, so the lines fit one after another.
        const auto shortLines = [&](int count) {
            QByteArray text = head;
            text.reserve(count * 80);
            for (int i = 0; i < count; ++i)
                text += "{\"events_from\":" + QByteArray::number(events + i)
                    + ",\"events\":[{\"code\":\"note\",\"elapsed_ms\":1000,\"text\":\"n\"}]}\n";
            return text;
        };
        if (kind == "bound" || kind == "past bound") {
            // The first line counts towards the bound as well. maxJournalLines - 1 notes plus that
            // line reach it exactly and are all applied; one note more and the journal is left out
            // as a whole, not cut off at the bound.
            const int lines = Training::maxJournalLines - 1 + (kind == "past bound" ? 1 : 0);
            TestSupport::writeAll(journal, shortLines(lines));
            QJsonArray list = start.value("events").toArray();
            for (int i = 0; i < lines; ++i)
                list.append(QJsonObject{{"code", "note"}, {"elapsed_ms", 1000}, {"text", "n"}});
            applied.insert("events", list);
        } else if (kind == "repeated key") {
            // A reader that keeps the last of two keys would take "B".
            TestSupport::writeAll(journal, head + "{\"set\":{\"audio_cues\":" + (start.value("audio_cues").toBool() ? "false" : "true")
                                               + "}}\n{\"set\":{\"hr_input_model\":\"A\",\"hr_input_model\":\"B\"}}\n");
            // Only the first line counts. The second has a key twice, so it ends the replay, and
            // hr_input_model keeps its value instead of becoming "A" or "B". The journal is still
            // regarded as read, and no problem is reported.
            applied.insert("audio_cues", !start.value("audio_cues").toBool());
        } else if (kind == "other session") {
            // The line itself can be replayed, but the record it gives belongs to another session
            // than the one asked for. That refuses the load, where a journal that cannot be read
            // would just be left out.
            TestSupport::writeAll(journal, head + "{\"set\":{\"session_id\":99}}\n");
        } else if (kind == "fifo") {
            // Opening a pipe for reading normally waits for a writer. There is none here, so a
            // reader that does not check the kind of file first would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(journal).constData(), 0600), 0);
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/zero", journal));
        } else if (kind == "directory") {
            QVERIFY(QDir().mkpath(journal));
        } else if (kind == "oversized") {
            // 1 GiB beside a record of a few kilobytes, none of it on disk
            QFile big(journal);
            // The header is written first, so the file starts like a proper journal and only its
            // size speaks against it. Growing it by resize leaves a hole that takes up no room on
            // the usual file systems.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.write(head) == head.size() && big.resize(qint64(1) << 30));
        }
        const QJsonObject expected = outcome == "applied" ? applied : start;
        const QByteArray fileBefore = fileText(path);

        QJsonObject loaded;
        QString error;
        QString problem;
        QCOMPARE(Training::loadRecord(path, id, loaded, &error, &problem), outcome != "refused");
        // A problem is reported when the journal was left out. The load still succeeds then, so a
        // caller has to look at problem to learn that changes may be lacking.
        QCOMPARE(!problem.isEmpty(), leftOut);
        if (outcome != "refused")
            QCOMPARE(loaded, expected);
        else
            QVERIFY(!error.isEmpty());
        if (leftOut)
            QVERIFY2(Training::journalLeftOutText(path, problem).contains(QFileInfo(journal).fileName()), qPrintable(problem));

        // The readers that take the text read the same record.
        QByteArray text;
        // This reader returns text even in the refused case, because it is not told which session
        // to expect. The text is therefore compared only in the other cases.
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        if (outcome != "refused")
            QCOMPARE(text, Training::recordText(expected));

        // Settling agrees with the review: it refuses what the review refuses
        // and leaves the file as it was when it folds nothing in.
        QString settleError;
        QString settleProblem;
        QCOMPARE(Training::settleRecord(path, id, &settleError, &settleProblem), outcome != "refused");
        QCOMPARE(settleProblem, problem);
        // After a fold the file alone holds the result and the journal is gone. In the other cases
        // both stay as they were, so nothing the journal holds is lost.
        if (outcome == "applied") {
            QCOMPARE(fileText(path), Training::recordText(expected));
            QVERIFY(!DurableFile::present(journal));
        } else {
            QCOMPARE(fileText(path), fileBefore);
            QVERIFY(DurableFile::present(journal));
        }
        // Settling must not change the outcome: the same load succeeds or fails as before.
        QJsonObject again;
        QCOMPARE(Training::loadRecord(path, id, again), outcome != "refused");
    }

    // Thinning rewrites the time map: a line from point 0 replaces it, and a
    // fresh journal drops what an older one held.
    void journalReplacesTheMap()
    {
        QTemporaryDir dir;
        const QJsonObject full = fullRecord();
        const int id = full.value("session_id").toInt();
        const QString path = dir.filePath(Training::recordFileName(id));
        QByteArray base;
        QVERIFY(Training::writeRecordWhole(path, full, &base));
        // This journal exists only to be replaced. The next append starts a fresh one with the
        // same base, and its single line must be all that is replayed.
        QVERIFY(Training::appendJournal(path, base, true, QJsonObject{{"set", QJsonObject{{"audio_cues", true}}}}));
        const QJsonArray points = full.value("time_map").toArray();
        const QJsonArray thinned{points.at(0), points.at(2)};
        // points_from 0 keeps none of the existing points, so the two given here become the whole
        // map. A line that only adds points starts at the current length instead.
        QVERIFY(Training::appendJournal(path, base, true, QJsonObject{{"points_from", 0}, {"points", thinned}}));
        QJsonObject expected = full;
        expected.insert("time_map", thinned);
        QByteArray text;
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        QCOMPARE(text, Training::recordText(expected));
        // a line that does not fit the record ends the replay
        QVERIFY(Training::appendJournal(path, base, false, QJsonObject{{"events_from", 100000}, {"events", QJsonArray()}}));
        // This line would fit and would switch audio_cues, but it comes after one that does not
        // fit. The append succeeds all the same, as it does not check a line against the record,
        // so the order of lines is up to the writer.
        QVERIFY(Training::appendJournal(path, base, false, QJsonObject{{"set", QJsonObject{{"audio_cues", !full.value("audio_cues").toBool()}}}}));
        QVERIFY(Training::readRecordText(path, Training::maxRecordBytes, text));
        QCOMPARE(text, Training::recordText(expected));
    }

    // Python's json module reads what the code writes: the same values, keys
    // sorted, indented by four spaces, no key twice.
    void pythonReadsTheFile()
    {
        if (python().isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        QRandomGenerator random(4103);
        for (int round = 0; round < 5; ++round) {
            // The first round takes the record with all groups, the others draw random ones. The
            // file is named after the round and not after its session id, which does no harm as
            // writeRecord takes the path as given.
            const QJsonObject record = round == 0 ? fullRecord()
                                                  : RecordSamples::randomRecord(random, RecordSamples::randomPlan(random), 400, true);
            const QString path = dir.filePath(QStringLiteral("session_%1_training.json").arg(round));
            QVERIFY(Training::writeRecord(path, record));
            QProcess process;
            // The script is found through an environment variable that the test run has to set.
            // Without it the path starts at the root, and the test fails on the exit code.
            process.start(python(), {qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/training/read_record.py", path});
            QVERIFY(process.waitForFinished(60000));
            QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
            // The script prints the record it has read as JSON. It is compared as an object, so
            // the layout of the output does not matter, but each value must have come through
            // Python unchanged.
            QCOMPARE(QJsonDocument::fromJson(process.readAllStandardOutput()).object(), record);
        }
    }
};

QTEST_MAIN(TstRecord)
#include "tst_record.moc"
