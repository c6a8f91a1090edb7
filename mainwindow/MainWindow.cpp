/*
 * Shows a window with one centred status label, refreshed by a 50 ms timer. The window registers
 * itself as listener of the device and HRV engines, but their callbacks touch no widgets; the tick
 * polls the device engine for its connection state instead.
 */
#include "mainwindow/MainWindow.h"

#include "ui/LanguageManager.h"
#include "device/DeviceEngine.h"
#include "hrv/HRVEngine.h"
#include "mainwindow/WorkspaceMenus.h"

#include <QLabel>
#include <QTimer>
#include <QToolBar>

MainWindow::MainWindow(DeviceEngine& deviceEngine, SaverEngine& saverEngine, HRVEngine& hrvEngine,
                       DetectorLog& database, const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), m_deviceEngine(deviceEngine), m_saverEngine(saverEngine), m_hrvEngine(hrvEngine),
      m_database(database), m_options(options)
{
    setWindowTitle(QStringLiteral("Orvane"));
    m_status = new QLabel(this);
    m_status->setAlignment(Qt::AlignCenter);
    setCentralWidget(m_status);
    QToolBar* toolbar = addToolBar(QStringLiteral("mainToolBar"));
    toolbar->setObjectName(QStringLiteral("mainToolBar"));
    toolbar->setMovable(false);
    if (LanguageManager* languages = LanguageManager::instance())
        languages->addLanguageButton(toolbar);
    (new WorkspaceMenus(*this, m_database, m_options.sessionsFolder, {}))->install(toolbar);
    resize(1024, 640);

    // Comes after the label and toolbar are built, because callbacks can arrive on engine threads
    // from here on, before the constructor returns.
    m_deviceEngine.listener = this;
    m_hrvEngine.listener = this;

    m_displayTimer = new QTimer(this);
    m_displayTimer->setInterval(50);
    connect(m_displayTimer, &QTimer::timeout, this, &MainWindow::OnTick);
    m_displayTimer->start();
    // Fills the label at once instead of leaving it blank until the first timeout.
    OnTick();
}

MainWindow::~MainWindow()
{
    // The engines are held by reference, so they must outlive the window; their listener pointers
    // would otherwise dangle.
    m_deviceEngine.listener = nullptr;
    m_hrvEngine.listener = nullptr;
}

void MainWindow::NewPackage(RawPackage&, CameraInfo*)
{
    // Relaxed order suffices for a bare count, which publishes no other data.
    m_packets.fetch_add(1, std::memory_order_relaxed);
}

void MainWindow::NewNewRawPackage(NewRawPackage&, CameraInfo*)
{
    m_packets.fetch_add(1, std::memory_order_relaxed);
}

void MainWindow::EndOfPresavedData()
{
    m_endOfData.store(true);
}

void MainWindow::NewHRV(int, int, IBIHRVPackage&)
{
}

void MainWindow::OnTick()
{
    const QString sensor = m_options.deviceText.isEmpty() ? tr("No sensor chosen") : m_options.deviceText;
    const QString state = m_deviceEngine.IsConnected() ? tr("Sensor connected") : tr("Sensor not connected");
    m_status->setText(sensor + QLatin1Char('\n') + state);
}
