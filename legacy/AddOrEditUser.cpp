/*
 * Fills the form from the caller's two texts and writes them back when a button is pressed. Both
 * buttons close the dialog without accept(), so the result travels only through the texts: an
 * empty name tells the caller to save nothing.
 */
#include "legacy/AddOrEditUser.h"

#include "ui_AddOrEditUser.h"

#include <QMessageBox>
#include <QMetaObject>

AddOrEditUser::AddOrEditUser(QString& name, QString& note, QWidget* parent)
    : QDialog(parent), m_name(name), m_note(note), ui(new Ui::AddOrEditUser)
{
    ui->setupUi(this);
    ui->lineEdit->setText(m_name);
    // A stored note is shown and saved back as typed, markup included.
    ui->textEdit->setPlainText(m_note);
}

AddOrEditUser::~AddOrEditUser()
{
    delete ui;
}

void AddOrEditUser::on_cancelButton_clicked()
{
    m_name.clear();
    m_note.clear();
    QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
}

void AddOrEditUser::on_okButton_clicked()
{
    m_name = ui->lineEdit->text();
    m_note = ui->textEdit->toPlainText();
    // The name is already overwritten here, so after a refused OK, closing the window reads as a
    // cancel.
    if (!m_name.isEmpty()) {
        QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
        return;
    }
    QMessageBox::warning(nullptr, QString(), tr("Please enter customer name."));
}
