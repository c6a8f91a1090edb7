#pragma once

#include "mainwindow/MainWindow.h"

// The parts the window is composed of, as tests reach them. The product goes
// through the window's own operations; nothing here is for it.
struct MainWindow::Parts
{
    DisplayBlockTable& blocks;
    DerivedHrvTraces& derived;
    ReviewReplay& replay;
    PlotRecords& plot;
    OverviewSummary& overview;
    BeatIntervalsExport& beatExport;
    LiveData& live;
};
