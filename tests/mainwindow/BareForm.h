#pragma once

#include "mainwindow/live/DerivedHrvTraces.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QMainWindow>

#include <array>
#include <vector>

// The window's designer form on a bare window, with face and derived actions
// of its own: what the window's parts take from the window, for testing them
// without it.
struct BareForm
{
    BareForm()
    {
        form.setupUi(&window);
        for (int i = 0; i < 23; ++i)
            faceActions.push_back(new QAction(QStringLiteral("face %1").arg(i), &window));
        for (std::size_t i = 0; i < derivedActions.size(); ++i)
            derivedActions[i] = new QAction(QStringLiteral("trace %1").arg(i), &window);
    }

    QMainWindow window;
    Ui_MainWindow form;
    std::vector<QAction*> faceActions;
    std::array<QAction*, DerivedHrvTraces::Count> derivedActions{};
};
