// Shows the patient display on the second screen while a structured plan
// runs on the replay pulse, for checking it by eye under Xvfb:
//   patient_display_demo <replay.dat> <settings.ini> <seconds> [image|balloon] [shot folder]
// Beats come from a plain threshold crossing on the replay wave; every
// second it prints the heart rate, the target progress and the opacity, and
// with a folder saves the whole screen as it was at that line.
#include "common/Clock.h"
#include "training/StudioSession.h"
#include "training/studio/PatientDisplay.h"
#include "training/studio/PatientDisplayController.h"
#include "training/studio/PatientScreenChoice.h"
#include "training/studio/PatientScreens.h"
#include "training/studio/TrainingExperience.h"
#include "training/studio/TrainingFeedbackImage.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QProgressBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <deque>

namespace {

// The first screen cut into a left and a right half, so one wide Xvfb screen
// stands for an operator screen and a patient screen.
class SplitScreens final : public PatientScreens
{
public:
    // Asks for the real screen's size on each call, so both halves follow a change of it. Together
    // they cover it without gap or overlap.
    QList<Screen> screens() const override
    {
        const QRect whole = QGuiApplication::primaryScreen()->availableGeometry();
        // Integer arithmetic: a screen 1280 wide gives the operator 1280 * 55 / 100 = 704 pixels.
        // The patient half takes the rest, 576, so a rounding remainder lands there and no column
        // is lost.
        const int half = whole.width() * 55 / 100;
        return {{QStringLiteral("Operator|Xvfb|left|1"), QStringLiteral("Operator"), QRect(whole.x(), whole.y(), half, whole.height())},
                {QStringLiteral("Patient|Xvfb|right|2"), QStringLiteral("Patient"), QRect(whole.x() + half, whole.y(), whole.width() - half, whole.height())}};
    }
    // Has to equal the key of the first entry in screens(), or the primary would name a screen
    // that is not listed.
    QString primaryKey() const override { return QStringLiteral("Operator|Xvfb|left|1"); }
    // Both halves lie on one real screen, so there is no other screen to hand the window to.
    void moveWindow(QWindow*, const QString&) override {}
};

}

int main(int argc, char** argv)
{
    // Comes before the argc check: QApplication takes argc by reference and removes the options it
    // knows, such as -platform, so the check counts what is left.
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    QFile replay(QString::fromLocal8Bit(argv[1]));
    if (!replay.open(QIODevice::ReadOnly))
        return 3;
    std::vector<double> samples;
    // One sample per line. A blank line is skipped and takes no time; text that is not a number
    // reads as 0 and still fills its sixtieth of a second.
    for (const QByteArray& line : replay.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            samples.push_back(line.trimmed().toDouble());
    }
    const QString settings = QString::fromLocal8Bit(argv[2]);
    const int seconds = QByteArray(argv[3]).toInt();
    const QString mode = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("image");
    const QString shots = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QString();

    for (QScreen* screen : QGuiApplication::screens())
        std::printf("screen %s available %d,%d %dx%d\n", qPrintable(screen->name()), screen->availableGeometry().x(),
                    screen->availableGeometry().y(), screen->availableGeometry().width(), screen->availableGeometry().height());

    // Declared before the session and the controller, so the folder is removed only after both are
    // gone.
    QTemporaryDir exportDir;
    QWidget studio;
    studio.setWindowTitle(QStringLiteral("Training studio (stand-in)"));
    auto* layout = new QVBoxLayout(&studio);
    auto* hrLabel = new QLabel(&studio);
    layout->addWidget(hrLabel);
    Training::StudioSession session(Clock::System(), &studio);
    Training::Plan plan;
    plan.enabled = true;
    plan.baselineSeconds = 5;
    plan.trainingSeconds = 600;
    plan.recoverySeconds = 60;
    plan.startHrBpm = 78;
    plan.targetHrBpm = 64;
    plan.instructions = QJsonObject{{"en", QJsonObject{{"baseline", "Sit comfortably and breathe as usual."},
                                                       {"training", "Breathe slowly with the bar; let the picture come forward."}}}};
    session.setFormPlan(plan, false);
    // The controller gets a pointer to this, so it is declared first and destroyed later.
    SplitScreens split;
    PatientDisplayController controller(settings, session, &studio, &split);
    layout->addWidget(controller.createTab(&studio));
    studio.resize(480, 300);
    studio.move(40, 40);
    studio.show();

    auto* choice = studio.findChild<PatientScreenChoice*>(QStringLiteral("patientScreenChoice"));
    const int last = choice->count() - 1;
    choice->setCurrentIndex(last);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the signal
    // is sent by hand to act out the operator's pick.
    emit choice->activated(last);
    controller.open();
    if (mode == QLatin1String("image")) {
        QImage picture(1280, 720, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient sky(0, 0, 0, 720);
        sky.setColorAt(0, QColor(255, 196, 120));
        sky.setColorAt(1, QColor(60, 120, 170));
        painter.fillRect(picture.rect(), sky);
        painter.setBrush(QColor(255, 240, 200));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(640, 420), 120, 120);
        painter.setBrush(QColor(40, 80, 70));
        painter.drawRect(0, 520, 1280, 200);
        // The painter has to let go of the image before it is saved.
        painter.end();
        const QString path = exportDir.filePath(QStringLiteral("sunrise.png"));
        picture.save(path);
        controller.feedback()->loadImage(path);
    } else {
        // The mode is not checked: whatever is not "image" ends up here, not just "balloon".
        auto* experience = controller.feedback()->findChild<QComboBox*>(QStringLiteral("patientExperienceMode"));
        experience->setCurrentIndex(1);
        controller.feedback()->findChild<QComboBox*>(QStringLiteral("feedbackSceneTheme"))->setCurrentIndex(1);
    }
    controller.display()->resize(900, 700);

    session.begin(exportDir.path(), 1, QDateTime::currentMSecsSinceEpoch());
    QElapsedTimer clock;
    clock.start();
    std::size_t next = 0;
    std::deque<double> window;
    bool above = false;
    qint64 lastBeatMs = -1;
    double hr = 0;
    QTimer feed;
    QObject::connect(&feed, &QTimer::timeout, [&] {
        // Sixty samples a second: after 500 ms, 500 * 60 / 1000 = 30 are due. A late tick catches
        // up on all it missed, and once the replay is used up nothing more is due, so hr keeps its
        // last value.
        const std::size_t due = std::min<std::size_t>(samples.size(), std::size_t(clock.elapsed() * 60 / 1000));
        for (; next < due; ++next) {
            window.push_back(samples[next]);
            // The last 120 samples are two seconds of wave, so the threshold follows a drifting
            // baseline.
            if (window.size() > 120)
                window.pop_front();
            const auto [low, high] = std::minmax_element(window.begin(), window.end());
            // Halfway between the window's extremes: with a low of 40 and a high of 100, samples
            // over 70 count as above.
            const bool now = samples[next] > (*low + *high) / 2;
            // Time comes from the sample's index, not from the clock, so an uneven timer does not
            // bend the beat intervals. Sample 90 lies at 1500 ms.
            const qint64 ms = qint64(next) * 1000 / 60;
            // A crossing within 300 ms of the last beat is the same beat's notch.
            if (now && !above && next >= 120 && (lastBeatMs < 0 || ms - lastBeatMs > 300)) {
                // The first beat only sets the reference, since a rate needs two. Beats 800 ms
                // apart give 60000 / 800 = 75 bpm.
                if (lastBeatMs >= 0) {
                    hr = 60000.0 / double(ms - lastBeatMs);
                    session.acceptHr(hr, 100, false, QStringLiteral("Polar"));
                }
                lastBeatMs = ms;
            }
            // Kept for each sample, also when the crossing was turned down, so only a rise from
            // below can start a beat.
            above = now;
        }
        hrLabel->setText(QStringLiteral("Replay HR %1 bpm").arg(hr, 0, 'f', 1));
    });
    feed.start(16);
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, [&] {
        const long long second = clock.elapsed() / 1000;
        if (!shots.isEmpty()) {
            // Let pending ticks land, then paint, so the line below tells
            // what the saved screen shows.
            QApplication::sync();
            studio.repaint();
            controller.display()->repaint();
            QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral("%1/shot-%2.png").arg(shots).arg(second));
        }
        const QRect g = controller.display()->geometry();
        std::printf("t=%llds hr=%.1f progress=%.1f valid=%d opacity=%.2f bar=%d display=%d,%d %dx%d screen=%s\n", second, hr,
                    controller.feedback()->progress(), int(controller.feedback()->feedbackValid()),
                    controller.feedback()->image()->opacity(), controller.targetBar()->value(), g.x(), g.y(), g.width(), g.height(),
                    qPrintable(controller.screenChoice()->currentText()));
        // Output to a pipe or file is buffered; flushing makes each line readable while the demo
        // still runs.
        std::fflush(stdout);
    });
    report.start(1000);
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
