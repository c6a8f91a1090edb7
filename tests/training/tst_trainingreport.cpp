/*
 * Checks the HTML that the training report makes from session JSON, and the rule that decides
 * whether a workshop visit is valid. The tests build a session object with just the keys they
 * need, pass it to body or document with a language code, and look for exact fragments of the
 * result. Many fragments span several paragraphs, so they pin the order of the output as well as
 * its wording, number format and escaping. The visit and run helpers supply the workshop data;
 * visit also feeds the direct checks of validVisit.
 */
#include "training/TrainingReport.h"

#include <QJsonArray>
#include <QtTest>

namespace Report = Training::TrainingReport;

namespace {

// Builds a visit to step 0 whose optional parts agree with each other: with coverage above 0 it
// has 3 samples and a heart rate, otherwise 0 samples and no heart rate key. Tests override single
// keys to break one rule at a time.
QJsonObject visit(double started, double ended, double active, double coverage, double hr = 70)
{
    QJsonObject v{{"step_index", 0}, {"started_run_ms", started}, {"ended_run_ms", ended}, {"active_ms", active},
                  {"fresh_hr_coverage_ms", coverage}, {"sample_count", coverage > 0 ? 3 : 0},
                  {"excluded_hr_samples", 2}};
    if (coverage > 0)
        v.insert("time_weighted_hr_bpm", hr);
    return v;
}

// Takes elapsed as a QJsonValue so that fractions and text can be passed as well as whole numbers.
// The second step has no role, no instructions and just a French title, which makes an English
// report use its fallbacks; the & and < > characters exercise escaping.
QJsonObject run(const QJsonValue& elapsed, const QJsonArray& visits)
{
    const QJsonArray steps{QJsonObject{{"seconds", 90}, {"role", "challenge"},
                                       {"titles", QJsonObject{{"en", "Count <back>"}}},
                                       {"instructions", QJsonObject{{"en", "From 100 & down"}}}},
                           QJsonObject{{"seconds", 30}, {"titles", QJsonObject{{"fr", "Repos"}}}}};
    return {{"workshop", QJsonObject{{"name", "Stress & rest"}, {"steps", steps}}},
            {"status", "completed"},
            {"observation_method", "workshop_visit_hr_v1"},
            {"observed_run_elapsed_ms", elapsed},
            {"visits", visits}};
}

}

class TstTrainingReport : public QObject
{
    Q_OBJECT
private slots:
    void onlySessionId()
    {
        // With nothing but an id, absent numbers come out as 0 or 00:00:00 and the phases still
        // get their headings, each with the no-data text.
        const QString html = Report::body({{"session_id", 12}}, "en");
        QVERIFY(html.startsWith("<h1>Training studio</h1><p>Session: 12</p><p>HR target feedback"));
        QVERIFY(html.contains("<p>Excluded HR samples: 0</p>"));
        QVERIFY(html.contains("<p>Baseline (HH:MM:SS): 00:00:00</p><p>Training (HH:MM:SS): 00:00:00</p>"
                              "<p>Recovery (HH:MM:SS): 00:00:00</p><p>Breaths per minute: 0</p>"));
        QVERIFY(html.endsWith("<h2>Baseline</h2><p>No current HR data</p><h2>Training</h2><p>No current HR data</p>"
                              "<h2>Recovery</h2><p>No current HR data</p>"));
        // The <h3> headings belong to the phase statistics, which this session lacks.
        QCOMPARE(html.count("<h3>"), 0);
    }

    void phasesPlanAndEvents()
    {
        // 3725 seconds is 1 * 3600 + 2 * 60 + 5, hence 01:02:05 below. The two languages under
        // instructions let the same plan be rendered in both.
        const QJsonObject plan{{"baseline_seconds", 3725}, {"breaths_per_minute", 5.5}, {"hold_after_inhale_seconds", 0.25},
                               {"start_hr_bpm", 6},
                               {"instructions", QJsonObject{{"en", QJsonObject{{"training", "a < b & c"}}},
                                                            {"he", QJsonObject{{"training", "\u05E9"}}}}}};
        // The baseline has coverage but a sample count of 0, so it must still read as having no
        // heart rate data.
        const QJsonObject stats{{"baseline", QJsonObject{{"sample_count", 0}, {"fresh_hr_coverage_ms", 1999}}},
                                {"training", QJsonObject{{"sample_count", 4}, {"mean_hr_bpm", 72.44},
                                                         {"fresh_hr_coverage_ms", 3725000}, {"time_at_target_ms", 61000},
                                                         {"time_weighted_hr_bpm", 71.96}}}};
        // Covers the event edge cases: a negative time is shown as 00:00:00, 999 ms rounds down to
        // 0 seconds, the unknown code "odd" is labelled Idle, and an empty text leaves the label
        // with nothing after it.
        const QJsonArray events{QJsonObject{{"elapsed_ms", -5}, {"code", "note"}, {"text", "<script>"}},
                                QJsonObject{{"elapsed_ms", 999}, {"code", "odd"}, {"text", "x"}},
                                QJsonObject{{"elapsed_ms", 3725000}, {"code", "recovery"}, {"text", ""}}};
        const QString html = Report::body({{"session_id", 3}, {"plan", plan}, {"phase_statistics", stats}, {"events", events}}, "en");
        QVERIFY(html.contains("<p>Baseline (HH:MM:SS): 01:02:05</p>"));
        QVERIFY(html.contains("<p>Breaths per minute: 5.5</p><p>Hold after inhale (seconds): 0.25</p>"));
        QVERIFY(html.contains("<p>Starting HR (bpm): 6</p>"));
        QVERIFY(html.contains("<h2>Baseline</h2><p>No current HR data</p><h2>Training</h2><p>Mean HR (bpm): 72.4</p>"));
        // 1999 ms shows as one second because part seconds are dropped; the absent time at target
        // becomes 00:00:00.
        QVERIFY(html.contains("<h3>Baseline</h3><p>Fresh HR coverage (HH:MM:SS): 00:00:01</p>"
                              "<p>Time at target (HH:MM:SS): 00:00:00</p><p>Recorded HR samples: 0</p><h3>Training</h3>"));
        // Heart rates are rounded to one decimal and keep a trailing zero: 71.96 gives 72.0, while
        // 72.44 above gives 72.4.
        QVERIFY(html.contains("<p>Time-weighted HR (bpm): 72.0</p>"));
        QVERIFY(html.contains("<p>00:00:00 --- &lt;script&gt;</p><p>00:00:00 --- Idle: x</p><p>01:02:05 --- Recovery: </p>"));
        QVERIFY(html.contains("<p><b>Training</b>: a &lt; b &amp; c</p>"));
        QVERIFY(!html.contains("<script>"));
        QVERIFY(Report::body({{"plan", plan}}, "he").contains("<p><b>Training</b>: \u05E9</p>"));
        // An empty session is enough here, since just the wrapper around the body is checked: the
        // direction attribute at the start and the closing tags at the end.
        QVERIFY(Report::document({}, "he", true).startsWith("<html dir='rtl'><body>"));
        QVERIFY(Report::document({}, "en", false).endsWith("</body></html>"));
    }

    void attentionAndRecovery()
    {
        const QJsonArray tasks{QJsonObject{{"status", "completed"}, {"kind", "go_no_go"}, {"completed_trials", 20},
                                           {"correct", 14}, {"omission", 0}, {"incorrect", 0}, {"commission", 1},
                                           {"mean_correct_reaction_ms", 306.54}},
                               QJsonObject{{"status", "cancelled"}, {"kind", "color_word"}}};
        // The times fit together: 340 ms plus the 10-second hold is 10340 ms, printed as 0.3 and
        // 10.3 seconds.
        const QJsonObject observation{{"required_hold_seconds", 10}, {"confirmed", true},
                                      {"first_sustained_target_ms", 340}, {"confirmation_ms", 10340}};
        const QString html = Report::body({{"attention_tasks", tasks}, {"recovery_observation", observation}}, "en");
        QVERIFY(html.contains("<p>Training exercise; results depend on computer timing.</p><p>Completed</p>"
                              "<h2>Attention exercise results</h2><p>Go / No-go</p><p>Completed trials: 20</p>"
                              "<p>Correct responses: 14</p><p>Missed responses: 0</p><p>Incorrect responses: 0</p>"
                              "<p>Responses to stop signals: 1</p><p>Mean response time (ms): 306.5</p>"));
        QVERIFY(html.contains("<p>Exercise stopped early</p><h2>Attention exercise results</h2><p>Color-word task</p>"));
        // The cancelled task has no reaction time, so the line must appear for the completed one
        // alone, not as a zero.
        QCOMPARE(html.count("Mean response time"), 1);
        QVERIFY(html.contains("<p>Required hold: 10 seconds</p><p>First sustained target: 0.3 seconds after recovery "
                              "began; confirmed at 10.3 seconds.</p>"));
        QVERIFY(Report::body({{"recovery_observation", QJsonObject{{"confirmed", false}}}}, "en")
                    .contains("A sustained target was not confirmed in the available observations."));
    }

    void workshopRows_data()
    {
        QTest::addColumn<QJsonValue>("elapsed");
        QTest::addColumn<int>("rows");
        // The table rows depend on the run length being a whole number of ms within a day; the
        // other values here leave the table empty.
        QTest::newRow("whole") << QJsonValue(60000) << 1;
        QTest::newRow("1.5") << QJsonValue(1.5) << 0;
        QTest::newRow("negative") << QJsonValue(-1) << 0;
        QTest::newRow("over a day") << QJsonValue(86400001) << 0;
        QTest::newRow("text") << QJsonValue("60000") << 0;
    }
    void workshopRows()
    {
        QFETCH(QJsonValue, elapsed);
        QFETCH(int, rows);
        // Apart from its step index this visit is well formed. The run has steps 0 and 1, so index
        // 2 points past the end.
        QJsonObject beyond = visit(100, 200, 100, 0);
        beyond.insert("step_index", 2);
        QJsonObject second = visit(40000, 50000, 10000, 0);
        second.insert("step_index", 1);
        // In a 60000 ms run the second visit fails because it ends at 70000. The remaining two
        // keep their stored order, although the one at 40000 ms starts later, and are numbered 1
        // and 2 without gaps for the dropped ones.
        const QJsonArray visits{beyond, visit(0, 70000, 60000, 1000), second, visit(0, 30000, 30000, 30000, 80.04)};
        const QString html = Report::body({{"workshop_runs", QJsonArray{run(elapsed, visits)}}}, "en");
        QVERIFY(html.contains("<h2>Workshop: Stress &amp; rest</h2><p>Workshop completed</p>"
                              "<p><b>Count &lt;back&gt;</b> / Challenge (00:01:30)</p><p>From 100 &amp; down</p>"
                              "<p><b>Step 2</b> / Custom (00:00:30)</p><p></p><h3>Workshop step observations</h3>"));
        QVERIFY(html.contains("<thead><tr><th>Visit</th><th>Step</th><th>Active time (HH:MM:SS)</th>"
                              "<th>Fresh HR coverage (HH:MM:SS)</th><th>Time-weighted HR (bpm)</th>"
                              "<th>Excluded samples</th></tr></thead><tbody>"));
        // The visit beyond the steps and the one ending after the run do not count.
        const QString expected = rows == 0 ? QString()
            : QStringLiteral("<tr><td>1</td><td>Step 2 / Custom</td><td>00:00:10</td><td>00:00:00</td>"
                             "<td>Time-weighted HR unavailable</td><td>2</td></tr>"
                             "<tr><td>2</td><td>Count &lt;back&gt; / Challenge</td><td>00:00:30</td><td>00:00:30</td>"
                             "<td>80.0</td><td>2</td></tr>");
        // Matching the whole tbody proves that no extra row slipped in; with an unusable run
        // length the header must remain around an empty body.
        QVERIFY2(html.contains("<tbody>" + expected + "</tbody></table>"), qPrintable(html));
    }

    void visitChecks_data()
    {
        QTest::addColumn<QJsonObject>("v");
        QTest::addColumn<bool>("valid");
        QTest::newRow("fine") << visit(0, 1000, 1000, 500) << true;
        // A visit without an end time is accepted, and so is the absence of a step index in this
        // check.
        QTest::newRow("open visit") << QJsonObject{{"started_run_ms", 0}, {"active_ms", 0}, {"fresh_hr_coverage_ms", 0},
                                                   {"sample_count", 0}, {"excluded_hr_samples", 0}} << true;
        QTest::newRow("coverage over active") << visit(0, 1000, 500, 501) << false;
        // The visit lasts 1000 - 100 = 900 ms, so 901 ms of activity is one too many.
        QTest::newRow("active over length") << visit(100, 1000, 901, 0) << false;
        QTest::newRow("ends after the run") << visit(0, 2001, 10, 0) << false;
        // The key is inserted by hand because visit() leaves it out when coverage is 0.
        QTest::newRow("HR without coverage") << [] { QJsonObject v = visit(0, 10, 10, 0); v.insert("time_weighted_hr_bpm", 70); return v; }() << false;
        QTest::newRow("HR 19") << visit(0, 1000, 1000, 500, 19) << false;
        // 999.5 would fit within the 1000 ms visit, so its fraction is what makes it invalid.
        QTest::newRow("fraction") << visit(0, 1000, 999.5, 0) << false;
        QTest::newRow("end text") << [] { QJsonObject v = visit(0, 10, 10, 0); v.insert("ended_run_ms", "10"); return v; }() << false;
    }
    void visitChecks()
    {
        QFETCH(QJsonObject, v);
        QFETCH(bool, valid);
        // 2000 is the run length in ms, which is why the row ending at 2001 fails.
        QCOMPARE(Report::validVisit(v, 2000), valid);
    }
};

// Runs with a QCoreApplication and no GUI application, so the report code tested here must not
// depend on one.
QTEST_GUILESS_MAIN(TstTrainingReport)
#include "tst_trainingreport.moc"
