/*
 * Runs one reaction exercise in a window, from the first stimulus to a single JSON result. start()
 * locks the settings and calls next(), which draws a trial and hands it to the canvas. The canvas
 * reports the first paint through onPainted, and that moment becomes the onset from which both the
 * key handler and the poll timer measure. poll() stores the trial when its time is up and asks for
 * the next one, or for finish() after the last. Escape, closing the window and the end of the plan
 * go through cancel() instead, so finish() is the one place that builds and sends the result.
 */
#include "training/studio/AttentionTask.h"

#include "common/Clock.h"
#include "training/StudioSession.h"
#include "ui/LanguageManager.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const QString goNoGo = QStringLiteral("go_no_go");
const QString colorWordKind = QStringLiteral("color_word");
const QString windowName = QStringLiteral("attentionTask");

// A go stimulus when the draw, shifted right by 2, is below 0.7 x 2^30
// rounded up.
constexpr quint32 goLimit = 751619277;

}

AttentionCanvas::AttentionCanvas(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(300, 180);
}

AttentionCanvas::~AttentionCanvas() = default;

void AttentionCanvas::setStimulus(const QString& text, const QColor& color)
{
    m_text = text;
    m_color = color;
    // Set by each new stimulus and cleared by its first paint, so later repaints, such as after
    // the window was covered, do not move the onset.
    m_pendingPaint = true;
    update();
}

void AttentionCanvas::clearStimulus()
{
    m_text.clear();
    update();
}

void AttentionCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(20, 25, 35));
    QFont font = painter.font();
    font.setPointSize(36);
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(m_color);
    painter.drawText(rect(), Qt::AlignCenter, m_text);
    // The painter is closed and the flag cleared before the callback runs, so a callback that sets
    // another stimulus would get its own onset report.
    painter.end();
    if (m_pendingPaint) {
        m_pendingPaint = false;
        if (onPainted)
            onPainted();
    }
}

AttentionTask::AttentionTask(QWidget* parent)
    : AttentionTask(Clock::System(), parent)
{
}

AttentionTask::AttentionTask(Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , m_clock(clock)
{
    draw = [] { return QRandomGenerator::global()->generate(); };
    setWindowTitle(tr("Attention exercises"));
    resize(650, 480);
    // The dialog itself must be able to take the focus, because answers arrive in its own
    // keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    m_kind = new QComboBox(this);
    m_kind->addItem(tr("Go / No-go"), goNoGo);
    m_kind->addItem(tr("Color-word task"), colorWordKind);
    layout->addWidget(m_kind);
    m_trialCount = new QSpinBox(this);
    m_trialCount->setPrefix(tr("Trials: "));
    m_trialCount->setRange(10, 100);
    m_trialCount->setValue(20);
    layout->addWidget(m_trialCount);
    m_instruction = new QLabel(this);
    m_instruction->setWordWrap(true);
    layout->addWidget(m_instruction);
    m_canvas = new AttentionCanvas(this);
    layout->addWidget(m_canvas);
    m_start = new QPushButton(tr("Start exercise"), this);
    layout->addWidget(m_start);
    m_note = new QLabel(tr("Training exercise; results depend on computer timing."), this);
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    layout->addWidget(m_note);

    m_pollTimer.setInterval(pollMs);
    m_pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pollTimer, &QTimer::timeout, this, &AttentionTask::poll);
    connect(m_kind, &QComboBox::currentIndexChanged, this, &AttentionTask::setInstructions);
    connect(m_start, &QPushButton::clicked, this, &AttentionTask::start);
    m_canvas->onPainted = [this] { painted(); };
    // The items were added before the signal was connected, so the first text has to be set by
    // hand.
    setInstructions();
}

AttentionTask::~AttentionTask()
{
    // The canvas is a child and is destroyed by the base class after this object's own members are
    // gone; its hook captures this and must not fire then.
    m_canvas->onPainted = nullptr;
}

AttentionTask* AttentionTask::showForSession(Training::StudioSession& session, QWidget* studio)
{
    return showForSession(session, studio, Clock::System());
}

AttentionTask* AttentionTask::showForSession(Training::StudioSession& session, QWidget* studio, Clock& clock)
{
    if (!session.canOpenExercise())
        return nullptr;
    if (studio) {
        if (AttentionTask* old = studio->findChild<AttentionTask*>(windowName, Qt::FindDirectChildrenOnly)) {
            if (old->running()) {
                // A minimised stimulus is never painted, so its trial would
                // never end.
                old->setWindowState(old->windowState() & ~Qt::WindowMinimized);
                old->show();
                old->raise();
                old->activateWindow();
                return old;
            }
            // deleteLater() leaves the old window in place until the event loop runs; without its
            // name a second call cannot find it and mistake it for the current one.
            old->setObjectName(QString());
            old->deleteLater();
        }
    }
    auto* task = new AttentionTask(clock, studio);
    task->setObjectName(windowName);
    if (studio)
        task->setLayoutDirection(studio->layoutDirection());
    task->onFinished = session.exerciseResultHook();
    // The session may keep this hook longer than the window exists, so it holds a QPointer, which
    // turns null when the window is deleted. Assigning it also replaces the hook of the previous
    // window.
    session.endExercise = [window = QPointer<AttentionTask>(task)] {
        if (window)
            window->stopForPlanEnd();
    };
    task->show();
    return task;
}

// Indexes 0 to 3 are red, green, blue and yellow, the same order as in colorWord() and in the keys
// 1 to 4. Changing one order alone would make right answers count as wrong.
QColor AttentionTask::stimulusColor(int index)
{
    switch (index) {
    case 0:
        return QColor(245, 75, 75);
    case 1:
        return QColor(60, 220, 120);
    case 2:
        return QColor(90, 150, 255);
    default:
        return QColor(255, 225, 60);
    }
}

QString AttentionTask::colorWord(int index)
{
    switch (index) {
    case 0:
        return tr("Red");
    case 1:
        return tr("Green");
    case 2:
        return tr("Blue");
    default:
        return tr("Yellow");
    }
}

void AttentionTask::setInstructions()
{
    // The choice is compared by item data, since the visible text is translated.
    m_instruction->setText(m_kind->currentData().toString() == goNoGo
                               ? tr("Press Space for green. Do not press for red.")
                               : tr("Choose the ink color: 1 Red, 2 Green, 3 Blue, 4 Yellow. Ignore the word."));
}

qint64 AttentionTask::elapsedMs() const
{
    return m_clock.NowMs() - m_runStart;
}

void AttentionTask::start()
{
    // A window runs one exercise, so its result is never sent twice.
    if (m_running || m_finished)
        return;
    const LanguageManager* languages = LanguageManager::instance();
    // Fixed at the start, so the result names the language the exercise began in even if the
    // interface language changes during it.
    m_uiLanguage = languages && !languages->currentLanguage().isEmpty() ? languages->currentLanguage() : QStringLiteral("en");
    m_trials.clear();
    m_onsetMs = -1;
    m_running = true;
    m_finished = false;
    m_runStart = m_clock.NowMs();
    // next(), poll() and finish() read both boxes again during the run, so they must not change.
    // Disabling them and moving the focus to the dialog also keeps Space and the digits from
    // operating a control.
    m_kind->setEnabled(false);
    m_trialCount->setEnabled(false);
    m_start->setEnabled(false);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    next();
    m_pollTimer.start();
}

void AttentionTask::next()
{
    m_currentTrial = {};
    // Until the new stimulus is painted the onset stays at -1, which makes poll() wait and keeps
    // keys from counting as answers.
    m_onsetMs = -1;
    if (m_kind->currentData().toString() == goNoGo) {
        // The shift leaves a number from 0 to 2^30 - 1, so about 70 % of the trials are go. A draw
        // of 3006477104 gives 751619276 and is a go; 3006477108 gives 751619277 and is not. Key 5
        // stands for Space, 0 for no key.
        const bool go = (draw() >> 2) < goLimit;
        m_currentTrial.expectedKey = go ? 5 : 0;
        m_currentTrial.ink = go ? 1 : 0;
        m_canvas->setStimulus(QStringLiteral("\u25CF"), stimulusColor(m_currentTrial.ink));
    } else {
        // The top two bits give 0 to 3 evenly. A draw of 2147483648 gives ink 2, blue, with
        // expected key 3. The word has a draw of its own and may match the ink.
        m_currentTrial.ink = static_cast<int>(draw() >> 30);
        m_currentTrial.word = static_cast<int>(draw() >> 30);
        m_currentTrial.expectedKey = m_currentTrial.ink + 1;
        m_canvas->setStimulus(colorWord(m_currentTrial.word), stimulusColor(m_currentTrial.ink));
    }
}

void AttentionTask::painted()
{
    if (m_running)
        m_onsetMs = elapsedMs();
}

void AttentionTask::poll()
{
    // An answer does not shorten the trial: with the onset at 40 ms it ends at the first poll at
    // or after 1540 ms.
    if (!m_running || m_onsetMs < 0 || elapsedMs() - m_onsetMs < trialMs)
        return;
    m_trials.append(m_currentTrial);
    if (m_trials.size() < m_trialCount->value())
        next();
    else
        finish(true);
}

void AttentionTask::cancel()
{
    // The interrupted trial is kept and marked, even when its stimulus was not painted yet, so the
    // list ends with the aborted trial.
    m_currentTrial.aborted = true;
    m_trials.append(m_currentTrial);
    finish(false);
}

void AttentionTask::stopForPlanEnd()
{
    if (m_running)
        cancel();
    hide();
}

void AttentionTask::finish(bool completed)
{
    if (m_finished)
        return;
    // The state changes before onFinished is called, so a hook that calls back into the window
    // finds the exercise over and cannot cause a second result.
    m_running = false;
    m_finished = true;
    m_pollTimer.stop();

    QJsonObject result = Training::taskSummary(m_trials);
    result.insert(QStringLiteral("timing_method"), QStringLiteral("first_paint_1500ms_v1"));
    result.insert(QStringLiteral("ui_language"), m_uiLanguage);
    result.insert(QStringLiteral("kind"), m_kind->currentData().toString());
    result.insert(QStringLiteral("status"), completed ? QStringLiteral("completed") : QStringLiteral("cancelled"));
    result.insert(QStringLiteral("planned_trials"), m_trialCount->value());
    result.insert(QStringLiteral("task_id"), QUuid::createUuid().toString(QUuid::WithoutBraces));

    const auto count = [&result](const char* key) { return result.value(QLatin1String(key)).toInt(0); };
    m_note->setText(QStringList{tr("Completed trials: %1").arg(count("completed_trials")),
                                tr("Correct responses: %1").arg(count("correct")),
                                tr("Missed responses: %1").arg(count("omission")),
                                tr("Incorrect responses: %1").arg(count("incorrect")),
                                tr("Responses to stop signals: %1").arg(count("commission"))}
                        .join(QLatin1Char('\n')));
    m_canvas->clearStimulus();
    if (onFinished)
        onFinished(result);
}

void AttentionTask::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is ignored so that a key held down from one trial cannot answer the next.
    if (m_running && m_onsetMs >= 0 && !event->isAutoRepeat()) {
        int response = -1;
        if (m_kind->currentData().toString() == goNoGo) {
            if (event->key() == Qt::Key_Space)
                response = 5;
        } else if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_4) {
            response = event->key() - Qt::Key_1 + 1;
        }
        if (response > 0) {
            const qint64 t = elapsedMs() - m_onsetMs;
            // Only the first answer counts: Space at 400 ms is stored, another at 600 ms changes
            // nothing. A key at 1505 ms, before the poll has ended the trial, is too late. Both
            // are still consumed.
            if (t <= lastResponseMs && m_currentTrial.responseKey < 0) {
                m_currentTrial.responseKey = response;
                m_currentTrial.reactionMs = t;
            }
            event->accept();
            return;
        }
    }
    // Handled here before QDialog sees it, so that a running exercise is cancelled and its result
    // sent before the window hides.
    if (event->key() == Qt::Key_Escape) {
        if (m_running)
            cancel();
        hide();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AttentionTask::closeEvent(QCloseEvent* event)
{
    if (m_running)
        cancel();
    hide();
    QDialog::closeEvent(event);
}
