#pragma once

#include <QDialog>
#include <QString>

namespace Ui { class AddOrEditUser; }

// Edits one customer's name and note in the caller's own texts: OK writes
// them back, Cancel empties both.
class AddOrEditUser : public QDialog
{
    Q_OBJECT

public:
    AddOrEditUser(QString& name, QString& note, QWidget* parent);
    ~AddOrEditUser() override;

private slots:
    void on_cancelButton_clicked();
    void on_okButton_clicked();

private:
    QString& m_name;
    QString& m_note;
    Ui::AddOrEditUser* ui;
};
