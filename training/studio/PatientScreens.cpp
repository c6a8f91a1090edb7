/*
 * Reports the application's screens as plain values and passes their changes on as signals without
 * arguments. system() hands out one shared SystemScreens, which asks QGuiApplication again on each
 * call and so keeps no list that could go stale. find and moveWindow identify a screen by the text
 * from key(), not by a QScreen pointer, which is no longer valid once the screen is gone.
 */
#include "training/studio/PatientScreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

class SystemScreens final : public PatientScreens
{
public:
    SystemScreens()
    {
        const QList<QScreen*> present = QGuiApplication::screens();
        for (QScreen* screen : present)
            watch(screen);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            // Watched before the signal goes out, so later geometry changes of the new screen are
            // reported too.
            watch(screen);
            emit screenAdded();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { emit screenRemoved(); });
    }

    QList<Screen> screens() const override
    {
        QList<Screen> list;
        const QList<QScreen*> present = QGuiApplication::screens();
        for (const QScreen* screen : present)
            list.append({key(screen), screen->name(), screen->availableGeometry()});
        return list;
    }

    QString primaryKey() const override { return key(QGuiApplication::primaryScreen()); }

    void moveWindow(QWindow* window, const QString& wanted) override
    {
        if (!window)
            return;
        const QList<QScreen*> present = QGuiApplication::screens();
        // A key that no screen has leaves the window where it is.
        for (QScreen* screen : present) {
            if (key(screen) == wanted) {
                window->setScreen(screen);
                return;
            }
        }
    }

private:
    void watch(QScreen* screen)
    {
        connect(screen, &QScreen::availableGeometryChanged, this, &PatientScreens::availableGeometryChanged);
    }
};

}

bool PatientScreens::find(const QString& key, Screen* screen) const
{
    const QList<Screen> list = screens();
    for (const Screen& candidate : list) {
        if (candidate.key == key) {
            *screen = candidate;
            return true;
        }
    }
    return false;
}

PatientScreens& PatientScreens::system()
{
    // The application object must exist by the first call, as the constructor connects to qGuiApp.
    // The object is never deleted, so no destructor of it runs at exit.
    static SystemScreens* screens = new SystemScreens;
    return *screens;
}

QString PatientScreens::key(const QScreen* screen)
{
    if (!screen)
        return QString();
    return screen->name() + QLatin1Char('|') + screen->manufacturer() + QLatin1Char('|') + screen->model() + QLatin1Char('|') + screen->serialNumber();
}
