#pragma once

#include <QDialog>
#include <QList>
#include <QString>

namespace Ui { class EditQuestionTypes; }

// Edits the question type list as comma-separated text; Save replaces the
// caller's list, Cancel leaves it.
class EditQuestionTypes : public QDialog
{
    Q_OBJECT

public:
    EditQuestionTypes(QList<QString>& types, QWidget* parent);
    ~EditQuestionTypes() override;

private slots:
    void on_saveButton_clicked();
    void on_cancelButton_clicked();

private:
    QList<QString>& m_types;
    Ui::EditQuestionTypes* ui;
};
