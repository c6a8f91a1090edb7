#pragma once

#include <QDialog>
#include <QString>

namespace Ui { class AddAndEditQuestion; }

// Edits one question in the caller's own variables. Only an OK that passes
// every check ends the dialog as accepted; the caller saves only then.
class AddAndEditQuestion : public QDialog
{
    Q_OBJECT

public:
    AddAndEditQuestion(QString& text, bool& plannedAnswer, QString& color, QString& type, int& serialNumber, int& timer,
                       bool isNew, QWidget* parent);
    ~AddAndEditQuestion() override;

private slots:
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_colorComboBox_currentIndexChanged(int index);
    void on_typeComboBox_currentIndexChanged(int index);
    void on_snComboBox_currentIndexChanged(int index);

private:
    void paintSwatch();

    QString& m_text;
    bool& m_planned;
    QString& m_color;
    QString& m_type;
    int& m_serial;
    int& m_timer;
    Ui::AddAndEditQuestion* ui;
};
