/*
 * Shows follow-up tasks and waiting requests in two sortable tables and creates weekly appointment
 * series. page() builds each list with its buttons, reload() reads both from the store and fill()
 * rebuilds a table, keeping each whole record in the first cell of its row. Opening a row passes a
 * copy of that record to editTask() or editWaiting(); an empty record means a new entry. The
 * editors, including editSeries(), build their fields and leave the rest to finishEditor(), which
 * runs the dialog, calls the given save function and, on success, reloads both lists. Refused
 * saves show the store's last error.
 */
#include "clinic/screens/OperationsPanel.h"

#include "ui/OnlineHelp.h"

#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Clinic {

using namespace Screen;

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or no translation is found and
// the English text appears.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicOperations", text);
}

// Absent or non-numeric values become 0, which is how an empty record yields id 0 and version 0
// when a new entry is saved.
int number(const Row& row, const char* key)
{
    return row.value(QLatin1String(key)).toInt();
}

QPushButton* button(QWidget* parent, const QString& text, const char* objectName)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    // Keeps Enter from pressing a button merely because it has the focus, as dialogs otherwise do
    // with push buttons.
    b->setAutoDefault(false);
    return b;
}

// Dates read left to right in every language; the direction goes first, or
// the field mirrors the order of its sections.
void leftToRight(QDateTimeEdit* field, const QString& format)
{
    field->setLayoutDirection(Qt::LeftToRight);
    field->setDisplayFormat(format);
    field->setCalendarPopup(true);
}

// The new layout becomes part of the given one. Since that already belongs to a dialog, widgets
// added as rows get the dialog as parent and are deleted with it; the helpers below can therefore
// create them without a parent.
QFormLayout* form(QVBoxLayout* layout)
{
    auto* fields = new QFormLayout;
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    layout->addLayout(fields);
    return fields;
}

}

// The direction is copied because a dialog, being a window, does not inherit it from its parent.
OperationsPanel::DraftDialog::DraftDialog(QWidget* parent) : EditDialog(parent)
{
    if (parent)
        setLayoutDirection(parent->layoutDirection());
}

OperationsPanel::DraftDialog::~DraftDialog() = default;

// Asks in this window's own translated words and then goes straight to QDialog::reject(). Going
// through EditDialog::reject() would hand the decision to the base class a second time.
void OperationsPanel::DraftDialog::reject()
{
    if (edited) {
        QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Unsaved changes")),
                        Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Discard the changes made in this window?")),
                        QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        // Cancel is the default and also the Escape answer; it leaves the editor open with its
        // contents.
        if (box.exec() != QMessageBox::Discard)
            return;
    }
    QDialog::reject();
}

// The store is kept by reference and must outlive the panel. The order below matters: m_tabs has
// to exist before page() adds to it, and both tables before reload() fills them.
OperationsPanel::OperationsPanel(Store& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("clinicOperations"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Clinic operations")));
    resize(900, 600);
    setLayoutDirection(Qt::LeftToRight);
    applyDirection(this);
    auto* layout = new QVBoxLayout(this);

    auto* intro = new QLabel(Tr(QT_TRANSLATE_NOOP("ClinicOperations",
                                                  "Manage follow-up work, waiting requests and weekly appointments. No messages are sent automatically.")),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("operationsTabs"));
    layout->addWidget(m_tabs);
    m_tasks = page(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Follow-up tasks")), Tr(QT_TRANSLATE_NOOP("ClinicOperations", "New task")),
                   [this] { editTask(Row()); }, [this](Row row) { editTask(row); });
    m_tasks->setObjectName(QStringLiteral("operationsTasks"));
    m_waiting = page(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Waiting list")),
                     Tr(QT_TRANSLATE_NOOP("ClinicOperations", "New waiting request")), [this] { editWaiting(Row()); },
                     [this](Row row) { editWaiting(row); });
    m_waiting->setObjectName(QStringLiteral("operationsWaiting"));

    auto* series = new QWidget(m_tabs);
    auto* seriesLayout = new QVBoxLayout(series);
    auto* seriesText = new QLabel(Tr(QT_TRANSLATE_NOOP("ClinicOperations",
                                                       "Create 1 to 52 weekly appointments at the same local clock time. If any date "
                                                       "conflicts for the patient or therapist, the whole series is rejected.")),
                                  series);
    seriesText->setWordWrap(true);
    seriesLayout->addWidget(seriesText);
    auto* createSeries = button(series, Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Create weekly appointments")), "operationsSeries");
    seriesLayout->addWidget(createSeries);
    seriesLayout->addStretch();
    m_tabs->addTab(series, Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Weekly appointments")));
    // This tab has no list of its own; the button only opens the editor for a series.
    connect(createSeries, &QPushButton::clicked, this, [this] { editSeries(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("operationsButtons"));
    auto* help = buttons->addButton(QCoreApplication::translate("OnlineHelp", "Online help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("operationsHelp"));
    // The shortcut clicks the button, so F1 and the mouse take the same path.
    help->setShortcut(QKeySequence(Qt::Key_F1));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { OnlineHelp::open(this, QStringLiteral("clinic-followup-tasks")); });

    reload();
}

OperationsPanel::~OperationsPanel() = default;

// Builds one tab with its table and buttons and returns the table for fill() to use. The two
// callbacks are copied into the connections, as they run long after this call has returned; edit
// receives the record of the selected row.
QTableWidget* OperationsPanel::page(const QString& title, const QString& newText, std::function<void()> create,
                                    std::function<void(Row)> edit)
{
    auto* widget = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(widget);
    auto* list = new QTableWidget(widget);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->horizontalHeader()->setStretchLastSection(true);
    list->setSortingEnabled(true);
    layout->addWidget(list);

    auto* bar = new QHBoxLayout;
    auto* add = button(widget, newText, "operationsNew");
    auto* change = button(widget, Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Edit selected")), "operationsEdit");
    auto* refresh = button(widget, Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Refresh")), "operationsRefresh");
    bar->addWidget(add);
    bar->addWidget(change);
    bar->addWidget(refresh);
    bar->addStretch();
    layout->addLayout(bar);
    m_tabs->addTab(widget, title);

    connect(add, &QPushButton::clicked, this, [create] { create(); });
    connect(refresh, &QPushButton::clicked, this, [this] { reload(); });
    // The record comes from the clicked row itself, never from a list index:
    // after sorting, row i no longer shows the store's element i.
    const auto open = [this, list, edit] {
        // Single selection of whole rows means this holds one entry at most.
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        // Column 0 is the cell in which fill() stores the record, and the item travels with its
        // row when the table is sorted.
        const QTableWidgetItem* first = rows.isEmpty() ? nullptr : list->item(rows.first().row(), 0);
        if (!first) {
            QMessageBox::information(this, Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Clinic operations")),
                                     Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Select a row first.")));
            return;
        }
        // toMap() gives a copy. The editor needs one, because a successful save reloads the table
        // and deletes this item while the editor's code is still running.
        edit(first->data(Qt::UserRole).toMap());
    };
    connect(change, &QPushButton::clicked, this, open);
    // A double click has selected the row by the time this signal arrives, so the same function
    // works without the row and column it carries.
    connect(list, &QTableWidget::cellDoubleClicked, this, open);
    return list;
}

// Replaces the contents of both tables, whichever of them changed. The items are created anew, so
// a selection does not survive, but the sort column chosen by the user does.
void OperationsPanel::reload()
{
    fill(m_tasks, m_store.followupTasks(0), true);
    fill(m_waiting, m_store.waitingList(0), false);
}

void OperationsPanel::fill(QTableWidget* table, const Rows& rows, bool tasks)
{
    // With sorting on, setting a cell in the sort column could move the row at once, and the next
    // cell meant for row r would land in another record.
    table->setSortingEnabled(false);
    // Removes the header texts as well as the cells, which is why the headings are set again on
    // each fill.
    table->clear();
    const QStringList headings =
        tasks ? QStringList{Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Patient")), Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Therapist")),
                            Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Due date")), Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Priority")),
                            Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Status")), Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Task"))}
              : QStringList{Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Patient")), Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Therapist")),
                            Tr(QT_TRANSLATE_NOOP("ClinicOperations", "From date")), Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Until date")),
                            Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Status"))};
    table->setColumnCount(int(headings.size()));
    table->setHorizontalHeaderLabels(headings);
    table->setRowCount(int(rows.size()));

    // Day texts are "yyyy-MM-dd", so text order is date order.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QBrush overdue(QColor(QStringLiteral("#a33b16")));
    for (int r = 0; r < rows.size(); ++r) {
        const Row& row = rows.at(r);
        // The cells must stay in the order of the headings above: six for tasks, five for waiting
        // requests.
        const QStringList cells =
            tasks ? QStringList{shown(value(row, "display_name")), shown(value(row, "therapist")), value(row, "due_day"),
                                statusLabel(value(row, "priority")), statusLabel(value(row, "status")), value(row, "title")}
                  : QStringList{shown(value(row, "display_name")), shown(value(row, "therapist")), value(row, "from_day"),
                                value(row, "until_day"), statusLabel(value(row, "status"))};
        // Only open tasks can be late, and only from the day after they were due: one due
        // yesterday is coloured, one due today is not, and neither is a done or cancelled one.
        const bool late = tasks && value(row, "status") == QLatin1String("open") && value(row, "due_day") < today;
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            // One copy of the record per row is enough, since opening a row looks at column 0
            // only. It holds the raw codes, not the translated labels shown in the cells.
            if (c == 0)
                item->setData(Qt::UserRole, QVariant(row));
            if (late)
                item->setForeground(overdue);
            table->setItem(r, c, item);
        }
    }
    // Until the user clicks a header the view sorts by the first column,
    // descending. Qt moves its initial indicator past the columns when they
    // are first inserted, which would leave the first fill unsorted.
    QHeaderView* header = table->horizontalHeader();
    // A valid section means the indicator has been placed already, by the user or an earlier fill,
    // and is left alone.
    if (header->sortIndicatorSection() < 0 || header->sortIndicatorSection() >= table->columnCount())
        header->setSortIndicator(0, Qt::DescendingOrder);
    // Switching sorting on sorts right away by the header's current indicator, so the indicator
    // has to be settled first.
    table->setSortingEnabled(true);
}

// Turns both status and priority codes into display text. "normal" has no branch of its own and
// reaches the last line, as does a code not named here.
QString OperationsPanel::statusLabel(const QString& code) const
{
    if (code == QLatin1String("open"))
        return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Open"));
    if (code == QLatin1String("done"))
        return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Done"));
    if (code == QLatin1String("cancelled"))
        return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Cancelled"));
    if (code == QLatin1String("active"))
        return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Active"));
    if (code == QLatin1String("contacted"))
        return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Contacted"));
    if (code == QLatin1String("closed"))
        return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Closed"));
    if (code == QLatin1String("high"))
        return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "High"));
    return Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Normal"));
}

// Each item shows the name and carries the patient's id as its data; the editors and providers()
// read the id, so patients with equal names stay distinct.
QComboBox* OperationsPanel::patients(const Row& row)
{
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("operationsPatient"));
    boundNames(choice);
    // Read flat: a clinic's whole patient list as maps costs more than the box.
    const Table list = m_store.patientTable(QString());
    // Column positions are looked up once here instead of once per patient.
    const int id = list.column(QStringLiteral("id"));
    const int name = list.column(QStringLiteral("display_name"));
    for (qsizetype r = 0; r < list.size(); ++r)
        choice->addItem(shown(list.text(r, name)), list.text(r, id).toInt());
    if (!row.isEmpty()) {
        choice->setCurrentIndex(choice->findData(number(row, "patient_id")));
        // An existing task or request never moves to another patient.
        choice->setEnabled(false);
    }
    return choice;
}

// Offers the therapists assigned to the patient chosen in the other box and refills itself when
// that choice changes. Call it after patients(), whose selection decides the first fill.
QComboBox* OperationsPanel::providers(QComboBox* patient, const Row& row)
{
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("operationsTherapist"));
    boundNames(choice);
    // Captured by value: the function runs again from the signal after providers() has returned,
    // when a reference to row might no longer be valid.
    const auto refill = [this, choice, patient, row] {
        choice->clear();
        for (const Row& assignment : m_store.assignments(patient->currentData().toInt())) {
            const int id = number(assignment, "id");
            // Administrators see each active assignment, others only themselves. With active
            // assignments for ids 4 and 7, user 7 gets a single entry while an administrator gets
            // both.
            if (number(assignment, "active") != 0 && (identity.admin() || id == identity.id))
                choice->addItem(shown(value(assignment, "name")), id);
        }
        // For a new entry the first therapist added stays selected. Without a suitable assignment
        // the box is empty and its data reads as 0.
        if (row.isEmpty())
            return;
        const int owner = number(row, "user_id");
        // The therapist of an existing record may no longer be actively assigned. Adding the name
        // back lets the record be opened and saved without changing hands, under the same rule on
        // who may see whom.
        if (choice->findData(owner) < 0 && (identity.admin() || owner == identity.id))
            choice->addItem(shown(value(row, "therapist")), owner);
        choice->setCurrentIndex(choice->findData(owner));
    };
    // The first fill is made directly, because the patient box already has its selection and sends
    // no signal for it.
    refill();
    // With choice as the context object the connection ends when the box is destroyed, so refill
    // does not run on a deleted one.
    connect(patient, &QComboBox::currentIndexChanged, choice, refill);
    return choice;
}

// Text that is no valid day, such as the empty one of a new entry, shows the current day instead.
QDateEdit* OperationsPanel::day(const QString& text)
{
    auto* field = new QDateEdit;
    leftToRight(field, QStringLiteral("yyyy-MM-dd"));
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    field->setDate(date.isValid() ? date : QDate::currentDate());
    return field;
}

// Shows translated labels but keeps the code as item data, so what is saved does not depend on the
// interface language. If current is not in the list the first code is selected.
QComboBox* OperationsPanel::codes(const QStringList& list, const QString& current)
{
    auto* choice = new QComboBox;
    for (const QString& code : list)
        choice->addItem(statusLabel(code), code);
    const int at = choice->findData(current);
    choice->setCurrentIndex(at >= 0 ? at : 0);
    return choice;
}

// An empty row opens a new task with normal priority, open status and today as due day; otherwise
// the fields start from the record.
void OperationsPanel::editTask(const Row& row)
{
    DraftDialog dialog(this);
    dialog.setObjectName(QStringLiteral("operationsTaskEditor"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Follow-up task")));
    dialog.resize(550, 440);
    auto* layout = new QVBoxLayout(&dialog);
    QFormLayout* fields = form(layout);
    // The patient box comes first because providers() reads its selection at once.
    QComboBox* patient = patients(row);
    QComboBox* therapist = providers(patient, row);
    auto* title = new QLineEdit(value(row, "title"));
    title->setObjectName(QStringLiteral("operationsTitle"));
    title->setMaxLength(500);
    QDateEdit* due = day(value(row, "due_day"));
    due->setObjectName(QStringLiteral("operationsDue"));
    QComboBox* priority = codes({QStringLiteral("normal"), QStringLiteral("high")},
                                row.isEmpty() ? QStringLiteral("normal") : value(row, "priority"));
    priority->setObjectName(QStringLiteral("operationsPriority"));
    QComboBox* status = codes({QStringLiteral("open"), QStringLiteral("done"), QStringLiteral("cancelled")},
                              row.isEmpty() ? QStringLiteral("open") : value(row, "status"));
    status->setObjectName(QStringLiteral("operationsStatus"));
    auto* details = new QPlainTextEdit(value(row, "details"));
    details->setObjectName(QStringLiteral("operationsDetails"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Patient")), patient);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Therapist")), therapist);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Task")), title);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Due date")), due);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Priority")), priority);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Status")), status);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Details")), details);
    // Capturing by reference works because finishEditor() returns only after the dialog has
    // closed, while these local variables still exist.
    finishEditor(dialog, layout, [&] {
        // Id and version come from the record as it was opened, not from a fresh read, so the
        // store can compare them with what it holds now. The boxes contribute ids and codes, not
        // the displayed texts.
        return m_store.saveFollowupTask(number(row, "id"), patient->currentData().toInt(), therapist->currentData().toInt(),
                                        number(row, "version"), title->text(), due->date().toString(QStringLiteral("yyyy-MM-dd")),
                                        priority->currentData().toString(), status->currentData().toString(),
                                        details->toPlainText());
    });
}

// Follows the same course as editTask(), with a first and a last day in place of the due day. In a
// new request both start at today and the status at active.
void OperationsPanel::editWaiting(const Row& row)
{
    DraftDialog dialog(this);
    dialog.setObjectName(QStringLiteral("operationsWaitingEditor"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Waiting request")));
    dialog.resize(550, 420);
    auto* layout = new QVBoxLayout(&dialog);
    QFormLayout* fields = form(layout);
    QComboBox* patient = patients(row);
    QComboBox* therapist = providers(patient, row);
    QDateEdit* from = day(value(row, "from_day"));
    from->setObjectName(QStringLiteral("operationsFrom"));
    QDateEdit* until = day(value(row, "until_day"));
    until->setObjectName(QStringLiteral("operationsUntil"));
    QComboBox* status = codes({QStringLiteral("active"), QStringLiteral("contacted"), QStringLiteral("closed")},
                              row.isEmpty() ? QStringLiteral("active") : value(row, "status"));
    status->setObjectName(QStringLiteral("operationsStatus"));
    auto* notes = new QPlainTextEdit(value(row, "notes"));
    notes->setObjectName(QStringLiteral("operationsNotes"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Patient")), patient);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Therapist")), therapist);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "From date")), from);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Until date")), until);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Status")), status);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Notes")), notes);
    finishEditor(dialog, layout, [&] {
        // Both days are sent as "yyyy-MM-dd", the form in which day() reads them back and fill()
        // displays them.
        return m_store.saveWaitingEntry(number(row, "id"), patient->currentData().toInt(), therapist->currentData().toInt(),
                                        number(row, "version"), from->date().toString(QStringLiteral("yyyy-MM-dd")),
                                        until->date().toString(QStringLiteral("yyyy-MM-dd")), status->currentData().toString(),
                                        notes->toPlainText());
    });
}

QString OperationsPanel::localStart(const QDateTime& chosen)
{
    // Written from its parts: as one local date-time a clock time inside a
    // daylight-saving gap would not survive the conversion.
    const QTime time = chosen.time();
    // Seconds are dropped and no zone is appended: a field holding 14:30:45 gives a text ending in
    // "T14:30:00", to be understood as local clock time.
    return chosen.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
           + QTime(time.hour(), time.minute()).toString(QStringLiteral("HH:mm:ss"));
}

void OperationsPanel::editSeries()
{
    DraftDialog dialog(this);
    dialog.setObjectName(QStringLiteral("operationsSeriesEditor"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Weekly appointments")));
    auto* layout = new QVBoxLayout(&dialog);
    QFormLayout* fields = form(layout);
    // With an empty record the patient box stays enabled, and the therapist box follows each
    // change of it.
    QComboBox* patient = patients(Row());
    QComboBox* therapist = providers(patient, Row());
    auto* first = new QDateTimeEdit;
    first->setObjectName(QStringLiteral("operationsFirst"));
    leftToRight(first, QStringLiteral("yyyy-MM-dd HH:mm"));
    // A clock time without a zone: in local time the field itself would move
    // a time inside a daylight-saving gap, so the series would silently
    // start at another hour instead of being refused by the store.
    first->setTimeSpec(Qt::UTC);
    // Proposes the present local clock time one day ahead.
    const QDateTime tomorrow = QDateTime::currentDateTime().addDays(1);
    // Relabels that date and time as UTC without converting them. At 09:20 in a zone two hours
    // ahead of UTC the field shows 09:20; a conversion would show 07:20.
    first->setDateTime(QDateTime(tomorrow.date(), tomorrow.time(), Qt::UTC));
    auto* minutes = new QSpinBox;
    minutes->setObjectName(QStringLiteral("operationsMinutes"));
    // From one minute to a full day, 24 times 60.
    minutes->setRange(1, 1440);
    minutes->setValue(45);
    auto* count = new QSpinBox;
    count->setObjectName(QStringLiteral("operationsCount"));
    // The count includes the first appointment, so the preset of 6 ends five weeks, or 35 days,
    // after the chosen day. The limits repeat what the tab's text promises.
    count->setRange(1, 52);
    count->setValue(6);
    auto* purpose = new QPlainTextEdit;
    purpose->setObjectName(QStringLiteral("operationsPurpose"));
    purpose->setMaximumHeight(100);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Patient")), patient);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Therapist")), therapist);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "First appointment (local time)")), first);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Duration in minutes")), minutes);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Weekly appointment count")), count);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Purpose")), purpose);
    // A series is only ever created here, so no id or version is passed, unlike with tasks and
    // waiting requests.
    finishEditor(dialog, layout, [&] {
        // The store places every week at this local clock time and turns
        // each into UTC itself, refusing a week whose time does not exist.
        return m_store.saveMeetingSeries(patient->currentData().toInt(), therapist->currentData().toInt(),
                                         localStart(first->dateTime()), minutes->value(), count->value(), purpose->toPlainText());
    });
}

// Adds Save and Cancel below the fields, then runs the editor until it is closed. Call it last,
// when the fields are created and filled; save returns true once the store has accepted the data.
void OperationsPanel::finishEditor(DraftDialog& dialog, QVBoxLayout* layout, std::function<bool()> save)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("operationsEditorButtons"));
    layout->addWidget(buttons);
    // Leads to the same question about unsaved changes as Escape or closing the window.
    connect(buttons, &QDialogButtonBox::rejected, &dialog, [&dialog] { dialog.reject(); });
    // save is copied into the connection, while the dialog is referenced: it lives in the caller,
    // which waits for exec() below.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog, save] {
        if (save()) {
            // accept() does not pass through reject(), so a saved editor closes without the
            // discard question.
            dialog.accept();
            reload();
        } else {
            // The dialog is not closed on a refusal, so the user can correct the entries and press
            // Save again.
            message();
        }
    });
    // Comes after the fields have received their starting values, so that filling them does not
    // count as an edit.
    dialog.watch();
    dialog.exec();
}

// Shows m_store.error as left by the last store call, so it belongs directly after a failed save
// and before another call to the store.
void OperationsPanel::message()
{
    QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("ClinicOperations", "Clinic operations")), m_store.error,
                    QMessageBox::Ok, this);
    // The error is displayed character for character; by default Qt would treat text that looks
    // like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}
