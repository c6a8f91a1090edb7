// How long the clinical patient windows take to their first paint on a large
// clinic, with the clinic switch on and an administrator signed in: the
// browser over 10,000 patients, and the details window of a patient with
// 1,000 sessions of which 100 still wait for post-session processing (the
// window processes them before it shows them), and one refresh of the
// browser's list after a typed character for an administrator and for a
// therapist. Target: a refresh under 50 ms. Prints one line per figure:
// name, value, unit.

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "clinic/screens/ClinicalPatientDetailsWindow.h"
#include "clinic/store/Store.h"
#include "ClinicFixture.h"
#include "clinical/processing/ClinicalCatchUp.h"
#include "clinical/processing/ClinicalSchema.h"
#include "clinic/records/ClinicalUiRepository.h"
#include "recording/DetectorLog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kPatients = 10000;
constexpr int kSessions = 1000;
constexpr int kUnprocessed = 100;
// Ties the data together: patient 1 is linked to this customer, and every session belongs to it.
constexpr int kCustomer = 1;

// For statements without bound values. The bool result lets the caller chain steps, so that the
// first failure skips the rest.
bool exec(sqlite3* db, const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Set-up only: bound inserts in one transaction.
bool fill(const QString& path, int firstSession, int sessions, bool patients)
{
    sqlite3* db = nullptr;
    // Opened without the create flag, so a missing database is an error and not a new empty file.
    // The tables must exist already.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    // Takes the write lock at once. If a later step fails, COMMIT is skipped and closing the
    // connection rolls everything back.
    bool ok = exec(db, QStringLiteral("BEGIN IMMEDIATE"));
    sqlite3_stmt* s = nullptr;
    if (patients) {
        // Ids 1 and 2 are the ones main puts into Clinic::identity when it switches between
        // administrator and therapist.
        ok = ok && exec(db, QStringLiteral("INSERT INTO clinic_users(id,name,login,salt,password_hash,role) "
                                           "VALUES(1,'Admin','admin','0','0','admin')"));
        ok = ok && exec(db, QStringLiteral("INSERT INTO clinic_users(id,name,login,salt,password_hash,role) "
                                           "VALUES(2,'Tess','tess','0','0','therapist')"));
        ok = ok && exec(db, QStringLiteral("INSERT INTO customer(id,name,note) VALUES(%1,'Long History','')").arg(kCustomer));
        ok = ok && sqlite3_prepare_v2(db, "INSERT INTO patients(patient_id,first_name,last_name,display_name,email,"
                                          "mobile_phone,legacy_customer_id) VALUES(?,?,?,?,?,?,?)", -1, &s, nullptr) == SQLITE_OK;
        for (int id = 1; ok && id <= kPatients; ++id) {
            const QByteArray first = QStringLiteral("First%1").arg(id).toUtf8();
            // Padded to five digits, so patient 42 becomes "Patient 00042". Every name starts with
            // the texts that main types into the search.
            const QByteArray display = QStringLiteral("Patient %1").arg(id, 5, 10, QLatin1Char('0')).toUtf8();
            const QByteArray email = QStringLiteral("p%1@example.org").arg(id).toUtf8();
            sqlite3_bind_int(s, 1, id);
            // SQLite has to copy this text, since the byte array ends with the loop pass; the
            // literals outlive the statement and are bound without a copy.
            sqlite3_bind_text(s, 2, first.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 3, "Last", -1, SQLITE_STATIC);
            sqlite3_bind_text(s, 4, display.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 5, email.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 6, "+15550000", -1, SQLITE_STATIC);
            // Bindings survive a reset, so the null has to be bound explicitly; otherwise patient
            // 2 and all after it would keep the customer of patient 1.
            if (id == 1)
                sqlite3_bind_int(s, 7, kCustomer);
            else
                sqlite3_bind_null(s, 7);
            // An insert returns no rows, so DONE is its success. The reset makes the statement
            // ready for the next values.
            ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
        }
        sqlite3_finalize(s);
        // The therapist has one patient in 50.
        ok = ok && exec(db, QStringLiteral("INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) "
                                           "SELECT patient_id,2,1,1 FROM patients WHERE patient_id % 50 = 0"));
    }
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO sessions(id,userID,time) VALUES(?,?,?)", -1, &s, nullptr) == SQLITE_OK;
    for (int i = 0; ok && i < sessions; ++i) {
        sqlite3_bind_int(s, 1, firstSession + i);
        sqlite3_bind_int(s, 2, kCustomer);
        // Sessions lie one day apart by their number, so the second call to fill continues the
        // dates of the first: session 900 is followed by 901 a day later.
        sqlite3_bind_int64(s, 3, 1700000000LL + 86400LL * (firstSession + i));
        ok = sqlite3_step(s) == SQLITE_DONE && sqlite3_reset(s) == SQLITE_OK;
    }
    sqlite3_finalize(s);
    ok = ok && exec(db, QStringLiteral("COMMIT"));
    sqlite3_close(db);
    return ok;
}

// Milliseconds from construction to the dialog's first paint.
template <typename Make>
double firstPaintMs(Make make)
{
    // Declared before the window, so it outlives the window it watches.
    struct Watch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted = true;
            // False lets the event go on to the window, which still has to paint itself.
            return false;
        }
    } watch;
    QElapsedTimer t;
    // Started before the window is built, so the constructor's work, and anything else the
    // callback does, is part of the figure.
    t.start();
    auto window = make();
    window->installEventFilter(&watch);
    window->show();
    // Gives up after ten minutes without a paint; the time returned is then that limit and not a
    // paint.
    while (!watch.painted && t.elapsed() < 600000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    // Read before hiding and destroying the window, so that neither counts.
    const double ms = double(t.nsecsElapsed()) / 1e6;
    window->hide();
    return ms;
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    app.setProperty("workspaceRoot", dir.path());
    const QString path = dir.filePath(QStringLiteral("Orvane.db"));
    QString error;
    if (!ClinicFixture::makeWorkspaceDatabase(path, &error)) {
        std::fprintf(stderr, "schema: %s\n", qPrintable(error));
        return 1;
    }
    {
        Clinic::Store store(path);
        // The store has to be initialized before the clinic's rows go in. This call adds all the
        // patients and sessions 1 to 900.
        if (!store.initialize() || !fill(path, 1, kSessions - kUnprocessed, true)) {
            std::fprintf(stderr, "fill failed: %s\n", qPrintable(store.error));
            return 1;
        }
    }
    QElapsedTimer t;
    t.start();
    // Has to run between the two fills: it gets the first 900 sessions, and those added afterwards
    // stay unprocessed for the details window.
    const int processed = RunClinicalCatchUp(path, dir.path() + "/");
    std::printf("setup_processed_sessions %d sessions in %.1f s\n", processed, t.elapsed() / 1000.0);
    // Adds sessions 901 to 1,000, without patients, since those exist already.
    if (!fill(path, kSessions - kUnprocessed + 1, kUnprocessed, false)) {
        std::fprintf(stderr, "fill of the unprocessed sessions failed\n");
        return 1;
    }
    // These are globals shared by all the windows below, so they are set before the first one is
    // built.
    Clinic::enabled = true;
    Clinic::database = path;
    Clinic::identity = Clinic::Identity{1, QStringLiteral("Admin"), QStringLiteral("admin")};

    int rows = 0;
    {
        // The list query alone, to tell the table's share of the first paint.
        ClinicalUiRepository repository(path);
        QElapsedTimer q;
        q.start();
        rows = int(repository.loadPatients(QString(), QStringLiteral("active")).size());
        std::printf("browser_list_query_10000_patients %.1f ms (%d rows)\n", q.nsecsElapsed() / 1e6, rows);
    }
    const double browser = firstPaintMs([&] {
        auto w = std::make_unique<ClinicalCustomersWindow>(nullptr, true, false);
        // Taken inside the callback because firstPaintMs destroys the window before it returns.
        rows = w->patientRowCount();
        return w;
    });
    std::printf("browser_first_paint_10000_patients %.1f ms (%d rows)\n", browser, rows);

    // One refresh of the list after a typed character, query and table, as
    // administrator and as a therapist with 200 of the patients.
    for (const bool admin : {true, false}) {
        // Switched before the window is built, so the window sees the same user from its
        // construction on.
        Clinic::identity = admin ? Clinic::Identity{1, QStringLiteral("Admin"), QStringLiteral("admin")}
                                 : Clinic::Identity{2, QStringLiteral("Tess"), QStringLiteral("therapist")};
        ClinicalCustomersWindow w(nullptr, true, false);
        double total = 0;
        const QStringList typed{QStringLiteral("P"), QStringLiteral("Pa"), QStringLiteral("Pat"), QStringLiteral("Pati")};
        for (const QString& text : typed) {
            // Set before the timer starts, so only the reload is measured.
            w.setSearchText(text);
            QElapsedTimer r;
            r.start();
            w.reloadPatients();
            total += r.nsecsElapsed() / 1e6;
        }
        // The time is the mean of the four reloads; the row count belongs to the last text,
        // "Pati".
        std::printf("browser_search_refresh_%s %.1f ms (%d rows)\n", admin ? "admin" : "therapist", total / typed.size(),
                    w.patientRowCount());
    }
    // The loop ends as the therapist, so the administrator is signed in again for the details
    // window.
    Clinic::identity = Clinic::Identity{1, QStringLiteral("Admin"), QStringLiteral("admin")};

    // Has to be the first opening of this patient's details, because it is the one that meets the
    // 100 waiting sessions.
    const double details = firstPaintMs([&] {
        auto w = std::make_unique<ClinicalPatientDetailsWindow>(1, false, nullptr);
        rows = w->sessionHistoryRowCount();
        return w;
    });
    std::printf("details_first_paint_1000_sessions_100_unprocessed %.1f ms (%d rows)\n", details, rows);

    // The same window once more, now that the opening above has processed the sessions. The
    // difference between the two figures shows roughly what that processing costs.
    const double again = firstPaintMs([&] {
        auto w = std::make_unique<ClinicalPatientDetailsWindow>(1, false, nullptr);
        rows = w->sessionHistoryRowCount();
        return w;
    });
    std::printf("details_first_paint_1000_sessions_all_processed %.1f ms (%d rows)\n", again, rows);
    return 0;
}
