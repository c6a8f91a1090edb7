#pragma once

#include "mainwindow/MainWindow.h"
#include "mainwindow/DisplayView.h"
#include "mainwindow/face/CameraChooser.h"
#include "mainwindow/face/FaceMonitor.h"
#include "mainwindow/review/ReviewSession.h"

// The parts the window is composed of, as tests reach them. The product goes
// through the window's own operations; nothing here is for it.
struct MainWindow::Parts
{
    DisplayBlockTable& blocks;
    DerivedHrvTraces& derived;
    const std::array<QAction*, DerivedHrvTraces::Count>& derivedActions;
    ReviewReplay& replay;
    PlotFrame& plot;
    OverviewSummary& overview;
    BeatIntervalsExport& beatExport;
    SessionState& state;
    FaceMonitor& face;
    CameraChooser& cameraChooser;
    ReviewSession& review;
    LiveData& live;
    DisplayView& view;
    SessionRun& run;
    DeviceModelChoice& deviceModel;
    RecordingTimeline& recordingClock;
};
