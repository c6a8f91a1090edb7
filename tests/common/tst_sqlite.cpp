/*
 * Exercises the Sqlite wrapper on real database files in a temporary directory: connections,
 * transactions and statements must give back what they hold when they go out of scope, and
 * failures must carry SQLite's own text. Tests start with makeDatabase(), which puts a new file
 * path in m_path. Results are then mostly read through a second connection or the command-line
 * tool, so they show what is committed and not what the tested connection sees. After each test
 * cleanup() checks that same file for damage. The lock tests add a thread with its own connection
 * as the competing writer.
 */
#include "common/Sqlite.h"

#include "tests/support/TestWorkspace.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <future>
#include <limits>
#include <thread>

namespace {

// Creates a missing file. The second connections open without the create flag, so a wrong path
// fails there instead of giving an empty database.
constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// A count read through a connection of its own, so it sees only committed rows.
int committedRows(const QString& path, const QString& table)
{
    Sqlite::Connection other;
    Sqlite::Statement count;
    // Any failure gives -1, which no count can equal, so the caller's comparison fails instead of
    // taking the error for an empty table. The table name is joined into the text because SQL
    // cannot bind a name.
    if (!other.open(path, SQLITE_OPEN_READONLY) || !count.prepare(other, QStringLiteral("SELECT count(*) FROM ") + table)
        || count.step() != Sqlite::Step::Row)
        return -1;
    return count.columnInt(0);
}

// Another writer that takes the write lock, says so, and keeps it for holdMs.
std::thread holdWriteLock(const QString& path, int holdMs, std::promise<bool>& locked)
{
    // The path is copied, but the promise is used by reference: the caller must keep it alive and
    // join the thread.
    return std::thread([path, holdMs, &locked] {
        Sqlite::Connection other;
        // Made before the connection opens, since only begin() needs it open. It is destroyed
        // first and never committed, so this writer leaves no rows and the counts in the tests
        // show the tested connection alone.
        Sqlite::Transaction write(other);
        const bool ok = other.open(path, SQLITE_OPEN_READWRITE) && write.begin(Sqlite::Transaction::Mode::Immediate);
        // Set on failure too; otherwise the caller's get() would block for good.
        locked.set_value(ok);
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    });
}

}

class TestSqlite : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Empty while no database has been made, which cleanup() takes as nothing to check.
    QString m_path;
    // Not reset between tests, so the rows of a data-driven test also get a file each.
    int m_counter = 0;

    // A fresh database with table t (id, name UNIQUE) holding the name 'first'.
    bool makeDatabase(Sqlite::Connection& db)
    {
        // Set before the open, so m_path names the new file even if opening it fails.
        m_path = m_dir.filePath(QStringLiteral("db%1.sqlite").arg(++m_counter));
        return db.open(m_path, kReadWrite)
            && db.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE);"
                                      "INSERT INTO t (name) VALUES ('first');"));
    }

private slots:
    void cleanup();
    void uncommittedTransactionRollsBack();
    void committedTransactionStays();
    void failedCommitIsRolledBack();
    void connectionClosesItself();
    void statementsFinalizeThemselves();
    void errorsCarrySqliteMessage_data();
    void errorsCarrySqliteMessage();
    void busyTimeoutWaitsForShortLock();
    void busyTimeoutGivesUpOnLongLock();
    void boundValuesRoundTrip();
};

// Qt Test runs this after every test function and data row, failed ones included. The test's local
// connections are closed by then, so the tool reads the file as they left it.
void TestSqlite::cleanup()
{
    if (m_path.isEmpty() || !QFile::exists(m_path))
        return;
    QCOMPARE(QString::fromUtf8(TestSupport::sqlite3(m_path, QStringLiteral("PRAGMA integrity_check;"))).trimmed(),
             QStringLiteral("ok"));
    m_path.clear();
}

void TestSqlite::uncommittedTransactionRollsBack()
{
    Sqlite::Connection db;
    QVERIFY2(makeDatabase(db), qPrintable(db.error()));
    {
        // Leaves its block without a commit, so its destructor has to do the rollback.
        Sqlite::Transaction transaction(db);
        QVERIFY(transaction.begin());
        QVERIFY(db.exec(QStringLiteral("INSERT INTO t (name) VALUES ('second'); DELETE FROM t WHERE name = 'first';")));
        QCOMPARE(committedRows(m_path, QStringLiteral("t")), 1);
    }
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 1);
    // The connection is back in autocommit: a plain write commits at once.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO t (name) VALUES ('third');")));
    // 'first' and 'third'. Were the transaction still open, the other connection would not see
    // 'third' and would count 1.
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 2);
    // The names settle what the counts cannot: one insert and one delete leave one row whether
    // committed or not, but a commit would give second,third here.
    QCOMPARE(QString::fromUtf8(TestSupport::sqlite3(m_path, QStringLiteral("SELECT group_concat(name) FROM t;")))
                 .trimmed(),
             QStringLiteral("first,third"));
}

// Counts twice, once with the transaction object still alive and once after both destructors,
// which must not undo the commit.
void TestSqlite::committedTransactionStays()
{
    {
        Sqlite::Connection db;
        QVERIFY2(makeDatabase(db), qPrintable(db.error()));
        Sqlite::Transaction transaction(db);
        QVERIFY(transaction.begin(Sqlite::Transaction::Mode::Immediate));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO t (name) VALUES ('second');")));
        QString error;
        QVERIFY2(transaction.commit(&error), qPrintable(error));
        QVERIFY(!transaction.isActive());
        QCOMPARE(committedRows(m_path, QStringLiteral("t")), 2);
    }
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 2);
}

void TestSqlite::failedCommitIsRolledBack()
{
    Sqlite::Connection db;
    QVERIFY2(makeDatabase(db), qPrintable(db.error()));
    QVERIFY(db.exec(QStringLiteral("PRAGMA foreign_keys = ON;"
                                   "CREATE TABLE child (parent INTEGER REFERENCES t(id) DEFERRABLE INITIALLY DEFERRED);")));
    {
        Sqlite::Transaction transaction(db);
        QVERIFY(transaction.begin());
        // The ids in t are 1 and 2, so parent 99 has no match.
        QVERIFY(db.exec(QStringLiteral("INSERT INTO t (name) VALUES ('second'); INSERT INTO child VALUES (99);")));
        QString error;
        QVERIFY(!transaction.commit(&error));
        QCOMPARE(error, QStringLiteral("FOREIGN KEY constraint failed"));
        // SQLite keeps a transaction open when a deferred constraint stops its commit, so the
        // rollback is still left to the destructor.
        QVERIFY(transaction.isActive());
    }
    // 'second' broke no rule by itself but goes with the rest of its transaction.
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 1);
    QCOMPARE(committedRows(m_path, QStringLiteral("child")), 0);
}

void TestSqlite::connectionClosesItself()
{
    // Declared outside the block so that it outlives db and shows which of the two owns the
    // handle.
    Sqlite::Connection moved;
    {
        Sqlite::Connection db;
        QVERIFY2(makeDatabase(db), qPrintable(db.error()));
        // Exclusive locking mode keeps the write lock until the handle closes.
        QVERIFY(db.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE; INSERT INTO t (name) VALUES ('second');")));
        Sqlite::Connection other;
        QVERIFY(other.open(m_path, SQLITE_OPEN_READWRITE));
        QVERIFY(!other.exec(QStringLiteral("INSERT INTO t (name) VALUES ('other');")));
        QCOMPARE(other.error(), QStringLiteral("database is locked"));

        // The handle changes owner without being closed: db reports itself closed, while its
        // successor can still write.
        moved = std::move(db);
        QVERIFY(!db.isOpen());
        QVERIFY(moved.exec(QStringLiteral("INSERT INTO t (name) VALUES ('third');")));
    }
    QVERIFY(!Sqlite::Connection().isOpen());
    // Assigning over an open connection must close its handle, or the exclusive lock would still
    // refuse the insert below.
    moved = Sqlite::Connection();

    Sqlite::Connection reopened;
    QVERIFY(reopened.open(m_path, SQLITE_OPEN_READWRITE));
    QString error;
    QVERIFY2(reopened.exec(QStringLiteral("INSERT INTO t (name) VALUES ('after');"), &error), qPrintable(error));
    // first, second, third and after; 'other' was refused.
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 4);
    reopened.close();

    // With every handle closed, the file goes and a new one starts empty.
    QVERIFY(QFile::remove(m_path));
    QVERIFY(reopened.open(m_path, kReadWrite));
    QVERIFY(!reopened.exec(QStringLiteral("SELECT * FROM t;"), &error));
    QCOMPARE(error, QStringLiteral("no such table: t"));
}

void TestSqlite::statementsFinalizeThemselves()
{
    Sqlite::Connection db;
    QVERIFY2(makeDatabase(db), qPrintable(db.error()));
    {
        // One left in the middle of its rows, one never stepped, one moved.
        Sqlite::Statement reading;
        // Two rows, so one step leaves the statement in the middle of its result.
        QVERIFY(reading.prepare(db, QStringLiteral("SELECT name FROM t UNION ALL SELECT 'x';")));
        QCOMPARE(reading.step(), Sqlite::Step::Row);
        Sqlite::Statement idle;
        QVERIFY(idle.prepare(db, QStringLiteral("INSERT INTO t (name) VALUES (?1);")));
        Sqlite::Statement moved = std::move(idle);
        QVERIFY(!idle.isPrepared());
        Sqlite::Statement failed;
        QVERIFY(!failed.prepare(db, QStringLiteral("SELECT * FROM nowhere;")));
        // Proves that SQLite lists the live statements of this handle, without which the null
        // after the block would mean nothing.
        QVERIFY(sqlite3_next_stmt(db.handle(), nullptr) != nullptr);
    }
    QVERIFY(sqlite3_next_stmt(db.handle(), nullptr) == nullptr);

    // A statement left mid-read holds a read lock: gone with the statement,
    // so another connection can take the exclusive lock at once.
    {
        Sqlite::Statement reading;
        // The table has one row, but the statement has not been stepped to Done, so it still
        // counts as reading.
        QVERIFY(reading.prepare(db, QStringLiteral("SELECT name FROM t;")));
        QCOMPARE(reading.step(), Sqlite::Step::Row);
        Sqlite::Connection other;
        QVERIFY(other.open(m_path, SQLITE_OPEN_READWRITE));
        QVERIFY(!other.exec(QStringLiteral("BEGIN EXCLUSIVE;")));
    }
    Sqlite::Connection other;
    QVERIFY(other.open(m_path, SQLITE_OPEN_READWRITE));
    QString error;
    QVERIFY2(other.exec(QStringLiteral("BEGIN EXCLUSIVE; COMMIT;"), &error), qPrintable(error));

    // A statement that outlives its connection still runs and then lets it go.
    Sqlite::Statement late;
    {
        Sqlite::Connection shortLived;
        QVERIFY(shortLived.open(m_path, SQLITE_OPEN_READONLY));
        QVERIFY(late.prepare(shortLived, QStringLiteral("SELECT count(*) FROM t;")));
    }
    QCOMPARE(late.step(), Sqlite::Step::Row);
    // Still only 'first': the idle insert above was prepared but not stepped.
    QCOMPARE(late.columnInt(0), 1);
}

// "preparable" separates errors found while compiling the SQL from those that show only when it
// runs, such as a broken constraint.
void TestSqlite::errorsCarrySqliteMessage_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("preparable");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("syntax error") << QStringLiteral("SELEC name FROM t;") << false << SQLITE_ERROR
                                  << QStringLiteral("near \"SELEC\": syntax error");
    QTest::newRow("unique constraint") << QStringLiteral("INSERT INTO t (name) VALUES ('first');") << true
                                       << SQLITE_CONSTRAINT << QStringLiteral("UNIQUE constraint failed: t.name");
    QTest::newRow("missing table") << QStringLiteral("SELECT * FROM nowhere;") << false << SQLITE_ERROR
                                   << QStringLiteral("no such table: nowhere");
    QTest::newRow("missing column") << QStringLiteral("UPDATE t SET absent = 1;") << false << SQLITE_ERROR
                                    << QStringLiteral("no such column: absent");
}

// Sends the same SQL through exec() and through a statement; both ways must report the same
// message and code.
void TestSqlite::errorsCarrySqliteMessage()
{
    QFETCH(QString, sql);
    QFETCH(bool, preparable);
    QFETCH(int, code);
    QFETCH(QString, message);

    Sqlite::Connection db;
    QVERIFY2(makeDatabase(db), qPrintable(db.error()));

    QString error;
    QVERIFY(!db.exec(sql, &error));
    QCOMPARE(error, message);
    QCOMPARE(db.error(), message);
    // The low byte is SQLite's primary code; the rest may refine it. A unique violation can come
    // as 2067, and 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    QCOMPARE(db.resultCode() & 0xff, code);

    Sqlite::Statement statement;
    // Still holds the text from exec(), which would spoil the check that a successful prepare
    // leaves it empty.
    error.clear();
    QCOMPARE(statement.prepare(db, sql, &error), preparable);
    if (preparable) {
        QVERIFY(error.isEmpty());
        QCOMPARE(statement.step(), Sqlite::Step::Error);
    } else {
        QCOMPARE(error, message);
    }
    QCOMPARE(statement.error(), message);
    QCOMPARE(statement.resultCode() & 0xff, code);

    // The failure changed nothing and the connection carries on.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO t (name) VALUES ('second');")));
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 2);
}

void TestSqlite::busyTimeoutWaitsForShortLock()
{
    Sqlite::Connection db;
    QVERIFY2(makeDatabase(db), qPrintable(db.error()));
    QVERIFY(db.setBusyTimeout(5000));

    std::promise<bool> locked;
    std::thread writer = holdWriteLock(m_path, 300, locked);
    // Returns once the writer has the lock or has failed to get it, so the insert below is sure to
    // meet the lock.
    const bool holding = locked.get_future().get();
    QElapsedTimer timer;
    timer.start();
    QString error;
    const bool wrote = db.exec(QStringLiteral("INSERT INTO t (name) VALUES ('waited');"), &error);
    const qint64 waited = timer.elapsed();
    // Joined before the first check: a failing QVERIFY returns at once, and destroying a thread
    // that is not joined ends the program.
    writer.join();

    QVERIFY(holding);
    QVERIFY2(wrote, qPrintable(error));
    // The timer starts slightly after the writer's 300 ms do, hence the lower bound of 200.
    // Staying under 4000 shows that the end of the lock ended the wait, not the 5000 ms timeout.
    QVERIFY2(waited >= 200 && waited < 4000, qPrintable(QString::number(waited)));
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 2);
}

void TestSqlite::busyTimeoutGivesUpOnLongLock()
{
    Sqlite::Connection db;
    QVERIFY2(makeDatabase(db), qPrintable(db.error()));
    QVERIFY(db.setBusyTimeout(300));

    std::promise<bool> locked;
    std::thread writer = holdWriteLock(m_path, 3000, locked);
    const bool holding = locked.get_future().get();
    QElapsedTimer timer;
    timer.start();
    QString error;
    const bool wrote = db.exec(QStringLiteral("INSERT INTO t (name) VALUES ('late');"), &error);
    const qint64 waited = timer.elapsed();

    Sqlite::Statement statement;
    // Compiling only reads the schema, which the other writer's lock allows. The statement first
    // needs the write lock in step(), where it waits out its own 300 ms, still well within the
    // 3000 ms hold.
    const bool prepared = statement.prepare(db, QStringLiteral("INSERT INTO t (name) VALUES ('late');"));
    const Sqlite::Step step = statement.step();
    writer.join();

    QVERIFY(holding);
    QVERIFY(!wrote);
    QCOMPARE(error, QStringLiteral("database is locked"));
    QCOMPARE(db.resultCode(), SQLITE_BUSY);
    // Measured for exec() alone. Under 2500 means the call gave up while the lock was still held.
    QVERIFY2(waited >= 250 && waited < 2500, qPrintable(QString::number(waited)));
    QVERIFY(prepared);
    QCOMPARE(step, Sqlite::Step::Error);
    QCOMPARE(statement.error(), QStringLiteral("database is locked"));
    QCOMPARE(statement.resultCode(), SQLITE_BUSY);
    QCOMPARE(committedRows(m_path, QStringLiteral("t")), 1);
}

void TestSqlite::boundValuesRoundTrip()
{
    Sqlite::Connection db;
    QVERIFY2(makeDatabase(db), qPrintable(db.error()));
    // x has no declared type, so SQLite keeps each value as it was bound; a TEXT column would turn
    // the integers into text.
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE v (id INTEGER PRIMARY KEY, x);")));

    const QString quoted = QStringLiteral("O'Brien said \"hi\"; DROP TABLE v; --");
    const QString unicode = QStringLiteral("Zo\u00eb \u2014 \u65e5\u672c\u8a9e \U0001F9E1");
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    const QByteArray blob("\0a\0\xff\0", 5);
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    const double fraction = 0.1;
    const double tiny = std::numeric_limits<double>::denorm_min();

    Sqlite::Statement insert;
    QVERIFY(insert.prepare(db, QStringLiteral("INSERT INTO v (id, x) VALUES (?1, ?2);")));
    int id = 0;
    // Inserts one row with the next id, starting at 1; row() below relies on that order. The reset
    // is needed before the statement can take new values.
    auto add = [&](auto bind) {
        const bool ok = insert.bindInt(1, ++id) && bind() && insert.step() == Sqlite::Step::Done && insert.reset();
        if (!ok)
            qWarning("row %d: %s", id, qPrintable(insert.error()));
        return ok;
    };
    QVERIFY(add([&] { return insert.bindText(2, quoted); }));
    QVERIFY(add([&] { return insert.bindText(2, unicode); }));
    // A null QString must be stored as empty text, not as NULL.
    QVERIFY(add([&] { return insert.bindText(2, QString()); }));
    QVERIFY(add([&] { return insert.bindBlob(2, blob); }));
    QVERIFY(add([&] { return insert.bindBlob(2, QByteArray()); }));
    QVERIFY(add([&] { return insert.bindInt64(2, lowest); }));
    QVERIFY(add([&] { return insert.bindInt64(2, highest); }));
    QVERIFY(add([&] { return insert.bindDouble(2, fraction); }));
    QVERIFY(add([&] { return insert.bindDouble(2, tiny); }));
    QVERIFY(add([&] { return insert.bindNull(2); }));

    // Read by the command-line tool: the stored bytes and types, not our own reading of them.
    auto hex = [](const QString& text) { return QString::fromLatin1(text.toUtf8().toHex().toUpper()); };
    // Reals are compared inside SQL and print 1 on a match, so the tool's decimal output cannot
    // blur them. The hex of NULL is empty, hence "null|".
    QCOMPARE(QString::fromUtf8(TestSupport::sqlite3(m_path, QStringLiteral(
                 "SELECT typeof(x), CASE typeof(x) WHEN 'integer' THEN x "
                 "WHEN 'real' THEN x IN (0.1, 4.9406564584124654e-324) ELSE hex(x) END FROM v ORDER BY id;")))
                 .trimmed()
                 .split(QLatin1Char('\n')),
             QStringList({QStringLiteral("text|") + hex(quoted), QStringLiteral("text|") + hex(unicode),
                          QStringLiteral("text|"), QStringLiteral("blob|006100FF00"), QStringLiteral("blob|"),
                          QStringLiteral("integer|-9223372036854775808"), QStringLiteral("integer|9223372036854775807"),
                          QStringLiteral("real|1"), QStringLiteral("real|1"), QStringLiteral("null|")}));

    Sqlite::Statement read;
    QVERIFY(read.prepare(db, QStringLiteral("SELECT x FROM v WHERE id = ?1;")));
    // Resets first, because the previous lookup left the statement standing on its row.
    auto row = [&](int wanted) {
        return read.reset() && read.bindInt(1, wanted) && read.step() == Sqlite::Step::Row;
    };
    QVERIFY(row(1));
    QCOMPARE(read.columnText(0), quoted);
    QVERIFY(row(2));
    QCOMPARE(read.columnText(0), unicode);
    QVERIFY(row(3));
    // Needed beside the comparison, since Qt treats a null and an empty QString as equal.
    QVERIFY(!read.isNull(0));
    QCOMPARE(read.columnText(0), QString());
    QVERIFY(row(4));
    QCOMPARE(read.columnBlob(0), blob);
    QVERIFY(row(5));
    QVERIFY(!read.isNull(0));
    QCOMPARE(read.columnBlob(0).size(), 0);
    QVERIFY(row(6));
    QCOMPARE(read.columnInt64(0), lowest);
    QVERIFY(row(7));
    QCOMPARE(read.columnInt64(0), highest);
    QVERIFY(row(8));
    QCOMPARE(read.columnDouble(0), fraction);
    QVERIFY(row(9));
    QCOMPARE(read.columnDouble(0), tiny);
    QVERIFY(row(10));
    QVERIFY(read.isNull(0));
    // NULL reads as empty text too, so only isNull() tells this row from row 3.
    QVERIFY(read.columnUtf8(0).empty());
    // The id is the primary key, so no second row can follow.
    QCOMPARE(read.step(), Sqlite::Step::Done);
}

QTEST_GUILESS_MAIN(TestSqlite)
#include "tst_sqlite.moc"
