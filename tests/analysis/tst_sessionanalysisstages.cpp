/*
 * Runs the stages that turn a loaded session into scores, labels, texts and JSON, alone and
 * chained. Quality and trend analysis each map a channel name to metrics; the interpreter combines
 * both maps into one result, and the later stages read and extend that same result. Tests of a
 * single late stage therefore fill in by hand the fields an earlier stage would have written. The
 * statistics are checked against a numpy script, the remaining numbers against values worked out
 * in the tests. Short, flat and non-finite series are also sent through the whole chain, where a
 * bad value in an early stage would surface in a later one.
 */
#include "analysis/SessionAnalysisJsonSerializer.h"
#include "analysis/SessionComparisonEngine.h"
#include "analysis/SessionConclusionTextBuilder.h"
#include "analysis/SessionCrossSignalInterpreter.h"
#include "analysis/SessionRecommendationEngine.h"
#include "analysis/SessionScoreEngine.h"
#include "analysis/SessionSignalQualityAnalyzer.h"
#include "analysis/SessionSignalTrendAnalyzer.h"

#include "AnalysisJson.h"
#include "tests/support/TestWorkspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Builds a series with one value per sixtieth of a second, so value 60 lies at 1.0 s. Pulse series
// made here get the same even spacing instead of real beat times.
NumericSeries series(const QString& name, const QList<double>& values, const QString& source = "raw_file")
{
    NumericSeries s;
    s.name = name;
    s.source = source;
    s.values = values;
    for (qsizetype i = 0; i < values.size(); ++i)
        s.times.append(double(i) / 60.0);
    return s;
}

// Sets just the change and has_data. The label stays empty, so a label that the interpreter gives
// for such a trend must come from delta_pct.
SignalTrendMetrics trend(double deltaPct, bool hasData = true)
{
    SignalTrendMetrics t;
    t.delta_pct = deltaPct;
    t.has_data = hasData;
    return t;
}

// All stages in run order on one input, as the engine runs them.
SessionDeepAnalysisResult runStages(const SessionAnalysisInput& input,
                                    const QList<HistoricalSessionSnapshot>& history = {})
{
    // The order is binding. Interpret stores both maps in the result and sets confidence and
    // outcome, which the scores need; the comparison needs the adjusted score; the recommendations
    // need the progression and rolling labels. The texts and the JSON come last, since they report
    // what the other stages left in the result.
    SessionDeepAnalysisResult r;
    r.post_analysis_version = "2.0";
    const auto quality = SessionSignalQualityAnalyzer::Analyze(input);
    const auto trends = SessionSignalTrendAnalyzer::Analyze(input);
    SessionCrossSignalInterpreter::Interpret(input, quality, trends, r);
    SessionScoreEngine::Apply(input, r);
    SessionComparisonEngine::Apply(history, r);
    SessionRecommendationEngine::Apply(r);
    SessionConclusionTextBuilder::Build(r);
    r.summary_json = SessionAnalysisJsonSerializer::Serialize(input, r);
    return r;
}

QList<double> resultNumbers(const SessionDeepAnalysisResult& r)
{
    // The list is kept by hand. A new numeric field of the result has to be added here, or the
    // tests for finite numbers will pass over it.
    return {r.raw_signal_quality_score, r.bvp_quality_score, r.gsr_quality_score, r.resp_quality_score,
            r.temp_quality_score, r.session_quality_score, r.session_confidence_score, r.artifact_ratio,
            r.fake_data_ratio, r.session_score_total, r.session_score_confidence_adjusted,
            r.session_score_physiology, r.session_score_relaxation, r.session_score_regulation,
            r.session_score_stability, r.session_score_data_quality, r.vs_previous_score_delta,
            r.vs_previous_confidence_delta, r.vs_previous_hr_delta, r.vs_previous_rmssd_delta,
            r.vs_previous_gsr_delta, r.vs_previous_resp_regularity_delta, r.hr_baseline_avg, r.hr_end_avg,
            r.hr_delta_abs, r.hr_delta_pct, r.rmssd_baseline_avg, r.rmssd_end_avg, r.rmssd_delta_abs,
            r.rmssd_delta_pct, r.sdnn_baseline_avg, r.sdnn_end_avg, r.sdnn_delta_abs, r.sdnn_delta_pct,
            r.lf_hf_baseline_avg, r.lf_hf_end_avg, r.lf_hf_delta_abs, r.lf_hf_delta_pct, r.gsr_baseline_avg,
            r.gsr_end_avg, r.gsr_delta_abs, r.gsr_delta_pct, r.resp_baseline_avg, r.resp_end_avg, r.resp_rate_avg,
            r.resp_regularity_score, r.temp_baseline_avg, r.temp_end_avg, r.temp_delta_abs, r.temp_delta_pct};
}

// The tolerance is relative for large numbers and absolute below 1: about 5e-6 at 5000 and 1e-9
// near 0. A NaN on either side makes the comparison false, so it cannot pass as a match.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::max(std::fabs(a), std::fabs(b)));
}

// Input with a raw "resp" channel breathing at the given period (seconds).
SessionAnalysisInput breathingInput(const QList<double>& periods)
{
    // Each period adds one full sine wave at 60 samples per second, so 4 s gives 240 samples
    // between 700 and 1300. The shift by half a sample puts the crest between two samples, 59 and
    // 60 in that case, which then share the highest value. Peak finding thus has to cope with a
    // flat top and still count one breath.
    QList<double> v;
    for (double period : periods) {
        const int samples = int(period * 60);
        for (int i = 0; i < samples; ++i)
            v.append(1000.0 + 300.0 * std::sin(2.0 * M_PI * (double(i) + 0.5) / samples));
    }
    SessionAnalysisInput input;
    input.raw_series.insert("resp", series("resp", v));
    return input;
}

}

// The tests build their own inputs and share no members, so they can run alone or in any order.
// The one process-wide setting they touch is the default locale, which its test puts back.
class TstSessionAnalysisStages : public QObject
{
    Q_OBJECT

private slots:
    // Compares the quality and trend numbers with those of a Python script for many series. It
    // needs /usr/bin/python3 with numpy, and ORVANE_SOURCE_DIR set to the source tree so that the
    // script is found; otherwise the test fails at the check of the exit code.
    void statisticsAgainstNumpy()
    {
        // The fixed seed gives the same series on every run, so a failure named by its series
        // number can be repeated.
        QRandomGenerator random(20240501);
        QList<QList<double>> all;
        // Twelve lengths with four shapes each give 48 series. Lengths 9, 10 and 11 lie around the
        // point where the windows for the start and end means grow from one value to two; 1 to 5
        // cover series with hardly any middle part.
        for (int n : {1, 2, 3, 4, 5, 9, 10, 11, 17, 60, 499, 5000}) {
            QList<double> noise, spiky, steps, quantised;
            for (int i = 0; i < n; ++i) {
                // x lies from -1 up to but not including 1.
                const double x = random.generateDouble() * 2 - 1;
                noise.append(2000 + 40 * x + 0.3 * i);
                // Indices 7, 20, 33 and so on jump from about 1500 to about 5000, which gives the
                // jump and outlier counts something to find. Series of 5 values or fewer hold no
                // spike.
                spiky.append(i % 13 == 7 ? 5000 + 100 * x : 1500 + 5 * x);
                // Plateaus of seven equal values mix flat steps with sudden ones.
                steps.append((i / 7) % 2 ? 2100.0 : 2000.0);
                // Rounding down leaves whole numbers from 2997 to 3002, so equal neighbours and
                // ties around the median are frequent.
                quantised.append(std::floor(3000 + 3 * x));
            }
            all << noise << spiky << steps << quantised;
        }
        // Three special series follow: an empty one, a constant one, and one whose steps lie right
        // at the flatness limit of 0.0001.
        all << QList<double>{} << QList<double>(50, 7.0) << QList<double>{0.0, 0.0001, 0.0002, 0.0001};

        TestSupport::TestWorkspace ws;
        QJsonArray input;
        for (const QList<double>& s : all) {
            QJsonArray values;
            for (double v : s)
                values.append(v);
            input.append(values);
        }
        const QString in = ws.filePath("in.json"), out = ws.filePath("out.json");
        // One script run handles the whole batch. Its answer is an array in the same order, one
        // object per series with a "quality" and a "trend" part, so index k below refers to the
        // same series on both sides.
        QVERIFY(TestSupport::writeFile(in, QJsonDocument(QJsonObject{{"series", input}}).toJson()));
        const auto run = TestSupport::runProcess(
            "/usr/bin/python3", {qEnvironmentVariable("ORVANE_SOURCE_DIR") + "/tests/analysis/analysis_oracle.py", in, out},
            QProcessEnvironment::systemEnvironment(), 120000);
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable("the numpy oracle failed: " + run.err));
        const QJsonArray expected = QJsonDocument::fromJson(TestSupport::readFile(out)).array();
        QCOMPARE(expected.size(), all.size());

        for (int k = 0; k < all.size(); ++k) {
            SessionAnalysisInput input;
            // The channel must be one that both analyzers handle. The trend analyzer skips names
            // outside its own set, such as resp2, and would leave nothing to compare.
            input.raw_series.insert("gsr", series("gsr", all[k]));
            const SignalQualityMetrics q = SessionSignalQualityAnalyzer::Analyze(input).value("gsr");
            const SignalTrendMetrics t = SessionSignalTrendAnalyzer::Analyze(input).value("gsr");
            const QJsonObject eq = expected[k].toObject().value("quality").toObject();
            const QJsonObject et = expected[k].toObject().value("trend").toObject();
            const QByteArray where = "series " + QByteArray::number(k) + " of " + QByteArray::number(all[k].size());
            QVERIFY2(close(q.missing_ratio, eq.value("missing_ratio").toDouble()), where);
            QVERIFY2(close(q.quality_score, eq.value("quality_score").toDouble()), where);
            QStringList flags;
            for (const QJsonValue& f : eq.value("flags").toArray())
                flags << f.toString();
            // Lists compare by order as well as content, so the analyzer has to raise its flags in
            // the same order as the script.
            QVERIFY2(q.flags == flags, where + " flags " + q.flags.join(',').toUtf8());
            QCOMPARE(t.has_data, et.value("has_data").toBool());
            // Empty, constant and single-value series have no trend. Their numbers must be exactly
            // 0 and the label empty, so that later stages cannot take leftovers for a measurement.
            if (!t.has_data) {
                for (double x : {t.baseline_avg, t.middle_avg, t.end_avg, t.delta_abs, t.delta_pct, t.slope, t.stddev})
                    QCOMPARE(x, 0.0);
                QVERIFY(t.label.isEmpty());
            }
            // The missing ratio, score and flags above are defined for an empty series too; the
            // mean, median and the other statistics below are not.
            if (all[k].isEmpty())
                continue;
            const QList<QPair<double, const char*>> qv = {
                {q.min_value, "min"},        {q.max_value, "max"},          {q.mean, "mean"},
                {q.median, "median"},        {q.stddev, "stddev"},          {q.start_mean, "start_mean"},
                {q.end_mean, "end_mean"},    {q.drift, "drift"},            {q.flatline_ratio, "flatline_ratio"},
                {q.jump_ratio, "jump_ratio"}, {q.outlier_ratio, "outlier_ratio"}};
            // 17 significant digits show any two different doubles as different, so a failure
            // message reveals even a deviation in the last place.
            for (const auto& [value, key] : qv)
                QVERIFY2(close(value, eq.value(key).toDouble()),
                         where + " " + key + " " + QByteArray::number(value, 'g', 17) + " vs "
                             + QByteArray::number(eq.value(key).toDouble(), 'g', 17));
            if (!t.has_data)
                continue;
            const QList<QPair<double, const char*>> tv = {
                {t.baseline_avg, "baseline_avg"}, {t.end_avg, "end_avg"}, {t.delta_abs, "delta_abs"},
                {t.delta_pct, "delta_pct"},       {t.slope, "slope"},     {t.stddev, "stddev"}};
            for (const auto& [value, key] : tv)
                QVERIFY2(close(value, et.value(key).toDouble()), where + " trend " + key);
            QCOMPARE(t.label, et.value("label").toString());
        }
    }

    void qualityEdgeCases()
    {
        // Covers the ends of the range: no channels at all, a single value, a constant series, and
        // a channel that is present but empty.
        SessionAnalysisInput input;
        QVERIFY(SessionSignalQualityAnalyzer::Analyze(input).isEmpty());

        input.raw_series.insert("bvp", series("bvp", {42.0}));
        input.raw_series.insert("gsr", series("gsr", QList<double>(20, 3.0)));
        input.raw_series.insert("temp", series("temp", {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        input.raw_series.insert("resp", series("resp", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        input.raw_series.insert("co2", series("co2", {}));
        const auto map = SessionSignalQualityAnalyzer::Analyze(input);
        // QMap returns its keys sorted. The empty co2 channel is still listed, so an analyzed
        // channel without samples can be told from one that was not in the input.
        QCOMPARE(map.keys(), QStringList({"bvp", "co2", "gsr", "resp", "temp"}));

        const SignalQualityMetrics one = map.value("bvp");
        QCOMPARE(one.channel, QStringLiteral("bvp"));
        QCOMPARE(one.min_value, 42.0);
        QCOMPARE(one.median, 42.0);
        QCOMPARE(one.start_mean, 42.0);
        QCOMPARE(one.end_mean, 42.0);
        QCOMPARE(one.stddev, 0.0);
        // A single value has no neighbour to step to and nothing to stand out from, so no ratio
        // may count against it and the score stays 1.
        QCOMPARE(one.jump_ratio + one.flatline_ratio + one.outlier_ratio, 0.0);
        QCOMPARE(one.quality_score, 1.0);
        QVERIFY(one.flags.isEmpty());

        const SignalQualityMetrics flat = map.value("gsr");
        // All 19 steps between the 20 equal values are flat. Full flatness costs 0.2 of the score,
        // leaving 0.8, so a constant channel loses quality but is not rejected at this stage.
        QCOMPARE(flat.flatline_ratio, 1.0);
        QCOMPARE(flat.jump_ratio, 0.0);
        QCOMPARE(flat.outlier_ratio, 0.0);
        QCOMPARE(flat.quality_score, 0.8);
        QCOMPARE(flat.flags, QStringList({"flatline_burden"}));

        QCOMPARE(map.value("temp").start_mean, 1.0);   // n = 9: windows of one value
        QCOMPARE(map.value("temp").end_mean, 9.0);
        QCOMPARE(map.value("resp").start_mean, 1.5);   // n = 10: windows of two
        QCOMPARE(map.value("resp").end_mean, 9.5);

        // Without samples the channel counts as wholly missing and scores 0. The flag no_samples
        // stands alone; no flatline or jump flag is added.
        const SignalQualityMetrics none = map.value("co2");
        QCOMPARE(none.missing_ratio, 1.0);
        QCOMPARE(none.quality_score, 0.0);
        QCOMPARE(none.flags, QStringList({"no_samples"}));

        // A step of exactly 0.0001 is not flat.
        SessionAnalysisInput step;
        // Starting at 0 keeps the difference exactly 0.0001. From 1.0 to 1.0001 rounding would
        // make the step slightly smaller and the limit would not be tested.
        step.raw_series.insert("bvp", series("bvp", {0.0, 0.0001}));
        QCOMPARE(SessionSignalQualityAnalyzer::Analyze(step).value("bvp").flatline_ratio, 0.0);
    }

    void trendEdgeCases_data()
    {
        // Each row gives the values, the expected start and end levels, the change in percent and
        // the label. The middle values are chosen far from both ends, so a window that reaches too
        // far in shifts a level and fails.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("pct");
        QTest::addColumn<QString>("label");
        // The last value is the end level, not 0 and a fall of 100 %.
        QTest::newRow("two values") << QList<double>{80, 88} << 80.0 << 88.0 << 10.0 << "up";
        // A change of -2 % is still stable; the next two rows show that exactly -3 % and +3 %
        // already count as down and up.
        QTest::newRow("two values, -2 %") << QList<double>{100, 98} << 100.0 << 98.0 << -2.0 << "stable";
        QTest::newRow("three values") << QList<double>{100, 50, 97} << 100.0 << 97.0 << -3.0 << "down";
        QTest::newRow("exactly +3 %") << QList<double>{100, 1, 103} << 100.0 << 103.0 << 3.0 << "up";
        QTest::newRow("five values") << QList<double>{10, 0, 0, 0, 12} << 10.0 << 12.0 << 20.0 << "up";
        // At ten values the start and end levels are means of two values each, 10 and 9 here,
        // which is a change of -10 %.
        QTest::newRow("ten values") << QList<double>{10, 10, 0, 0, 0, 0, 0, 0, 9, 9} << 10.0 << 9.0 << -10.0 << "down";
        // Dividing by 0.00005 would report a rise of almost ten million percent. So small a
        // baseline gives 0 % and stable instead, while the two levels themselves are kept.
        QTest::newRow("tiny baseline") << QList<double>{0.00005, 5, 5} << 0.00005 << 5.0 << 0.0 << "stable";
    }

    void trendEdgeCases()
    {
        QFETCH(QList<double>, values);
        SessionAnalysisInput input;
        // The hr series goes in as a derived series, the way it comes from the pulse rows.
        input.derived_series.insert("hr", series("hr", values, "pulse"));
        const SignalTrendMetrics t = SessionSignalTrendAnalyzer::Analyze(input).value("hr");
        QVERIFY(t.has_data);
        QTEST(t.baseline_avg, "baseline");
        QTEST(t.end_avg, "end");
        QFETCH(double, pct);
        QVERIFY2(close(t.delta_pct, pct), qPrintable(QString::number(t.delta_pct, 'g', 17)));
        QTEST(t.label, "label");
    }

    // A channel the sensor does not deliver is stored as a constant, mostly 0:
    // that, like a single value, is no data, while the live series beside it
    // keep their records.
    void flatSeriesHaveNoData_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("all zeros") << QList<double>(600, 0.0);
        QTest::newRow("all equal, not zero") << QList<double>(600, 2000.0);
        // The minimum for a trend is two different finite values; the rows from here on miss it in
        // different ways.
        QTest::newRow("one value") << QList<double>{80};
        QTest::newRow("two equal values") << QList<double>{80, 80};
        // NaN and infinity are dropped before the series is judged. What remains is 5 and 5, a
        // flat series, though the raw list holds four entries.
        QTest::newRow("equal between non-finite values") << QList<double>{5, qQNaN(), 5, qInf()};
    }

    void flatSeriesHaveNoData()
    {
        QFETCH(QList<double>, values);
        SessionAnalysisInput input;
        // The same flat values are given to raw channels and to the derived hr, because the rule
        // holds for both kinds. The three live series added below show that a flat channel does
        // not affect its neighbours.
        for (const char* c : {"gsr", "resp", "temp"})
            input.raw_series.insert(c, series(c, values));
        input.derived_series.insert("hr", series("hr", values, "pulse"));
        input.raw_series.insert("bvp", series("bvp", {2000, 2100, 1900, 2050}));
        input.derived_series.insert("rmssd", series("rmssd", {40, 44}, "pulse"));
        // The smallest series that counts as live: a difference of 0.0001 is enough for data and a
        // label.
        input.derived_series.insert("lf_div_hf", series("lf_div_hf", {0.0, 0.0001}, "pulse"));
        const auto map = SessionSignalTrendAnalyzer::Analyze(input);
        // A flat series keeps its entry in the map. Readers must therefore look at has_data and
        // not just at whether the key is present.
        QCOMPARE(map.keys(), QStringList({"bvp", "gsr", "hr", "lf_div_hf", "resp", "rmssd", "temp"}));
        for (const char* c : {"gsr", "resp", "temp", "hr"}) {
            const SignalTrendMetrics t = map.value(c);
            QCOMPARE(t.name, QString(c));
            QVERIFY2(!t.has_data, c);
            for (double x : {t.baseline_avg, t.middle_avg, t.end_avg, t.delta_abs, t.delta_pct, t.slope, t.stddev})
                QCOMPARE(x, 0.0);
            QVERIFY(t.label.isEmpty());
        }
        for (const char* c : {"bvp", "rmssd", "lf_div_hf"}) {
            QVERIFY2(map.value(c).has_data, c);
            QVERIFY2(!map.value(c).label.isEmpty(), c);
        }
        // From 40 to 44 is a rise of 10 %, which the interpreter below turns into the HRV label
        // improved.
        QCOMPARE(map.value("rmssd").delta_pct, 10.0);

        SessionDeepAnalysisResult r;
        // The quality map is empty on purpose: the labels checked here come from the trends, so
        // has_data being false has to be enough to make a channel unsupported.
        SessionCrossSignalInterpreter::Interpret(input, {}, map, r);
        QCOMPARE(r.hr_trend_label, QStringLiteral("unsupported"));
        QCOMPARE(r.gsr_trend_label, QStringLiteral("unsupported"));
        QCOMPARE(r.resp_trend_label, QStringLiteral("unsupported"));
        QCOMPARE(r.temp_trend_label, QStringLiteral("unsupported"));
        QCOMPARE(r.hrv_trend_label, QStringLiteral("improved"));
        // A flat respiration channel has no peaks, so rate and regularity stay 0. These zeros mean
        // not measured, and later stages tell them from bad breathing by the label unsupported.
        QCOMPARE(r.resp_regularity_score, 0.0);
        QCOMPARE(r.resp_rate_avg, 0.0);
    }

    void trendSignalsAndPrecedence()
    {
        SessionAnalysisInput input;
        QVERIFY(SessionSignalTrendAnalyzer::Analyze(input).isEmpty());
        // The name hr exists as a raw and as a derived series, and the raw one wins: the end level
        // is 2, where the derived series would give 50.
        input.raw_series.insert("hr", series("hr", {1, 1, 2}));
        input.derived_series.insert("hr", series("hr", {5, 5, 50}, "pulse"));
        // resp2 and interval are live but not among the signals followed for trends, so they must
        // not appear in the map.
        input.raw_series.insert("resp2", series("resp2", {1, 2, 3}));
        input.derived_series.insert("interval", series("interval", {1, 2, 3}, "pulse"));
        const auto map = SessionSignalTrendAnalyzer::Analyze(input);
        QCOMPARE(map.keys(), QStringList({"hr"}));
        QCOMPARE(map.value("hr").end_avg, 2.0);
    }

    void interpretationEdgeCases()
    {
        // With no input the interpreter must still fill each label and a small, finite confidence.
        SessionAnalysisInput empty;
        SessionDeepAnalysisResult r;
        SessionCrossSignalInterpreter::Interpret(empty, {}, {}, r);
        QCOMPARE(r.raw_signal_quality_score, 0.0);
        // Without a fake series nothing shows that the beats were real, so the share of filled
        // beats is taken as 1, the worst case.
        QCOMPARE(r.fake_data_ratio, 1.0);
        QCOMPARE(r.artifact_ratio, 0.0);
        // Confidence is a product of factors, one for each thing that is lacking. Here they
        // multiply to 0.00468, the number the row "no data at all" in scores_data starts from.
        QVERIFY(close(r.session_confidence_score, 0.4 * 0.3 * 0.2 * 0.3 * 0.65));
        QCOMPARE(r.session_confidence_label, QStringLiteral("very_low"));
        QCOMPARE(r.analysis_reliability_label, QStringLiteral("very_low"));
        QCOMPARE(r.session_quality_score, 0.0);
        QCOMPARE(r.hr_trend_label, QStringLiteral("unsupported"));
        // Missing HRV gives stable, unlike the other signals, which give unsupported. Code that
        // reads this label cannot use it to find out whether RMSSD was measured.
        QCOMPARE(r.hrv_trend_label, QStringLiteral("stable"));
        QCOMPARE(r.gsr_trend_label, QStringLiteral("unsupported"));
        QCOMPARE(r.resp_trend_label, QStringLiteral("unsupported"));
        QCOMPARE(r.temp_trend_label, QStringLiteral("unsupported"));
        QCOMPARE(r.session_outcome_label, QStringLiteral("inconclusive"));
        QCOMPARE(r.session_state_change_label, QStringLiteral("inconclusive"));

        // Five minutes, every channel perfect, no filled beats.
        SessionAnalysisInput good;
        good.duration_seconds = 300;
        good.derived_series.insert("hr", series("hr", {70}, "pulse"));
        good.derived_series.insert("rmssd", series("rmssd", {40}, "pulse"));
        // One value in four lies above 0.5, so the ratio is 0.25. The 0.5 itself does not count,
        // and a plain mean would give 0.375.
        good.derived_series.insert("fake", series("fake", {0, 0, 1, 0.5}, "pulse"));
        QMap<QString, SignalQualityMetrics> perfect;
        for (const char* c : {"bvp", "gsr", "resp", "temp", "co2"}) {
            SignalQualityMetrics m;
            m.quality_score = 1.0;
            perfect.insert(c, m);
        }
        SessionDeepAnalysisResult g;
        SessionCrossSignalInterpreter::Interpret(good, perfect, {}, g);
        QCOMPARE(g.fake_data_ratio, 0.25);
        // The same result object is used again, so Interpret has to overwrite its fields and not
        // add to them. With the filled beat gone no factor lowers the confidence, and it reaches
        // exactly 1.
        good.derived_series["fake"].values = {0, 0};
        SessionCrossSignalInterpreter::Interpret(good, perfect, {}, g);
        QCOMPARE(g.session_confidence_score, 1.0);
        QCOMPARE(g.session_confidence_label, QStringLiteral("high"));
        QCOMPARE(g.session_quality_score, 1.0);
    }

    void outcomeCounts_data()
    {
        QTest::addColumn<double>("hr");
        QTest::addColumn<double>("lfhf");
        QTest::addColumn<double>("gsr");
        QTest::addColumn<QString>("hrLabel");
        QTest::addColumn<QString>("outcome");
        // Confidence is 0.5 in every row: no rule of low confidence applies.
        QTest::newRow("hr -3 exactly") << -3.0 << 0.0 << 0.0 << "stable" << "stable";
        QTest::newRow("hr -3.01") << -3.01 << 0.0 << 0.0 << "down" << "stable";
        // The label and the vote have different limits. A rise of 4 % is labelled up but does not
        // yet count as worse; the next row, at 5.01 %, does.
        QTest::newRow("hr 4") << 4.0 << 0.0 << 0.0 << "up" << "stable";
        // One vote for worse and one for better make the outcome mixed.
        QTest::newRow("hr 5.01, gsr -6") << 5.01 << 0.0 << -6.0 << "up" << "mixed";
        // Two votes for better and none for worse give a mild improvement. The single vote in the
        // row "hr -3.01" was not enough and left the session stable.
        QTest::newRow("hr -4, lf/hf -6") << -4.0 << -6.0 << 0.0 << "down" << "mild_improvement";
        // A rise of 6 % in LF/HF casts no vote, so the two better votes stand alone. In the next
        // row 9 % counts as worse and turns the same pair into mixed.
        QTest::newRow("lf/hf 6 counts nothing") << -4.0 << 6.0 << -6.0 << "down" << "mild_improvement";
        QTest::newRow("two better, one worse") << -4.0 << 9.0 << -6.0 << "down" << "mixed";
        // Three votes for worse with none against them are labelled worsened.
        QTest::newRow("three worse") << 6.0 << 9.0 << 6.0 << "up" << "worsened";
    }

    void outcomeCounts()
    {
        QFETCH(double, hr);
        QFETCH(double, lfhf);
        QFETCH(double, gsr);
        // quality 0.5 and bvp 1 with 300 s and beats give confidence (1)(0.65)(1)(1) = 0.65.
        SessionAnalysisInput input;
        input.duration_seconds = 300;
        input.derived_series.insert("hr", series("hr", {1}, "pulse"));
        input.derived_series.insert("rmssd", series("rmssd", {1}, "pulse"));
        input.derived_series.insert("fake", series("fake", {0}, "pulse"));
        // A perfect bvp and a zero gsr average to 0.5. That lowers the confidence a little but
        // leaves the outcome to the votes.
        QMap<QString, SignalQualityMetrics> quality;
        SignalQualityMetrics q;
        q.quality_score = 1.0;
        quality.insert("bvp", q);
        q.quality_score = 0.0;
        quality.insert("gsr", q);
        // RMSSD, respiration and temperature are left out of the trends, so just the three signals
        // of the table can vote.
        const QMap<QString, SignalTrendMetrics> trends = {
            {"hr", trend(hr)}, {"lf_div_hf", trend(lfhf)}, {"gsr", trend(gsr)}};
        SessionDeepAnalysisResult r;
        SessionCrossSignalInterpreter::Interpret(input, quality, trends, r);
        QVERIFY(close(r.session_confidence_score, 0.65));
        QTEST(r.hr_trend_label, "hrLabel");
        QTEST(r.session_outcome_label, "outcome");
    }

    void breathing()
    {
        // Nine values: no peaks.
        SessionAnalysisInput short9;
        // The values vary, so the channel counts as measured, but nine are too few to look for
        // peaks. The label is therefore irregular with a rate of 0, and not unsupported.
        short9.raw_series.insert("resp", series("resp", {1, 5, 1, 5, 1, 5, 1, 5, 1}));
        SessionDeepAnalysisResult r;
        SessionCrossSignalInterpreter::Interpret(short9, {}, SessionSignalTrendAnalyzer::Analyze(short9), r);
        QCOMPARE(r.resp_rate_avg, 0.0);
        QCOMPARE(r.resp_regularity_score, 0.0);
        QCOMPARE(r.resp_trend_label, QStringLiteral("irregular"));

        // Breaths of 4 s: 15 per minute and perfectly regular.
        SessionAnalysisInput even = breathingInput(QList<double>(10, 4.0));
        SessionCrossSignalInterpreter::Interpret(even, {}, SessionSignalTrendAnalyzer::Analyze(even), r);
        // 60 s / 4 s is 15 breaths per minute. The margin allows for peak positions that fall on
        // whole samples.
        QVERIFY2(std::fabs(r.resp_rate_avg - 15.0) < 0.01, qPrintable(QString::number(r.resp_rate_avg)));
        QVERIFY(r.resp_regularity_score > 0.99);
        QCOMPARE(r.resp_trend_label, QStringLiteral("more_regular"));

        // Breaths of 2 and 10 s in turn: peaks a quarter into each, 4 and 8 s apart, so 1 - 2/6.
        SessionAnalysisInput uneven = breathingInput({2, 10, 2, 10, 2, 10, 2, 10, 2, 10});
        SessionCrossSignalInterpreter::Interpret(uneven, {}, SessionSignalTrendAnalyzer::Analyze(uneven), r);
        // Ten breaths leave nine gaps, five of 4 s and four of 8 s. Their mean is 5.78 s and their
        // spread 1.99 s, which gives about 0.656 instead of the ideal 0.667, and the margin of
        // 0.02 takes that in.
        QVERIFY2(std::fabs(r.resp_regularity_score - 2.0 / 3.0) < 0.02, qPrintable(QString::number(r.resp_regularity_score)));
        QCOMPARE(r.resp_trend_label, QStringLiteral("mixed"));
    }

    void scores_data()
    {
        // kind selects how scores() fills the result before the engine runs; 1 leaves it as
        // constructed.
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("physiology");
        QTest::addColumn<double>("relaxation");
        QTest::addColumn<double>("regulation");
        QTest::addColumn<double>("stability");
        QTest::addColumn<double>("dataQuality");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("adjusted");
        QTest::addColumn<QString>("label");
        // With no change each change score is 50. Breathing has regularity 0 and no label, so it
        // scores 0 and relaxation is 0.3 * 50 + 0.3 * 50 + 0.2 * 50 = 40. The total is 0.35 * 50 +
        // 0.15 * 40 + 0.15 * 40 + 0.2 * 100 + 0.15 * 100 = 64.5, and full confidence leaves it
        // unchanged.
        QTest::newRow("no change, clean") << 0 << 50.0 << 40.0 << 40.0 << 100.0 << 100.0 << 64.5 << 64.5 << "good";
        // The data quality of 10 comes from the absence of filled beats alone, as all quality
        // scores are 0. The total of 51 is then multiplied by 0.7 + 0.3 * confidence; with
        // confidence 0 that leaves 35.7.
        QTest::newRow("fresh result") << 1 << 50.0 << 40.0 << 40.0 << 100.0 << 10.0 << 51.0 << 35.7 << "poor";
        // With all beats filled even those 10 points are gone. The inconclusive outcome takes 40
        // points off stability, so the total is 17.5 + 6 + 6 + 12 + 0 = 41.5.
        QTest::newRow("no data at all") << 2 << 50.0 << 40.0 << 40.0 << 60.0 << 0.0 << 41.5
                                        << 41.5 * (0.7 + 0.3 * 0.00468) << "poor";
        // A mixed outcome takes 15 points off stability. At a weight of 0.2 that lowers the total
        // by 3, from 64.5 to 61.5.
        QTest::newRow("mixed, no artefacts") << 3 << 50.0 << 40.0 << 40.0 << 85.0 << 100.0 << 61.5 << 61.5 << "good";
    }

    void scores()
    {
        QFETCH(int, kind);
        SessionDeepAnalysisResult r;
        if (kind == 0 || kind == 3) {
            r.raw_signal_quality_score = r.bvp_quality_score = r.gsr_quality_score = r.resp_quality_score =
                r.temp_quality_score = 1.0;
            r.session_confidence_score = 1.0;
            r.session_outcome_label = kind == 0 ? "stable" : "mixed";
        } else if (kind == 2) {
            r.fake_data_ratio = 1.0;
            r.session_confidence_score = 0.00468;
            r.session_outcome_label = "inconclusive";
        }
        // The engine gets an empty input, so the expected scores have to follow from the fields of
        // the result alone.
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        QFETCH(double, physiology);
        QFETCH(double, relaxation);
        QFETCH(double, regulation);
        QFETCH(double, stability);
        QFETCH(double, dataQuality);
        QFETCH(double, total);
        QFETCH(double, adjusted);
        const QList<QPair<double, double>> pairs = {
            {r.session_score_physiology, physiology}, {r.session_score_relaxation, relaxation},
            {r.session_score_regulation, regulation}, {r.session_score_stability, stability},
            {r.session_score_data_quality, dataQuality}, {r.session_score_total, total},
            {r.session_score_confidence_adjusted, adjusted}};
        for (const auto& [actual, expected] : pairs)
            QVERIFY2(std::fabs(actual - expected) < 1e-9,
                     qPrintable(QString::number(actual, 'g', 17) + " vs " + QString::number(expected, 'g', 17)));
        QTEST(r.session_score_label, "label");
    }

    void changeScoresAndCaps()
    {
        SessionDeepAnalysisResult r;
        // A large fall in heart rate must not run away with the score: 55 % moves the HR score by
        // 30 points, no more than the rise of 40 % does further down in the other direction.
        r.hr_delta_pct = -55;
        r.session_confidence_score = 1;
        r.raw_signal_quality_score = 1;
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        const double atMinus40 = r.session_score_relaxation;
        // A change that is not a number scores 50, as no change would, so a NaN cannot spread into
        // the weighted sums.
        r.hr_delta_pct = qQNaN();
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        // Regularity is 0 without a label, so breathing adds nothing and 40 is the neutral level
        // of relaxation in this test. HR has a weight of 0.3, so 30 points more or less move it to
        // 49 or 31.
        QCOMPARE(r.session_score_relaxation, 40.0);   // HR 50 on NaN
        QCOMPARE(atMinus40, 40.0 + 0.3 * 30.0);        // HR 80
        r.hr_delta_pct = 40;
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        QCOMPARE(r.session_score_relaxation, 40.0 - 0.3 * 30.0);   // HR 20

        r = SessionDeepAnalysisResult();
        // An artefact share of 0.7 takes half of the 100 stability points.
        r.artifact_ratio = 0.7;
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        QCOMPARE(r.session_score_stability, 50.0);

        // The inconclusive cap only lowers.
        r = SessionDeepAnalysisResult();
        r.raw_signal_quality_score = r.bvp_quality_score = r.gsr_quality_score = r.resp_quality_score =
            r.temp_quality_score = 1.0;
        r.session_confidence_score = 1.0;
        r.resp_regularity_score = 1.0;
        r.rmssd_delta_pct = 40;
        r.session_outcome_label = "inconclusive";
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        QCOMPARE(r.session_score_confidence_adjusted, 54.0);
        QCOMPARE(r.session_score_label, QStringLiteral("fair"));
        // The same numbers with a stable outcome score above 70. This shows that the 54 above came
        // from the inconclusive outcome and not from weak data.
        r.session_outcome_label = "stable";
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        QVERIFY(r.session_score_confidence_adjusted > 70);
    }

    // Breathing that was not measured counts as no change (50), as a change
    // score without a number does; measured breathing scores its regularity.
    void breathingScore_data()
    {
        QTest::addColumn<QString>("respLabel");
        QTest::addColumn<double>("regularity");
        QTest::addColumn<double>("resp");
        QTest::newRow("not measured") << "unsupported" << 0.0 << 50.0;
        // Here the label decides, not the number: a regularity left over on an unmeasured channel
        // must not earn points.
        QTest::newRow("not measured, stray regularity") << "unsupported" << 0.8 << 50.0;
        QTest::newRow("irregular") << "irregular" << 0.0 << 0.0;
        QTest::newRow("mixed") << "mixed" << 0.5 << 50.0;
        QTest::newRow("more regular") << "more_regular" << 0.8 << 80.0;
        // An empty label is not the same as unsupported. It counts as measured, so a regularity of
        // 0.3 scores 30.
        QTest::newRow("no label") << "" << 0.3 << 30.0;
    }

    void breathingScore()
    {
        QFETCH(QString, respLabel);
        QFETCH(double, regularity);
        QFETCH(double, resp);
        // Every change 0: HR, RMSSD, GSR and LF/HF score 50.
        SessionDeepAnalysisResult r;
        r.resp_trend_label = respLabel;
        r.resp_regularity_score = regularity;
        SessionScoreEngine::Apply(SessionAnalysisInput(), r);
        // Relaxation and regulation weigh the signals differently, but breathing has 0.2 in both.
        // At a regularity of 0.8 relaxation is 15 + 15 + 10 + 16 = 56, and regulation is 17.5 +
        // 12.5 + 10 + 16 = 56.
        QVERIFY(close(r.session_score_relaxation, 0.3 * 50 + 0.3 * 50 + 0.2 * 50 + 0.2 * resp));
        QVERIFY(close(r.session_score_regulation, 0.35 * 50 + 0.25 * 50 + 0.2 * 50 + 0.2 * resp));
        // Stability is 100 and data quality 10, as for a fresh result. With breathing at 80 the
        // total is 17.5 + 8.4 + 8.4 + 20 + 1.5 = 55.8.
        QVERIFY(close(r.session_score_total, 0.35 * 50 + 0.15 * r.session_score_relaxation
                                                 + 0.15 * r.session_score_regulation + 0.2 * 100 + 0.15 * 10));
    }

    void comparison_data()
    {
        QTest::addColumn<QList<double>>("earlierScores");   // newest first
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("progression");
        QTest::addColumn<QString>("rolling");
        // The current session scores 50 in each row. Progression compares it with the newest
        // earlier session, rolling with the earlier sessions together, so the two labels can
        // disagree.
        QTest::newRow("first session") << QList<double>{} << 0.9 << "stable" << "first_scored_session"
                                       << "insufficient_history";
        // 50 against 40 is a gain of 10, labelled improved. One earlier session is not enough for
        // a rolling trend, however large the difference.
        QTest::newRow("one earlier") << QList<double>{40} << 0.9 << "stable" << "improved_vs_previous"
                                     << "insufficient_history";
        // A gain of 8 is a slight improvement. Two earlier sessions suffice for a rolling trend,
        // and being 8 above both makes it positive.
        QTest::newRow("delta 8") << QList<double>{42, 42} << 0.9 << "stable" << "slightly_improved_vs_previous"
                                 << "positive_trend";
        QTest::newRow("delta 2") << QList<double>{48, 48} << 0.9 << "stable" << "stable_vs_previous" << "flat_trend";
        // The same small gain as in the row before, but the outcome of the current session is
        // mixed, and that replaces the stable label.
        QTest::newRow("delta 2, mixed") << QList<double>{48, 48} << 0.9 << "mixed" << "mixed_vs_previous"
                                        << "flat_trend";
        // The limits are not symmetric: +8 is already a slight improvement, while -8 is still
        // stable and -9 is worsened. The rolling trend does turn negative at -8.
        QTest::newRow("delta -8") << QList<double>{58, 58} << 0.9 << "stable" << "stable_vs_previous"
                                  << "negative_trend";
        QTest::newRow("delta -9") << QList<double>{59} << 0.9 << "stable" << "worsened_vs_previous"
                                  << "insufficient_history";
        // A gain of 40 points is not called an improvement when the confidence is just 0.24; low
        // confidence goes before any difference in score.
        QTest::newRow("low confidence") << QList<double>{10} << 0.24 << "stable" << "inconclusive_vs_previous"
                                        << "insufficient_history";
        // Earlier scores of 40 and 60 average 50, the same as the current one. Their spread makes
        // the trend volatile where the average alone would call it flat.
        QTest::newRow("volatile") << QList<double>{40, 60} << 0.9 << "stable" << "improved_vs_previous"
                                  << "volatile_trend";
        // The two labels use different numbers: the newest session gives 50 - 47 = 3, a slight
        // improvement, while the average of 45.5 gives 4.5, still flat.
        QTest::newRow("flat 4.5") << QList<double>{47, 44} << 0.9 << "stable" << "slightly_improved_vs_previous"
                                  << "flat_trend";
    }

    void comparison()
    {
        QFETCH(QList<double>, earlierScores);
        QList<HistoricalSessionSnapshot> history;
        // The list must run from newest to oldest, because the comparison takes its first entry as
        // the previous session.
        for (double s : earlierScores) {
            HistoricalSessionSnapshot h;
            h.session_score_confidence_adjusted = s;
            h.session_confidence_score = 0.8;
            h.session_outcome_label = "stable";
            h.hr_delta_pct = 1.5;
            history.append(h);
        }
        SessionDeepAnalysisResult r;
        r.session_score_confidence_adjusted = 50;
        QFETCH(double, confidence);
        QFETCH(QString, outcome);
        r.session_confidence_score = confidence;
        r.session_outcome_label = outcome;
        r.hr_delta_pct = -2;
        SessionComparisonEngine::Apply(history, r);
        QCOMPARE(r.history_count, int(history.size()));
        QTEST(r.progression_label, "progression");
        QTEST(r.rolling_trend_label, "rolling");
        if (!history.isEmpty()) {
            QCOMPARE(r.vs_previous_score_delta, 50 - earlierScores.first());
            // The difference is current minus previous, -2 - 1.5 = -3.5, so a negative value means
            // the heart rate fell further this time.
            QCOMPARE(r.vs_previous_hr_delta, -3.5);
            QCOMPARE(r.vs_previous_outcome_label, QStringLiteral("stable"));
        } else {
            // Without history the differences stay 0 and the outcome text empty. Only
            // history_count and the labels tell this from an unchanged session.
            QCOMPARE(r.vs_previous_score_delta, 0.0);
            QVERIFY(r.vs_previous_outcome_label.isEmpty());
        }
    }

    void recommendations_data()
    {
        QTest::addColumn<double>("bvp");
        QTest::addColumn<double>("fake");
        QTest::addColumn<double>("regularity");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("progression");
        QTest::addColumn<QString>("rolling");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("shortText");

        // The sentences are compared word for word, so a change of wording in the engine has to be
        // repeated here.
        const QString signal1 = "Treat the physiological interpretation as provisional until BVP reliability and "
                                "fake-window burden improve.";
        const QString signal2 = "Improve BVP sensor contact and reduce motion or placement instability in the next "
                                "recording.";
        const QString breathing = "Respiratory regularity remains weak; the next session should emphasize breathing "
                                  "regulation or paced breathing support.";
        const QString mixed = "The response pattern is mixed across autonomic markers; repeatability should be checked "
                              "with a longer baseline and similar protocol.";
        const QString lowConfidence = "Overall interpretive confidence is low, so recommendations should be treated "
                                      "as provisional and confirmed under cleaner recording conditions.";
        const QString protocol = "The current protocol can be repeated to confirm that the favorable pattern remains "
                                 "reproducible.";
        const QString stronger = "Compared with the previous valid session, the current pattern is stronger and can "
                                 "be retested under the same protocol to confirm that the gain is reproducible.";

        QTest::newRow("nothing to recommend")
            << 0.9 << 0.0 << 0.8 << "stable" << "stable_vs_previous" << "flat_trend" << 0.9 << QStringList()
            << QStringList() << "confirm_repeatability"
            << "No high-priority operational recommendation was triggered beyond maintaining current recording "
               "quality and repeating under comparable conditions.";
        // Several rules fire together and fix the order of the lists. The labels run from signal
        // quality over confidence to breathing, while in the notes breathing comes before the
        // remark on low confidence. Weak breathing also decides the focus, although the outcome is
        // mixed.
        QTest::newRow("weak everything")
            << 0.5 << 0.0 << 0.3 << "mixed" << "stable_vs_previous" << "flat_trend" << 0.3
            << QStringList({"improve_signal_quality", "review_persistent_low_confidence",
                            "prioritize_breathing_regulation"})
            << QStringList({signal1, signal2, breathing, mixed, lowConfidence}) << "breathing_regulation"
            << "Primary next-step recommendations: improve_signal_quality, review_persistent_low_confidence, "
               "prioritize_breathing_regulation.";
        // A BVP quality of 0.7 is good enough, so the advice on sensor contact is left out. The
        // share of filled beats, 0.3, alone asks for better signal quality, and for a confidence
        // review too, even with a confidence of 0.9.
        QTest::newRow("filled beats only")
            << 0.7 << 0.3 << 0.8 << "stable" << "stable_vs_previous" << "flat_trend" << 0.9
            << QStringList({"improve_signal_quality", "review_persistent_low_confidence"}) << QStringList({signal1})
            << "confirm_repeatability"
            << "Primary next-step recommendations: improve_signal_quality, review_persistent_low_confidence.";
        // The favourable outcome gives the label, the focus and the first note; the gain over the
        // previous session adds just the second note.
        QTest::newRow("strong improvement")
            << 0.9 << 0.0 << 0.8 << "strong_improvement" << "improved_vs_previous" << "flat_trend" << 0.9
            << QStringList({"repeat_same_protocol"}) << QStringList({protocol, stronger}) << "confirm_improvement"
            << "Primary next-step recommendations: repeat_same_protocol.";
        // Two separate causes: the worsened outcome asks for a longer session and sets the focus,
        // and the volatile trend asks for the confidence review, although confidence itself is
        // high.
        QTest::newRow("worsened and volatile")
            << 0.9 << 0.0 << 0.8 << "worsened" << "stable_vs_previous" << "volatile_trend" << 0.9
            << QStringList({"extend_session_duration", "review_persistent_low_confidence"})
            << QStringList({"The end-session physiologic pattern worsened; consider a calmer preparation phase and "
                            "a slightly longer stabilization period before challenge.",
                            "Recent sessions show a volatile longitudinal pattern, so trend interpretation should "
                            "remain conservative until the next one to two recordings confirm direction."})
            << "stabilization_first"
            << "Primary next-step recommendations: extend_session_duration, review_persistent_low_confidence.";
        // Each value lies exactly on its limit and triggers nothing, so the limits are strict. The
        // regression against the previous session adds a note but no label, which is why the short
        // text still says that nothing was triggered.
        QTest::newRow("on every threshold")
            << 0.6 << 0.2 << 0.55 << "stable" << "worsened_vs_previous" << "flat_trend" << 0.35 << QStringList()
            << QStringList({"Compared with the previous valid session, the current session shows regression and "
                            "should be reviewed over the next two to three sessions."})
            << "confirm_repeatability"
            << "No high-priority operational recommendation was triggered beyond maintaining current recording "
               "quality and repeating under comparable conditions.";
    }

    void recommendations()
    {
        SessionDeepAnalysisResult r;
        QFETCH(double, bvp);
        QFETCH(double, fake);
        QFETCH(double, regularity);
        QFETCH(double, confidence);
        r.bvp_quality_score = bvp;
        r.fake_data_ratio = fake;
        r.resp_regularity_score = regularity;
        r.session_confidence_score = confidence;
        QFETCH(QString, outcome);
        QFETCH(QString, progression);
        QFETCH(QString, rolling);
        r.session_outcome_label = outcome;
        r.progression_label = progression;
        r.rolling_trend_label = rolling;
        // The respiration label is left empty, which counts as measured, so the regularity in the
        // table is enough to drive the breathing rule.
        SessionRecommendationEngine::Apply(r);
        const SessionRecommendationPackage& p = r.recommendations;
        QTEST(p.primary_labels, "labels");
        QTEST(p.secondary_notes, "notes");
        QTEST(p.next_session_focus, "focus");
        QTEST(p.recommendation_summary_short, "shortText");
        QFETCH(QStringList, notes);
        // The detailed text is the notes joined by a space, with a fixed sentence in place of an
        // empty list.
        QCOMPARE(p.recommendation_summary_detailed,
                 notes.isEmpty() ? QStringLiteral("The current session does not require a specialized next-session "
                                                  "intervention beyond routine confirmation and signal-quality "
                                                  "maintenance.")
                                 : notes.join(' '));
        QJsonObject parsed;
        QString error;
        // The JSON is read by Python and not by Qt, so a document that just Qt would accept does
        // not pass. The helper returns the key list next to the parsed document, which lets the
        // next check catch an extra or a missing key.
        QVERIFY2(AnalysisTest::parseWithPython(p.recommendation_json, parsed, error), qPrintable(error));
        QCOMPARE(parsed.value("keys").toArray().toVariantList(),
                 QVariantList({"next_session_focus", "primary_labels", "secondary_notes", "summary_detailed",
                               "summary_short"}));
        const QJsonObject doc = parsed.value("doc").toObject();
        QCOMPARE(doc.value("summary_short").toString(), p.recommendation_summary_short);
        QCOMPARE(doc.value("secondary_notes").toArray().size(), notes.size());
    }

    // The breathing rule needs measured breathing; its threshold is unchanged.
    void breathingRuleNeedsMeasuredBreathing_data()
    {
        QTest::addColumn<QString>("respLabel");
        QTest::addColumn<double>("regularity");
        QTest::addColumn<bool>("advised");
        // Regularity is 0 in this row and in the row "irregular"; just the label tells a sensor
        // that delivered nothing from a person who breathed unevenly.
        QTest::newRow("not measured") << "unsupported" << 0.0 << false;
        QTest::newRow("not measured, weak regularity") << "unsupported" << 0.3 << false;
        QTest::newRow("irregular") << "irregular" << 0.0 << true;
        // Advice is given strictly below 0.55, as this row and the next show.
        QTest::newRow("mixed, 0.54") << "mixed" << 0.54 << true;
        QTest::newRow("mixed, 0.55") << "mixed" << 0.55 << false;
        QTest::newRow("more regular") << "more_regular" << 0.8 << false;
        // An empty label counts as measured here too, in line with the score engine.
        QTest::newRow("no label, 0.3") << "" << 0.3 << true;
    }

    void breathingRuleNeedsMeasuredBreathing()
    {
        QFETCH(QString, respLabel);
        QFETCH(double, regularity);
        QFETCH(bool, advised);
        SessionDeepAnalysisResult r;
        // BVP quality, confidence and outcome are set to values that trigger no other rule. The
        // focus and the start of the detailed text then depend on breathing alone.
        r.bvp_quality_score = 0.9;
        r.session_confidence_score = 0.9;
        r.session_outcome_label = "stable";
        r.resp_trend_label = respLabel;
        r.resp_regularity_score = regularity;
        SessionRecommendationEngine::Apply(r);
        const SessionRecommendationPackage& p = r.recommendations;
        QCOMPARE(p.primary_labels.contains("prioritize_breathing_regulation"), advised);
        QCOMPARE(p.recommendation_json.contains("prioritize_breathing_regulation"), advised);
        QCOMPARE(p.recommendation_summary_detailed.startsWith("Respiratory regularity remains weak;"), advised);
        QCOMPARE(p.next_session_focus, advised ? QStringLiteral("breathing_regulation")
                                               : QStringLiteral("confirm_repeatability"));
    }

    void findingSentences_data()
    {
        QTest::addColumn<QString>("hrLabel");
        QTest::addColumn<double>("hrPct");
        QTest::addColumn<QString>("expected");
        // The number keeps its sign after "decreased by". -5.26 is rounded to one decimal, -5.3.
        QTest::newRow("down") << "down" << -5.26 << "Heart rate decreased by -5.3%";
        QTest::newRow("up") << "up" << 4.04 << "Heart rate increased by 4.0%";
        QTest::newRow("stable") << "stable" << 1.04 << "Heart rate remained broadly stable (1.0% change)";
        QTest::newRow("improved") << "improved" << 7.0 << "Heart rate showed an improving pattern (7.0%)";
        QTest::newRow("worsened") << "worsened" << -7.0 << "Heart rate showed a worsening pattern (-7.0%)";
        QTest::newRow("increased") << "increased_reactivity" << 6.0 << "Heart rate showed increased reactivity (6.0%)";
        QTest::newRow("reduced") << "reduced_reactivity" << -6.0 << "Heart rate showed reduced reactivity (-6.0%)";
        QTest::newRow("unsupported") << "unsupported" << 3.0
                                     << "Heart rate could not be interpreted reliably from the available data";
        // A label of spaces is treated like an empty one.
        QTest::newRow("blank") << "  " << 3.0 << "Heart rate could not be interpreted reliably from the available data";
        // The label contains the place markers of QString::arg. Chained arg calls would put the
        // percentage into the label, so the text has to be built in a way that leaves an inserted
        // label untouched.
        QTest::newRow("other, with a percent") << "odd%1%2" << 2.26 << "Heart rate trend was classified as odd%1%2 (2.3%)";
        // Labels are matched with regard to case: "Up" is unknown and gets the general sentence,
        // and not the one for "up".
        QTest::newRow("case counts") << "Up" << 2.0 << "Heart rate trend was classified as Up (2.0%)";
    }

    void findingSentences()
    {
        SessionDeepAnalysisResult r;
        QFETCH(QString, hrLabel);
        QFETCH(double, hrPct);
        r.hr_trend_label = hrLabel;
        r.hr_delta_pct = hrPct;
        SessionConclusionTextBuilder::Build(r);
        QFETCH(QString, expected);
        // The heart rate sentence is the first one. Splitting at a full stop plus space is safe
        // for decimals, since the point in -5.3% has no space after it.
        QCOMPARE(r.interpretation.signal_findings_text.section(". ", 0, 0), expected);
    }

    void respirationFinding_data()
    {
        QTest::addColumn<QString>("respLabel");
        QTest::addColumn<double>("regularity");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("finding");
        QTest::newRow("not measured") << "unsupported" << 0.0 << 0.0 << "Respiration was not measured";
        // Leftover numbers must not be printed for a channel that was not measured.
        QTest::newRow("not measured, stray numbers") << "unsupported" << 0.5 << 12.34
                                                     << "Respiration was not measured";
        // A measured channel without any breaths found does print its zeros, so the reader sees a
        // poor result and not a missing sensor.
        QTest::newRow("irregular") << "irregular" << 0.0 << 0.0
                                   << "Respiratory regularity scored 0.00 with an estimated breathing rate of 0.0 "
                                      "breaths/min";
        QTest::newRow("mixed") << "mixed" << 0.5 << 12.34
                               << "Respiratory regularity scored 0.50 with an estimated breathing rate of 12.3 "
                                  "breaths/min";
        QTest::newRow("no label") << "" << 0.5 << 12.34
                                  << "Respiratory regularity scored 0.50 with an estimated breathing rate of 12.3 "
                                     "breaths/min";
    }

    void respirationFinding()
    {
        SessionDeepAnalysisResult r;
        QFETCH(QString, respLabel);
        QFETCH(double, regularity);
        QFETCH(double, rate);
        QFETCH(QString, finding);
        r.resp_trend_label = respLabel;
        r.resp_regularity_score = regularity;
        r.resp_rate_avg = rate;
        SessionConclusionTextBuilder::Build(r);
        const QString f3 = "Electrodermal activity could not be interpreted reliably from the available data";
        // The finding is checked together with its neighbours, so its place between skin
        // conductance and SDNN is fixed as well. The skin conductance sentence has this form
        // because its label is left empty.
        QVERIFY2(r.interpretation.summary_detailed.contains(f3 + ". " + finding + ". SDNN changed by 0.0%"),
                 qPrintable(r.interpretation.summary_detailed));
        // The other texts do not carry the breathing finding.
        QVERIFY(!r.interpretation.summary_short.contains(finding));
        QVERIFY(!r.interpretation.signal_findings_text.contains(finding));
    }

    void conclusionTexts()
    {
        // A fresh result: every label empty, every number 0.
        SessionDeepAnalysisResult fresh;
        SessionConclusionTextBuilder::Build(fresh);
        const QString none = " could not be interpreted reliably from the available data";
        const QString inconclusive = "The post-session analysis remains inconclusive because the available evidence is "
                                     "incomplete, weak, or internally conflicting.";
        const QString veryLimited = "Interpretive confidence is very limited because the recording does not provide "
                                    "sufficiently reliable physiological support for a strong conclusion.";
        // A semicolon joins the findings in the short text, while the signal findings further down
        // use full stops.
        QCOMPARE(fresh.interpretation.summary_short,
                 inconclusive + " Key findings: Heart rate" + none + "; RMSSD/HRV" + none + "; Electrodermal activity"
                     + none + ". " + veryLimited);
        // Empty outcome, state and confidence labels are printed as nothing, which leaves the
        // space before the full stop. The respiration and temperature trends say "not available"
        // instead.
        QCOMPARE(fresh.interpretation.clinical_findings_text,
                 QStringLiteral("Global outcome label: . State-change label: . Confidence label: ."));
        QCOMPARE(fresh.interpretation.signal_findings_text,
                 "Heart rate" + none + ". RMSSD/HRV" + none + ". Electrodermal activity" + none
                     + ". Respiration trend: not available. Temperature trend: not available.");
        QCOMPARE(fresh.interpretation.technical_findings_text,
                 QStringLiteral("Raw quality=0.00, BVP quality=0.00, GSR quality=0.00, respiration quality=0.00, "
                                "temperature quality=0.00, artifact ratio=0.00, fake ratio=0.00."));

        SessionDeepAnalysisResult r;
        r.hr_trend_label = "down";
        r.hr_delta_pct = -5.26;
        r.hrv_trend_label = "stable";
        r.rmssd_delta_pct = 1.04;
        r.gsr_trend_label = "unsupported";
        r.resp_regularity_score = 0.5;
        r.resp_rate_avg = 12.34;
        r.resp_trend_label = "mixed";
        r.temp_trend_label = "unsupported";
        // Rounded to one decimal this becomes -0.0, and the expected text keeps the minus sign.
        r.sdnn_delta_pct = -0.04;
        r.lf_hf_delta_pct = 12.26;
        // Two decimals are printed for the quality figures, so 0.876 appears as 0.88 and the
        // artefact ratio 0.126 as 0.13.
        r.raw_signal_quality_score = 0.876;
        r.bvp_quality_score = 0.9;
        r.gsr_quality_score = 0.5;
        r.resp_quality_score = 0.25;
        r.temp_quality_score = 1;
        r.artifact_ratio = 0.126;
        r.fake_data_ratio = 0.05;
        // The closing sentence depends on the confidence: 0 in the fresh result is very limited,
        // 0.25 is limited, and 0.45 below is acceptable. The sentence for 0.25 names BVP and
        // filled beats as examples, even though both are good in this result.
        r.session_confidence_score = 0.25;
        r.session_confidence_label = "low";
        r.session_outcome_label = "mild_improvement";
        r.session_state_change_label = "mild_improvement";
        SessionConclusionTextBuilder::Build(r);
        const QString limited = "Interpretive confidence is limited by signal-quality constraints, including reduced "
                                "BVP reliability or a substantial fake-window burden in the HRV stream.";
        const QString findings = "Heart rate decreased by -5.3%; RMSSD/HRV remained broadly stable (1.0% change); "
                                 "Electrodermal activity could not be interpreted reliably from the available data";
        QCOMPARE(r.interpretation.summary_short,
                 "The post-session analysis indicates a mild physiologic improvement pattern. Key findings: " + findings
                     + ". " + limited);
        QCOMPARE(r.interpretation.summary_detailed,
                 "The post-session analysis indicates a mild physiologic improvement pattern. Heart rate decreased by "
                 "-5.3%. RMSSD/HRV remained broadly stable (1.0% change). Electrodermal activity could not be "
                 "interpreted reliably from the available data. Respiratory regularity scored 0.50 with an estimated "
                 "breathing rate of 12.3 breaths/min. SDNN changed by -0.0%, LF/HF changed by 12.3%, and the "
                 "temperature trend was classified as unsupported. Raw-signal quality scored 0.88, BVP quality "
                 "scored 0.90, and the fake-data ratio was 0.05. Confidence was classified as low (0.25). " + limited);
        QCOMPARE(r.interpretation.signal_findings_text,
                 QStringLiteral("Heart rate decreased by -5.3%. RMSSD/HRV remained broadly stable (1.0% change). "
                                "Electrodermal activity could not be interpreted reliably from the available data. "
                                "Respiration trend: mixed. Temperature trend: unsupported."));
        QCOMPARE(r.interpretation.clinical_findings_text,
                 QStringLiteral("Global outcome label: mild_improvement. State-change label: mild_improvement. "
                                "Confidence label: low."));
        QCOMPARE(r.interpretation.technical_findings_text,
                 QStringLiteral("Raw quality=0.88, BVP quality=0.90, GSR quality=0.50, respiration quality=0.25, "
                                "temperature quality=1.00, artifact ratio=0.13, fake ratio=0.05."));

        r.session_confidence_score = 0.45;
        // Build runs again on the same result, so it must replace the earlier texts and not append
        // to them.
        SessionConclusionTextBuilder::Build(r);
        QVERIFY(r.interpretation.summary_short.endsWith(
            "Overall signal reliability is acceptable for physiological interpretation."));
    }

    void textsIgnoreTheUserLocale()
    {
        // German uses a decimal comma and groups thousands with a point, so locale-aware
        // formatting would turn 12345.7 into 12.345,7.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SessionDeepAnalysisResult r;
        r.resp_regularity_score = 0.5;
        // A rate this large is chosen for its form: it has both a decimal part and enough digits
        // to be grouped.
        r.resp_rate_avg = 12345.67;
        SessionConclusionTextBuilder::Build(r);
        // The default goes back before the check, because a failing QVERIFY2 leaves the function
        // at once and later tests would run with the German locale.
        QLocale::setDefault(QLocale::c());
        QVERIFY2(r.interpretation.summary_detailed.contains(
                     "Respiratory regularity scored 0.50 with an estimated breathing rate of 12345.7 breaths/min"),
                 qPrintable(r.interpretation.summary_detailed));
    }

    void shortSeriesRunThroughEveryStage_data()
    {
        QTest::addColumn<int>("n");
        for (int n : {0, 1, 2, 3})
            QTest::newRow(qPrintable(QString::number(n) + " values")) << n;
    }

    void shortSeriesRunThroughEveryStage()
    {
        // Takes 0 to 3 values per channel through the complete chain, where window means and
        // spreads have almost nothing to work on and a division by zero would be easy.
        QFETCH(int, n);
        SessionAnalysisInput input;
        input.duration_seconds = n;
        for (const char* c : {"bvp", "gsr", "temp", "resp", "resp2", "bpheg", "pres", "pres2", "pres3", "co2"}) {
            QList<double> v;
            for (int i = 0; i < n; ++i)
                v.append(2000.0 + 100.0 * i);
            input.raw_series.insert(c, series(c, v));
        }
        for (const char* c : {"hr", "rmssd", "sdnn", "lf_div_hf", "fake"}) {
            QList<double> v;
            for (int i = 0; i < n; ++i)
                v.append(QByteArray(c) == "fake" ? 0.0 : 60.0 + 6.0 * i);
            input.derived_series.insert(c, series(c, v, "pulse"));
        }
        const SessionDeepAnalysisResult r = runStages(input);
        for (double x : resultNumbers(r))
            QVERIFY(std::isfinite(x));
        // Qt writes a double that is not finite into JSON as null, so this word would give away a
        // NaN or infinity that got as far as the document.
        QVERIFY(!r.summary_json.contains("null"));
        if (n == 0) {
            QCOMPARE(r.hr_trend_label, QStringLiteral("unsupported"));
        } else if (n == 1) {
            // One value shows no change: no data, as a missing series.
            QCOMPARE(r.hr_delta_pct, 0.0);
            QCOMPARE(r.hr_trend_label, QStringLiteral("unsupported"));
            QCOMPARE(r.resp_trend_label, QStringLiteral("unsupported"));
        } else {
            // Two values: the end level is the last value (66, +10 %), never 0 and -100 %.
            QCOMPARE(r.hr_end_avg, n == 2 ? 66.0 : 72.0);
            QCOMPARE(r.hr_delta_pct, n == 2 ? 10.0 : 20.0);
            QCOMPARE(r.hr_trend_label, QStringLiteral("up"));
            QCOMPARE(r.hrv_trend_label, QStringLiteral("improved"));
        }
        QVERIFY(!r.interpretation.summary_short.isEmpty());
        QVERIFY(!r.recommendations.recommendation_json.isEmpty());
    }

    // Five minutes of live pulse, skin conductance and temperature beside a
    // respiration channel that is flat (not delivered) or live.
    void respirationThroughEveryStage_data()
    {
        QTest::addColumn<QList<double>>("resp");
        QTest::addColumn<QString>("respLabel");
        QTest::addColumn<bool>("advised");
        QTest::addColumn<QString>("outcome");
        // 14 pairs of a 1 s and a 20 s breath last 294 s, close to the 300 s of the other
        // channels. The gaps between peaks alternate, so breathing is found but is neither regular
        // nor irregular.
        QList<double> uneven;
        for (int i = 0; i < 14; ++i)
            uneven += QList<double>{1.0, 20.0};
        // Heart rate and skin conductance improve: two votes for better, and
        // respiration adds its vote only when it was measured.
        QTest::newRow("all zeros") << QList<double>(18000, 0.0) << "unsupported" << false << "mild_improvement";
        QTest::newRow("all equal, not zero") << QList<double>(18000, 2000.0) << "unsupported" << false
                                             << "mild_improvement";
        QTest::newRow("one value") << QList<double>{2000} << "unsupported" << false << "mild_improvement";
        QTest::newRow("two equal values") << QList<double>{2000, 2000} << "unsupported" << false
                                          << "mild_improvement";
        // Irregular breathing votes for worse, and two better against one worse makes the outcome
        // mixed.
        QTest::newRow("live, no breaths found") << QList<double>{1, 5, 1, 5, 1, 5, 1, 5, 1} << "irregular" << true
                                                << "mixed";
        // Uneven breathing is labelled mixed and casts no vote, so the outcome stays as it is
        // without respiration. The advice on breathing is given all the same, as its regularity is
        // below 0.55.
        QTest::newRow("live, uneven breaths") << breathingInput(uneven).raw_series.value("resp").values << "mixed"
                                              << true << "mild_improvement";
        // 75 breaths of 4 s fill the 300 s. Regular breathing is the third vote for better and
        // lifts the outcome from mild to moderate.
        QTest::newRow("live, regular breaths") << breathingInput(QList<double>(75, 4.0)).raw_series.value("resp").values
                                               << "more_regular" << false << "moderate_improvement";
    }

    void respirationThroughEveryStage()
    {
        QFETCH(QList<double>, resp);
        SessionAnalysisInput input;
        input.duration_seconds = 300;
        QList<double> bvp, gsr, temp;
        // Skin conductance falls by 360 from 3000, enough for reduced reactivity. Temperature
        // rises by about 36, near 1 %, and so stays stable. The small sine waves keep the series
        // from looking flat to the quality analysis.
        for (int i = 0; i < 18000; ++i) {
            bvp.append(2000 + 600 * std::sin(2.0 * M_PI * i / 50.0));
            gsr.append(3000 - 0.02 * i + 5 * std::sin(i / 7.0));
            temp.append(3000 + 0.002 * i + std::sin(i / 11.0));
        }
        input.raw_series.insert("bvp", series("bvp", bvp));
        input.raw_series.insert("gsr", series("gsr", gsr));
        input.raw_series.insert("temp", series("temp", temp));
        input.raw_series.insert("resp", series("resp", resp));
        QList<double> hr, rmssd, fake;
        // 360 beats in 300 s match the pulse wave of 50 samples, 72 per minute. Heart rate falls
        // by 6 from 74, about 8 % from first to last, while RMSSD just wavers around 40 and stays
        // stable.
        for (int i = 0; i < 360; ++i) {
            hr.append(74 - 6.0 * i / 360 + std::sin(i / 3.0));
            rmssd.append(40 + std::sin(i / 5.0));
            fake.append(0);
        }
        input.derived_series.insert("hr", series("hr", hr, "pulse"));
        input.derived_series.insert("rmssd", series("rmssd", rmssd, "pulse"));
        input.derived_series.insert("sdnn", series("sdnn", rmssd, "pulse"));
        input.derived_series.insert("fake", series("fake", fake, "pulse"));
        const SessionDeepAnalysisResult r = runStages(input);

        QTEST(r.resp_trend_label, "respLabel");
        QCOMPARE(r.hr_trend_label, QStringLiteral("down"));
        QCOMPARE(r.gsr_trend_label, QStringLiteral("reduced_reactivity"));
        QCOMPARE(r.hrv_trend_label, QStringLiteral("stable"));
        QCOMPARE(r.temp_trend_label, QStringLiteral("stable"));
        // Confidence has to be well clear of the low range, or the outcome would be decided by
        // that and not by the votes under test.
        QVERIFY(r.session_confidence_score > 0.5);
        QTEST(r.session_outcome_label, "outcome");
        const bool measured = r.resp_trend_label != QLatin1String("unsupported");
        if (!measured) {
            QCOMPARE(r.resp_regularity_score, 0.0);
            QCOMPARE(r.resp_rate_avg, 0.0);
        }

        // Against the same session without a respiration channel at all.
        SessionAnalysisInput without = input;
        without.raw_series.remove("resp");
        const SessionDeepAnalysisResult none = runStages(without);
        const double breathing = measured ? 100.0 * r.resp_regularity_score : 50.0;
        // Breathing has a weight of 0.2: irregular breathing at 0 lowers the score by 10,
        // perfectly regular breathing raises it by 10, and an unmeasured channel must leave no
        // difference at all.
        QVERIFY(close(r.session_score_relaxation - none.session_score_relaxation, 0.2 * (breathing - 50.0)));
        QVERIFY(close(r.session_score_regulation - none.session_score_regulation, 0.2 * (breathing - 50.0)));

        QFETCH(bool, advised);
        const SessionRecommendationPackage& p = r.recommendations;
        QCOMPARE(p.recommendation_json.contains("prioritize_breathing_regulation"), advised);
        QCOMPARE(p.next_session_focus == QLatin1String("breathing_regulation"), advised);
        // The two sentences exclude each other: one run must contain exactly one of them,
        // depending on whether respiration was measured.
        QCOMPARE(r.interpretation.summary_detailed.contains(". Respiration was not measured. SDNN changed by "),
                 !measured);
        QCOMPARE(r.interpretation.summary_detailed.contains(". Respiratory regularity scored "), measured);
        QVERIFY(r.interpretation.signal_findings_text.contains("Respiration trend: " + r.resp_trend_label + "."));
    }

    void nonFiniteInputsNeverReachScoresOrJson()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        SessionAnalysisInput input;
        input.duration_seconds = 600;
        for (const char* c : {"bvp", "gsr", "temp", "resp"}) {
            QList<double> v;
            // The three kinds of bad value sit at 3, 53 and so on for NaN, at 5, 75 and so on for
            // -infinity, and at 7, 97 and so on for +infinity. The rest is a smooth wave, so
            // enough good values are left for real statistics.
            for (int i = 0; i < 600; ++i)
                v.append(i % 50 == 3 ? nan : i % 70 == 5 ? -inf : i % 90 == 7 ? inf : 2000.0 + std::sin(i / 9.0) * 300);
            input.raw_series.insert(c, series(c, v));
        }
        input.raw_series.insert("co2", series("co2", {nan, inf, -inf}));
        // These values are finite, but their sum is not: 1e308 + 1e308 already exceeds the largest
        // double, and the squares for the spread do so far sooner. The analyzer has to end with
        // finite numbers all the same.
        input.raw_series.insert("pres", series("pres", {1e308, 1e308, -1e308, 1e308}));
        for (const char* c : {"hr", "rmssd", "sdnn", "lf_div_hf", "fake"}) {
            // Three finite values, 70, 72 and 75, remain and still form a rising series.
            QList<double> v = {nan, inf, 70.0, 72.0, -inf, 75.0, nan};
            input.derived_series.insert(c, series(c, v, "pulse"));
        }
        HistoricalSessionSnapshot earlier;
        earlier.session_confidence_score = 0.9;
        earlier.session_score_confidence_adjusted = inf;
        earlier.hr_delta_pct = -inf;
        earlier.rmssd_delta_pct = nan;
        // The earlier session is passed twice, since one alone would end in insufficient_history
        // and the infinite score would not get into the rolling trend.
        const SessionDeepAnalysisResult r = runStages(input, {earlier, earlier});

        for (double x : resultNumbers(r))
            QVERIFY(std::isfinite(x));
        // Both maps were copied into the result during the run, so the metrics of each channel can
        // be checked here, not just the summary fields.
        for (const SignalQualityMetrics& q : r.signal_quality)
            for (double x : {q.mean, q.median, q.stddev, q.quality_score, q.start_mean, q.drift, q.jump_ratio})
                QVERIFY2(std::isfinite(x), qPrintable(q.channel));
        for (const SignalTrendMetrics& t : r.signal_trends)
            for (double x : {t.baseline_avg, t.middle_avg, t.end_avg, t.delta_pct, t.slope, t.stddev})
                QVERIFY2(std::isfinite(x), qPrintable(t.name));
        // A channel with nothing but bad values is treated like an empty one, while its missing
        // count still reports the three dropped entries.
        QCOMPARE(r.signal_quality.value("co2").flags, QStringList({"no_samples"}));
        QCOMPARE(r.signal_quality.value("co2").missing_count, 3);
        QVERIFY(!r.summary_json.contains("null"));
        QVERIFY(!r.interpretation.summary_detailed.contains("nan", Qt::CaseInsensitive));
        // The search also matches inside words, so a later sentence with a word such as
        // "information" would fail here without any number being wrong.
        QVERIFY(!r.interpretation.summary_detailed.contains("inf", Qt::CaseInsensitive));
        QJsonObject parsed;
        QString error;
        QVERIFY2(AnalysisTest::parseWithPython(r.summary_json, parsed, error), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TstSessionAnalysisStages)
#include "tst_sessionanalysisstages.moc"
