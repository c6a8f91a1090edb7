// A stand-in for the program around the language button. Started plainly it
// opens a window with the button and picks "fr"; started again by the restart
// it does the hand-over the entry point does and reports what it was given.
#include "ui/LanguageManager.h"
#include "app/Startup.h"
#include "common/Clock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    // The option counts only as the last but one argument. After a restart with --workspace-root
    // /w --restart-after 4711, argc is 5 and argv[3] matches; the first start has the option in
    // front, so argv[3] is --workspace-root and the window branch runs.
    const bool restarted = argc >= 3 && std::strcmp(argv[argc - 2], "--restart-after") == 0;
    if (restarted) {
        const bool handedOver = Startup::RestartHandOver(argc, argv, Clock::System());
        QCoreApplication app(argc, argv);
        QJsonObject report;
        report["handedOver"] = handedOver;
        // mid(1) leaves out the program name, so the test compares options alone.
        report["arguments"] = QJsonArray::fromStringList(QCoreApplication::arguments().mid(1));
        report["workingDir"] = QDir::currentPath();
        report["lang"] = QSettings(qEnvironmentVariable("PROBE_INI"), QSettings::IniFormat).value("Setting/Lang").toString();
        QFile marker(qEnvironmentVariable("PROBE_MARKER"));
        if (!marker.open(QIODevice::WriteOnly))
            return 1;
        marker.write(QJsonDocument(report).toJson());
        return 0;
    }

    QApplication app(argc, argv);
    LanguageManager manager(nullptr);
    // Each way to fail has its own exit code, which shows up in the test's comparison with 0.
    if (!manager.initialize(qEnvironmentVariable("PROBE_INI"), QString()))
        return 2;
    QMainWindow window;
    manager.addLanguageButton(window.addToolBar("tools"));
    window.show();

    bool noticeShown = false;
    // Fires once exec() is running; a call to exit() before that would have no effect.
    QTimer::singleShot(0, [&] {
        auto* button = window.findChild<QToolButton*>("languageButton");
        if (!button)
            return QCoreApplication::exit(3);
        for (QAction* action : button->menu()->actions()) {
            if (action->data().toString() == QLatin1String("fr"))
                action->trigger();
        }
        // Looked for right after the trigger, while the notice is still open. The flag stays true
        // once one visible notice was found, whatever widgets follow.
        for (QWidget* widget : QApplication::topLevelWidgets())
            noticeShown = noticeShown || (widget->objectName() == QLatin1String("restartNotice") && widget->isVisible());
    });
    const int result = app.exec();
    // Printed after the event loop has ended, so the line also shows that the program came to a
    // regular end.
    std::printf("notice=%d\n", noticeShown ? 1 : 0);
    return result;
}
