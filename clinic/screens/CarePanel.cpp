/*
 * Shows one patient's care goals, reported observations and permission decisions on three tabs,
 * and opens the editors that add to them. reload() reads the three lists from the store into
 * members and fills the tables; table row r stands for m_goals.at(r), which the trend text, the
 * revise button and the revision list rely on. Each editor is a modal dialog: Save passes the
 * field values to the store, the dialog closes only if the store accepts them, and reload() then
 * runs whether the user saved or cancelled.
 */
#include "clinic/screens/CarePanel.h"

#include "clinic/screens/CareLabels.h"

#include "ui/OnlineHelp.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Clinic {

using namespace Screen;
using namespace CareLabels;

namespace {

// The translation tools cannot follow a text through this wrapper, so a literal passed to it has
// to sit in QT_TRANSLATE_NOOP at the call to be picked up.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CarePanel", text);
}

QPushButton* button(QWidget* parent, const QString& text, const char* objectName)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    // Inside a dialog a push button is auto-default, and Enter pressed in another field could then
    // trigger one, for example open a new goal editor.
    b->setAutoDefault(false);
    return b;
}

QLabel* note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // Left to itself the label guesses the format, and a translated text that looks like markup
    // would be rendered as such.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QFormLayout* form(QVBoxLayout* layout)
{
    auto* fields = new QFormLayout;
    // A row whose label is too wide, as a long translation can be, puts the field below the label
    // instead of squeezing it.
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    // The outer layout becomes the owner; the returned pointer is only for adding rows.
    layout->addLayout(fields);
    return fields;
}

QPlainTextEdit* textField(QWidget* parent, const QString& text, int height)
{
    auto* field = new QPlainTextEdit(text, parent);
    field->setMaximumHeight(height);
    return field;
}

// A missing key gives an invalid QVariant and so 0. editGoal() relies on this: the empty Row of a
// new goal yields id 0 and version 0 for the store.
int integer(const Row& row, const char* key)
{
    return row.value(QLatin1String(key)).toInt();
}

}

CarePanel::Dialog::Dialog(QWidget* parent) : EditDialog(parent)
{
    // A dialog is a window, and a window takes the application's layout direction, not its
    // parent's, so the direction is copied by hand.
    if (parent)
        setLayoutDirection(parent->layoutDirection());
}

CarePanel::Dialog::~Dialog() = default;

// Cancel, Escape and the window's close button all lead to this virtual function, so the question
// about unsaved input is asked in one place. accept() does not pass through it, so a successful
// Save closes without asking.
void CarePanel::Dialog::reject()
{
    if (edited) {
        QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("CarePanel", "Unsaved changes")),
                        Tr(QT_TRANSLATE_NOOP("CarePanel", "Discard the changes made in this window?")),
                        QMessageBox::Discard | QMessageBox::Cancel, this);
        // Enter keeps the user in the editor, and closing the question with Escape counts as
        // Cancel too; only an explicit Discard gives up the input.
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Discard)
            return;
    }
    QDialog::reject();
}

// The order matters at the end: the tables and labels must exist, and the selection signal must be
// connected, before reload() fills them and selects the first goal.
CarePanel::CarePanel(Store& store, int patientId, QWidget* parent) : QWidget(parent), m_store(store), m_patientId(patientId)
{
    setObjectName(QStringLiteral("clinicCarePanel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note(this, Tr(QT_TRANSLATE_NOOP("CarePanel",
                                                      "Record agreed care goals, patient-reported observations and documented "
                                                      "permissions. These records are separate from sensor measurements and do not "
                                                      "produce a diagnosis."))));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("careTabs"));
    layout->addWidget(tabs);

    auto* goalsPage = new QWidget(tabs);
    auto* goalsLayout = new QVBoxLayout(goalsPage);
    // The columns are matched by position with the cells reload() builds for this table. Nothing
    // checks this, so a column added or moved here needs the same change there, or a target
    // appears under the baseline heading.
    m_goalsTable = table({Tr(QT_TRANSLATE_NOOP("CarePanel", "Goal")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Unit")),
                          Tr(QT_TRANSLATE_NOOP("CarePanel", "Baseline value")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Target")),
                          Tr(QT_TRANSLATE_NOOP("CarePanel", "Review date")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Status")),
                          Tr(QT_TRANSLATE_NOOP("CarePanel", "Owner"))});
    m_goalsTable->setObjectName(QStringLiteral("careGoals"));
    goalsLayout->addWidget(m_goalsTable);
    m_trend = plainLabel(goalsPage, QStringLiteral("careGoalTrend"));
    m_trend->setWordWrap(true);
    goalsLayout->addWidget(m_trend);
    auto* goalsBar = new QHBoxLayout;
    auto* newGoal = button(goalsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "New care goal")), "careNewGoal");
    auto* reviseGoal = button(goalsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "Revise selected goal")), "careReviseGoal");
    auto* goalVersions = button(goalsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "Goal revisions")), "careGoalVersions");
    goalsBar->addWidget(newGoal);
    goalsBar->addWidget(reviseGoal);
    goalsBar->addWidget(goalVersions);
    goalsBar->addStretch();
    goalsLayout->addLayout(goalsBar);
    tabs->addTab(goalsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "Care goals")));

    auto* observationsPage = new QWidget(tabs);
    auto* observationsLayout = new QVBoxLayout(observationsPage);
    observationsLayout->addWidget(note(observationsPage,
                                       Tr(QT_TRANSLATE_NOOP("CarePanel",
                                                            "Observations are entered by staff from patient reports. Each value "
                                                            "retains its original goal revision and unit; values from changed "
                                                            "definitions must not be pooled."))));
    m_observationsTable = table({Tr(QT_TRANSLATE_NOOP("CarePanel", "Date")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Goal")),
                                 Tr(QT_TRANSLATE_NOOP("CarePanel", "Value")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Unit")),
                                 Tr(QT_TRANSLATE_NOOP("CarePanel", "Goal revision")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Entered by")),
                                 Tr(QT_TRANSLATE_NOOP("CarePanel", "Notes"))});
    m_observationsTable->setObjectName(QStringLiteral("careObservations"));
    observationsLayout->addWidget(m_observationsTable);
    auto* addObservationButton =
        button(observationsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "Add patient-reported observation")), "careAddObservation");
    observationsLayout->addWidget(addObservationButton);
    tabs->addTab(observationsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "Outcome observations")));

    auto* permissionsPage = new QWidget(tabs);
    auto* permissionsLayout = new QVBoxLayout(permissionsPage);
    permissionsLayout->addWidget(note(permissionsPage,
                                      Tr(QT_TRANSLATE_NOOP("CarePanel",
                                                           "This ledger documents staff-reported permission decisions; it is not an "
                                                           "electronic signature. It does not automatically enable or block camera, "
                                                           "microphone or data sharing. Confirm the latest decision before using those "
                                                           "functions."))));
    // Sums up the ledger below it: reload() writes one line for each known purpose, with its
    // latest decision.
    m_latestPermissions = plainLabel(permissionsPage, QStringLiteral("careLatestPermissions"));
    m_latestPermissions->setWordWrap(true);
    permissionsLayout->addWidget(m_latestPermissions);
    m_permissionsTable = table({Tr(QT_TRANSLATE_NOOP("CarePanel", "Purpose")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Status")),
                                Tr(QT_TRANSLATE_NOOP("CarePanel", "Date")), Tr(QT_TRANSLATE_NOOP("CarePanel", "Revision")),
                                Tr(QT_TRANSLATE_NOOP("CarePanel", "Entered by")),
                                Tr(QT_TRANSLATE_NOOP("CarePanel", "Documentation note"))});
    m_permissionsTable->setObjectName(QStringLiteral("carePermissions"));
    permissionsLayout->addWidget(m_permissionsTable);
    auto* addConsentButton =
        button(permissionsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "Document permission decision")), "careAddPermission");
    permissionsLayout->addWidget(addConsentButton);
    tabs->addTab(permissionsPage, Tr(QT_TRANSLATE_NOOP("CarePanel", "Permissions")));

    auto* refresh = button(this, Tr(QT_TRANSLATE_NOOP("CarePanel", "Refresh care records")), "careRefresh");
    layout->addWidget(refresh);
    // This text is looked up in the OnlineHelp context, unlike the other texts of the panel, so
    // its translation is kept there.
    auto* help = button(this, QCoreApplication::translate("OnlineHelp", "Online help"), "careHelp");
    layout->addWidget(help);

    connect(refresh, &QPushButton::clicked, this, [this] { reload(); });
    connect(help, &QPushButton::clicked, this, [this] { OnlineHelp::open(this, QStringLiteral("clinic-care-goals")); });
    // The empty Row is what tells editGoal() to create a goal instead of revising one.
    connect(newGoal, &QPushButton::clicked, this, [this] { editGoal(Row()); });
    connect(reviseGoal, &QPushButton::clicked, this, [this] {
        // currentRow() is -1 when no cell is current. The upper bound is taken from m_goals, the
        // list that is indexed, so a press with nothing to revise does nothing.
        const int r = m_goalsTable->currentRow();
        if (r >= 0 && r < m_goals.size() && !m_goals.at(r).isEmpty())
            editGoal(m_goals.at(r));
    });
    connect(goalVersions, &QPushButton::clicked, this, [this] { showVersions(); });
    connect(addObservationButton, &QPushButton::clicked, this, [this] { addObservation(); });
    connect(addConsentButton, &QPushButton::clicked, this, [this] { addConsent(); });
    // Runs for a selection by mouse or keyboard as well as for the selectRow() in reload().
    connect(m_goalsTable, &QTableWidget::itemSelectionChanged, this, [this] { updateTrend(); });

    reload();
}

CarePanel::~CarePanel() = default;

// This member hides the function of the same name in Screen, so the call has to be qualified;
// without that it would look up the member itself. The table starts without a parent, and the page
// layout it is added to hands it to the page.
QTableWidget* CarePanel::table(const QStringList& headers)
{
    return Screen::table(nullptr, headers);
}

void CarePanel::fill(QTableWidget* table, const QList<QStringList>& rows)
{
    // Removing rows or replacing cells can change the selection. With the signals blocked,
    // updateTrend() does not run on a half-filled table; reload() calls it once the tables are
    // complete. The earlier state is restored at the end, not simply switched off, so a block set
    // by a caller survives.
    const bool wasBlocked = table->blockSignals(true);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            // A tooltip that looks like markup would be rendered as such.
            item->setToolTip(plainTip(rows[r][c]));
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // reloads do not pile up items.
            table->setItem(r, c, item);
        }
    }
    table->blockSignals(wasBlocked);
}

// The box comes without a parent. Each caller gives it to its dialog, which then deletes it along
// with the other fields.
QDoubleSpinBox* CarePanel::numeric(double value)
{
    auto* box = new QDoubleSpinBox;
    // Range and decimals come before the value because the spin box clamps and rounds when the
    // value is set. With its defaults, 0 to 99.99 and two decimals, 250 would turn into 99.99 and
    // 0.1234 into 0.12.
    box->setRange(-1e9, 1e9);
    box->setDecimals(4);
    box->setValue(value);
    // Set explicitly, so that a right-to-left dialog does not pass its direction on to the number
    // field.
    box->setLayoutDirection(Qt::LeftToRight);
    return box;
}

// Like numeric(), returns a field without a parent, which the caller has to give to its dialog.
QDateEdit* CarePanel::date(const QString& day)
{
    auto* field = new QDateEdit;
    // The direction first: a right-to-left field mirrors the order of its sections.
    field->setLayoutDirection(Qt::LeftToRight);
    field->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    field->setCalendarPopup(true);
    // An empty day, as for a new goal or a new entry, starts at today. A stored day is parsed with
    // the same pattern the editors use when they hand the date to the store.
    field->setDate(day.isEmpty() ? QDate::currentDate() : QDate::fromString(day, QStringLiteral("yyyy-MM-dd")));
    return field;
}

// Adds both buttons but connects only Cancel. Save is left to each editor, because the dialog may
// close only after the store has taken the values.
QDialogButtonBox* CarePanel::buttons(Dialog& dialog, QVBoxLayout* layout)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    box->setObjectName(QStringLiteral("careEditorButtons"));
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::rejected, &dialog, [&dialog] { dialog.reject(); });
    return box;
}

// Twelve digits also keep large values out of exponent form: 1e9, the upper end of the range in
// numeric(), shows as 1000000000. A missing value converts to 0 and is shown as 0.
QString CarePanel::number(const QVariant& value)
{
    // 12 digits hide the binary rest of a decimal: 0.3 - 0.1 shows as 0.2.
    return QString::number(value.toDouble(), 'g', 12);
}

// Shows m_store.error as it stands at this moment, so it belongs directly after the failed store
// call, before another call can change the text. An editor passes its own dialog as parent, which
// keeps the message in front of it.
void CarePanel::error(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("CarePanel", "Care continuity")), m_store.error, QMessageBox::Ok,
                    parent);
    // The text comes from the store and is shown literally, even if it contains something that
    // looks like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Replaces the three lists and then everything shown from them. The lists are read before the
// first table is filled, so that the trend text combines goals and observations of the same load.
void CarePanel::reload()
{
    m_goals = m_store.careGoals(m_patientId);
    m_observations = m_store.careObservations(m_patientId, 0);
    m_permissions = m_store.careConsents(m_patientId);

    QList<QStringList> cells;
    cells.reserve(m_goals.size());
    for (const Row& goal : m_goals)
        cells << QStringList{value(goal, "title"),      value(goal, "unit"),           number(goal.value(QStringLiteral("baseline"))),
                             number(goal.value(QStringLiteral("target"))), value(goal, "review_day"), goalStatus(value(goal, "status")),
                             shown(value(goal, "owner"))};
    fill(m_goalsTable, cells);

    // Title and unit are those of the revision the value was measured
    // against, not the goal's current ones.
    cells.clear();
    cells.reserve(m_observations.size());
    for (const Row& observation : m_observations)
        cells << QStringList{value(observation, "observed_day"), value(observation, "title"),
                             number(observation.value(QStringLiteral("value"))), value(observation, "unit"),
                             value(observation, "goal_version"), shown(value(observation, "author")), value(observation, "note")};
    fill(m_observationsTable, cells);

    // The ledger comes highest revision first within each purpose, so the
    // first entry met for a purpose is its latest decision.
    QMap<QString, QString> latest;
    cells.clear();
    for (const Row& entry : m_permissions) {
        const QString code = value(entry, "purpose");
        // With a withdrawn version 3 and a granted version 2 for video, version 3 is met first and
        // stays in the map; version 2 then only becomes a table row.
        if (!latest.contains(code))
            latest.insert(code, consentStatus(value(entry, "status")) + QStringLiteral(" / ") + value(entry, "effective_day"));
        cells << QStringList{purpose(code), consentStatus(value(entry, "status")), value(entry, "effective_day"),
                             value(entry, "version"), shown(value(entry, "author")), value(entry, "note")};
    }
    fill(m_permissionsTable, cells);
    QStringList lines;
    // Walks the known purposes instead of the ledger, so a purpose without an entry still gets its
    // line, such as "Video recording: Not documented". An entry with a code outside this list
    // appears only in the table, as "Unknown purpose".
    for (const QString& code : purposeCodes())
        lines << purpose(code) + QStringLiteral(": ") + latest.value(code, Tr(QT_TRANSLATE_NOOP("CarePanel", "Not documented")));
    m_latestPermissions->setText(lines.join(QLatin1Char('\n')));

    // The first goal is selected after each reload; the goal that was selected before, for
    // instance the one just revised, is not looked up again.
    if (m_goalsTable->rowCount() > 0)
        m_goalsTable->selectRow(0);
    // Needed in addition to the signal: selectRow() emits nothing if the first row was already
    // selected, and an empty table has no row to select, yet the text has to follow the new data.
    updateTrend();
}

// Works only on the lists from the last reload() and makes no store call, so moving through the
// goals costs no read and the text agrees with the tables.
void CarePanel::updateTrend()
{
    const int r = m_goalsTable->currentRow();
    // With no goals the current row is -1, and the hint replaces the figures of whichever goal was
    // shown before.
    if (r < 0 || r >= m_goals.size() || m_goals.at(r).isEmpty()) {
        m_trend->setText(Tr(QT_TRANSLATE_NOOP("CarePanel", "Select a care goal to see its baseline, target and latest patient-reported value.")));
        return;
    }
    const Row& goal = m_goals.at(r);
    // Both texts keep "Not reported" unless a matching observation turns up, so a missing report
    // cannot be mistaken for a change of 0.
    QString latest = Tr(QT_TRANSLATE_NOOP("CarePanel", "Not reported"));
    QString change = latest;
    // Only the goal's current revision counts: a value measured against an
    // earlier definition is not comparable with this baseline.
    for (const Row& observation : m_observations) {
        // Id and version must both match. For goal 7 at version 3, an observation of goal 7 at
        // version 2 is skipped even if it is the only one, and the text says "Not reported".
        if (integer(observation, "goal_id") != integer(goal, "id") || integer(observation, "goal_version") != integer(goal, "version"))
            continue;
        // The first match is taken as the latest, so this relies on careObservations() returning
        // newer observations before older ones.
        latest = number(observation.value(QStringLiteral("value"))) + QStringLiteral(" / ") + value(observation, "observed_day");
        // Value minus baseline, in the goal's unit: a baseline of 6 and a reported 4.5 give -1.5.
        // The sign shows the direction only, since for some goals a lower value is the aim.
        change = number(observation.value(QStringLiteral("value")).toDouble() - goal.value(QStringLiteral("baseline")).toDouble());
        break;
    }
    // All values go into one arg() call, which fills the placeholders in a single pass. With
    // chained calls, a unit containing something like "%3" would itself be taken for a
    // placeholder.
    m_trend->setText(Tr(QT_TRANSLATE_NOOP("CarePanel", "Current revision %1 · unit: %2\nBaseline: %3 · agreed target: %4\n"
                                                       "Latest observation / date: %5\nChange from baseline: %6\n"
                                                       "Only this exact goal revision is shown. A numeric change alone is not a "
                                                       "clinical interpretation."))
                         .arg(value(goal, "version"), value(goal, "unit"), number(goal.value(QStringLiteral("baseline"))),
                              number(goal.value(QStringLiteral("target"))), latest, change));
}

// One editor for a new goal and for a revision, told apart by whether the Row is empty. The Row is
// a copy, so the id and version sent on Save are those the editor was opened with.
void CarePanel::editGoal(Row goal)
{
    const bool existing = !goal.isEmpty();
    Dialog dialog(this);
    dialog.setLayoutDirection(layoutDirection());
    dialog.setObjectName(QStringLiteral("careGoalEditor"));
    dialog.setWindowTitle(existing ? Tr(QT_TRANSLATE_NOOP("CarePanel", "Revise selected goal"))
                                   : Tr(QT_TRANSLATE_NOOP("CarePanel", "New care goal")));
    dialog.resize(620, 520);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(note(&dialog, Tr(QT_TRANSLATE_NOOP("CarePanel",
                                                         "Use a clearly defined patient-reported measure and unit. Baseline and "
                                                         "target are agreed values, not automatic clinical thresholds. Each saved "
                                                         "revision is retained."))));
    auto* fields = form(layout);
    auto* title = new QLineEdit(value(goal, "title"), &dialog);
    // The limit applies to the text already in the field as well: a stored title longer than 200
    // characters is cut when the editor opens.
    title->setMaxLength(200);
    title->setObjectName(QStringLiteral("careGoalTitle"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Goal title")), title);
    auto* unit = new QLineEdit(value(goal, "unit"), &dialog);
    unit->setMaxLength(40);
    unit->setObjectName(QStringLiteral("careGoalUnit"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Measurement unit")), unit);
    // A new goal has no baseline or target yet, and the missing keys convert to 0 as the starting
    // value of both fields.
    auto* baseline = numeric(goal.value(QStringLiteral("baseline")).toDouble());
    baseline->setParent(&dialog);
    baseline->setObjectName(QStringLiteral("careGoalBaseline"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Baseline value")), baseline);
    auto* target = numeric(goal.value(QStringLiteral("target")).toDouble());
    target->setParent(&dialog);
    target->setObjectName(QStringLiteral("careGoalTarget"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Agreed target value")), target);
    auto* review = date(value(goal, "review_day"));
    review->setParent(&dialog);
    review->setObjectName(QStringLiteral("careGoalReview"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Review date")), review);
    auto* status = new QComboBox(&dialog);
    status->setObjectName(QStringLiteral("careGoalStatus"));
    // The item text is translated while the item data holds the plain code. Save reads the data,
    // so the language of the screen does not affect what is stored.
    for (const char* code : {"active", "achieved", "paused"})
        status->addItem(goalStatus(QLatin1String(code)), QLatin1String(code));
    // findData() gives -1 for a status that is not in the list, and qMax() turns that into entry
    // 0, Active, so the box always has a choice. A new goal starts on the same entry, the first
    // one added.
    if (existing)
        status->setCurrentIndex(qMax(0, status->findData(value(goal, "status"))));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Status")), status);
    auto* notes = textField(&dialog, value(goal, "notes"), 100);
    notes->setObjectName(QStringLiteral("careGoalNotes"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Definition and notes")), notes);

    layout->addStretch();
    auto* box = buttons(dialog, layout);
    // Capturing by reference works here because exec() does not return until the dialog is closed,
    // so the local variables are still alive whenever Save is pressed. The same holds for the
    // other editors.
    connect(box, &QDialogButtonBox::accepted, &dialog, [&] {
        // The texts are passed as typed, with no check in the editor; whether they are acceptable
        // is up to the store. If it refuses, the dialog stays open with the input intact, and the
        // user can correct it and save again.
        if (m_store.saveCareGoal(integer(goal, "id"), m_patientId, integer(goal, "version"), title->text(), unit->text(),
                                 baseline->value(), target->value(), review->date().toString(QStringLiteral("yyyy-MM-dd")),
                                 status->currentData().toString(), notes->toPlainText()))
            dialog.accept();
        else
            error(&dialog);
    });
    // Comes after all fields have been created and hold their starting values; a field added to
    // this editor belongs above this call.
    dialog.watch();
    dialog.exec();
    reload();
}

// Shows the revisions of the selected goal as one read-only text. They are read when asked for,
// since reload() does not keep them.
void CarePanel::showVersions()
{
    const int r = m_goalsTable->currentRow();
    if (r < 0 || r >= m_goals.size() || m_goals.at(r).isEmpty())
        return;
    QStringList blocks;
    // Title and notes are free text, so here too a single arg() call matters: a "%4" typed into a
    // title is shown as it is and does not swallow the unit.
    for (const Row& revision : m_store.careGoalVersions(m_patientId, integer(m_goals.at(r), "id")))
        blocks << Tr(QT_TRANSLATE_NOOP("CarePanel", "Revision %1 — %2\n%3\nUnit: %4; baseline: %5; target: %6\n"
                                                    "Review: %7; status: %8\n%9"))
                      .arg(value(revision, "version"), shown(value(revision, "author")), value(revision, "title"),
                           value(revision, "unit"), number(revision.value(QStringLiteral("baseline"))),
                           number(revision.value(QStringLiteral("target"))), value(revision, "review_day"),
                           goalStatus(value(revision, "status")), value(revision, "notes"));

    // A plain QDialog is enough, as nothing can be edited and there is no input to ask about on
    // closing. It therefore has to set its own layout direction.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("careGoalRevisions"));
    dialog.setLayoutDirection(layoutDirection());
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("CarePanel", "Goal revisions")));
    dialog.resize(740, 600);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(&dialog);
    view->setObjectName(QStringLiteral("careGoalRevisionText"));
    view->setReadOnly(true);
    view->setPlainText(blocks.join(QStringLiteral("\n\n")));
    layout->addWidget(view);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    layout->addWidget(box);
    // The Close button has the reject role, so pressing it emits rejected and not accepted.
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

// Records one reported value against a chosen goal revision. The goals are read from the store
// again when the editor opens, so the choice can hold goals and revisions newer than those in the
// table behind it.
void CarePanel::addObservation()
{
    Dialog dialog(this);
    dialog.setLayoutDirection(layoutDirection());
    dialog.setObjectName(QStringLiteral("careObservationEditor"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("CarePanel", "Add patient-reported observation")));
    dialog.resize(620, 430);
    auto* layout = new QVBoxLayout(&dialog);
    auto* fields = form(layout);
    auto* choice = new QComboBox(&dialog);
    choice->setObjectName(QStringLiteral("careObservationGoal"));
    boundNames(choice);
    // Every revision of every goal: a value is recorded against the exact
    // definition the patient was asked about.
    for (const Row& goal : m_store.careGoals(m_patientId)) {
        // A goal with three revisions and one with a single revision give four entries in the box.
        for (const Row& revision : m_store.careGoalVersions(m_patientId, integer(goal, "id"))) {
            // Each entry carries the goal id, the version and the figures shown below the box. The
            // description and Save both work from this map, so neither needs the store to look up
            // the choice.
            QVariantMap data;
            data.insert(QStringLiteral("goal"), goal.value(QStringLiteral("id")));
            for (const char* key : {"version", "unit", "baseline", "target"})
                data.insert(QLatin1String(key), revision.value(QLatin1String(key)));
            choice->addItem(Tr(QT_TRANSLATE_NOOP("CarePanel", "%1 — revision %2 (%3)"))
                                .arg(value(revision, "title"), value(revision, "version"), value(revision, "unit")),
                            data);
        }
    }
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Goal and recorded revision")), choice);
    auto* described = plainLabel(&dialog, QStringLiteral("careObservationRevision"));
    described->setWordWrap(true);
    fields->addRow(described);
    auto* day = date(QString());
    day->setParent(&dialog);
    day->setObjectName(QStringLiteral("careObservationDate"));
    // An observation cannot be dated in the future; earlier days stay open for reports that are
    // entered late.
    day->setMaximumDate(QDate::currentDate());
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Observation date")), day);
    auto* reported = numeric(0);
    reported->setParent(&dialog);
    reported->setObjectName(QStringLiteral("careObservationValue"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Patient-reported value")), reported);
    auto* notes = textField(&dialog, QString(), 100);
    notes->setObjectName(QStringLiteral("careObservationNotes"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Notes")), notes);

    // Copies the two widget pointers and does not capture this; the call to number() works because
    // that function is static.
    const auto describe = [choice, described] {
        const QVariantMap data = choice->currentData().toMap();
        described->setText(Tr(QT_TRANSLATE_NOOP("CarePanel", "Unit: %1; baseline: %2; target: %3"))
                               .arg(data.value(QStringLiteral("unit")).toString(), number(data.value(QStringLiteral("baseline"))),
                                    number(data.value(QStringLiteral("target")))));
    };
    // The first entry became current while the box was being filled, before the signal was
    // connected, so the description has to be written once by hand.
    describe();
    connect(choice, &QComboBox::currentIndexChanged, &dialog, describe);

    layout->addStretch();
    auto* box = buttons(dialog, layout);
    // Without any goal there is no revision to attach the value to, and the choice would deliver
    // goal 0 and version 0.
    box->button(QDialogButtonBox::Save)->setEnabled(choice->count() > 0);
    connect(box, &QDialogButtonBox::accepted, &dialog, [&] {
        // Read at the moment of saving, so goal and version are those of the entry now selected,
        // not of the one the editor opened with.
        const QVariantMap data = choice->currentData().toMap();
        if (m_store.addCareObservation(m_patientId, data.value(QStringLiteral("goal")).toInt(),
                                       data.value(QStringLiteral("version")).toInt(),
                                       day->date().toString(QStringLiteral("yyyy-MM-dd")), reported->value(), notes->toPlainText()))
            dialog.accept();
        else
            error(&dialog);
    });
    dialog.watch();
    dialog.exec();
    reload();
}

// Only adds to the ledger: the panel offers no way to edit or delete an entry, so a changed
// decision is recorded as a further entry for the same purpose.
void CarePanel::addConsent()
{
    Dialog dialog(this);
    dialog.setLayoutDirection(layoutDirection());
    dialog.setObjectName(QStringLiteral("carePermissionEditor"));
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("CarePanel", "Document permission decision")));
    dialog.resize(620, 470);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(note(&dialog, Tr(QT_TRANSLATE_NOOP("CarePanel",
                                                         "Record the actual decision and how it was documented. A new entry "
                                                         "preserves previous entries. Withdrawal is a documented decision, not "
                                                         "deletion of existing recordings."))));
    auto* fields = form(layout);
    auto* purposeChoice = new QComboBox(&dialog);
    purposeChoice->setObjectName(QStringLiteral("carePermissionPurpose"));
    // The code travels as item data, as with the goal status, and is what Save compares with the
    // ledger entries.
    for (const QString& code : purposeCodes())
        purposeChoice->addItem(purpose(code), code);
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Purpose")), purposeChoice);
    auto* decisionChoice = new QComboBox(&dialog);
    decisionChoice->setObjectName(QStringLiteral("carePermissionDecision"));
    // Only these two decisions can be recorded. "Not documented" is not offered because it stands
    // for a purpose that has no entry.
    decisionChoice->addItem(consentStatus(QStringLiteral("granted")), QStringLiteral("granted"));
    decisionChoice->addItem(consentStatus(QStringLiteral("withdrawn")), QStringLiteral("withdrawn"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Decision")), decisionChoice);
    auto* day = date(QString());
    day->setParent(&dialog);
    day->setObjectName(QStringLiteral("carePermissionDate"));
    // A decision can be dated back but not ahead.
    day->setMaximumDate(QDate::currentDate());
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Decision date")), day);
    auto* documentation = textField(&dialog, QString(), 110);
    documentation->setObjectName(QStringLiteral("carePermissionNote"));
    fields->addRow(Tr(QT_TRANSLATE_NOOP("CarePanel", "Documentation note")), documentation);

    // The version this editor saw: an entry added by somebody else after it
    // opened makes the save stale instead of silently stacking on top.
    const Rows entries = m_store.careConsents(m_patientId);

    layout->addStretch();
    auto* box = buttons(dialog, layout);
    connect(box, &QDialogButtonBox::accepted, &dialog, [&] {
        // Worked out on Save because the purpose may have been changed while the editor was open.
        // With video at versions 2 and 1 and audio at version 1, the expected version is 2 for
        // video, 1 for audio and 0 for treatment, which has no entry. qMax() makes the result
        // independent of the order of the entries.
        const QString code = purposeChoice->currentData().toString();
        int expected = 0;
        for (const Row& entry : entries)
            if (value(entry, "purpose") == code)
                expected = qMax(expected, integer(entry, "version"));
        // After a refusal the dialog stays open, but the entries are not read again. A save
        // refused as stale would send the same expected version a second time, so the editor has
        // to be closed and reopened to see the newer entry.
        if (m_store.appendCareConsent(m_patientId, code, expected, decisionChoice->currentData().toString(),
                                      day->date().toString(QStringLiteral("yyyy-MM-dd")), documentation->toPlainText()))
            dialog.accept();
        else
            error(&dialog);
    });
    dialog.watch();
    dialog.exec();
    reload();
}

}
