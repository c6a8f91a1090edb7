/*
 * Gives the window tests a workspace of their own and makes windows over it. Both constructors
 * create the sessions folder, publish the folder as an application property, open the database in
 * it and then start the device and the recording. The destructor drops the clinic users, stops the
 * engines and clears the property; the members then go in reverse order, the database before its
 * folder. makeWindow() looks at what clinic() has set up, so clinic() has to come first. The pick
 * functions only arm an answer and must be called before the browser opens.
 */
#include "WindowFixture.h"

#include "tests/support/WhenModal.h"

#include "clinic/screens/ClinicalCustomersWindow.h"
#include "device/DeviceEngine.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QTableWidget>

WindowFixture::WindowFixture(const std::string& dataFile)
{
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    // The property belongs to the application, so a second fixture alive at the same time would
    // take it over.
    QCoreApplication::instance()->setProperty("workspaceRoot", dir.path());
    database = std::make_unique<DetectorLog>(db().toStdWString());
    // As the program's start-up leaves every workspace.
    database->EnableWriteAheadLog();
    engines.startDevice(DeviceDescriptor{}, dataFile, false);
    engines.startRecording(*database, (dir.path() + QStringLiteral("/sessions/")).toStdWString());
}

WindowFixture::WindowFixture(const DeviceDescriptor& sensor)
{
    QDir(dir.path()).mkpath(QStringLiteral("sessions"));
    QCoreApplication::instance()->setProperty("workspaceRoot", dir.path());
    database = std::make_unique<DetectorLog>(db().toStdWString());
    database->EnableWriteAheadLog();
    engines.startDevice(sensor, std::string(), false);
    engines.startRecording(*database, (dir.path() + QStringLiteral("/sessions/")).toStdWString());
}

WindowFixture::~WindowFixture()
{
    clinicUsers.reset();
    engines.stop();
    // An invalid QVariant removes a dynamic property, so the next test starts without one.
    QCoreApplication::instance()->setProperty("workspaceRoot", QVariant());
}

std::unique_ptr<MainWindow> WindowFixture::makeWindow(MainWindowOptions options,
                                                     SessionEndProcessorFactory clinicalProcessing)
{
    // Port 0 lets the system choose, so windows of parallel tests never meet.
    if (options.webPort == MainWindowOptions{}.webPort)
        options.webPort = 0;
    // A factory passed by the caller wins over the clinic's; without either it stays empty.
    if (clinicUsers && !clinicalProcessing)
        clinicalProcessing = PostSessionTasks::ClinicalProcessing();
    // The options keep this address. A std::list leaves its elements in place as it grows, where a
    // vector could move those of earlier windows.
    options.postSession = &postSessions.emplace_back(std::move(clinicalProcessing));
    return std::make_unique<MainWindow>(*engines.device(), *engines.saver(), *engines.hrv(), *database, options);
}

TestSupport::ClinicUsers& WindowFixture::clinic()
{
    if (!clinicUsers)
        clinicUsers = std::make_unique<TestSupport::ClinicUsers>(db());
    return *clinicUsers;
}

QString replayFile()
{
    return qEnvironmentVariable("ORVANE_SOURCE_DIR") + QStringLiteral("/resources/replay/pulse-4min.dat");
}

QAction* action(MainWindow& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

void pickFirstPatient()
{
    TestSupport::whenModal<ClinicalCustomersWindow>([](ClinicalCustomersWindow* browser) { browser->accept(); });
}

void pickSession(int sessionId)
{
    TestSupport::whenModal<ClinicalCustomersWindow>([sessionId](ClinicalCustomersWindow* browser) {
        auto* sessions = browser->findChild<QTableWidget*>(QStringLiteral("clinicalSessionTable"));
        // Without the table the loop is skipped, and without a match no row is selected; the
        // browser is accepted either way.
        for (int i = 0; sessions && i < sessions->rowCount(); ++i) {
            if (sessions->item(i, 0)->data(Qt::UserRole).toInt() == sessionId)
                sessions->selectRow(i);
        }
        browser->accept();
    });
}
