/*
 * Fills a dialog with the database's customers and, when a recording is wanted too, with the
 * sessions of the highlighted one. Moving the highlight in the patient list reloads the session
 * list, and accepting copies the highlighted ids into members. The caller reads those after the
 * dialog closes. The mode is fixed at construction and decides which widgets, buttons and double
 * clicks exist.
 */
#include "mainwindow/ClinicalCustomersWindow.h"

#include "recording/DetectorLog.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLocale>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

// A session can only be picked together with a patient, so pickSession alone is ignored. The
// initialiser of m_pickSession reads the parameter, not m_pickPatient, because that member is
// declared later and is not yet set at this point.
ClinicalCustomersWindow::ClinicalCustomersWindow(DetectorLog& database, QWidget* parent, bool pickPatient,
                                                 bool pickSession)
    : QDialog(parent)
    , m_database(database)
    , m_pickPatient(pickPatient)
    , m_pickSession(pickPatient && pickSession)
{
    setObjectName(QStringLiteral("clinicalCustomersWindow"));
    if (m_pickSession)
        setWindowTitle(tr("Select Patient and Session for Review"));
    else
        setWindowTitle(pickPatient ? tr("Select Patient") : tr("Patients"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("clinicalPatientList"));
    layout->addWidget(m_list);

    std::vector<int> ids;
    std::vector<std::wstring> names;
    std::vector<std::wstring> notes;
    if (database.GetCustomers(ids, names, notes)) {
        // Stops at the shorter of the two lists, so a mismatch cannot read past either.
        for (std::size_t i = 0; i < ids.size() && i < names.size(); ++i) {
            // Stored names may come from imported packages: shown without
            // the characters that could reorder the text around them.
            QString name = QString::fromStdWString(VisibleText(names[i])).trimmed();
            if (name.isEmpty())
                name = tr("Patient %1").arg(ids[i]);
            // Constructing the item with the list as parent appends it and gives the list
            // ownership. The id travels in UserRole, since the text need not be unique.
            auto* item = new QListWidgetItem(name, m_list);
            item->setData(Qt::UserRole, ids[i]);
        }
    }
    if (m_pickSession) {
        m_sessions = new QListWidget(this);
        m_sessions->setObjectName(QStringLiteral("clinicalSessionList"));
        layout->addWidget(m_sessions);
        // Must be connected before row 0 is selected below: that selection is what loads the first
        // patient's sessions.
        connect(m_list, &QListWidget::currentRowChanged, this, [this] { fillSessions(); });
        connect(m_sessions, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(pickPatient ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                     : QDialogButtonBox::Close,
                                         this);
    layout->addWidget(buttons);
    // QDialog::accept is virtual, so this connection reaches the override, which may refuse to
    // close.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (pickPatient && !m_pickSession)
        connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    resize(420, 480);
}

// The chosen patient's recordings, newest first, by their local start time.
void ClinicalCustomersWindow::fillSessions()
{
    // Emptied before any early return, so a failed query cannot leave another patient's sessions
    // selectable.
    m_sessions->clear();
    const QListWidgetItem* patient = m_list->currentItem();
    if (!patient)
        return;
    std::vector<int> ids;
    std::vector<int> times;
    if (!m_database.GetCustomerSessions(patient->data(Qt::UserRole).toInt(), ids, times))
        return;
    for (std::size_t i = 0; i < ids.size() && i < times.size(); ++i) {
        const QString when = QLocale().toString(QDateTime::fromSecsSinceEpoch(times[i]), QLocale::ShortFormat);
        auto* item = new QListWidgetItem(tr("Session %1, %2").arg(ids[i]).arg(when), m_sessions);
        item->setData(Qt::UserRole, ids[i]);
    }
    if (m_sessions->count() > 0)
        m_sessions->setCurrentRow(0);
}

// With nothing highlighted in a needed list the call returns and the dialog stays open. The ids
// are written only after these checks, so a refused accept leaves no half-made choice.
void ClinicalCustomersWindow::accept()
{
    if (m_pickPatient) {
        const QListWidgetItem* item = m_list->currentItem();
        if (!item)
            return;
        if (m_pickSession) {
            const QListWidgetItem* session = m_sessions->currentItem();
            if (!session)
                return;
            m_sessionId = session->data(Qt::UserRole).toInt();
        }
        m_customerId = item->data(Qt::UserRole).toInt();
        m_displayName = item->text();
    }
    QDialog::accept();
}
