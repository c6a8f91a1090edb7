#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QScreen;
class QWindow;

// The screens the patient display can stand on. The display and the screen
// choice see screens only through this list, so tests can hand them fake
// screens; the program uses system(), which reports QGuiApplication's.
class PatientScreens : public QObject
{
    Q_OBJECT
public:
    struct Screen
    {
        QString key;
        QString name;
        QRect available;
    };

    using QObject::QObject;

    virtual QList<Screen> screens() const = 0;
    // Empty when there is no screen at all.
    virtual QString primaryKey() const = 0;
    // Hands a native window to the screen with key (full-screen and
    // maximised windows keep their geometry and only change screen).
    virtual void moveWindow(QWindow* window, const QString& key) = 0;

    // The first screen with key; false when none has it.
    bool find(const QString& key, Screen* screen) const;

    // QGuiApplication's screens, created on first use.
    static PatientScreens& system();

    // name|manufacturer|model|serialNumber, empty for no screen.
    static QString key(const QScreen* screen);

signals:
    // Emitted after the screen joined the list.
    void screenAdded();
    // Emitted while the leaving screen is still listed.
    void screenRemoved();
    void availableGeometryChanged();
};
