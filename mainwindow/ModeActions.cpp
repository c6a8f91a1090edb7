/*
 * Turns a session mode into the contents of the main tool bar and the state of the panes. items()
 * and paneOn() are fixed tables; show() builds a bar from the first, and applyPane() puts the
 * second onto a widget or action. Both work on raw pointers that the window registers beforehand,
 * and skip the ones still null. A mode change reaches applyPane() through the signal for the panes
 * that follow it, while the tool bar and the remaining pane wait for show() and applyPanes().
 */
#include "mainwindow/ModeActions.h"

#include "ui/LanguageManager.h"
#include "ui/TrainingToolbar.h"

#include <QAction>
#include <QSizePolicy>
#include <QToolBar>
#include <QWidget>

namespace {

using Item = ModeActions::Item;
using Mode = ModeActions::Mode;

// Takes all free width of a toolbar, so the actions after it sit at its end.
QWidget* FreeWidth(QToolBar* bar)
{
    auto* spacer = new QWidget(bar);
    spacer->setObjectName(QStringLiteral("toolbarFreeWidth"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return spacer;
}

}

ModeActions::ModeActions(const SessionState& state, QObject* parent) : QObject(parent)
{
    // Passing this as context ends the connection with the object, so a later signal cannot reach
    // a destroyed m_panes.
    connect(&state, &SessionState::modeChanged, this, [this](Mode mode) {
        for (std::size_t i = 0; i < m_panes.size(); ++i) {
            if (followsModeChange(static_cast<Pane>(i)))
                applyPane(static_cast<Pane>(i), mode);
        }
    });
}

void ModeActions::setAction(Item item, QAction* action)
{
    m_actions[static_cast<std::size_t>(item)] = action;
}

QList<ModeActions::Item> ModeActions::items(Mode mode, bool withVideo)
{
    QList<Item> items;
    switch (mode) {
    case Mode::Idle:
        items = {Item::Start, Item::Review, Item::OnOff, Item::Clinic, Item::ExportedFiles, Item::ImportToDb,
                 Item::LineThickness, Item::Camera, Item::LanguageButton, Item::Studio, Item::OnlineHelp,
                 Item::FreeWidth, Item::SmoothScrolling, Item::FullScreen, Item::Exit};
        break;
    case Mode::Recording:
    case Mode::Paused:
        items = {Item::Pause, Item::Stop, Item::ExportedFiles, Item::DrawIbi, Item::MixMode, Item::Events, Item::Studio,
                 Item::OnlineHelp, Item::LineThickness, Item::FreeWidth, Item::SmoothScrolling, Item::FullScreen,
                 Item::Exit};
        break;
    case Mode::Review:
        items = {Item::Stop, Item::Pause, Item::Start, Item::Review, Item::OnOff, Item::Export, Item::ExportBeats,
                 Item::ExportedFiles, Item::SaveJpeg, Item::ExportFromDb, Item::LineThickness, Item::Camera,
                 Item::Studio, Item::OnlineHelp, Item::FreeWidth, Item::SmoothScrolling, Item::FullScreen, Item::Exit};
        break;
    }
    // Idle lists Camera as well, so a false withVideo drops it there too; the recording lists have
    // none and stay unchanged.
    if (!withVideo)
        items.removeAll(Item::Camera);
    return items;
}

bool ModeActions::paneOn(Pane pane, Mode mode)
{
    switch (pane) {
    case Pane::DeviceModel:
        return mode == Mode::Idle;
    case Pane::DerivedSignals:
        return mode != Mode::Idle;
    case Pane::ImportedSource:
        return mode == Mode::Review;
    case Pane::Count:
        break;
    }
    return false;
}

void ModeActions::show(QToolBar* bar, Mode mode, bool withVideo)
{
    // Takes the actions off the bar without deleting those the window owns, so the same QAction
    // can be added again for the next mode.
    bar->clear();
    for (Item item : items(mode, withVideo)) {
        if (item == Item::FreeWidth) {
            bar->addWidget(FreeWidth(bar));
        } else if (item == Item::LanguageButton) {
            if (LanguageManager* languages = LanguageManager::instance())
                languages->addLanguageButton(bar);
        } else if (QAction* a = action(item)) {
            bar->addAction(a);
        }
    }
    TrainingToolbar::polish(bar);
}

void ModeActions::applyPanes(Mode mode)
{
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        applyPane(static_cast<Pane>(i), mode);
}

void ModeActions::applyPane(Pane pane, Mode mode)
{
    const Target& target = m_panes[index(pane)];
    bool on = paneOn(pane, mode);
    // The callback is asked only once the mode allows the pane. With no callback set the test is
    // false, so even in Review the pane stays hidden.
    if (pane == Pane::ImportedSource)
        on = on && hasImportedSource && hasImportedSource();
    // The model list is greyed out instead of hidden; the early return keeps it away from
    // setVisible() below.
    if (pane == Pane::DeviceModel) {
        if (target.widget)
            target.widget->setEnabled(on);
        if (target.action)
            target.action->setEnabled(on);
        return;
    }
    if (target.widget)
        target.widget->setVisible(on);
    if (target.action)
        target.action->setVisible(on);
}
