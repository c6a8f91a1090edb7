/*
 * Tests the training plan and the rules that depend on it: which values are valid, how the JSON
 * form reads back, which phase a moment falls in, how far a heart rate has come towards its
 * target, and when a stored recovery observation fits the plan. Each _data slot fills a table, and
 * Qt Test runs the slot of the same name once per row. planWith builds stored plans from the
 * default one with a single member changed, so a refusal points to that member. Several tables use
 * numbers worked out from the default plan (phases of 120, 600 and 120 s, recovery hold 10 s), so
 * a changed default shifts them too.
 */
#include "training/Plan.h"
#include "training/RecoveryObservation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object rather than an error, so a typing slip in a
// literal below would look like a row with its members missing.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// The default plan's stored form with one member replaced (or removed when
// value is undefined).
QJsonObject planWith(const QString& key, const QJsonValue& value)
{
    // Starting from the default plan keeps all other members valid, so the outcome of a row
    // depends on the one member named in it.
    QJsonObject stored = Training::Plan().json();
    if (value.isUndefined())
        stored.remove(key);
    else
        stored.insert(key, value);
    return stored;
}

// Builds an instructions object with the given number of languages, texts per language and
// characters per text, to reach one limit at a time. The key lists hold seven languages and four
// phases, and at() needs an index inside them, so count must stay within 7 and phases within 4.
QJsonObject languages(int count, int phases, int length)
{
    const QStringList codes{"en", "he", "ar", "ru", "es", "fr", "de"};
    const QStringList phaseKeys{"baseline", "training", "recovery", "extra"};
    QJsonObject all;
    for (int i = 0; i < count; ++i) {
        QJsonObject texts;
        for (int p = 0; p < phases; ++p)
            texts.insert(phaseKeys.at(p), QString(length, QLatin1Char('x')));
        all.insert(codes.at(i), texts);
    }
    return all;
}

}

class TstPlan : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAreValid()
    {
        const Training::Plan plan;
        QVERIFY(plan.valid());
        QVERIFY(!plan.enabled);
        // The stored form has a fixed number of members. A new plan field that is written to JSON
        // changes this count, and should come with rows in the table below.
        QCOMPARE(plan.json().size(), 12);
        Training::Plan back;
        QVERIFY(Training::Plan::read(plan.json(), back));
        QCOMPARE(back, plan);
    }

    void read_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("readable");
        QTest::newRow("empty object") << QJsonObject() << false;
        // JSON has one number type, so a whole number written as a double is fine, while 120.5 in
        // the next row is refused instead of being rounded.
        QTest::newRow("baseline 120.0") << planWith("baseline_seconds", 120.0) << true;
        QTest::newRow("baseline 120.5") << planWith("baseline_seconds", 120.5) << false;
        QTest::newRow("baseline as text") << planWith("baseline_seconds", "120") << false;
        QTest::newRow("baseline missing") << planWith("baseline_seconds", QJsonValue::Undefined) << false;
        // 4294967416 is 2^32 + 120. Cut down to 32 bits it would turn into 120, a valid baseline,
        // so the range has to be checked before the value becomes an int.
        QTest::newRow("baseline beyond 32 bits") << planWith("baseline_seconds", 4294967416.0) << false;
        QTest::newRow("rate missing") << planWith("breaths_per_minute", QJsonValue::Undefined) << false;
        QTest::newRow("target as text") << planWith("target_hr_bpm", "70") << false;
        QTest::newRow("hold in as text") << planWith("hold_after_inhale_seconds", "1") << false;
        // A hold may be left out, as missingOptionalKeys shows, but a hold that is present with a
        // null or a text in it is refused.
        QTest::newRow("hold out null") << planWith("hold_after_exhale_seconds", QJsonValue::Null) << false;
        QTest::newRow("recovery hold 12.5") << planWith("recovery_hold_seconds", 12.5) << false;
        QTest::newRow("recovery hold as text") << planWith("recovery_hold_seconds", "12") << false;
        QTest::newRow("recovery hold 0") << planWith("recovery_hold_seconds", 0) << false;
        // The recovery hold is a whole number of seconds from 1 to 120, both ends included; 0 and
        // 121 on either side are refused.
        QTest::newRow("recovery hold 1") << planWith("recovery_hold_seconds", 1) << true;
        QTest::newRow("recovery hold 120") << planWith("recovery_hold_seconds", 120) << true;
        QTest::newRow("recovery hold 121") << planWith("recovery_hold_seconds", 121) << false;
        // A wrong type in enabled or in instructions as a whole does not make the plan unreadable,
        // unlike a wrong type in the numbers above. Inside an instructions object the checks are
        // strict again, as the rows below show.
        QTest::newRow("enabled not a bool") << planWith("enabled", "yes") << true;
        QTest::newRow("instructions not an object") << planWith("instructions", QJsonArray{1}) << true;
        // The largest accepted instructions: 6 languages with 3 texts of 2000 characters each. The
        // next three rows go one past each of these limits in turn, with the other two kept small.
        QTest::newRow("6 languages of 3 texts of 2000") << planWith("instructions", languages(6, 3, 2000)) << true;
        QTest::newRow("7 languages") << planWith("instructions", languages(7, 1, 1)) << false;
        QTest::newRow("4 phase texts") << planWith("instructions", languages(1, 4, 1)) << false;
        QTest::newRow("text of 2001") << planWith("instructions", languages(1, 1, 2001)) << false;
        QTest::newRow("number for a text")
            << planWith("instructions", object(R"({"en":{"baseline":5}})")) << false;
        QTest::newRow("language not an object") << planWith("instructions", object(R"({"en":"x"})")) << false;
        // Keys the reader does not know are no reason for a refusal as long as the shape holds: an
        // object of languages, each an object of texts.
        QTest::newRow("unknown language and phase keys")
            << planWith("instructions", object(R"({"xx":{"warmup":"go"}})")) << true;
    }
    void read()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(bool, readable);
        Training::Plan plan;
        QCOMPARE(Training::Plan::read(stored, plan), readable);
    }

    void missingOptionalKeys()
    {
        QJsonObject stored = Training::Plan().json();
        for (const char* key : {"hold_after_inhale_seconds", "hold_after_exhale_seconds", "recovery_hold_seconds", "enabled"})
            stored.remove(QLatin1String(key));
        Training::Plan plan;
        // The target starts with values other than the defaults, so the test fails if the reader
        // leaves a field alone when its key is absent. A read into a used plan must not carry over
        // old values.
        plan.holdAfterInhaleSeconds = 3;
        plan.recoveryHoldSeconds = 50;
        QVERIFY(Training::Plan::read(stored, plan));
        QCOMPARE(plan.holdAfterInhaleSeconds, 0.0);
        QCOMPARE(plan.holdAfterExhaleSeconds, 0.0);
        // An absent recovery hold reads as 10 s, whereas the absent breath holds read as 0.
        QCOMPARE(plan.recoveryHoldSeconds, 10);
        QVERIFY(!plan.enabled);
    }

    void validity_data()
    {
        QTest::addColumn<QList<int>>("seconds");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("holdIn");
        QTest::addColumn<double>("holdOut");
        QTest::addColumn<double>("startHr");
        QTest::addColumn<double>("targetHr");
        QTest::addColumn<bool>("valid");
        const QList<int> defaults{120, 600, 120};
        // 28800 + 28800 + 28799 = 86399. The sum has to stay below 86400 s, so the next row fails
        // on the sum alone: each of its phases is at the accepted maximum of 28800 s.
        QTest::newRow("sum 86399 s") << QList<int>{28800, 28800, 28799} << 6.0 << 0.0 << 0.0 << 90.0 << 70.0 << true;
        QTest::newRow("sum 86400 s") << QList<int>{28800, 28800, 28800} << 6.0 << 0.0 << 0.0 << 90.0 << 70.0 << false;
        QTest::newRow("duration 0") << QList<int>{0, 600, 120} << 6.0 << 0.0 << 0.0 << 90.0 << 70.0 << false;
        QTest::newRow("duration 1") << QList<int>{1, 1, 1} << 6.0 << 0.0 << 0.0 << 90.0 << 70.0 << true;
        QTest::newRow("duration 28801") << QList<int>{28801, 1, 1} << 6.0 << 0.0 << 0.0 << 90.0 << 70.0 << false;
        // At 30 breaths a minute one breath takes 60 / 30 = 2 s. The two holds must leave some of
        // it for breathing: 1 + 0.99 = 1.99 s fits, 1 + 1 = 2 s leaves nothing and is refused.
        QTest::newRow("30/min holds 1 + 0.99") << defaults << 30.0 << 1.0 << 0.99 << 90.0 << 70.0 << true;
        QTest::newRow("30/min holds 1 + 1") << defaults << 30.0 << 1.0 << 1.0 << 90.0 << 70.0 << false;
        // At 2 breaths a minute a breath lasts 30 s, and 20 + 9.99 = 29.99 s still fits. It also
        // shows that a single hold of 20 s is accepted.
        QTest::newRow("2/min holds 20 + 9.99") << defaults << 2.0 << 20.0 << 9.99 << 90.0 << 70.0 << true;
        // 20.5 s would fit into the 30 s breath, so it is the limit of 20 s on a single hold that
        // refuses this row.
        QTest::newRow("hold 20.5") << defaults << 2.0 << 20.5 << 0.0 << 90.0 << 70.0 << false;
        QTest::newRow("negative hold") << defaults << 6.0 << -0.5 << 0.0 << 90.0 << 70.0 << false;
        QTest::newRow("rate 1.9") << defaults << 1.9 << 0.0 << 0.0 << 90.0 << 70.0 << false;
        QTest::newRow("rate 30.1") << defaults << 30.1 << 0.0 << 0.0 << 90.0 << 70.0 << false;
        // Comparisons with NaN are false, so a check written as "refuse if below 2 or above 30"
        // would let it through. The range has to be tested in the form that NaN fails.
        QTest::newRow("rate NaN") << defaults << qQNaN() << 0.0 << 0.0 << 90.0 << 70.0 << false;
        // Start and target may lie in either order, so a plan can lower or raise the heart rate,
        // but equal values leave no distance to measure progress over.
        QTest::newRow("equal start and target") << defaults << 6.0 << 0.0 << 0.0 << 70.0 << 70.0 << false;
        QTest::newRow("target above start") << defaults << 6.0 << 0.0 << 0.0 << 70.0 << 90.0 << true;
        QTest::newRow("start 20 target 250") << defaults << 6.0 << 0.0 << 0.0 << 20.0 << 250.0 << true;
        QTest::newRow("target 250.1") << defaults << 6.0 << 0.0 << 0.0 << 90.0 << 250.1 << false;
        QTest::newRow("start 19.9") << defaults << 6.0 << 0.0 << 0.0 << 19.9 << 70.0 << false;
    }
    void validity()
    {
        QFETCH(QList<int>, seconds);
        QFETCH(double, rate);
        QFETCH(double, holdIn);
        QFETCH(double, holdOut);
        QFETCH(double, startHr);
        QFETCH(double, targetHr);
        QFETCH(bool, valid);
        Training::Plan plan;
        plan.baselineSeconds = seconds.at(0);
        plan.trainingSeconds = seconds.at(1);
        plan.recoverySeconds = seconds.at(2);
        plan.breathsPerMinute = rate;
        plan.holdAfterInhaleSeconds = holdIn;
        plan.holdAfterExhaleSeconds = holdOut;
        plan.startHrBpm = startHr;
        plan.targetHrBpm = targetHr;
        QCOMPARE(plan.valid(), valid);
        // the reader applies the same rule to the stored form
        Training::Plan back;
        // The invalid rows are written to JSON as well: json() does not check the plan, so it is
        // read() that has to refuse them.
        QCOMPARE(Training::Plan::read(plan.json(), back), valid);
    }

    void inhaleFraction_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("valid");
        // Both ends of the range 0.1 to 0.9 are valid, so the comparison must include them exactly
        // as the doubles are written here.
        QTest::newRow("0.1") << 0.1 << true;
        QTest::newRow("0.9") << 0.9 << true;
        QTest::newRow("0.09") << 0.09 << false;
        QTest::newRow("0.91") << 0.91 << false;
    }
    void inhaleFraction()
    {
        QFETCH(double, fraction);
        QFETCH(bool, valid);
        Training::Plan plan;
        plan.inhaleFraction = fraction;
        QCOMPARE(plan.valid(), valid);
    }

    void phases_data()
    {
        QTest::addColumn<qint64>("planMs");
        QTest::addColumn<QString>("phase");
        // The default phases end at 120 s, 120 + 600 = 720 s and 720 + 120 = 840 s. A boundary
        // belongs to the phase that starts there: 119999 ms is still baseline, 120000 ms is
        // training. Before 0 the phase is idle, from 840000 ms on it is completed.
        QTest::newRow("-1") << qint64(-1) << "idle";
        QTest::newRow("0") << qint64(0) << "baseline";
        QTest::newRow("119999") << qint64(119999) << "baseline";
        QTest::newRow("120000") << qint64(120000) << "training";
        QTest::newRow("719999") << qint64(719999) << "training";
        QTest::newRow("720000") << qint64(720000) << "recovery";
        QTest::newRow("839999") << qint64(839999) << "recovery";
        QTest::newRow("840000") << qint64(840000) << "completed";
    }
    void phases()
    {
        QFETCH(qint64, planMs);
        QFETCH(QString, phase);
        QCOMPARE(Training::phaseAt(Training::Plan(), planMs), phase);
    }

    void targetProgress_data()
    {
        QTest::addColumn<double>("startHr");
        QTest::addColumn<double>("targetHr");
        QTest::addColumn<double>("hr");
        QTest::addColumn<double>("progress");
        QTest::newRow("at start") << 90.0 << 70.0 << 90.0 << 0.0;
        // Progress is the share of the way from start to target in percent: (90 - 80) / (90 - 70)
        // = 0.5, so 50. The rows below show it held within 0 and 100 when the heart rate
        // overshoots the target or moves away from it.
        QTest::newRow("half way down") << 90.0 << 70.0 << 80.0 << 50.0;
        QTest::newRow("at target") << 90.0 << 70.0 << 70.0 << 100.0;
        QTest::newRow("below a lower target") << 90.0 << 70.0 << 60.0 << 100.0;
        QTest::newRow("above the start") << 90.0 << 70.0 << 95.0 << 0.0;
        QTest::newRow("rising target reached") << 70.0 << 90.0 << 90.0 << 100.0;
        // 90.3 and 70.1 have no exact binary form, so the division is open to rounding. A heart
        // rate equal to the target must still give 100.
        QTest::newRow("inexact target reached") << 90.3 << 70.1 << 70.1 << 100.0;
        // -1 means that there is no progress to report, which keeps it apart from a real 0. A
        // heart rate that is zero or infinite and an invalid plan all lead to it.
        QTest::newRow("not positive") << 90.0 << 70.0 << 0.0 << -1.0;
        QTest::newRow("not finite") << 90.0 << 70.0 << qInf() << -1.0;
        QTest::newRow("invalid plan") << 70.0 << 70.0 << 70.0 << -1.0;
    }
    void targetProgress()
    {
        QFETCH(double, startHr);
        QFETCH(double, targetHr);
        QFETCH(double, hr);
        QFETCH(double, progress);
        Training::Plan plan;
        plan.startHrBpm = startHr;
        plan.targetHrBpm = targetHr;
        QCOMPARE(Training::targetProgress(plan, hr), progress);
    }

    void storedObservation_data()
    {
        QTest::addColumn<QJsonObject>("stored");
        QTest::addColumn<bool>("valid");
        // plan: recovery 120 s, hold 10 s
        const char* unconfirmed = R"({"method":"configured_hr_target_hold_v1","required_hold_seconds":10,
                                      "max_observation_gap_ms":3000,"confirmed":false})";
        QTest::newRow("unconfirmed") << object(unconfirmed) << true;
        // While confirmed is false the two times are not looked at, so even a negative number and
        // a text pass.
        QTest::newRow("unconfirmed with any times")
            << object(R"({"method":"configured_hr_target_hold_v1","required_hold_seconds":10,"max_observation_gap_ms":3000,
                          "confirmed":false,"first_sustained_target_ms":-7,"confirmation_ms":"x"})") << true;
        QTest::newRow("other method")
            << object(R"({"method":"other","required_hold_seconds":10,"max_observation_gap_ms":3000,"confirmed":false})") << false;
        // The hold is stored with the observation and must equal that of the plan it is checked
        // against, here 10 s. Otherwise the result would have been judged by another rule than the
        // plan states.
        QTest::newRow("hold differs from the plan")
            << object(R"({"method":"configured_hr_target_hold_v1","required_hold_seconds":11,"max_observation_gap_ms":3000,"confirmed":false})") << false;
        QTest::newRow("hold missing")
            << object(R"({"method":"configured_hr_target_hold_v1","max_observation_gap_ms":3000,"confirmed":false})") << false;
        QTest::newRow("gap 3001")
            << object(R"({"method":"configured_hr_target_hold_v1","required_hold_seconds":10,"max_observation_gap_ms":3001,"confirmed":false})") << false;
        QTest::newRow("confirmed not a bool")
            << object(R"({"method":"configured_hr_target_hold_v1","required_hold_seconds":10,"max_observation_gap_ms":3000,"confirmed":1})") << false;
        // Takes the times as doubles, the way JSON holds them, and fills in all other members
        // validly, so the rows below differ in the times only.
        const auto confirmed = [](double first, double confirmation) {
            QJsonObject o = object(R"({"method":"configured_hr_target_hold_v1","required_hold_seconds":10,
                                       "max_observation_gap_ms":3000,"confirmed":true})");
            o.insert("first_sustained_target_ms", first);
            o.insert("confirmation_ms", confirmation);
            return o;
        };
        QTest::newRow("confirmed") << confirmed(0, 10000) << true;
        // Recovery lasts 120 s, so its last millisecond is 119999, and 119999 - 109999 = 10000 ms
        // is exactly the hold. The next row also spans 10000 ms but ends at 120000, when recovery
        // is already over.
        QTest::newRow("confirmed at the last ms") << confirmed(109999, 119999) << true;
        QTest::newRow("confirmation at recovery end") << confirmed(110000, 120000) << false;
        QTest::newRow("run shorter than the hold") << confirmed(0, 9999) << false;
        QTest::newRow("negative start") << confirmed(-1, 10000) << false;
        // Takes away one of the two times: a confirmed observation needs both, as the run between
        // them cannot be checked otherwise.
        QJsonObject noTimes = confirmed(0, 10000);
        noTimes.remove("confirmation_ms");
        QTest::newRow("confirmed without times") << noTimes << false;
    }
    void storedObservation()
    {
        QFETCH(QJsonObject, stored);
        QFETCH(bool, valid);
        QCOMPARE(Training::RecoveryObservation::valid(stored, Training::Plan()), valid);
    }
};

QTEST_MAIN(TstPlan)
#include "tst_plan.moc"
