/*
 * Checks which earlier sessions the history loader returns, in what order and with which values,
 * by running it against real SQLite files. Before each test, init builds a fresh database; the
 * test then inserts rows through addSession and calls LoadHistory with a user id and the id of the
 * current session. The current session only marks the upper end of the history and must not appear
 * in it. The last test uses a path with no file behind it.
 */
#include "analysis/SessionPostAnalysisSchemaManager.h"
#include "analysis/SessionProgressionDataLoader.h"

#include "tests/support/LegacyTables.h"
#include "tests/support/TestWorkspace.h"

#include <QtTest>

class TstSessionProgressionDataLoader : public QObject
{
    Q_OBJECT

    TestSupport::TestWorkspace ws;
    // Set anew by init before each test, so addSession and the loader work on the same file within
    // a test.
    QString db;

    // An analysed session row with the values the history filter looks at.
    void addSession(int id, int user, bool completed, double confidence, double quality, const QString& outcome,
                    double adjusted = 50)
    {
        // The arguments fill %1 to %7 in order. A null outcome becomes an unquoted SQL NULL, while
        // other text is put in quotes, so a test can store a session without a label by passing
        // QString().
        TestSupport::sqlite3(db, QStringLiteral(
            "INSERT INTO sessions (id, userID, time, post_analysis_completed, post_analysis_datetime, "
            "session_confidence_score, raw_signal_quality_score, session_outcome_label, "
            "session_score_confidence_adjusted, session_score_label, hr_delta_pct, rmssd_delta_pct, gsr_delta_pct, "
            "resp_regularity_score, session_confidence_label) VALUES (%1, %2, 1000, %3, '2024-05-01T08:30:00Z', %4, "
            "%5, %6, %7, 'good', -4.5, 7.25, -6, 0.75, 'high');")
            .arg(id).arg(user).arg(completed ? 1 : 0).arg(confidence).arg(quality)
            .arg(outcome.isNull() ? QStringLiteral("NULL") : "'" + outcome + "'").arg(adjusted));
    }

private slots:
    void init()
    {
        // The workspace is shared by all tests in this class; a random file name gives each one
        // its own database, so session ids can start at 1 again.
        db = ws.filePath(QStringLiteral("h%1.db").arg(QRandomGenerator::global()->generate()));
        QVERIFY(TestSupport::createLegacyTables(db));
        QVERIFY(SessionPostAnalysisSchemaManager::EnsureSchema(db));
    }

    void firstSessionHasNoHistory()
    {
        addSession(1, 1, true, 0.9, 0.9, "stable");
        QVERIFY(SessionProgressionDataLoader(db).LoadHistory(1, 1).isEmpty());
    }

    void fiveNewestEarlierQualifyingSessionsFirst()
    {
        // The adjusted score is ten times the id, so a score of 70 proves that the values came
        // from row 7. All seven rows pass the filter and the list stops at five: 7, 6, 5, 4, 3.
        for (int id = 1; id <= 7; ++id)
            addSession(id, 3, true, 0.5, 0.5, "stable", 10 * id);
        addSession(8, 3, true, 0.5, 0.5, "stable");
        addSession(20, 3, true, 0.9, 0.9, "stable");   // later id: never history
        addSession(9, 4, true, 0.9, 0.9, "stable");    // another customer
        const QList<HistoricalSessionSnapshot> h = SessionProgressionDataLoader(db).LoadHistory(3, 8);
        QCOMPARE(h.size(), 5);
        QCOMPARE(h[0].session_id, 7);
        QCOMPARE(h[4].session_id, 3);
        QCOMPARE(h[0].user_id, 3);
        QCOMPARE(h[0].session_score_confidence_adjusted, 70.0);
        QCOMPARE(h[0].post_analysis_completed, true);
        QCOMPARE(h[0].post_analysis_datetime, QStringLiteral("2024-05-01T08:30:00Z"));
        QCOMPARE(h[0].session_confidence_label, QStringLiteral("high"));
        QCOMPARE(h[0].session_score_label, QStringLiteral("good"));
        QCOMPARE(h[0].hr_delta_pct, -4.5);
        QCOMPARE(h[0].rmssd_delta_pct, 7.25);
        QCOMPARE(h[0].gsr_delta_pct, -6.0);
        QCOMPARE(h[0].resp_regularity_score, 0.75);
        QCOMPARE(h[0].raw_signal_quality_score, 0.5);
    }

    void filterSkipsWeakFailedAndInconclusive()
    {
        // Rows 1 to 4 each break one condition and are otherwise good: confidence 0.24, quality
        // 0.2, an inconclusive outcome, analysis not completed. Row 6 would pass, but it is the
        // current session, so only row 5 remains.
        addSession(1, 2, true, 0.24, 0.9, "stable");
        addSession(2, 2, true, 0.9, 0.2, "stable");
        addSession(3, 2, true, 0.9, 0.9, "inconclusive");
        addSession(4, 2, false, 0.9, 0.9, "stable");
        addSession(5, 2, true, 0.25, 0.25, QString());   // on the limits, no label: kept
        addSession(6, 2, true, 0.9, 0.9, "mixed");
        const QList<HistoricalSessionSnapshot> h = SessionProgressionDataLoader(db).LoadHistory(2, 6);
        QCOMPARE(h.size(), 1);
        QCOMPARE(h[0].session_id, 5);
        QVERIFY(h[0].session_outcome_label.isEmpty());
    }

    void missingDatabaseGivesEmptyList()
    {
        const QString absent = ws.filePath("absent.db");
        QVERIFY(SessionProgressionDataLoader(absent).LoadHistory(1, 5).isEmpty());
        // SQLite creates a missing file when opened with its default flags, so an empty result
        // alone would not show that the loader left the disk untouched.
        QVERIFY(!QFile::exists(absent));
    }
};

QTEST_GUILESS_MAIN(TstSessionProgressionDataLoader)
#include "tst_sessionprogressiondataloader.moc"
