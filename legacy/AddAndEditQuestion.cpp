/*
 * Runs the dialog that edits one question. The constructor loads the stored values into the
 * widgets; the combo box slots, which setupUi connects by their names, then update colour, type
 * and serial number at each change. Text, plan and timer are read only when OK is clicked, which
 * closes the dialog once its checks pass.
 */
#include "legacy/AddAndEditQuestion.h"

#include "common/WorkingDir.h"
#include "legacy/QuestionColors.h"
#include "ui_AddAndEditQuestion.h"

#include <QDir>
#include <QIntValidator>
#include <QMessageBox>
#include <QSettings>

AddAndEditQuestion::AddAndEditQuestion(QString& text, bool& plannedAnswer, QString& color, QString& type, int& serialNumber,
                                       int& timer, bool isNew, QWidget* parent)
    : QDialog(parent), m_text(text), m_planned(plannedAnswer), m_color(color), m_type(type), m_serial(serialNumber),
      m_timer(timer), ui(new Ui::AddAndEditQuestion)
{
    ui->setupUi(this);
    // Stored text is edited as typed: markup in a question is no formatting.
    ui->textEdit->setPlainText(m_text);
    // A new question gets no choice here, and OK insists on one.
    if (!isNew)
        (m_planned ? ui->planYesButton : ui->planNoButton)->setChecked(true);

    // Adding the first entry to an empty combo box selects it and runs the slot, which sets
    // m_serial to 0, so the value is saved first.
    const int serial = m_serial;
    // The blank entry at index 0 makes each later index equal its number, which the slot relies
    // on.
    ui->snComboBox->addItem(QString());
    for (int i = 1; i <= 20; ++i)
        ui->snComboBox->addItem(QString::number(i));
    if (serial > 0 && serial <= 20)
        ui->snComboBox->setCurrentIndex(serial);
    // A serial number above 20, such as 25, is kept although the box shows the blank entry.
    m_serial = serial;

    // Filling the box overwrites m_color through its slot as well.
    const QString storedColor = m_color;
    for (const QString& name : QuestionColorNames()) {
        ui->colorComboBox->addItem(name, QuestionColor(name));
        ui->colorComboBox->setItemData(ui->colorComboBox->count() - 1, QuestionColor(name), Qt::BackgroundRole);
    }
    // A colour outside the list (or none) is shown, and kept, as the first entry.
    const int colorIndex = ui->colorComboBox->findText(storedColor);
    ui->colorComboBox->setCurrentIndex(colorIndex >= 0 ? colorIndex : 0);
    // Selecting the index that is already current emits no signal, so the colour is also taken
    // directly.
    m_color = ui->colorComboBox->currentText();
    paintSwatch();

    const QString storedType = m_type;
    QDir().mkpath(GetWorkingDirPath());
    QSettings types(GetWorkingDirPath() + QStringLiteral("Types.ini"), QSettings::IniFormat);
    const QStringList list = types.value(QStringLiteral("qtypes")).toStringList();
    ui->typeComboBox->blockSignals(true);
    ui->typeComboBox->addItems(list);
    // A stored type missing from the list gets its own entry, so that findText below finds it.
    if (!list.contains(storedType))
        ui->typeComboBox->addItem(storedType);
    ui->typeComboBox->blockSignals(false);
    ui->typeComboBox->setCurrentIndex(ui->typeComboBox->findText(storedType));
    m_type = storedType;
    // The serial number stays locked until the type slot sees a type that is not empty.
    if (m_type.isEmpty())
        ui->snComboBox->setEnabled(false);

    ui->timerToNext->setValidator(new QIntValidator(0, 999, this));
    ui->timerToNext->setText(QString::number(m_timer));
}

AddAndEditQuestion::~AddAndEditQuestion()
{
    delete ui;
}

void AddAndEditQuestion::paintSwatch()
{
    // Only names of the colour list reach the style sheet.
    const QString name = QuestionColorNames().contains(m_color) ? m_color : QStringLiteral("White");
    ui->colorViewLabel->setStyleSheet(QStringLiteral("background:") + name);
}

void AddAndEditQuestion::on_okButton_clicked()
{
    // Text, plan and timer are taken over before the checks, so they have changed even when a
    // warning keeps the dialog open.
    m_text = ui->textEdit->toPlainText();
    m_planned = ui->planYesButton->isChecked();
    bool number = false;
    const int timer = ui->timerToNext->text().toInt(&number, 10);
    // An empty timer field does not parse and counts as 0.
    m_timer = number ? timer : 0;
    if (!ui->planYesButton->isChecked() && !ui->planNoButton->isChecked()) {
        QMessageBox::warning(nullptr, QString(), tr("Please slect Plan YES or NO for this question."));
        return;
    }
    if (m_text.isEmpty() || m_type.isEmpty()) {
        QMessageBox::warning(nullptr, QString(), tr("Please enter the question and type."));
        return;
    }
    if (m_serial == 0) {
        QMessageBox::warning(nullptr, QString(), tr("Please select the question serial number."));
        return;
    }
    accept();
}

void AddAndEditQuestion::on_cancelButton_clicked()
{
    m_text.clear();
    m_planned = false;
    reject();
}

void AddAndEditQuestion::on_colorComboBox_currentIndexChanged(int index)
{
    m_color = ui->colorComboBox->itemText(index);
    paintSwatch();
}

void AddAndEditQuestion::on_typeComboBox_currentIndexChanged(int index)
{
    m_type = ui->typeComboBox->itemText(index);
    if (!m_type.isEmpty())
        ui->snComboBox->setEnabled(true);
}

void AddAndEditQuestion::on_snComboBox_currentIndexChanged(int index)
{
    // With no selection the index is -1, stored as 0, which OK refuses.
    m_serial = index < 0 ? 0 : index;
}
