/*
 * Shows the BVP amplitude in a coloured label that blinks when the value is poor or the pulses are
 * lost. look() picks a text and a tone, styleSheet() turns the tone into a style, and show() puts
 * both on the label. build() has to come first, since show() does nothing without a label.
 */
#include "mainwindow/BvpAmplitudeIndicator.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>

namespace {

const char* const kNeutralIndicatorStyle =
    "QLabel { color: rgb(70, 70, 70); background-color: rgb(245, 245, 245); border: 1px solid rgb(190, 190, 190); "
    "border-radius: 4px; padding: 3px 8px; }";
// Both styles of a blinking pair have the same border width and padding, so the label keeps its
// size while it blinks.
const char* const kAlertIndicatorStyle =
    "QLabel { color: white; background-color: rgb(220, 35, 35); border: 2px solid rgb(140, 0, 0); "
    "border-radius: 4px; padding: 3px 8px; }";
const char* const kAlertLightIndicatorStyle =
    "QLabel { color: rgb(140, 0, 0); background-color: rgb(255, 228, 228); border: 2px solid rgb(220, 35, 35); "
    "border-radius: 4px; padding: 3px 8px; }";
const char* const kLowIndicatorStyle =
    "QLabel { color: rgb(150, 0, 0); background-color: rgb(255, 215, 215); border: 1px solid rgb(220, 90, 90); "
    "border-radius: 4px; padding: 3px 8px; }";
const char* const kLowLightIndicatorStyle =
    "QLabel { color: rgb(150, 0, 0); background-color: rgb(255, 245, 245); border: 1px solid rgb(235, 170, 170); "
    "border-radius: 4px; padding: 3px 8px; }";
const char* const kGoodIndicatorStyle =
    "QLabel { color: rgb(0, 90, 0); background-color: rgb(223, 255, 223); border: 1px solid rgb(70, 170, 70); "
    "border-radius: 4px; padding: 3px 8px; }";

}

QString BvpAmplitudeIndicator::styleSheet(Tone tone)
{
    switch (tone) {
    case Tone::Alert:
        return QString::fromLatin1(kAlertIndicatorStyle);
    case Tone::AlertLight:
        return QString::fromLatin1(kAlertLightIndicatorStyle);
    case Tone::Low:
        return QString::fromLatin1(kLowIndicatorStyle);
    case Tone::LowLight:
        return QString::fromLatin1(kLowLightIndicatorStyle);
    case Tone::Good:
        return QString::fromLatin1(kGoodIndicatorStyle);
    case Tone::Neutral:
        // Neutral shares the final return with any value outside the enum.
        break;
    }
    return QString::fromLatin1(kNeutralIndicatorStyle);
}

// The order of the tests matters: lost pulses win over any amplitude, and a negative amplitude
// means no value rather than a bad one. After that, 0 to 99 is bad, 100 to 299 low, and 300
// upwards good.
BvpAmplitudeIndicator::Look BvpAmplitudeIndicator::look(int amplitude, bool pulsesLost, int tick)
{
    if (pulsesLost)
        return {QStringLiteral("NO PPG SIGNALS"), (tick / 80) % 2 == 0 ? Tone::Alert : Tone::AlertLight};
    if (amplitude < 0)
        return {QCoreApplication::translate("MainWindow", "BVP Amplitude: --"), Tone::Neutral};
    // The tone flips every 4 ticks: at tick 5, 5 / 4 is 1, which gives AlertLight. Low values flip
    // every 7 ticks and lost pulses every 80.
    if (amplitude <= 99)
        return {QCoreApplication::translate("MainWindow", "Bad BVP Amplitude: %1").arg(amplitude),
                (tick / 4) % 2 == 0 ? Tone::Alert : Tone::AlertLight};
    if (amplitude <= 299)
        return {QCoreApplication::translate("MainWindow", "Low BVP Amplitude: %1").arg(amplitude),
                (tick / 7) % 2 == 0 ? Tone::Low : Tone::LowLight};
    return {QCoreApplication::translate("MainWindow", "BVP Amplitude: %1").arg(amplitude), Tone::Good};
}

void BvpAmplitudeIndicator::build(QWidget* parent, const QFont& font, QBoxLayout* row, int index)
{
    // A second call keeps the existing label and ignores its arguments.
    if (m_label)
        return;
    m_label = new QLabel(parent);
    m_label->setObjectName(QStringLiteral("bvpAmplitudeLabel"));
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The narrow range keeps the width steady while the text changes length.
    m_label->setMinimumWidth(260);
    m_label->setMaximumWidth(280);
    m_label->setText(QCoreApplication::translate("MainWindow", "BVP Amplitude: --"));
    m_label->setStyleSheet(styleSheet(Tone::Neutral));
    if (row)
        row->insertWidget(index, m_label);
}

// Can be called on each tick: between two flips an unchanged amplitude gives the same text and
// style, and the label is left alone.
void BvpAmplitudeIndicator::show(int amplitude, bool pulsesLost, int tick)
{
    if (!m_label)
        return;
    const Look shown = look(amplitude, pulsesLost, tick);
    // Setting an unchanged style sheet still re-polishes the label.
    if (m_label->text() != shown.text)
        m_label->setText(shown.text);
    const QString sheet = styleSheet(shown.tone);
    if (m_label->styleSheet() != sheet)
        m_label->setStyleSheet(sheet);
}
