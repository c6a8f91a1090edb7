#pragma once

#include "mainwindow/live/SessionState.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>

class QAction;
class QToolBar;
class QWidget;

// Which of the training window's actions its main tool bar shows, in what
// order, and which panes are enabled or visible, in each mode: the one table
// of it. The window hands over its actions and panes; show() lays the tool
// bar out for a mode, applyPanes() sets every pane for it, and a change of
// the session state's mode sets the panes that follow it at once. GUI thread
// only.
class ModeActions : public QObject
{
    Q_OBJECT
public:
    using Mode = SessionState::Mode;

    // Tool bar items. LanguageButton and FreeWidth are widgets made when the
    // bar is laid out; the rest are actions the window sets.
    enum class Item {
        Start, Review, Stop, Pause, OnOff, Clinic, Export, ExportBeats, ExportedFiles, SaveJpeg, ExportFromDb,
        ImportToDb, DrawIbi, MixMode, Events, LineThickness, Camera, LanguageButton, Studio, OnlineHelp, FreeWidth,
        SmoothScrolling, FullScreen, Exit, Count
    };
    Q_ENUM(Item)
    enum class Pane {
        // The sensor model list: only an idle window changes the model.
        DeviceModel,
        // The derived HRV traces' buttons: only where there are beats. A bar
        // that appears lays the window out anew, so it waits for the tool
        // bars' layout instead of following the mode at once.
        DerivedSignals,
        // The imported session's source record: in review, when it has one.
        ImportedSource,
        Count
    };
    Q_ENUM(Pane)

    explicit ModeActions(const SessionState& state, QObject* parent = nullptr);

    void setAction(Item item, QAction* action);
    QAction* action(Item item) const { return m_actions[static_cast<std::size_t>(item)]; }
    // A pane is a widget, or an action in a bar of its own.
    void setPane(Pane pane, QWidget* widget) { m_panes[index(pane)] = {widget, nullptr}; }
    void setPane(Pane pane, QAction* action) { m_panes[index(pane)] = {nullptr, action}; }
    QWidget* paneWidget(Pane pane) const { return m_panes[index(pane)].widget; }
    QAction* paneAction(Pane pane) const { return m_panes[index(pane)].action; }
    // The imported source record pane is shown only while this says yes.
    std::function<bool()> hasImportedSource;

    // The tool bar's items in a mode, in order. A review without a video has
    // no camera item.
    static QList<Item> items(Mode mode, bool withVideo);
    // A pane's state in a mode: enabled for the device model, visible for
    // the rest; the imported source record also needs one to show.
    static bool paneOn(Pane pane, Mode mode);
    // Whether a change of the state's mode sets the pane, or only applyPanes().
    static bool followsModeChange(Pane pane) { return pane != Pane::DerivedSignals; }

    // The window between full screen and maximized; true when it is to be
    // full screen now.
    bool toggleFullScreen()
    {
        m_fullScreen = !m_fullScreen;
        return m_fullScreen;
    }

    // Lays the tool bar out for the mode, items without an action left out.
    void show(QToolBar* bar, Mode mode, bool withVideo);
    // Sets every pane for the mode.
    void applyPanes(Mode mode);
    void applyPane(Pane pane, Mode mode);

private:
    struct Target
    {
        QWidget* widget = nullptr;
        QAction* action = nullptr;
    };
    static std::size_t index(Pane pane) { return static_cast<std::size_t>(pane); }

    std::array<QAction*, static_cast<std::size_t>(Item::Count)> m_actions{};
    std::array<Target, static_cast<std::size_t>(Pane::Count)> m_panes{};
    bool m_fullScreen = false;
};
