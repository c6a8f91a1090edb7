/*
 * Tests the JSON form of a workshop and the heart-rate accounting of a visit, with data rows on
 * both sides of the accepted limits. Small builders make a valid step or file object, and the rows
 * bend it through with() or through the builders' own arguments. The accounting tests feed beats
 * at given run times into an observation with an open visit, close it with endVisit and compare
 * the totals. The validity rows then check the JSON form that such a closed or still open visit
 * takes.
 */
#include "training/Workshop.h"

#include <QJsonDocument>
#include <QtTest>

#include <limits>

using Training::Workshop;
using Training::WorkshopObservations;
using Training::WorkshopVisit;

namespace {

// The defaults give a step that read accepts; the role is left out, which is allowed. Taking a
// QJsonValue instead of an int lets a row put 60.5, a text or infinity in the same place.
QJsonObject step(QJsonValue seconds = 60)
{
    return {{"seconds", seconds}, {"media", ""}, {"titles", QJsonObject{}}, {"instructions", QJsonObject{}}};
}

// Version and name are QJsonValue for the same reason as in step: a row can pass the text "1"
// where a number belongs.
QJsonObject file(const QJsonArray& steps, QJsonValue version = 1, QJsonValue name = "W")
{
    return {{"version", version}, {"name", name}, {"steps", steps}};
}

QJsonArray steps(int n, int seconds = 60)
{
    QJsonArray list;
    for (int i = 0; i < n; ++i)
        list.append(step(seconds));
    return list;
}

// The object is taken by value, so a row that alters a shared object such as one or good leaves it
// intact for the rows after it.
QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value)
{
    // Undefined stands for a missing key, so the same helper serves both the "missing" rows and
    // the rows with a wrong value.
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

// An observation with one open visit at run time 0.
WorkshopObservations openVisit()
{
    WorkshopObservations o;
    o.visits.append(WorkshopVisit{});
    // current is an index into visits; -1 means that no visit is open, which is the state endVisit
    // leaves behind.
    o.current = 0;
    return o;
}

}

// Qt Test pairs each method ending in _data with the test of the same name and runs that test once
// per row.
class TstWorkshop : public QObject
{
    Q_OBJECT
private slots:
    void readLimits_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<bool>("valid");
        const QJsonObject one = step();
        // Steps of 1 s add up to 200 s or 201 s, far below the limit for the whole workshop, so
        // only the number of steps decides these two rows.
        QTest::newRow("200 steps") << file(steps(200, 1)) << true;
        QTest::newRow("201 steps") << file(steps(201, 1)) << false;
        QTest::newRow("no steps") << file({}) << false;
        QTest::newRow("steps not an array") << with(file({}), "steps", QJsonObject{}) << false;
        QTest::newRow("step not an object") << file({QJsonValue(3)}) << false;
        QTest::newRow("seconds 60.5") << file({step(60.5)}) << false;
        QTest::newRow("seconds as text") << file({step("60")}) << false;
        // Together with the 1 s steps above, these rows fix the range of a step at 1 to 28800
        // seconds, both ends included.
        QTest::newRow("seconds 0") << file({step(0)}) << false;
        QTest::newRow("seconds 28801") << file({step(28801)}) << false;
        QTest::newRow("seconds 28800") << file({step(28800)}) << true;
        QTest::newRow("seconds missing") << file({with(one, "seconds", QJsonValue::Undefined)}) << false;
        QTest::newRow("seconds infinite") << file({step(std::numeric_limits<double>::infinity())}) << false;
        // The total has a limit of its own, and it is exclusive: 28800 + 28800 + 28799 = 86399
        // passes, while three steps of 28800 reach 86400 and are refused although each one is
        // valid alone.
        QTest::newRow("86,399 s in all") << file({step(28800), step(28800), step(28799)}) << true;
        QTest::newRow("exactly 24 hours") << file({step(28800), step(28800), step(28800)}) << false;
        QTest::newRow("media missing") << file({with(one, "media", QJsonValue::Undefined)}) << false;
        QTest::newRow("media 4096") << file({with(one, "media", QString(4096, 'm'))}) << true;
        QTest::newRow("media 4097") << file({with(one, "media", QString(4097, 'm'))}) << false;
        // A role of the wrong JSON type is tolerated, but a role given as text is checked
        // strictly, including its case: "Baseline" is refused.
        QTest::newRow("role a number") << file({with(one, "role", 3)}) << true;
        QTest::newRow("role Baseline") << file({with(one, "role", "Baseline")}) << false;
        QTest::newRow("role recovery") << file({with(one, "role", "recovery")}) << true;
        // The text "x" would be a fine title, so it is the key "EN" that fails; language keys are
        // matched in lower case.
        QTest::newRow("titles EN") << file({with(one, "titles", QJsonObject{{"EN", "x"}})}) << false;
        QTest::newRow("titles empty") << file({with(one, "titles", QJsonObject{})}) << true;
        // An empty object is enough, but the key must be there; the same goes for instructions.
        QTest::newRow("titles missing") << file({with(one, "titles", QJsonValue::Undefined)}) << false;
        QTest::newRow("instructions missing") << file({with(one, "instructions", QJsonValue::Undefined)}) << false;
        QTest::newRow("title a number") << file({with(one, "titles", QJsonObject{{"en", 1}})}) << false;
        QTest::newRow("title 120") << file({with(one, "titles", QJsonObject{{"he", QString(120, 't')}})}) << true;
        QTest::newRow("title 121") << file({with(one, "titles", QJsonObject{{"he", QString(121, 't')}})}) << false;
        QTest::newRow("instruction 4000") << file({with(one, "instructions", QJsonObject{{"fr", QString(4000, 'i')}})}) << true;
        QTest::newRow("instruction 4001") << file({with(one, "instructions", QJsonObject{{"fr", QString(4001, 'i')}})}) << false;
        QTest::newRow("name 120") << file({one}, 1, QString(120, 'n')) << true;
        QTest::newRow("name 121") << file({one}, 1, QString(121, 'n')) << false;
        QTest::newRow("name missing") << with(file({one}), "name", QJsonValue::Undefined) << false;
        // An empty name is valid and a missing one is not, so a reader must tell the two apart
        // before turning the value into a string.
        QTest::newRow("empty name") << file({one}, 1, "") << true;
        // JSON has a single number type, so 1.0 and 1 are the same version.
        QTest::newRow("version 1.0") << file({one}, 1.0) << true;
        QTest::newRow("version as text") << file({one}, "1") << false;
        QTest::newRow("version 2") << file({one}, 2) << false;
        QTest::newRow("version missing") << with(file({one}), "version", QJsonValue::Undefined) << false;
    }
    // A refused file never changes the target; a read one replaces both.
    void readLimits()
    {
        QFETCH(QJsonObject, object);
        QFETCH(bool, valid);
        // The target starts with a name no row uses and with one default step. A refusal after a
        // partial write would show in the name even where the file itself has one step.
        Workshop target;
        target.name = QStringLiteral("before");
        target.steps.append(Training::WorkshopStep{});
        QCOMPARE(Workshop::read(object, target), valid);
        if (valid) {
            QCOMPARE(target.name, object.value("name").toString());
            QCOMPARE(target.steps.size(), object.value("steps").toArray().size());
        } else {
            QCOMPARE(target.name, QStringLiteral("before"));
            QCOMPARE(target.steps.size(), 1);
        }
    }

    // The written form reads back to the same workshop; names are not trimmed
    // and a role given as a number reads as "custom".
    void fileRoundTrip()
    {
        Workshop w;
        w.name = QStringLiteral("  Morning ");
        Training::WorkshopStep a;
        a.seconds = 90;
        a.role = QStringLiteral("challenge");
        a.titles = {{"en", "Count"}, {"he", "ספירה"}};
        a.instructions = {{"en", "Count backwards"}};
        a.media = QStringLiteral("/videos/a.mp4");
        w.steps = {a, Training::WorkshopStep{}};
        // Going through text, as a file on disk does, also covers the UTF-8 encoding of the Hebrew
        // title, which comparing objects in memory would not.
        const QByteArray text = QJsonDocument(w.json()).toJson();
        Workshop back;
        QVERIFY(Workshop::read(QJsonDocument::fromJson(text).object(), back));
        QCOMPARE(back.name, w.name);
        QCOMPARE(back.json(), w.json());
        // A default step still writes its empty titles, instructions and media, because read
        // refuses a step that lacks one of them.
        QCOMPARE(back.steps.at(1).json(), QJsonObject({{"seconds", 60}, {"titles", QJsonObject{}}, {"instructions", QJsonObject{}},
                                                       {"media", ""}, {"role", "custom"}}));
        QJsonObject numberRole = w.json();
        // toArray and toObject return copies, so the changed step goes back into the list and the
        // list back into the object.
        QJsonArray list = numberRole.value("steps").toArray();
        list[0] = with(list[0].toObject(), "role", 7);
        numberRole.insert("steps", list);
        QVERIFY(Workshop::read(numberRole, back));
        QCOMPARE(back.steps.at(0).role, QStringLiteral("custom"));
    }

    // Beats every second: coverage equals active time; after the last one
    // the coverage stops 3 s later while active time goes on.
    void coverageFollowsBeats()
    {
        WorkshopObservations o = openVisit();
        // Eleven beats make ten gaps of 1 s, and each gap counts for the beat that opens it: 10 x
        // 1000 = 10000 ms of coverage.
        for (qint64 t = 0; t <= 10000; t += 1000)
            o.accept(t, 70, true);
        QCOMPARE(o.visits[0].active_ms, 10000);
        QCOMPARE(o.visits[0].statistics.coverageMs, 10000);
        // The last beat, at 10000, is held for 3000 ms and no longer, so coverage ends at 13000
        // while active time runs to 20000.
        o.endVisit(20000);
        const QJsonObject json = o.visits[0].json();
        QCOMPARE(json.value("active_ms").toInteger(), 20000);
        QCOMPARE(json.value("fresh_hr_coverage_ms").toInteger(), 13000);
        QCOMPARE(json.value("time_weighted_hr_bpm").toDouble(), 70.0);
        QCOMPARE(json.value("sample_count").toInteger(), 11);
        QCOMPARE(json.value("ended_run_ms").toInteger(), 20000);
        // The default visit leaves this key out instead of writing 0.
        QVERIFY(!json.contains("time_at_target_ms"));
        QVERIFY(WorkshopObservations::validVisit(json, 20000));
        QCOMPARE(o.current, -1);
    }

    void refusedBeats_data()
    {
        QTest::addColumn<double>("hr");
        QTest::addColumn<bool>("eligible");
        // The first two rows lie just outside the accepted range. NaN needs its own row because
        // comparisons with it are false, so a test for "too low or too high" alone would let it
        // pass.
        QTest::newRow("19.9") << 19.9 << true;
        QTest::newRow("250.1") << 250.1 << true;
        // The rate itself is a normal one, so only the eligible flag can cause the refusal.
        QTest::newRow("not eligible") << 70.0 << false;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true;
    }
    // A refused beat counts as excluded and ends the hold of the previous one.
    void refusedBeats()
    {
        QFETCH(double, hr);
        QFETCH(bool, eligible);
        WorkshopObservations o = openVisit();
        o.accept(0, 80, true);
        // Without this beat the one at 0 would be held for 3000 ms; the refusal cuts that to 1000
        // ms. Active time does not depend on beats and goes on to 5000.
        o.accept(1000, hr, eligible);
        o.endVisit(5000);
        QCOMPARE(o.visits[0].excluded_hr_samples, 1);
        QCOMPARE(o.visits[0].statistics.sampleCount, 1);
        QCOMPARE(o.visits[0].statistics.coverageMs, 1000);
        QCOMPARE(o.visits[0].active_ms, 5000);
    }

    // Paused time adds to neither active time nor coverage; times that run
    // backwards are ignored.
    void pausedTimeNotCounted()
    {
        WorkshopObservations o = openVisit();
        o.accept(0, 70, true);
        o.accept(1000, 70, true);
        // Books the time up to the pause before the state changes: the beat at 1000 adds its
        // second 1000 ms of coverage here.
        o.account(2000);
        // Puts the observation into a pause by hand. Clearing lastFreshMs drops the held beat, so
        // the time from 2000 to 10000 can add no coverage.
        o.accountedUntilMs = 2000;
        o.paused = true;
        o.lastFreshMs = -1;
        // A beat during the pause is not taken as a sample, so the count stays at two.
        o.accept(5000, 70, true);
        o.endVisit(10000);
        QCOMPARE(o.visits[0].active_ms, 2000);
        QCOMPARE(o.visits[0].statistics.coverageMs, 2000);
        QCOMPARE(o.visits[0].statistics.sampleCount, 2);
        WorkshopObservations back = openVisit();
        back.accept(5000, 70, true);
        back.accept(4000, 90, true);
        QCOMPARE(back.visits[0].statistics.sampleCount, 1);
    }

    void validVisit_data()
    {
        QTest::addColumn<QJsonObject>("visit");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<bool>("valid");
        // The base visit uses up its room: active_ms equals end minus start, 5000 - 1000 = 4000,
        // so one more millisecond of active time makes it invalid.
        const QJsonObject good{{"step_index", 0}, {"started_run_ms", 1000}, {"ended_run_ms", 5000}, {"active_ms", 4000},
                               {"excluded_hr_samples", 0}, {"sample_count", 3}, {"fresh_hr_coverage_ms", 3000},
                               {"time_weighted_hr_bpm", 72.5}};
        QTest::newRow("good") << good << qint64(6000) << true;
        QTest::newRow("end beyond elapsed") << good << qint64(4000) << false;
        // One millisecond more than the 86400000 of a day.
        QTest::newRow("elapsed beyond a day") << good << qint64(86400001) << false;
        // A time-weighted mean over 0 ms has no value, so the key must be absent when coverage is
        // 0. The next row drops it and passes with sample_count still 3: samples without coverage
        // are allowed, the reverse is not.
        QTest::newRow("coverage 0 with weighted hr")
            << with(with(good, "fresh_hr_coverage_ms", 0), "sample_count", 0) << qint64(6000) << false;
        QTest::newRow("coverage 0 without") << with(with(good, "fresh_hr_coverage_ms", 0), "time_weighted_hr_bpm", QJsonValue::Undefined)
                                           << qint64(6000) << true;
        QTest::newRow("active beyond end minus start") << with(good, "active_ms", 4001) << qint64(6000) << false;
        QTest::newRow("coverage beyond active") << with(good, "fresh_hr_coverage_ms", 4001) << qint64(6000) << false;
        QTest::newRow("coverage without samples") << with(good, "sample_count", 0) << qint64(6000) << false;
        QTest::newRow("weighted hr 19") << with(good, "time_weighted_hr_bpm", 19) << qint64(6000) << false;
        QTest::newRow("fractional start") << with(good, "started_run_ms", 1000.5) << qint64(6000) << false;
        QTest::newRow("negative excluded") << with(good, "excluded_hr_samples", -1) << qint64(6000) << false;
        QTest::newRow("end as text") << with(good, "ended_run_ms", "5000") << qint64(6000) << false;
        const QJsonObject open = with(good, "ended_run_ms", QJsonValue::Undefined);
        // Without an end, start plus active time must fit into the elapsed time: 1000 + 4000 =
        // 5000 passes at 5000 and fails at 4999.
        QTest::newRow("open visit within elapsed") << open << qint64(5000) << true;
        QTest::newRow("open visit too short") << open << qint64(4999) << false;
    }
    void validVisit()
    {
        QFETCH(QJsonObject, visit);
        QFETCH(qint64, elapsed);
        QFETCH(bool, valid);
        QCOMPARE(WorkshopObservations::validVisit(visit, elapsed), valid);
    }
};

// The guiless main creates only a QCoreApplication, which is enough because nothing here opens a
// window. The moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstWorkshop)
#include "tst_workshop.moc"
