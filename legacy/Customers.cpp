/*
 * Lists the database's customers in a two-column table and passes additions, edits and removals on
 * to the database. m_rows holds the filtered customers in table order, so one row number serves
 * both, and ReloadCustomers rebuilds the two together after a change. The selection slot keeps the
 * Edit and Remove buttons in step with the current row.
 */
#include "legacy/Customers.h"

#include "legacy/AddOrEditUser.h"
#include "recording/DetectorLog.h"
#include "ui_Customers.h"

#include <QMetaObject>

Customers::Customers(DetectorLog* database, QWidget* parent) : QDialog(parent), m_database(database), ui(new Ui::Customers)
{
    ui->setupUi(this);
    ui->usersTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->usersTable->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->usersTable->setColumnCount(2);
    ui->usersTable->setColumnWidth(0, 250);
    // The note column gets what the name column leaves, less 20 pixels: a table 700 wide gives it
    // 430.
    ui->usersTable->setColumnWidth(1, ui->usersTable->width() - 270);
    ReloadCustomers(QString());
}

Customers::~Customers()
{
    delete ui;
}

void Customers::ReloadCustomers(const QString& filter)
{
    m_rows.clear();
    // m_rows is emptied first, so a selection signal fired by this call finds no valid row.
    ui->usersTable->setRowCount(0);
    std::vector<int> ids;
    std::vector<std::wstring> names;
    std::vector<std::wstring> notes;
    // The three lists are parallel; a failed read or unequal lengths leave the table empty.
    if (m_database && m_database->GetCustomers(ids, names, notes) && ids.size() == names.size()
        && names.size() == notes.size()) {
        for (size_t i = 0; i < ids.size(); ++i) {
            const CustomerRow row{ids[i], QString::fromStdWString(names[i]), QString::fromStdWString(notes[i])};
            // An empty filter is contained in any text, so it keeps all customers.
            if (row.name.contains(filter) || row.note.contains(filter))
                m_rows << row;
        }
    }
    ui->usersTable->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        // Shown without direction overrides; the editor still gets the stored text.
        ui->usersTable->setItem(r, 0, new QTableWidgetItem(QString::fromStdWString(VisibleText(m_rows[r].name.toStdWString()))));
        ui->usersTable->setItem(r, 1, new QTableWidgetItem(QString::fromStdWString(VisibleText(m_rows[r].note.toStdWString()))));
    }
    ui->usersTable->setHorizontalHeaderLabels({tr("Customer name"), tr("Note")});
    ui->usersTable->clearSelection();
    if (!m_rows.isEmpty())
        ui->usersTable->selectRow(0);
    enableRowButtons();
}

int Customers::currentRow() const
{
    const int row = ui->usersTable->currentRow();
    // Checked against both the table and m_rows, because their sizes differ for a moment during a
    // reload.
    return row >= 0 && row < ui->usersTable->rowCount() && row < m_rows.size() ? row : -1;
}

void Customers::enableRowButtons()
{
    const bool valid = currentRow() >= 0;
    ui->editlButton->setEnabled(valid);
    ui->removelButton->setEnabled(valid);
}

void Customers::on_okButton_clicked()
{
    QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
}

void Customers::on_removelButton_clicked()
{
    const int row = currentRow();
    if (row < 0)
        return;
    m_database->RemoveCustomer(m_rows[row].id);
    ReloadCustomers(ui->lineEdit->text());
}

void Customers::on_addButton_clicked()
{
    QString name;
    QString note;
    AddOrEditUser editor(name, note, this);
    editor.exec();
    if (name.isEmpty())
        return;
    m_database->AddCustomer(name.toStdWString(), note.toStdWString());
    ReloadCustomers(ui->lineEdit->text());
}

void Customers::on_lineEdit_textChanged(const QString& text)
{
    ReloadCustomers(text);
}

void Customers::on_editlButton_clicked()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const int id = m_rows[row].id;
    // Taken from m_rows, not from the cells: those hold VisibleText's output, and saving that
    // could change the stored customer.
    QString name = m_rows[row].name;
    QString note = m_rows[row].note;
    AddOrEditUser editor(name, note, this);
    editor.exec();
    if (name.isEmpty())
        return;
    m_database->UpdateCustomer(id, name.toStdWString(), note.toStdWString());
    ReloadCustomers(ui->lineEdit->text());
}

void Customers::on_usersTable_itemSelectionChanged()
{
    enableRowButtons();
}
