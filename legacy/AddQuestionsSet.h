#pragma once

#include <QDialog>
#include <QString>

namespace Ui { class AddQuestionsSet; }

// Asks for the name of a new question set, in the caller's own text.
class AddQuestionsSet : public QDialog
{
    Q_OBJECT

public:
    AddQuestionsSet(QString& name, QWidget* parent);
    ~AddQuestionsSet() override;

private slots:
    void on_okButton_clicked();
    void on_cancelButton_clicked();

private:
    QString& m_name;
    Ui::AddQuestionsSet* ui;
};
