/*
 * Checks how the outcome of a trial follows from its expected key, its response key and the abort
 * flag, and how taskSummary turns a list of trials into counts and a mean reaction time. An
 * expected key of 0 means that no key should be pressed, and a response of -1 that none was. The
 * outcome is worked out from these values each time, so the tests build trials from plain numbers
 * and compare the resulting words and JSON.
 */
#include "training/AttentionTrial.h"

#include <QJsonArray>
#include <QtTest>

using Training::AttentionTrial;

namespace {

// The defaults describe a finished trial without a measured time. The fields ink and word keep
// their initial 0, since they play no part in the outcomes tested here.
AttentionTrial trial(int expected, int response, qint64 reactionMs = -1, bool aborted = false)
{
    AttentionTrial t;
    t.expectedKey = expected;
    t.responseKey = response;
    t.reactionMs = reactionMs;
    t.aborted = aborted;
    return t;
}

}

// Qt Test runs each private slot; one whose name ends in _data is not a test but supplies the rows
// for the slot it is named after.
class TestAttentionTrial : public QObject
{
    Q_OBJECT
private slots:
    void outcome_data();
    void outcome();
    void storedForm();
    void summary_data();
    void summary();
    void goNoGoExample();
};

void TestAttentionTrial::outcome_data()
{
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("response");
    QTest::addColumn<qint64>("reactionMs");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<QString>("outcome");
    // The casts matter: Qt Test requires a value to have exactly the type of its column, and a
    // plain 300 would be an int.
    QTest::newRow("go answered") << 5 << 5 << qint64(300) << false << "correct";
    QTest::newRow("go missed") << 5 << -1 << qint64(-1) << false << "omission";
    QTest::newRow("stop answered with Space") << 0 << 5 << qint64(200) << false << "commission";
    QTest::newRow("stop left unanswered") << 0 << -1 << qint64(-1) << false << "correct_inhibition";
    QTest::newRow("blue answered green") << 3 << 2 << qint64(500) << false << "incorrect";
    QTest::newRow("blue unanswered") << 3 << -1 << qint64(-1) << false << "omission";
    QTest::newRow("blue answered blue") << 3 << 3 << qint64(1499) << false << "correct";
    // The abort flag is decisive before the keys are compared: without it this row would be
    // "correct" and the next one "correct_inhibition".
    QTest::newRow("aborted after a correct answer") << 5 << 5 << qint64(250) << true << "aborted";
    QTest::newRow("aborted stop stimulus") << 0 << -1 << qint64(-1) << true << "aborted";
    // The reaction time never decides the outcome.
    QTest::newRow("correct without a time") << 4 << 4 << qint64(-1) << false << "correct";
}

void TestAttentionTrial::outcome()
{
    QFETCH(int, expected);
    QFETCH(int, response);
    QFETCH(qint64, reactionMs);
    QFETCH(bool, aborted);
    QFETCH(QString, outcome);
    QCOMPARE(trial(expected, response, reactionMs, aborted).outcome(), outcome);
}

void TestAttentionTrial::storedForm()
{
    AttentionTrial t = trial(3, 2, 812);
    t.ink = 2;
    t.word = 1;
    const QJsonObject json = t.json();
    // QJsonObject returns its keys sorted, so the list is alphabetical whatever the order in which
    // they were inserted.
    QCOMPARE(json.keys(), QStringList({"expected_key", "ink", "outcome", "reaction_ms", "response_key", "word"}));
    QCOMPARE(json.value("expected_key"), QJsonValue(3));
    QCOMPARE(json.value("response_key"), QJsonValue(2));
    QCOMPARE(json.value("ink"), QJsonValue(2));
    QCOMPARE(json.value("word"), QJsonValue(1));
    QCOMPARE(json.value("reaction_ms"), QJsonValue(812.0));
    QCOMPARE(json.value("outcome"), QJsonValue("incorrect"));
    // No flag of its own: an aborted trial shows through its outcome only.
    t.aborted = true;
    QCOMPARE(t.json().size(), 6);
    QCOMPARE(t.json().value("outcome"), QJsonValue("aborted"));
    // An untouched trial expects no key and has none, so it already counts as a correct inhibition
    // and not as an empty or invalid trial.
    QCOMPARE(AttentionTrial().json(), QJsonObject({{"expected_key", 0}, {"response_key", -1}, {"ink", 0}, {"word", 0},
                                                   {"reaction_ms", -1.0}, {"outcome", "correct_inhibition"}}));
}

void TestAttentionTrial::summary_data()
{
    QTest::addColumn<QList<AttentionTrial>>("trials");
    QTest::addColumn<QJsonObject>("counts");
    QTest::addColumn<QJsonValue>("mean");
    // An undefined mean stands for a summary without that key, as opposed to one holding 0.
    QTest::newRow("empty") << QList<AttentionTrial>() << QJsonObject({{"completed_trials", 0}}) << QJsonValue(QJsonValue::Undefined);
    // (300 + 451) / 2 = 375.5, so the mean is not rounded to whole milliseconds.
    QTest::newRow("two correct: 300 and 451")
        << QList<AttentionTrial>{trial(5, 5, 300), trial(5, 5, 451)}
        << QJsonObject({{"completed_trials", 2}, {"correct", 2}}) << QJsonValue(375.5);
    // The aborted trial counts neither as completed nor as correct; with its 100 ms the mean would
    // be 200.
    QTest::newRow("aborted correct answer left out")
        << QList<AttentionTrial>{trial(5, 5, 300), trial(5, 5, 100, true)}
        << QJsonObject({{"completed_trials", 1}, {"correct", 1}, {"aborted", 1}}) << QJsonValue(300.0);
    // A wrong press on a stop stimulus has a time as well, but only correct answers are averaged;
    // its 120 ms would pull the mean down to 260.
    QTest::newRow("stop stimuli never in the mean")
        << QList<AttentionTrial>{trial(0, 5, 120), trial(0, -1), trial(5, 5, 400)}
        << QJsonObject({{"completed_trials", 3}, {"commission", 1}, {"correct_inhibition", 1}, {"correct", 1}})
        << QJsonValue(400.0);
    // The -1 of a correct answer marks a missing time and must not be averaged as if it were one.
    QTest::newRow("correct without a time has no mean")
        << QList<AttentionTrial>{trial(2, 2, -1), trial(3, 2, 700), trial(1, -1)}
        << QJsonObject({{"completed_trials", 3}, {"correct", 1}, {"incorrect", 1}, {"omission", 1}}) << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("only aborted")
        << QList<AttentionTrial>{trial(5, -1, -1, true)} << QJsonObject({{"completed_trials", 0}, {"aborted", 1}})
        << QJsonValue(QJsonValue::Undefined);
}

void TestAttentionTrial::summary()
{
    QFETCH(QList<AttentionTrial>, trials);
    QFETCH(QJsonObject, counts);
    QFETCH(QJsonValue, mean);
    const QJsonObject summary = Training::taskSummary(trials);
    QJsonObject expected = counts;
    QJsonArray list;
    // The list holds the trials in their order, aborted ones included, even though
    // completed_trials leaves those out.
    for (const AttentionTrial& t : trials)
        list.append(t.json());
    expected.insert("trials", list);
    if (!mean.isUndefined())
        expected.insert("mean_correct_reaction_ms", mean);
    // Comparing whole objects also shows that an outcome that did not occur has no key, instead of
    // a count of 0.
    QCOMPARE(summary, expected);
}

void TestAttentionTrial::goNoGoExample()
{
    // 20 trials: 13 correct go trials, 1 omission, 6 correct inhibitions.
    QList<AttentionTrial> trials;
    double sum = 0;
    for (int i = 0; i < 13; ++i) {
        trials << trial(5, 5, 250 + 37 * i);
        sum += 250 + 37 * i;
        // This holds for i = 0, 2, 4, 6, 8 and 10, which gives the six stop trials. With the 13 go
        // trials and the omission inserted below that makes 20.
        if (i % 2 == 0 && i < 12)
            trials << trial(0, -1);
    }
    trials.insert(7, trial(5, -1));
    QCOMPARE(trials.size(), 20);
    const QJsonObject summary = Training::taskSummary(trials);
    QCOMPARE(summary.value("completed_trials"), QJsonValue(20));
    QCOMPARE(summary.value("correct"), QJsonValue(13));
    QCOMPARE(summary.value("omission"), QJsonValue(1));
    QCOMPARE(summary.value("correct_inhibition"), QJsonValue(6));
    QVERIFY(!summary.contains("incorrect"));
    QVERIFY(!summary.contains("commission"));
    QVERIFY(!summary.contains("aborted"));
    // The times run from 250 to 694 ms in steps of 37, so the mean is 6136 / 13 = 472. The
    // inserted omission must not enter the divisor.
    QCOMPARE(summary.value("mean_correct_reaction_ms").toDouble(), sum / 13);
    QCOMPARE(summary.value("trials").toArray().size(), 20);
    // The omission was inserted at index 7 and has to be found there again, so the summary keeps
    // the order of the trials.
    QCOMPARE(summary.value("trials").toArray().at(7).toObject().value("outcome"), QJsonValue("omission"));
}

// No widgets are involved, so the test runs with a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestAttentionTrial)
#include "tst_attentiontrial.moc"
