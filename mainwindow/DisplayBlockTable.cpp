/*
 * Builds four parallel vectors, in which one index means the same block's toggle, series, name and
 * pen. Static tables describe the sensor, camera and face rows, while the derived rows are
 * inserted between sensors and cameras. Drawing code walks the vectors together and asks for the
 * visible count to divide the height. The series are held as pointers, so the arrays given at
 * build time must outlive the rows. Clearing has to come before a rebuild, because building
 * appends.
 */
#include "mainwindow/DisplayBlockTable.h"

#include "mainwindow/live/ZeroRunSeries.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Says which of the two arrays a row's series number indexes.
enum class Source { Display, Camera };

// One static row of the table. It holds no window or series pointers, so the same constants serve
// any form and are resolved when the blocks are built.
struct BlockRow
{
    // A pointer to the form's member, not to an action: the actions exist only once a form does.
    QAction* Ui_MainWindow::*action;
    // Only marked for translation here; the lookup happens at build time under the same
    // "MainWindow" context.
    const char* label;
    Source source;
    // Index into the 12 display series or the 20 camera series, depending on `source`. It need not
    // follow the row order, as the camera table shows.
    int series;
    const char* colour;
    // Leaves the row out for the other device kind: 8 sensor rows remain of the 12.
    bool newerOnly;
};

// Sensor channels, then camera metrics; the derived and face blocks are
// added around them.
const BlockRow kSensorBlocks[] = {
    {&Ui_MainWindow::actionBVP, QT_TRANSLATE_NOOP("MainWindow", "BVP"), Source::Display, 0, "#ff0000", false},
    {&Ui_MainWindow::actionGSR, QT_TRANSLATE_NOOP("MainWindow", "GSR"), Source::Display, 1, "#008000", false},
    {&Ui_MainWindow::actionTEMP, QT_TRANSLATE_NOOP("MainWindow", "TEMP"), Source::Display, 2, "#000000", false},
    {&Ui_MainWindow::actionRESP, QT_TRANSLATE_NOOP("MainWindow", "RESP"), Source::Display, 3, "#008080", false},
    {&Ui_MainWindow::actionRESP_2, QT_TRANSLATE_NOOP("MainWindow", "RESP2"), Source::Display, 4, "#0000ff", false},
    {&Ui_MainWindow::actionBPHEG, QT_TRANSLATE_NOOP("MainWindow", "BPHEG"), Source::Display, 5, "#808080", false},
    {&Ui_MainWindow::actionPRESURE, QT_TRANSLATE_NOOP("MainWindow", "PRESSURE"), Source::Display, 6, "#a0a0a4", false},
    {&Ui_MainWindow::actionPRESURE2, QT_TRANSLATE_NOOP("MainWindow", "PRESSURE2"), Source::Display, 7, "#999900", true},
    {&Ui_MainWindow::actionPRESURE3, QT_TRANSLATE_NOOP("MainWindow", "PRESSURE3"), Source::Display, 8, "#009999", true},
    {&Ui_MainWindow::actionRESISTANCE1, QT_TRANSLATE_NOOP("MainWindow", "RES1"), Source::Display, 9, "#999999", true},
    {&Ui_MainWindow::actionRESISTANCE_2, QT_TRANSLATE_NOOP("MainWindow", "RES2"), Source::Display, 10, "#99994d", true},
    {&Ui_MainWindow::actionCO2, QT_TRANSLATE_NOOP("MainWindow", "CO2"), Source::Display, 11, "#994d99", false},
};

// Series numbers are CameraInfo fields; brows and eyes come after the puffs.
const BlockRow kCameraBlocks[] = {
    {&Ui_MainWindow::actionYaw, QT_TRANSLATE_NOOP("MainWindow", "YAW"), Source::Camera, 0, "#994d00", false},
    {&Ui_MainWindow::actionPitch, QT_TRANSLATE_NOOP("MainWindow", "PITCH"), Source::Camera, 1, "#00ffff", false},
    {&Ui_MainWindow::actionRoll, QT_TRANSLATE_NOOP("MainWindow", "ROLL"), Source::Camera, 2, "#00ff00", false},
    {&Ui_MainWindow::actionHr, QT_TRANSLATE_NOOP("MainWindow", "CAM HR"), Source::Camera, 3, "#ff00ff", false},
    {&Ui_MainWindow::actionSmile, QT_TRANSLATE_NOOP("MainWindow", "SMILE"), Source::Camera, 8, "#99004d", false},
    {&Ui_MainWindow::actionKiss, QT_TRANSLATE_NOOP("MainWindow", "KISS"), Source::Camera, 9, "#800000", false},
    {&Ui_MainWindow::actionMouth_open, QT_TRANSLATE_NOOP("MainWindow", "Mouth open"), Source::Camera, 10, "#000080", false},
    {&Ui_MainWindow::actionTongue_out, QT_TRANSLATE_NOOP("MainWindow", "Tongue out"), Source::Camera, 17, "#800080", false},
    {&Ui_MainWindow::actionPuff_right, QT_TRANSLATE_NOOP("MainWindow", "Puff R"), Source::Camera, 18, "#4d004d", false},
    {&Ui_MainWindow::actionPuff_left, QT_TRANSLATE_NOOP("MainWindow", "Puff L"), Source::Camera, 19, "#00004d", false},
    {&Ui_MainWindow::actionBrow_raised_left, QT_TRANSLATE_NOOP("MainWindow", "Brow raised L"), Source::Camera, 4, "#4d0000", false},
    {&Ui_MainWindow::actionBrow_raised_right, QT_TRANSLATE_NOOP("MainWindow", "Brow raised R"), Source::Camera, 5, "#4d4d4d", false},
    {&Ui_MainWindow::actionBrow_lowered_left, QT_TRANSLATE_NOOP("MainWindow", "Brow lowered L"), Source::Camera, 6, "#4d4d00", false},
    {&Ui_MainWindow::actionBrow_lowered_right, QT_TRANSLATE_NOOP("MainWindow", "Brow lowered R"), Source::Camera, 7, "#004d4d", false},
    {&Ui_MainWindow::actionEyes_closed_left, QT_TRANSLATE_NOOP("MainWindow", "Eyes closed L"), Source::Camera, 11, "#004d00", false},
    {&Ui_MainWindow::actionEyes_closed_right, QT_TRANSLATE_NOOP("MainWindow", "Eyes closed R"), Source::Camera, 12, "#99004d", false},
    {&Ui_MainWindow::actionEyes_turn_left, QT_TRANSLATE_NOOP("MainWindow", "Eyes turn L"), Source::Camera, 13, "#4d0099", false},
    {&Ui_MainWindow::actionEyes_turn_right, QT_TRANSLATE_NOOP("MainWindow", "Eyes turn R"), Source::Camera, 14, "#004d99", false},
    {&Ui_MainWindow::actionEyes_up, QT_TRANSLATE_NOOP("MainWindow", "Eyes up"), Source::Camera, 15, "#00994d", false},
    {&Ui_MainWindow::actionEyes_down, QT_TRANSLATE_NOOP("MainWindow", "Eyes down"), Source::Camera, 16, "#990099", false},
};

// Labels and pens of the face series, in the order of the face actions.
const std::pair<const char*, const char*> kFaceBlocks[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "FACE PRS"), "#328caa"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE DET"), "#4682d2"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE TRQ"), "#6e96e6"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE CNF"), "#825ad2"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE YAW"), "#d29646"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE PIT"), "#d26e46"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE ROL"), "#d2466e"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE EYE"), "#50b4c8"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE GAZ"), "#28aac8"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE CNT"), "#28c896"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE BLK"), "#e69628"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE MTH"), "#c85aaa"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE SMI"), "#dca03c"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE TEN"), "#b46432"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE BRF"), "#b43c3c"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE JIT"), "#646464"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE POS"), "#3caa5a"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE SUP"), "#9646aa"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE FUQ"), "#5a9696"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE ENG"), "#1478c8"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE STR"), "#c8503c"}, {QT_TRANSLATE_NOOP("MainWindow", "FACE VAL"), "#50aa5a"},
    {QT_TRANSLATE_NOOP("MainWindow", "FACE ARO"), "#b47828"},
};
// The labels are paired with the 23 face series by position alone, so the build fails if an entry
// is added or lost here.
static_assert(std::size(kFaceBlocks) == 23);

// Indexed by trace number, so reordering the traces means reordering these colours too.
const char* const kDerivedColours[DerivedHrvTraces::Count] = {"#7850a0", "#000000", "#008000", "#000080",
                                                              "#1e8cb4", "#be7814", "#8c3cb4"};

// The width of 1 is provisional; SetLineWidth replaces it once the rows are complete.
QPen channelPen(const char* colour)
{
    return QPen(QBrush(QColor(QString::fromLatin1(colour))), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}

void DisplayBlockTable::BuildBlocks(const Sources& sources, bool newer, double lineWidth)
{
    m_newerDeviceBlocks = newer;

    std::vector<const BlockRow*> rows;
    for (const BlockRow& row : kSensorBlocks) {
        if (!row.newerOnly || newer)
            rows.push_back(&row);
    }
    // Taken before the camera rows join the list. It is both the insertion point of the derived
    // rows and the base from which FormatBlockValue recognises them.
    m_sensorBlockCount = rows.size();
    for (const BlockRow& row : kCameraBlocks)
        rows.push_back(&row);
    for (const BlockRow* row : rows)
        m_blockActions.push_back(sources.form.*(row->action));
    // Face actions are appended as they come, while their series, names and pens number 23. The
    // caller has to supply as many actions, in the same order, or the vectors stop matching.
    for (QAction* action : sources.faceActions)
        m_blockActions.push_back(action);

    for (const BlockRow* row : rows) {
        // Points at the vectors themselves, not at their samples, so a series may grow and
        // reallocate without making the row stale. For a camera row this is the stored vector,
        // from which the reader can find the row object again.
        m_blockSeries.push_back(row->source == Source::Display
                                    ? &sources.display[static_cast<std::size_t>(row->series)]
                                    : &sources.camera[static_cast<std::size_t>(row->series)].stored());
    }
    for (std::vector<float>& series : sources.face)
        m_blockSeries.push_back(&series);

    for (const BlockRow* row : rows)
        m_blockNames.push_back(QCoreApplication::translate("MainWindow", row->label));
    for (const auto& face : kFaceBlocks)
        m_blockNames.push_back(QCoreApplication::translate("MainWindow", face.first));

    for (const BlockRow* row : rows)
        m_blockPens.push_back(channelPen(row->colour));
    for (const auto& face : kFaceBlocks)
        m_blockPens.push_back(channelPen(face.second));

    // The derived rows go in behind the sensors. For the older kind that gives sensors at 0 to 7,
    // derived traces at 8 to 14, camera rows at 15 to 34 and face rows at 35 to 57. The same
    // offset is used for the four vectors, which keeps them aligned.
    const auto at = static_cast<std::ptrdiff_t>(m_sensorBlockCount);
    std::vector<QAction*> actions(sources.derivedActions.begin(), sources.derivedActions.end());
    std::vector<const std::vector<float>*> series;
    std::vector<QString> names;
    std::vector<QPen> pens;
    for (int i = 0; i < DerivedHrvTraces::Count; ++i) {
        series.push_back(&sources.derived.series(i));
        names.push_back(sources.derivedActions[static_cast<std::size_t>(i)]->text());
        pens.push_back(QPen(QColor(QString::fromLatin1(kDerivedColours[i]))));
    }
    m_blockActions.insert(m_blockActions.begin() + at, actions.begin(), actions.end());
    m_blockSeries.insert(m_blockSeries.begin() + at, series.begin(), series.end());
    m_blockNames.insert(m_blockNames.begin() + at, names.begin(), names.end());
    m_blockPens.insert(m_blockPens.begin() + at, pens.begin(), pens.end());
    // Comes after the insertions so that the derived pens get the width as well.
    SetLineWidth(lineWidth);
    m_blocksBuilt = true;
}

void DisplayBlockTable::SetLineWidth(double width)
{
    for (QPen& pen : m_blockPens)
        pen.setWidthF(width);
}

// Starts from zero each time and skips null actions. The result can be 0, which callers that
// divide by it must first raise with EnsureOneVisible.
void DisplayBlockTable::RecountVisible(const std::function<bool(const QAction*)>& hidden)
{
    int count = 0;
    for (QAction* action : m_blockActions) {
        if (action && action->isChecked() && !hidden(action))
            ++count;
    }
    m_visibleBlockCount = count;
}

// Has to follow each recount, since a recount overwrites the count.
void DisplayBlockTable::EnsureOneVisible()
{
    if (m_visibleBlockCount <= 0)
        m_visibleBlockCount = 1;
}

// Drops the pointers without deleting what they point at. The empty action list is also what lets
// MainWindow::FillBlocks build the table for another device kind.
void DisplayBlockTable::ClearBlocks()
{
    m_blockActions.clear();
    m_blockSeries.clear();
    m_blockNames.clear();
    m_blockPens.clear();
}

// Chooses the format from the row's position, not its name. An index outside the table falls
// through to the whole-number format.
QString DisplayBlockTable::FormatBlockValue(unsigned long index, float value) const
{
    if (index < m_blockActions.size() && index < m_blockNames.size()) {
        // The derived traces' rows follow the sensor channels.
        const auto is = [&](int trace) { return index == m_sensorBlockCount + static_cast<std::size_t>(trace); };
        // The series holds seconds; the label shows milliseconds.
        if (is(DerivedHrvTraces::Rmssd))
            return QString::number(static_cast<double>(value) * 1000.0, 'f', 1);
        if (is(DerivedHrvTraces::Coherence)) {
            const double magnitude = std::fabs(value);
            // Small values get more decimals so that changes stay visible: 12.34 gives "12.3",
            // 5.678 gives "5.68", 0.5 gives "0.500" and 0.05 gives "0.0500".
            const int decimals = magnitude >= 10 ? 1 : magnitude >= 1 ? 2 : magnitude >= 0.1 ? 3 : 4;
            return QString::number(static_cast<double>(value), 'f', decimals);
        }
        if (is(DerivedHrvTraces::LfHf) || is(DerivedHrvTraces::HfPercent) || is(DerivedHrvTraces::LfPercent))
            return QString::number(static_cast<double>(value), 'f', 2);
    }
    const double v = value;
    // Rounds halves away from zero, so 2.5 becomes 3. The clamp below then turns -7 into 0 and
    // 70000 into 65535, and it also bounds infinities before the cast to an integer. NaN would
    // pass through the clamp, so it is replaced first.
    double rounded = std::trunc(v + std::copysign(0.5, v));
    // A value that is no number shows as the lowest.
    if (std::isnan(rounded))
        rounded = 0;
    return QString::number(static_cast<long>(std::clamp(rounded, 0.0, 65535.0)));
}
