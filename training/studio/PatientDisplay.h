#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QString>

class PatientScreens;

// The client-facing second window of the training studio. It remembers,
// per settings file, the screen it stood on, its size and its offset on
// that screen, and keeps itself inside the screens when they change.
//
// Moves and resizes are stored only while tracking is on: it is off during
// every placement the program makes and comes back 300 ms after it, so the
// window system's echoes of a placement are never taken for the user's.
class PatientDisplay : public QDialog
{
    Q_OBJECT
public:
    // screens: the list to place on; null means the system's screens.
    explicit PatientDisplay(const QString& settingsPath, QWidget* parent = nullptr, PatientScreens* screens = nullptr);
    ~PatientDisplay() override;

    // Places the window 30 px into the screen with key and stores that;
    // nothing when no current screen has the key.
    void chooseScreen(const QString& key);
    void store(const QString& key, const QRect& rect);
    void remember();
    void scheduleFit();

    bool tracking() const { return m_tracking; }
    int fitGeneration() const { return m_fitGeneration; }

    // request fitted into available less frame (the frame is ignored when it
    // would leave nothing); an inverted area leaves the request unchanged.
    static QRect fitIntoArea(const QRect& request, const QRect& available, const QMargins& frame = QMargins());

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QMargins frame() const;
    QRect fit(const QRect& request, const QRect& available) const;
    // The key of the screen the geometry overlaps most; empty for none.
    QString largestOverlap(const QRect& geometry) const;
    void armTracking();
    void runFit(int tag);

    QString m_settingsPath;
    PatientScreens* m_screens;
    bool m_tracking = false;
    int m_fitGeneration = 0;
};
