/*
 * Checks how FileNames turns free text into one part of a file name and how it judges a whole
 * name. Each safePart() row is compared with its exact result, then joined to an export-like
 * suffix, passed through fits() and created on disk, so the two functions are tested together.
 * Limits count UTF-8 bytes, not characters.
 */
#include "common/FileNames.h"

#include <QTemporaryDir>
#include <QFile>
#include <QtTest>

class TstFileNames : public QObject
{
    Q_OBJECT

private slots:
    void safePart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // empty: only the general checks
        QTest::newRow("plain") << "Client 7" << "Client 7";
        QTest::newRow("accents kept") << QString::fromUtf8("Zoë Ångström") << QString::fromUtf8("Zoë Ångström");
        QTest::newRow("hebrew kept") << QString::fromUtf8("דנה כהן") << QString::fromUtf8("דנה כהן");
        QTest::newRow("slash") << "/" << "_";
        // Slashes become underscores one for one, and only a dot at the very start is replaced:
        // "../../etc/x" keeps its other dots and gives "_._.._etc_x".
        QTest::newRow("path") << "../../etc/x" << "_._.._etc_x";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("dot dot") << ".." << "_.";
        QTest::newRow("dot") << "." << "_";
        QTest::newRow("hidden") << ".ov-csv-x" << "_ov-csv-x";
        QTest::newRow("empty") << "" << "_";
        QTest::newRow("C0 controls") << QString("a\nb\rc\td") + QChar(1) << "a_b_c_d_";
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << "a_b";
        QTest::newRow("DEL and C1") << QString("a") + QChar(0x7f) + QChar(0x85) + QChar(0x9b) + "b" << "a___b";
        QTest::newRow("right-to-left override") << QString("abc") + QChar(0x202e) + "gpj.exe" << "abc_gpj.exe";
        QTest::newRow("isolates and marks") << QString(QChar(0x2066)) + "x" + QChar(0x200f) + QChar(0x061c) + QChar(0xfeff)
                                            << "_x___";
        QTest::newRow("line separators") << QString("a") + QChar(0x2028) + QChar(0x2029) + "b" << "a__b";
        // Half a surrogate pair has no UTF-8 form, so it is replaced like a control character.
        QTest::newRow("lone surrogate") << QString("a") + QChar(0xd800) + "b" << "a_b";
        QTest::newRow("long ascii") << QString(300, 'x') << QString(FileNames::kMaxPartBytes, 'x');
        // Two bytes each: cut at a character, never inside one.
        QTest::newRow("long two-byte") << QString(200, QChar(0xe9)) << QString(FileNames::kMaxPartBytes / 2, QChar(0xe9));
        // One byte plus 42 times three is 127; a 43rd character would make 130. The four-byte row
        // gives 2 + 31 * 4 = 126, and one more character again makes 130. kMaxPartBytes therefore
        // has to lie between 127 and 129.
        QTest::newRow("long three-byte, odd cut") << "a" + QString(100, QChar(0x3042)) << "a" + QString(42, QChar(0x3042));
        const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("long four-byte") << "ab" + emoji.repeated(60) << "ab" + emoji.repeated(31);
        QTest::newRow("224-byte name") << QString(224, 'n') << QString(FileNames::kMaxPartBytes, 'n');
    }
    void safePart()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString part = FileNames::safePart(name);
        QCOMPARE(part, expected);
        QVERIFY(part.toUtf8().size() <= FileNames::kMaxPartBytes);
        QCOMPARE(QString::fromUtf8(part.toUtf8()), part); // valid UTF-8, nothing split

        // What an export makes of it is one file in the folder it names.
        const QString file = part + "-01_01_2026-00_00_00 signals.csv";
        // The suffix adds 32 bytes, so a part cut at kMaxPartBytes must still leave that much room
        // below the limit of fits().
        QVERIFY(FileNames::fits(file));
        QTemporaryDir dir;
        QFile out(dir.filePath(file));
        QVERIFY2(out.open(QIODevice::WriteOnly), qPrintable(out.errorString()));
        out.close();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    }

    void fits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        // fits() has to leave kSaveFileRoom bytes free under kMaxNameBytes, so this is the longest
        // name it accepts.
        const int most = FileNames::kMaxNameBytes - FileNames::kSaveFileRoom;
        QTest::newRow("short") << "a.csv" << true;
        QTest::newRow("at the limit") << QString(most, 'x') << true;
        QTest::newRow("one byte over") << QString(most + 1, 'x') << false;
        // Each character takes two bytes, so most / 2 + 1 of them exceed the limit by one or two
        // bytes.
        QTest::newRow("over in bytes, not in characters") << QString(most / 2 + 1, QChar(0xe9)) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("folder") << "a/b.csv" << false;
        QTest::newRow("NUL") << QString("a") + QChar(0) << false;
    }
    void fits()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        QCOMPARE(FileNames::fits(name), fits);
    }
};

QTEST_GUILESS_MAIN(TstFileNames)
#include "tst_filenames.moc"
