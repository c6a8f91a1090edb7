#include "common/PatientNames.h"
#include "common/Sqlite.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

// The shown name of a patient is one rule written twice, once in C++ for
// windows and file names and once in SQL for lists that sort and search by
// it: both must give the same text for every stored row.
class TestPatientNames : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    Sqlite::Connection m_db;

    // The SQL rule over one stored row; NULL columns stay NULL.
    QString inSql(const QVariant& display, const QVariant& first, const QVariant& last, qint64 id)
    {
        Sqlite::Statement insert;
        if (!insert.prepare(m_db, QStringLiteral("INSERT INTO patients(patient_id,display_name,first_name,last_name) "
                                                 "VALUES(?,?,?,?)")))
            return QStringLiteral("<prepare failed>");
        insert.bindInt64(1, id);
        int index = 2;
        for (const QVariant& value : {display, first, last}) {
            if (value.isNull())
                insert.bindNull(index++);
            else
                insert.bindText(index++, value.toString());
        }
        if (insert.step() != Sqlite::Step::Done)
            return QStringLiteral("<insert failed>");
        Sqlite::Statement read;
        if (!read.prepare(m_db, QStringLiteral("SELECT ") + PatientNames::sql(QStringLiteral("p"))
                                    + QStringLiteral(" FROM patients p WHERE p.patient_id=?")))
            return QStringLiteral("<prepare failed>");
        read.bindInt64(1, id);
        return read.step() == Sqlite::Step::Row ? read.columnText(0) : QStringLiteral("<no row>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_db.open(m_dir.filePath(QStringLiteral("names.db")), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE));
        QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE patients(patient_id INTEGER PRIMARY KEY,first_name TEXT,"
                                         "last_name TEXT,display_name TEXT)")));
    }

    void init() { QVERIFY(m_db.exec(QStringLiteral("DELETE FROM patients"))); }

    void sameNameInBoth_data()
    {
        QTest::addColumn<QVariant>("display");
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QString>("shown");
        const QVariant none{};
        QTest::newRow("display name") << QVariant("Noa") << QVariant("Jane") << QVariant("Doe") << "Noa";
        QTest::newRow("display name trimmed") << QVariant("  Noa\t") << QVariant("Jane") << QVariant("Doe") << "Noa";
        QTest::newRow("first and last") << QVariant("") << QVariant("Jane") << QVariant("Doe") << "Jane Doe";
        QTest::newRow("blank display name") << QVariant(" \u00a0\u3000") << QVariant(" Jane ") << QVariant(" Doe ")
                                            << "Jane Doe";
        QTest::newRow("first only") << QVariant("") << QVariant("Jane") << QVariant("") << "Jane";
        QTest::newRow("last only") << QVariant("") << QVariant("") << QVariant("Doe") << "Doe";
        QTest::newRow("inner blanks kept") << QVariant("") << QVariant("Anna  Maria") << QVariant("de la Cruz")
                                           << "Anna  Maria de la Cruz";
        QTest::newRow("no name") << QVariant("") << QVariant("") << QVariant("") << "Patient 7";
        QTest::newRow("blanks only") << QVariant("\n") << QVariant("\u2028") << QVariant("\u0085") << "Patient 7";
        QTest::newRow("null columns") << none << none << QVariant("Doe") << "Doe";
        QTest::newRow("all null") << none << none << none << "Patient 7";
        // Not white space: a direction override stays for the visible-text
        // rule of the screens to make harmless; a zero-width space stays too.
        QTest::newRow("direction override") << QVariant("") << QVariant("Eve \u202e4202") << QVariant("reknaB")
                                            << "Eve \u202e4202 reknaB";
        QTest::newRow("zero width space") << QVariant("\u200b") << QVariant("Jane") << QVariant("") << "\u200b";
        QTest::newRow("percent signs") << QVariant("") << QVariant("%2") << QVariant("%1") << "%2 %1";
    }

    void sameNameInBoth()
    {
        QFETCH(QVariant, display);
        QFETCH(QVariant, first);
        QFETCH(QVariant, last);
        QFETCH(QString, shown);
        QCOMPARE(PatientNames::shown(display.toString(), first.toString(), last.toString(), 7), shown);
        QCOMPARE(inSql(display, first, last, 7), shown);
    }

    // Every character of the basic plane around a name: both sides take the
    // same ones away as white space.
    void sameWhiteSpaceInBoth()
    {
        Sqlite::Statement read;
        QVERIFY(read.prepare(m_db, QStringLiteral("SELECT ") + PatientNames::sql(QString())
                                       + QStringLiteral(" FROM (SELECT 1 AS patient_id,?||'x'||? AS display_name,'' AS "
                                                        "first_name,'' AS last_name)")));
        QStringList differing;
        for (char32_t c = 1; c <= 0xffff; ++c) {
            // Qt's UTF-8 decoding drops a leading U+FEFF as a byte order mark
            // on the way back from SQLite, whatever either rule does.
            if ((c >= 0xd800 && c < 0xe000) || c == 0xfeff)
                continue;
            const QString around(QChar{char16_t(c)});
            read.reset();
            read.bindText(1, around);
            read.bindText(2, around);
            QVERIFY(read.step() == Sqlite::Step::Row);
            if (read.columnText(0) != PatientNames::shown(around + QLatin1Char('x') + around, QString(), QString(), 1))
                differing << QString::number(int(c), 16);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char(','))));
    }
};

QTEST_GUILESS_MAIN(TestPatientNames)
#include "tst_patientnames.moc"
