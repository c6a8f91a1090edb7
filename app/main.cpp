#include "app/Startup.h"
#include "app/StartupSequence.h"
#include "common/Clock.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    // Hand-over from an instance that is restarting; no messages possible yet.
    if (!Startup::RestartHandOver(argc, argv, Clock::System()))
        return 1;

    std::string rootError;
    if (!Startup::WorkspaceRootsDecode(argc, argv, &rootError)) {
        std::fprintf(stderr, "%s\n", rootError.c_str());
        return 1;
    }

    // Bootstrap mode shows no window, so it must also run where there is no display.
    if (Startup::HasBootstrapFlag(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    StartupSequence startup(QCoreApplication::arguments());
    return startup.run(app);
}
