#pragma once

#include <QSpinBox>

// A duration in whole seconds (1..28800), shown and typed as HH:MM:SS. The
// arrows and keys step the field under the text cursor. The value changes
// when editing is finished, not at every key, so a half-typed time never
// reaches the plan.
class DurationEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit DurationEdit(QWidget* parent = nullptr);
    ~DurationEdit() override;

    QValidator::State validate(QString& text, int& pos) const override;
    void stepBy(int steps) override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int seconds) const override;
};
