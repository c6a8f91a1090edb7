/*
 * Writes the typed name straight into the caller's string, which is left empty by Cancel and by a
 * refused OK, so the caller can test the string instead of the dialog result.
 */
#include "legacy/AddQuestionsSet.h"

#include "ui_AddQuestionsSet.h"

#include <QMessageBox>

AddQuestionsSet::AddQuestionsSet(QString& name, QWidget* parent) : QDialog(parent), m_name(name), ui(new Ui::AddQuestionsSet)
{
    ui->setupUi(this);
    ui->lineEdit->setText(m_name);
}

AddQuestionsSet::~AddQuestionsSet()
{
    delete ui;
}

void AddQuestionsSet::on_okButton_clicked()
{
    m_name = ui->lineEdit->text();
    if (!m_name.isEmpty()) {
        accept();
        return;
    }
    QMessageBox::warning(nullptr, QString(), tr("Please enter the questions set name."));
}

void AddQuestionsSet::on_cancelButton_clicked()
{
    m_name.clear();
    reject();
}
