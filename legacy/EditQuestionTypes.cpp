/*
 * Shows the list as one comma-joined text and splits it again on Save, so a comma inside a type
 * divides it: "A,B" comes back as "A" and "B".
 */
#include "legacy/EditQuestionTypes.h"

#include "ui_EditQuestionTypes.h"

#include <QMessageBox>

EditQuestionTypes::EditQuestionTypes(QList<QString>& types, QWidget* parent)
    : QDialog(parent), m_types(types), ui(new Ui::EditQuestionTypes)
{
    ui->setupUi(this);
    ui->questionTypes->setPlainText(QStringList(m_types).join(QLatin1Char(',')));
}

EditQuestionTypes::~EditQuestionTypes()
{
    delete ui;
}

void EditQuestionTypes::on_saveButton_clicked()
{
    const QString text = ui->questionTypes->toPlainText();
    // Splitting an empty text would give a list with one empty type.
    if (text.isEmpty()) {
        QMessageBox::warning(nullptr, QString(), tr("Please enter valid question types."));
        return;
    }
    // Empty parts and blanks stay as typed.
    m_types = text.split(QLatin1Char(','));
    accept();
}

void EditQuestionTypes::on_cancelButton_clicked()
{
    reject();
}
