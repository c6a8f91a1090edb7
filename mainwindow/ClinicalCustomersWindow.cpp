#include "mainwindow/ClinicalCustomersWindow.h"

#include "recording/DetectorLog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

ClinicalCustomersWindow::ClinicalCustomersWindow(DetectorLog& database, QWidget* parent, bool pickPatient,
                                                 bool pickSession)
    : QDialog(parent)
    , m_pickPatient(pickPatient)
{
    Q_UNUSED(pickSession);
    setObjectName(QStringLiteral("clinicalCustomersWindow"));
    setWindowTitle(pickPatient ? tr("Select Patient") : tr("Patients"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("clinicalPatientList"));
    layout->addWidget(m_list);

    std::vector<int> ids;
    std::vector<std::wstring> names;
    std::vector<std::wstring> notes;
    if (database.GetCustomers(ids, names, notes)) {
        for (std::size_t i = 0; i < ids.size() && i < names.size(); ++i) {
            QString name = QString::fromStdWString(names[i]).trimmed();
            if (name.isEmpty())
                name = tr("Patient %1").arg(ids[i]);
            auto* item = new QListWidgetItem(name, m_list);
            item->setData(Qt::UserRole, ids[i]);
        }
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(pickPatient ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                     : QDialogButtonBox::Close,
                                         this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (pickPatient)
        connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(420, 480);
}

void ClinicalCustomersWindow::accept()
{
    if (m_pickPatient) {
        const QListWidgetItem* item = m_list->currentItem();
        if (!item)
            return;
        m_customerId = item->data(Qt::UserRole).toInt();
        m_displayName = item->text();
    }
    QDialog::accept();
}
