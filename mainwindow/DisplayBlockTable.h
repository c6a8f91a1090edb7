#pragma once

#include "mainwindow/live/DerivedHrvTraces.h"

#include <QPen>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

class QAction;
class Ui_MainWindow;
class ZeroRunSeries;

// The display blocks, one row each: its toggle, series, name and pen. The
// sensor channels come first (the newer device kind has five more), then the
// derived traces, the camera metrics and the face series. The table is
// changed only through its own operations; it reads the series it points
// at and never writes them. GUI thread only.
class DisplayBlockTable
{
public:
    std::size_t BlockCount() const { return m_blockActions.size(); }
    QAction* BlockAction(std::size_t i) const { return m_blockActions.at(i); }
    const std::vector<float>* BlockSeries(std::size_t i) const { return m_blockSeries.at(i); }
    const QString& BlockName(std::size_t i) const { return m_blockNames.at(i); }
    const QPen& BlockPen(std::size_t i) const { return m_blockPens.at(i); }
    std::size_t SensorBlockCount() const { return m_sensorBlockCount; }
    bool BlocksBuilt() const { return m_blocksBuilt; }
    bool NewerDeviceBlocks() const { return m_newerDeviceBlocks; }
    int VisibleBlockCount() const { return m_visibleBlockCount; }
    const std::vector<QAction*>& actions() const { return m_blockActions; }
    const std::vector<const std::vector<float>*>& series() const { return m_blockSeries; }
    const std::vector<QString>& names() const { return m_blockNames; }
    const std::vector<QPen>& pens() const { return m_blockPens; }
    // The window's line width, applied to every pen.
    void SetLineWidth(double width);
    // Counts the checked rows `hidden` does not exclude.
    void RecountVisible(const std::function<bool(const QAction*)>& hidden);
    // The rows share the canvas' height: never fewer than one.
    void EnsureOneVisible();
    // The counts and flags stay: they describe the last build until the next one.
    void ClearBlocks();
    // The value note of block `index`: the derived traces in their own units
    // and precision, everything else as a whole number from 0 to 65535.
    QString FormatBlockValue(unsigned long index, float value) const;

    // What the rows show; the derived traces' actions name their rows.
    struct Sources
    {
        const Ui_MainWindow& form;
        const std::vector<QAction*>& faceActions;
        std::array<std::vector<float>, 12>& display;
        std::array<ZeroRunSeries, 20>& camera;
        std::array<std::vector<float>, 23>& face;
        const std::array<QAction*, DerivedHrvTraces::Count>& derivedActions;
        DerivedHrvTraces& derived;
    };
    // Builds the tables for the device kind `newer` with pens `lineWidth`
    // pixels wide; the table counts as built from then on.
    void BuildBlocks(const Sources& sources, bool newer, double lineWidth = 1.0);

private:

    std::vector<QAction*> m_blockActions;
    std::vector<const std::vector<float>*> m_blockSeries;
    std::vector<QString> m_blockNames;
    std::vector<QPen> m_blockPens;
    std::size_t m_sensorBlockCount = 0;
    bool m_blocksBuilt = false;
    bool m_newerDeviceBlocks = false;
    int m_visibleBlockCount = 0;
};
