/*
 * Turns a spin box over seconds into an HH:MM:SS field. validate() judges the typed text,
 * valueFromText() and textFromValue() convert between text and seconds, and stepBy() picks its
 * unit from the cursor position.
 */
#include "training/studio/DurationEdit.h"

#include "training/Duration.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

DurationEdit::DurationEdit(QWidget* parent)
    : QSpinBox(parent)
{
    setRange(1, 28800);
    setKeyboardTracking(false);
    setLayoutDirection(Qt::LeftToRight);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 40);
}

DurationEdit::~DurationEdit() = default;

QValidator::State DurationEdit::validate(QString& text, int& pos) const
{
    Q_UNUSED(pos);
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{0,2}(:[0-9]{0,2}(:[0-9]{0,2})?)?$"));
    if (!pattern.match(text).hasMatch())
        return QValidator::Invalid;
    const QStringList fields = text.split(QLatin1Char(':'));
    // Starts at 1 because the hours have no limit of 60; the range check below bounds them, so
    // 08:00:01 stays Intermediate.
    for (int i = 1; i < fields.size(); ++i) {
        if (fields.at(i).toInt() >= 60)
            return QValidator::Invalid;
    }
    if (fields.size() == 3 && std::all_of(fields.begin(), fields.end(), [](const QString& f) { return f.size() == 2; })) {
        const int seconds = valueFromText(text);
        return seconds >= minimum() && seconds <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    return QValidator::Intermediate;
}

int DurationEdit::valueFromText(const QString& text) const
{
    const QStringList fields = text.split(QLatin1Char(':'));
    // An incomplete text leaves the value as it was.
    if (fields.size() != 3)
        return value();
    return fields.at(0).toInt() * 3600 + fields.at(1).toInt() * 60 + fields.at(2).toInt();
}

QString DurationEdit::textFromValue(int seconds) const
{
    return Training::duration(seconds);
}

void DurationEdit::stepBy(int steps)
{
    const int cursor = lineEdit()->cursorPosition();
    // Positions 0 to 2 step hours, 3 to 5 minutes, the rest seconds.
    const int unit = cursor <= 2 ? 3600 : cursor <= 5 ? 60 : 1;
    // Computed in 64 bits and then clamped: one hour up from 07:30:00 gives 30600, which becomes
    // 28800, 08:00:00.
    const qint64 next = static_cast<qint64>(value()) + static_cast<qint64>(steps) * unit;
    setValue(static_cast<int>(std::clamp<qint64>(next, minimum(), maximum())));
    lineEdit()->setCursorPosition(cursor);
}
