/*
 * Checks how SessionState turns its recording, paused and reviewing flags into one mode, when it
 * signals a change, and who may use a session under review. Busy states and the pending layout are
 * shown to leave the mode alone. The access tests share one temporary clinic database, filled once
 * before the first test, and the signed-in user lives outside the state object, so each of them
 * signs in for itself. Each test, or each data row, builds its own SessionState.
 */
#include "mainwindow/live/SessionState.h"
#include "clinic/store/Store.h"
#include "clinical/processing/ClinicalSchema.h"
#include "recording/DetectorLog.h"
#include "tests/support/ClinicUsers.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

using Mode = SessionState::Mode;
using Busy = SessionState::Busy;

namespace {

// Upper bound for the two-thread test, in milliseconds. If the reader never sees both modes, the
// loop ends here and the checks fail instead of the test hanging.
constexpr int kThreadBoundMs = 20000;

// Sessions of the workspace: the first of a patient the therapist is
// assigned to, the second of one nobody assigned to the therapist.
constexpr int kAssignedSession = 100;
constexpr int kUnassignedSession = 101;
// No clinical session is inserted under this id, so it leads to no patient.
constexpr int kUnknownSession = 999;

// Unpacks the recorded signals in the order they were sent. Each entry holds one call's arguments,
// and the mode is the first.
QList<Mode> modesOf(const QSignalSpy& spy)
{
    QList<Mode> modes;
    for (const QList<QVariant>& call : spy)
        modes.append(call.first().value<Mode>());
    return modes;
}

}

class TestSessionState : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once before the other tests. The steps depend on each other: tables, then
    // users, then patients, then sessions that refer to the patients, then the assignment.
    void initTestCase()
    {
        // Registered before any spy exists, so that QSignalSpy can store the enum argument of
        // modeChanged.
        qRegisterMetaType<SessionState::Mode>();
        QVERIFY(m_dir.isValid());
        const QString db = m_dir.filePath(QStringLiteral("Orvane.db"));
        // The clinic tables sit beside the session database's, which come first.
        { DetectorLog sessions(db.toStdWString()); }
        QString error;
        // The DetectorLog above was confined to its own block, so it is already destroyed when the
        // clinic tables are added to the same file.
        QVERIFY2(EnsureClinicalDatabaseReady(db, m_dir.path() + QLatin1Char('/'), &error), qPrintable(error));
        m_clinic = std::make_unique<TestSupport::ClinicUsers>(db);
        QVERIFY2(m_clinic->ready, qPrintable(m_clinic->error));
        Clinic::Store store(db);
        QVERIFY2(store.exec(QStringLiteral("INSERT INTO patients(first_name, display_name) VALUES('A', 'Assigned'), ('B', 'Other')")),
                 qPrintable(store.error));
        // The ids are read back instead of assumed. Ordered by id, the first row is taken as
        // 'Assigned' and the second as 'Other'; the size check makes sure no other patient is in
        // the table.
        const Clinic::Rows patients = store.rows(QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id"));
        QCOMPARE(patients.size(), 2);
        const int assigned = patients.at(0).value(QStringLiteral("patient_id")).toInt();
        const int other = patients.at(1).value(QStringLiteral("patient_id")).toInt();
        // The values fill the placeholders from left to right: session 100 goes to the assigned
        // patient, 101 to the other. The ids given to SessionState in the access tests are the
        // ones stored in legacy_session_id.
        QVERIFY2(store.exec(QStringLiteral("INSERT INTO clinical_sessions(legacy_session_id, patient_id, started_at) "
                                           "VALUES(?, ?, '2024-01-01'), (?, ?, '2024-01-01')"),
                            {kAssignedSession, assigned, kUnassignedSession, other}),
                 qPrintable(store.error));
        // Only the first patient is assigned. That one difference separates the therapist's rows
        // from the administrator's.
        QVERIFY2(m_clinic->assignTherapist(assigned), qPrintable(m_clinic->error));
    }

    // Lets go of the clinic users while the temporary directory still exists.
    void cleanupTestCase() { m_clinic.reset(); }

    void modes_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("reviewing");
        QTest::addColumn<Mode>("mode");

        QTest::newRow("idle") << false << false << false << Mode::Idle;
        // A dialog holds the listeners back; the window is still idle.
        QTest::newRow("idle, listeners held") << false << true << false << Mode::Idle;
        QTest::newRow("recording") << true << false << false << Mode::Recording;
        QTest::newRow("paused recording") << true << true << false << Mode::Paused;
        // A review pauses the listeners for its whole length.
        QTest::newRow("review") << false << true << true << Mode::Review;
        // Reviewing alone decides this mode; the paused flag makes no difference to it.
        QTest::newRow("review, replay flag off") << false << false << true << Mode::Review;
    }
    void modes()
    {
        QFETCH(bool, recording);
        QFETCH(bool, paused);
        QFETCH(bool, reviewing);
        QFETCH(Mode, mode);

        SessionState state;
        // A fresh state is idle, and -1 stands for no session.
        QCOMPARE(state.mode(), Mode::Idle);
        QCOMPARE(state.sessionId(), -1);
        state.setRecording(recording);
        state.setPaused(paused);
        state.setReviewing(reviewing);
        // Only the mode after all three setters counts. The paused recording passes through
        // Recording on its way to Paused.
        QCOMPARE(state.mode(), mode);
        QCOMPARE(state.recording(), recording);
        QCOMPARE(state.paused(), paused);
        QCOMPARE(state.reviewing(), reviewing);
    }

    // The signal tells each change of the mode once, and nothing else.
    void changeSignal()
    {
        SessionState state;
        QSignalSpy spy(&state, &SessionState::modeChanged);

        state.setSessionId(7);
        state.setRecording(true);
        // setPaused() returns the value before the call: false here, then true twice. Callers can
        // keep it to restore the flag later.
        QCOMPARE(state.setPaused(true), false);
        QCOMPARE(state.setPaused(true), true);
        QCOMPARE(state.setPaused(false), true);
        state.setRecording(true);
        state.setRecording(false);
        // Seven calls give four signals. Setting the session id, pausing twice and setting
        // recording when it is already on change no mode, so they send nothing.
        QCOMPARE(modesOf(spy), (QList<Mode>{Mode::Recording, Mode::Paused, Mode::Recording, Mode::Idle}));

        // A dialog over an idle window holds the listeners back: no new mode.
        spy.clear();
        // Save and restore, as a caller would do it: wasPaused is false, so the second call lowers
        // the flag again.
        const bool wasPaused = state.setPaused(true);
        state.setPaused(wasPaused);
        QVERIFY(spy.isEmpty());

        // A review: paused throughout; leaving it with the flag still up is idle.
        state.setReviewing(true);
        state.setPaused(true);
        state.setRecording(false);
        state.setReviewing(false);
        // Paused is still set when the review ends, yet the mode becomes Idle and not Paused,
        // because Paused also needs a recording. The two middle calls fall inside the review and
        // send nothing.
        QCOMPARE(modesOf(spy), (QList<Mode>{Mode::Review, Mode::Idle}));
        QCOMPARE(state.sessionId(), 7);
    }

    // The engine threads read the flags without a lock while the GUI thread
    // pauses and resumes: every read is a mode the GUI thread set.
    void readsOnAnotherThread()
    {
        SessionState state;
        state.setSessionId(3);
        // Set before the reader starts, so Idle is never a legal reading: from here on the mode
        // can only be Recording or Paused.
        state.setRecording(true);
        std::atomic<bool> stop{false};
        std::atomic<int> sawRecording{0};
        std::atomic<int> sawPaused{0};
        std::atomic<int> sawOther{0};
        std::thread reader([&] {
            while (!stop.load()) {
                switch (state.mode()) {
                case Mode::Recording:
                    sawRecording.fetch_add(1);
                    break;
                case Mode::Paused:
                    sawPaused.fetch_add(1);
                    break;
                default:
                    sawOther.fetch_add(1);
                }
                // These three values do not change while the reader runs, so any deviation counts
                // as a wrong reading.
                if (!state.recording() || state.reviewing() || state.sessionId() != 3)
                    sawOther.fetch_add(1);
            }
        });
        const QDeadlineTimer bound(kThreadBoundMs);
        bool paused = false;
        // Toggles until the reader has caught each mode at least once. A fixed number of toggles
        // could finish before the reader thread is even scheduled.
        while ((sawRecording.load() == 0 || sawPaused.load() == 0) && !bound.hasExpired()) {
            paused = !paused;
            state.setPaused(paused);
            std::this_thread::yield();
        }
        // Stop and join come before the checks. A failing QVERIFY returns from the function, and
        // destroying a std::thread that is still joinable terminates the program.
        stop.store(true);
        reader.join();
        QVERIFY(sawRecording.load() > 0);
        QVERIFY(sawPaused.load() > 0);
        QCOMPARE(sawOther.load(), 0);
    }

    // The reviewed session and the one asked for are separate columns, because access needs three
    // things at once: a review in progress, the same session, and a user with rights to its
    // patient. The refused rows each break at least one of them.
    void reviewRule_data()
    {
        QTest::addColumn<bool>("therapist");
        QTest::addColumn<bool>("reviewing");
        QTest::addColumn<int>("underReview");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("allowed");

        QTest::newRow("administrator, the reviewed session") << false << true << kAssignedSession << kAssignedSession << true;
        QTest::newRow("administrator, any patient") << false << true << kUnassignedSession << kUnassignedSession << true;
        QTest::newRow("administrator, another session") << false << true << kAssignedSession << kUnassignedSession << false;
        // The administrator has the rights and the ids match; only the missing review refuses this
        // one.
        QTest::newRow("administrator, recording it") << false << false << kAssignedSession << kAssignedSession << false;
        QTest::newRow("administrator, no session") << false << true << -1 << -1 << false;
        // The ids match and a review is on, but 999 leads to no patient, so even an administrator
        // is refused.
        QTest::newRow("administrator, session without a patient") << false << true << kUnknownSession << kUnknownSession << false;
        QTest::newRow("therapist, assigned patient") << true << true << kAssignedSession << kAssignedSession << true;
        QTest::newRow("therapist, patient of others") << true << true << kUnassignedSession << kUnassignedSession << false;
        QTest::newRow("therapist, another session") << true << true << kAssignedSession << kUnassignedSession << false;
        QTest::newRow("therapist, recording it") << true << false << kAssignedSession << kAssignedSession << false;
    }
    void reviewRule()
    {
        QFETCH(bool, therapist);
        QFETCH(bool, reviewing);
        QFETCH(int, underReview);
        QFETCH(int, asked);
        QFETCH(bool, allowed);

        // The user is not part of SessionState, so every row signs in afresh instead of relying on
        // the row before.
        QVERIFY2(therapist ? m_clinic->signInTherapist() : m_clinic->signInAdmin(), qPrintable(m_clinic->error));
        SessionState state;
        state.setSessionId(underReview);
        // Rows without a review are recording, not idle, so they show that a running recording of
        // the same session does not grant access.
        state.setRecording(!reviewing);
        state.setReviewing(reviewing);
        QCOMPARE(state.mayUseReviewed(asked), allowed);
        // The form without an argument asks about the state's own session, so the expected value
        // fits it only when both ids are equal.
        if (asked == underReview)
            QCOMPARE(state.mayUseReviewed(), allowed);
        // Rights alone, review or not.
        const bool maySee = asked == kAssignedSession || (!therapist && asked == kUnassignedSession);
        // Static, so it knows nothing of a review. For "therapist, recording it" it is true while
        // mayUseReviewed() is false. The ids -1 and 999 give false for either role.
        QCOMPARE(SessionState::userMaySee(asked), maySee);
    }

    // Signed out in the middle of a review: the session is no longer usable.
    void reviewRuleAfterSignOut()
    {
        QVERIFY2(m_clinic->signInAdmin(), qPrintable(m_clinic->error));
        SessionState state;
        state.setSessionId(kAssignedSession);
        state.setReviewing(true);
        QVERIFY(state.mayUseReviewed());
        m_clinic->signOut();
        // No setter ran in between, so the answer has to follow the current user at each call; a
        // right remembered from the start of the review would fail here.
        QVERIFY(!state.mayUseReviewed());
        QVERIFY2(m_clinic->signInAdmin(), qPrintable(m_clinic->error));
        QVERIFY(state.mayUseReviewed());
    }

    void busyStates_data()
    {
        QTest::addColumn<Busy>("what");
        QTest::newRow("starting") << Busy::Starting;
        QTest::newRow("stopping") << Busy::Stopping;
        QTest::newRow("operation") << Busy::Operation;
    }
    // Each busy state on its own, in a scope that gives back the one before,
    // and none of them a mode.
    void busyStates()
    {
        QFETCH(Busy, what);
        SessionState state;
        QSignalSpy spy(&state, &SessionState::modeChanged);
        QVERIFY(!state.busy());
        {
            // The scope must be a named object. An unnamed temporary would end with its own
            // statement, and the state would be idle again before the checks.
            const SessionState::BusyScope scope(state, what);
            QVERIFY(state.busy());
            QVERIFY(state.busy(what));
            for (Busy other : {Busy::Starting, Busy::Stopping, Busy::Operation}) {
                if (other != what)
                    QVERIFY(!state.busy(other));
            }
            {
                // Nested, as an export inside a dialog that owns the window.
                const SessionState::BusyScope inner(state, what);
                QVERIFY(state.busy(what));
            }
            // The inner scope gives back the value it found, which was true. If it simply cleared
            // the flag, the outer scope would lose its busy state here.
            QVERIFY(state.busy(what));
        }
        QVERIFY(!state.busy());
        QCOMPARE(state.mode(), Mode::Idle);
        QVERIFY(spy.isEmpty());
    }

    // Two states at once; one ends, the other stays.
    void busyTogether()
    {
        SessionState state;
        // Set by hand, without a scope, so it stays until the matching call with false at the end.
        state.setBusy(Busy::Stopping, true);
        {
            const SessionState::BusyScope operation(state, Busy::Operation);
            QVERIFY(state.busy(Busy::Stopping));
            QVERIFY(state.busy(Busy::Operation));
        }
        // The scope gives back its own state only; a single shared busy flag would fail one of
        // these two checks.
        QVERIFY(state.busy(Busy::Stopping));
        QVERIFY(!state.busy(Busy::Operation));
        state.setBusy(Busy::Stopping, false);
        QVERIFY(!state.busy());
    }

    void layoutPending_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("review");
        QTest::newRow("idle, table empty") << true << false;
        QTest::newRow("review, table empty") << true << true;
        QTest::newRow("recording, table built") << false << false;
    }
    // The pending layout is remembered for the mode it was asked for, and
    // touches neither the mode nor its signal.
    void layoutPending()
    {
        QFETCH(bool, pending);
        QFETCH(bool, review);
        SessionState state;
        QSignalSpy spy(&state, &SessionState::modeChanged);
        QVERIFY(!state.layoutPending());
        state.setLayoutPending(pending, review);
        QCOMPARE(state.layoutPending(), pending);
        // The review flag is kept even when nothing is pending, and is read separately from it.
        QCOMPARE(state.pendingReview(), review);
        // Clearing uses the same setter with false as its first argument; there is no separate
        // call for it here.
        state.setLayoutPending(false, review);
        QVERIFY(!state.layoutPending());
        QVERIFY(spy.isEmpty());
    }

private:
    // Declared before the clinic users, so it is destroyed after them and the directory outlives
    // whatever still uses the database.
    QTemporaryDir m_dir;
    std::unique_ptr<TestSupport::ClinicUsers> m_clinic;
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSessionState)
#include "tst_sessionstate.moc"
