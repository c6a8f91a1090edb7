#include "clinic/screens/Editing.h"

#include "recording/DetectorLog.h"

#include "ui/LanguageManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>

namespace Clinic::Screen {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicWorkspace", text);
}

// Stored times are UTC; "yyyy-MM-dd HH:mm:ss" without a zone counts as UTC too.
QDateTime parseUtc(QString text)
{
    if (text.size() == 19 && text.at(10) == QLatin1Char(' ')) {
        text[10] = QLatin1Char('T');
        text += QLatin1Char('Z');
    }
    return QDateTime::fromString(text, Qt::ISODate);
}

}

QString value(const Row& row, const char* key)
{
    return row.value(QLatin1String(key)).toString();
}

QString shown(const QString& text)
{
    return QString::fromStdWString(VisibleText(text.toStdWString()));
}

void applyDirection(QWidget* widget)
{
    if (LanguageManager* languages = LanguageManager::instance())
        widget->setLayoutDirection(languages->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void error(Store& store, QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Clinic")), store.error, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool discard(QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Unsaved changes")),
                    Tr(QT_TRANSLATE_NOOP("ClinicWorkspace", "Discard the changes made in this window?")),
                    QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Discard;
}

QJsonObject object(const Row& row)
{
    const QJsonDocument document = QJsonDocument::fromJson(value(row, "content").toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

QString date(const QVariant& value)
{
    const QString text = value.toString();
    const QDateTime time = parseUtc(text);
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : text;
}

QLabel* plainLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString plainTip(const QString& text)
{
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QTableWidget* table(QWidget* parent, const QStringList& labels)
{
    auto* table = new QTableWidget(0, int(labels.size()), parent);
    table->setHorizontalHeaderLabels(labels);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setSortingEnabled(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void fill(QTableWidget* table, const QList<QStringList>& rows)
{
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < table->columnCount(); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

EditDialog::EditDialog(QWidget* parent) : QDialog(parent)
{
    applyDirection(this);
}

EditDialog::~EditDialog() = default;

void EditDialog::watch()
{
    const auto mark = [this] { edited = true; };
    for (QLineEdit* w : findChildren<QLineEdit*>())
        connect(w, &QLineEdit::textChanged, this, mark);
    for (QPlainTextEdit* w : findChildren<QPlainTextEdit*>())
        connect(w, &QPlainTextEdit::textChanged, this, mark);
    for (QComboBox* w : findChildren<QComboBox*>())
        connect(w, &QComboBox::currentIndexChanged, this, mark);
    for (QCheckBox* w : findChildren<QCheckBox*>())
        if (w->objectName() != QLatin1String("clinicShowPassword"))
            connect(w, &QCheckBox::toggled, this, mark);
    for (QDateTimeEdit* w : findChildren<QDateTimeEdit*>())
        connect(w, &QDateTimeEdit::dateTimeChanged, this, mark);
    for (QSpinBox* w : findChildren<QSpinBox*>())
        connect(w, &QSpinBox::valueChanged, this, mark);
    for (QDoubleSpinBox* w : findChildren<QDoubleSpinBox*>())
        connect(w, &QDoubleSpinBox::valueChanged, this, mark);
}

void EditDialog::reject()
{
    if (edited && !discard(this))
        return;
    QDialog::reject();
}

}
