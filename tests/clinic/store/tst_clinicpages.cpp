#include "ClinicFixture.h"
#include "clinic/store/Store.h"
#include "tests/support/SqliteTool.h"

#include <QDate>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace Clinic;

// The long lists read a page at a time: however a page is reached (from
// either end, after or before a page already read, or by its distance from
// an end), the pages put together are the whole list as one read gives it,
// row for row, also where rows tie on the order's first term.
namespace {

const QDate kDay(2030, 1, 15);
constexpr qsizetype kRows = 7;

// The texts of row r without the place that ends a page's row.
QStringList rowTexts(const Table& table, qsizetype r, qsizetype width)
{
    QStringList out;
    for (qsizetype c = 0; c < width; ++c)
        out << table.text(r, int(c));
    return out;
}

}

class TstClinicPages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_db;

private slots:
    void initTestCase()
    {
        m_db = m_dir.filePath("pages.db");
        QString error;
        QVERIFY2(ClinicFixture::makeWorkspaceDatabase(m_db, &error), qPrintable(error));
        Store store(m_db);
        QVERIFY(store.initialize());
        QVERIFY(store.bootstrap("Ada Admin", "ada", "first secret"));
        QVERIFY(store.login("ada", "first secret"));
        QVERIFY(store.saveTherapist(0, "Tom", "tom", "tom secret", "", "", "therapist", true));
        store.logout();
        // Names equal but for case and white space, names only in the first
        // and last name, nameless patients; recordings and appointments that
        // share their times.
        TestSupport::sqlTool(
            m_db,
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<120) "
            "INSERT INTO patients(first_name,last_name,display_name) SELECT "
            "CASE WHEN i%5=0 THEN 'Pat' ELSE '' END, CASE WHEN i%7=0 THEN 'Doe '||(i%3) ELSE '' END,"
            "CASE WHEN i%5=0 OR i%7=0 OR i%11=0 THEN '' ELSE CASE i%3 WHEN 0 THEN 'pat ' WHEN 1 THEN ' Pat ' ELSE 'PAT ' END||(i%9) END "
            "FROM n;"
            "INSERT INTO clinic_assignments(patient_id,user_id,active,is_primary) SELECT patient_id,2,1,1 FROM patients WHERE patient_id%2=0;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<150) "
            "INSERT INTO clinical_sessions(legacy_session_id,patient_id,started_at) "
            "SELECT 1000+i,1+(i*13%120),printf('2030-01-%02dT08:00:00Z',1+i%4) FROM n;"
            "INSERT INTO clinic_session_operators(legacy_session_id,user_id,patient_id) "
            "SELECT legacy_session_id,1+legacy_session_id%2,patient_id FROM clinical_sessions WHERE legacy_session_id%3<>0;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<60) "
            "INSERT INTO clinic_meetings(patient_id,user_id,scheduled_at,minutes,status,purpose) "
            "SELECT 2+(i*2%120),2,printf('2030-01-15T%02d:00:00Z',8+i%3),30,'planned','p '||i FROM n;");
    }

    void pagesMakeTheWholeList_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("list");
        for (const char* list : {"patients", "patients found", "recordings", "recordings of one therapist", "appointments"}) {
            QTest::addRow("administrator, %s", list) << "ada" << "first secret" << list;
            QTest::addRow("therapist, %s", list) << "tom" << "tom secret" << list;
        }
    }

    void pagesMakeTheWholeList()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, list);
        Store store(m_db);
        QVERIFY(store.login(login, password));
        Listing listing;
        Table whole;
        if (list == "patients") {
            listing = store.patientList(QString());
            whole = store.patientTable(QString());
        } else if (list == "patients found") {
            listing = store.patientList("at");
            whole = store.patientTable("at");
        } else if (list == "recordings") {
            listing = store.trainingList(0, 0);
            whole = store.trainingTable(0, 0);
        } else if (list == "recordings of one therapist") {
            listing = store.trainingList(0, 2);
            whole = store.trainingTable(0, 2);
        } else {
            listing = store.meetingList(0, kDay, 1);
            whole = store.meetingTable(0, kDay, 1);
        }
        QVERIFY2(store.error.isEmpty(), qPrintable(store.error));
        const qsizetype n = whole.size();
        QVERIFY(n > 3 * kRows);
        QCOMPARE(store.count(listing), qint64(n));
        const qsizetype width = whole.names.size();
        QList<QStringList> expected;
        for (qsizetype r = 0; r < n; ++r)
            expected << rowTexts(whole, r, width);

        const auto read = [&](const PageStart& start) {
            const Table page = store.page(listing, start, kRows);
            [&] { QVERIFY2(store.error.isEmpty(), qPrintable(store.error)); }();
            return page;
        };
        // From the start, each page after the last row of the one before.
        QList<QStringList> forwards;
        for (PageStart start;;) {
            const Table page = read(start);
            for (qsizetype r = 0; r < page.size(); ++r)
                forwards << rowTexts(page, r, width);
            if (page.size() < kRows)
                break;
            start = PageStart{listing.place(page, page.size() - 1), 0, false};
        }
        QCOMPARE(forwards, expected);
        // From the end, each page before the first row of the one after.
        QList<QStringList> backwards;
        for (PageStart start{{}, 0, true};;) {
            const Table page = read(start);
            for (qsizetype r = page.size() - 1; r >= 0; --r)
                backwards.prepend(rowTexts(page, r, width));
            if (page.size() < kRows)
                break;
            start = PageStart{listing.place(page, 0), 0, true};
        }
        QCOMPARE(backwards, expected);
        // By the distance from either end.
        for (qsizetype skip = 0; skip < n; skip += 5) {
            const Table fromStart = read(PageStart{{}, skip, false});
            const Table fromEnd = read(PageStart{{}, skip, true});
            const qsizetype size = std::min(kRows, n - skip);
            QCOMPARE(fromStart.size(), size);
            QCOMPARE(fromEnd.size(), size);
            for (qsizetype r = 0; r < size; ++r) {
                QCOMPARE(rowTexts(fromStart, r, width), expected.at(skip + r));
                QCOMPARE(rowTexts(fromEnd, r, width), expected.at(n - skip - size + r));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TstClinicPages)
#include "tst_clinicpages.moc"
