/*
 * Checks how a workspace's settings files are first written and how they are read back. The tests
 * call the provisioning functions on throwaway folders, then look at the result through QSettings,
 * ConfigReader or the raw bytes, depending on whether keys, read rules or untouched content
 * matter. The last two tests follow the working folder path, which comes from the application's
 * workspaceRoot property or, once that is cleared, from a default folder under XDG_DATA_HOME.
 * Environment variables and that property belong to the whole process, so a test that sets one
 * affects those that run after it.
 */
#include "common/ConfigReader.h"
#include "app/Provisioning.h"
#include "common/WorkingDir.h"
#include "tests/support/TestWorkspace.h"

#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TstSettings : public QObject
{
    Q_OBJECT
    // Server/ExecutePage of the user running the tests must not decide what
    // a new workspace gets.
    QTemporaryDir m_config;

private slots:
    // QtTest calls this before the other tests, so on Linux the user's real configuration folder
    // is out of reach before a QSettings is built. The folder is a member because it has to
    // outlive every test.
    void initTestCase() { qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8()); }

    void newFileHasTheTwentyEntriesInOrder()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("Orvane_Mac.ini");
        QVERIFY(Provisioning::WriteDefaultSettings(ini, "192.0.2.7"));
        QSettings s(ini, QSettings::IniFormat);
        const QStringList expected{
            "DeviceModel", "LineThickness", "Setting/Port", "Setting/Url", "Setting/Lang",
            "Setting/DataFile", "Setting/Logs", "Setting/Local_Port", "Setting/Auto_export_csv",
            "Setting/Execute_on_stop", "Setting/Minimized_on_start", "Setting/Minimized_on_stop",
            "Commands/Execute", "FaceHelper/CameraIndex", "FaceHelper/CameraName", "FaceHelper/FpsLimit",
            "FaceHelper/SingleFace", "FaceHelper/Dashboard", "FaceHelper/DebugOverlay", "FaceHelper/Video_recording"};
        QStringList keys = s.allKeys();
        // The count and the membership loop together prove an exact match: 20 stored keys that
        // include 20 distinct expected names leave no room for an extra one.
        QCOMPARE(keys.size(), 20);
        for (const QString& key : expected)
            QVERIFY2(keys.contains(key), qPrintable(key));
        QCOMPARE(s.value("Setting/Url").toString(), QString("192.0.2.7"));
        QCOMPARE(s.value("Setting/Minimized_on_start").toString(), QString("true"));
        QCOMPARE(s.value("DeviceModel").toString(), QString("Tovra-1"));
        // A new workspace opens no page at Start.
        QVERIFY(s.contains("Commands/Execute"));
        // A missing key also reads as an empty string, so it takes the contains() check above to
        // show that the entry is present and blank.
        QCOMPARE(s.value("Commands/Execute").toString(), QString());
        // The window's keys without a group: the file's [General] section,
        // not a group named General of its own.
        const QByteArray text = TestSupport::readFile(ini);
        // QSettings writes ungrouped keys under [General] but a group that is itself called
        // General under [%General], so the raw text is searched for both forms.
        QVERIFY2(text.contains("[General]\nDeviceModel=Tovra-1\nLineThickness=1\n"), text.constData());
        QVERIFY(!text.contains("%General"));
        QVERIFY(text.contains("[Setting]") && text.contains("\nLang=English\n"));
        QVERIFY(!text.contains("\nlang="));
    }

    // A page chosen for new workspaces in the user's own settings is written
    // into each new one.
    void executePageOfTheUsersSettings()
    {
        QSettings user(QSettings::NativeFormat, QSettings::UserScope, "Vantrel", "Orvane");
        user.setValue("Server/ExecutePage", "https://example.org/start");
        user.sync();
        QTemporaryDir dir;
        const QString ini = dir.filePath("Orvane_Mac.ini");
        QVERIFY(Provisioning::WriteDefaultSettings(ini, ""));
        // Removed before the comparison, because a failing QCOMPARE leaves the function at once
        // and the page would then reach the workspaces that later tests create.
        user.remove("Server/ExecutePage");
        user.sync();
        QCOMPARE(QSettings(ini, QSettings::IniFormat).value("Commands/Execute").toString(), QString("https://example.org/start"));
    }

    void existingFileIsNeverRewritten()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath("Orvane_Mac.ini");
        QVERIFY(TestSupport::writeFile(ini, "[Setting]\nLogs=1\n"));
        QVERIFY(!Provisioning::WriteDefaultSettings(ini, ""));
        // Comparing bytes rather than keys also catches a rewrite that keeps the values but
        // changes their order or layout.
        QCOMPARE(TestSupport::readFile(ini), QByteArray("[Setting]\nLogs=1\n"));
        ConfigReader r;
        r.Open(ini.toStdString());
        // Read defaults apply to missing keys; Minimized_on_start reads false.
        QCOMPARE(r.ReadBoolean("Setting", "Minimized_on_start", false), false);
        // Local_Port is not in the file, so the caller's 8080 comes back; Logs is stored as 1,
        // which wins over the default 0 on the next line.
        QCOMPARE(r.ReadInteger("Setting", "Local_Port", 8080), 8080);
        QCOMPARE(r.ReadInteger("Setting", "Logs", 0), 1);
    }

    void reader_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<QString>("asString");
        QTest::newRow("number") << QByteArray("42") << 42 << true << "42";
        QTest::newRow("not a number reads 0") << QByteArray("abc") << 0 << true << "abc";
        QTest::newRow("no is true") << QByteArray("no") << 0 << true << "no";
        QTest::newRow("off is true") << QByteArray("off") << 0 << true << "off";
        QTest::newRow("False is false") << QByteArray("False") << 0 << false << "False";
        QTest::newRow("FALSE is false") << QByteArray("FALSE") << 0 << false << "FALSE";
        QTest::newRow("zero is false") << QByteArray("0") << 0 << false << "0";
        QTest::newRow("empty is false") << QByteArray("") << 0 << false << "";
        QTest::newRow("utf8 text") << QByteArray("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d") << 0 << true << QString::fromUtf8("שלום");
    }
    // The defaults are chosen to differ from the expected results, so a pass means the stored text
    // was used. For "no", ReadBoolean gets false as default and must still answer true; for "abc"
    // or an empty value, ReadInteger must answer 0 and not 7.
    void reader()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        QFETCH(QString, asString);
        QTemporaryDir dir;
        const QString ini = dir.filePath("Orvane_Mac.ini");
        QVERIFY(TestSupport::writeFile(ini, "[Setting]\nValue=" + stored + "\n"));
        ConfigReader r;
        r.Open(ini.toStdString());
        QCOMPARE(r.ReadInteger("Setting", "Value", 7), asInt);
        QCOMPARE(r.ReadBoolean("Setting", "Value", !asBool), asBool);
        // The caller owns the returned array and frees it with delete[].
        char* text = r.ReadString("Setting", "Value", "default");
        QCOMPARE(QString::fromUtf8(text), asString);
        delete[] text;
    }

    void readerDefaults()
    {
        QTemporaryDir dir;
        ConfigReader r;
        r.Open(dir.filePath("missing.ini").toStdString());
        QCOMPARE(r.ReadInteger("Setting", "Port", 720), 720);
        QCOMPARE(r.ReadBoolean("Setting", "Auto_export_csv", true), true);
        // With neither a key nor a default, the result may be a null pointer or an empty string:
        // QByteArray treats both as equal to an empty one, and delete[] accepts both.
        char* text = r.ReadString("Setting", "DataFile", nullptr);
        QCOMPARE(QByteArray(text), QByteArray());
        delete[] text;
    }

    void typesAndSplash()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        Provisioning::ProvisionWorkingFolder(folder, "");
        QSettings types(folder + "Types.ini", QSettings::IniFormat);
        // The two names differ only in case and must survive as separate keys, so exactly two are
        // expected.
        QCOMPARE(types.allKeys().size(), 2);
        QVERIFY(types.contains("qtypes"));
        QVERIFY(types.contains("qTypes"));
        const QImage splash(folder + "Orvane.JPG");
        QVERIFY(!splash.isNull());
        const QByteArray before = TestSupport::readFile(folder + "Orvane.JPG");
        // False means that a picture was already there; the bytes read before and after confirm
        // that it was kept.
        QVERIFY(!Provisioning::ProvideSplashPicture(folder + "Orvane.JPG"));
        QCOMPARE(TestSupport::readFile(folder + "Orvane.JPG"), before);
    }

    void workingDir_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "";
        QTest::newRow("trailing slash") << "/";
        QTest::newRow("dot dot parts") << "/sub/..";
        QTest::newRow("double slashes") << "//";
    }
    void workingDir()
    {
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        // The folder has to exist for the "/sub/.." row, where the path goes down into sub and
        // back up to the same place.
        QDir(dir.path()).mkpath("sub");
        qApp->setProperty("workspaceRoot", dir.path() + suffix);
        QCOMPARE(GetWorkingDirPath(), dir.path() + "/");
        QCOMPARE(GetWorkingDir(), (dir.path() + "/").toStdWString());
        // An invalid QVariant removes the dynamic property, so the next test gets the default
        // folder instead of this one, which is deleted on return.
        qApp->setProperty("workspaceRoot", QVariant());
    }

    void defaultWorkingDirIsCreated()
    {
        TestSupport::TestWorkspace ws;
        qputenv("XDG_DATA_HOME", ws.dataHome().toUtf8());
        // Asking for the path is enough to create the folder, as the check below shows.
        QCOMPARE(GetWorkingDirPath(), ws.defaultWorkingDir());
        QVERIFY(QFileInfo(ws.defaultWorkingDir()).isDir());
    }
};

// Creates the application object that workingDir reaches through qApp.
QTEST_MAIN(TstSettings)
#include "tst_settings.moc"
