#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class DetectorLog;
namespace Ui { class Customers; }

// The list of legacy customers, filtered by name or note, with adding,
// editing and removing. The database object is not owned.
class Customers : public QDialog
{
    Q_OBJECT

public:
    struct CustomerRow
    {
        int id = 0;
        QString name;
        QString note;
    };

    Customers(DetectorLog* database, QWidget* parent);
    ~Customers() override;

    // Shows the customers whose name or note contains filter (letter case
    // counts); the first row is selected.
    void ReloadCustomers(const QString& filter);

private slots:
    void on_okButton_clicked();
    void on_removelButton_clicked();
    void on_addButton_clicked();
    void on_lineEdit_textChanged(const QString& text);
    void on_editlButton_clicked();
    void on_usersTable_itemSelectionChanged();

private:
    // The row list index of the table's current row, or -1.
    int currentRow() const;
    void enableRowButtons();

    DetectorLog* m_database;
    QList<CustomerRow> m_rows;
    Ui::Customers* ui;
};
