/*
 * Builds a scrolling form for one patient's practice plan and diary, and a report over the same
 * records. The constructor creates the widgets, fills them from the store and only then connects
 * the change signals, so the two edited flags stand for input not yet stored. A save goes to the
 * store first: on success the panel reads the records back and clears the flag, on failure it
 * shows an error and leaves the fields alone. planVersion carries the revision the form was loaded
 * from into the next save. The report ignores the widgets; reportHtml() queries the store afresh
 * on each call.
 */
#include "clinic/screens/PracticePanel.h"

#include "clinic/screens/Editing.h"
#include "export/ReportPdf.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Clinic {

using namespace Screen;

namespace {

// The context given here must equal the one in the QT_TRANSLATE_NOOP marks. The macro only marks a
// literal for extraction, while this call does the lookup at run time and returns the source text
// when no translation is found.
QString Tr(const char* text)
{
    return QCoreApplication::translate("PracticePanel", text);
}

// Shared by the label at the top of the panel and the first paragraph of the report, so both carry
// the same wording.
QString intro()
{
    return Tr(QT_TRANSLATE_NOOP("PracticePanel",
                                "Practice is reported by the patient and entered by clinic staff. It is separate from measured sensor sessions."));
}

QString revision(const QString& version)
{
    return Tr(QT_TRANSLATE_NOOP("PracticePanel", "Plan revision %1")).arg(version);
}

// -1, and anything below it, means the patient did not say.
QString level(const Row& row, const char* key)
{
    // A value that cannot be converted becomes 0 and therefore shows as a reported 0, not as "Not
    // reported".
    const int n = row.value(QLatin1String(key)).toInt();
    return n < 0 ? Tr(QT_TRANSLATE_NOOP("PracticePanel", "Not reported")) : QString::number(n);
}

// The order is a contract: reloadEntries() and the report fill their cells by position, so a
// heading moved or added here needs the same change in both.
QStringList diaryHeadings()
{
    return {Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice date")), Tr(QT_TRANSLATE_NOOP("PracticePanel", "Reported minutes")),
            Tr(QT_TRANSLATE_NOOP("PracticePanel", "Before")),        Tr(QT_TRANSLATE_NOOP("PracticePanel", "After")),
            Tr(QT_TRANSLATE_NOOP("PracticePanel", "Plan revision")), Tr(QT_TRANSLATE_NOOP("PracticePanel", "Entered by"))};
}

// Escapes the text itself, so callers must pass raw text. Text escaped beforehand would show its
// entities in the report.
QString cell(const QString& text)
{
    return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
}

QSpinBox* spin(QWidget* parent, int low, int high, int value)
{
    auto* box = new QSpinBox(parent);
    // The range comes before the value because a new spin box allows 0 to 99 and clamps the rest.
    // With the calls swapped, a start value of 120 would be stored as 99.
    box->setRange(low, high);
    box->setValue(value);
    box->setLayoutDirection(Qt::LeftToRight);
    return box;
}

}

// The order matters in three places: the inner widget gets its layout before the scroll area takes
// it, the widgets exist before the first load writes to them, and the edit signals are connected
// after that load.
PracticePanel::PracticePanel(Store& store, int patientId, QWidget* parent)
    : QWidget(parent), m_store(store), m_patientId(patientId)
{
    setObjectName(QStringLiteral("practicePanel"));
    auto* outer = new QVBoxLayout(this);
    auto* scroll = new QScrollArea(this);
    // Lets the inner widget follow the width of the view, which the word-wrapped labels need in
    // order to wrap instead of forcing a horizontal scroll bar.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto* inner = new QWidget(scroll);
    auto* layout = new QVBoxLayout(inner);

    auto* introLabel = new QLabel(intro(), inner);
    introLabel->setWordWrap(true);
    layout->addWidget(introLabel);

    auto* planForm = new QFormLayout;
    m_goal = new QLineEdit(inner);
    m_goal->setMaxLength(2000);
    m_goal->setObjectName(QStringLiteral("practiceGoal"));
    planForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice goal")), m_goal);
    m_instructions = new QPlainTextEdit(inner);
    m_instructions->setMaximumHeight(100);
    m_instructions->setObjectName(QStringLiteral("practiceInstructions"));
    planForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice instructions")), m_instructions);
    m_planMinutes = spin(inner, 1, 1440, 15);
    m_planMinutes->setObjectName(QStringLiteral("practicePlanMinutes"));
    planForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Minutes per practice")), m_planMinutes);
    m_planDays = spin(inner, 1, 7, 5);
    m_planDays->setObjectName(QStringLiteral("practicePlanDays"));
    planForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice days per week")), m_planDays);
    m_planChoice = new QComboBox(inner);
    m_planChoice->setObjectName(QStringLiteral("practicePlanChoice"));
    planForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Plan used for diary entry")), m_planChoice);
    layout->addLayout(planForm);

    auto* savePlanButton = new QPushButton(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Save new plan revision")), inner);
    savePlanButton->setObjectName(QStringLiteral("practiceSavePlan"));
    // Inside a dialog, Enter in a one-line field such as the goal can press an auto-default
    // button. Switched off, typing Enter there does not append a revision through this button.
    savePlanButton->setAutoDefault(false);
    layout->addWidget(savePlanButton);
    m_planLabel = plainLabel(inner, QStringLiteral("practicePlanLabel"));
    m_planLabel->setWordWrap(true);
    layout->addWidget(m_planLabel);

    auto* entryForm = new QFormLayout;
    m_date = new QDateEdit(inner);
    m_date->setObjectName(QStringLiteral("practiceDate"));
    // Set before the format: a right-to-left field would mirror its sections.
    m_date->setLayoutDirection(Qt::LeftToRight);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(true);
    // Keeps days after today out of the diary. The limit is read once, when the panel is built.
    m_date->setMaximumDate(QDate::currentDate());
    m_date->setDate(QDate::currentDate());
    entryForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice date")), m_date);
    m_entryMinutes = spin(inner, 1, 1440, 15);
    m_entryMinutes->setObjectName(QStringLiteral("practiceEntryMinutes"));
    entryForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Reported minutes")), m_entryMinutes);
    // rating() is static and returns a box without a parent, so the caller has to give it an
    // owner; the next line does that.
    m_before = rating();
    m_before->setParent(inner);
    m_before->setObjectName(QStringLiteral("practiceBefore"));
    entryForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Discomfort before (0–10)")), m_before);
    m_after = rating();
    m_after->setParent(inner);
    m_after->setObjectName(QStringLiteral("practiceAfter"));
    entryForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Discomfort after (0–10)")), m_after);
    m_notes = new QPlainTextEdit(inner);
    m_notes->setMaximumHeight(75);
    m_notes->setObjectName(QStringLiteral("practiceNotes"));
    entryForm->addRow(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice notes")), m_notes);
    layout->addLayout(entryForm);

    auto* addEntryButton = new QPushButton(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Add diary entry")), inner);
    addEntryButton->setObjectName(QStringLiteral("practiceAddEntry"));
    addEntryButton->setAutoDefault(false);
    layout->addWidget(addEntryButton);
    m_status = plainLabel(inner, QStringLiteral("practiceStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_entries = table(inner, diaryHeadings());
    m_entries->setObjectName(QStringLiteral("practiceEntries"));
    m_entries->setMinimumHeight(160);
    layout->addWidget(m_entries);

    auto* reportButton = new QPushButton(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice report")), inner);
    reportButton->setObjectName(QStringLiteral("practiceReport"));
    reportButton->setAutoDefault(false);
    layout->addWidget(reportButton);
    // Done after the layout is complete, as QScrollArea requires the widget's layout to be in
    // place before it takes the widget. The scroll area owns it from here on.
    scroll->setWidget(inner);

    // Both loads write to widgets created above, so they cannot move further up.
    reloadPlan();
    reloadEntries();

    // Connected only now, so the first load counts as no edit.
    const auto planChanged = [this] { planEdited = true; };
    const auto entryChanged = [this] { entryEdited = true; };
    // These signals also fire when code sets a value, not only on typing, which is why the reload
    // and save methods reset the flags after they touch the fields. The plan choice is not
    // connected: picking another revision for a diary entry counts as no edit.
    connect(m_goal, &QLineEdit::textChanged, this, planChanged);
    connect(m_instructions, &QPlainTextEdit::textChanged, this, planChanged);
    connect(m_planMinutes, &QSpinBox::valueChanged, this, planChanged);
    connect(m_planDays, &QSpinBox::valueChanged, this, planChanged);
    connect(m_notes, &QPlainTextEdit::textChanged, this, entryChanged);
    connect(m_date, &QDateEdit::dateChanged, this, entryChanged);
    connect(m_entryMinutes, &QSpinBox::valueChanged, this, entryChanged);
    connect(m_before, &QSpinBox::valueChanged, this, entryChanged);
    connect(m_after, &QSpinBox::valueChanged, this, entryChanged);
    connect(savePlanButton, &QPushButton::clicked, this, [this] { savePlan(); });
    connect(addEntryButton, &QPushButton::clicked, this, [this] { addEntry(); });
    connect(reportButton, &QPushButton::clicked, this, [this] { showReport(); });
}

PracticePanel::~PracticePanel() = default;

QSpinBox* PracticePanel::rating()
{
    auto* box = new QSpinBox;
    // With the default range of 0 to 99 the value -1 would be clamped to 0, a real rating, so the
    // range has to be set first.
    box->setRange(-1, 10);
    // Qt shows this text in place of the number when the box stands at its minimum. It belongs to
    // -1 only as long as -1 is the lower bound.
    box->setSpecialValueText(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Not reported")));
    box->setValue(-1);
    return box;
}

// Fills the choice box and the plan fields from one read of the store. It relies on the newest
// revision coming first, and it overwrites whatever is typed in the plan fields.
void PracticePanel::reloadPlan()
{
    const Rows plans = m_store.practicePlans(m_patientId);
    m_planChoice->clear();
    // The item shows the version but carries the plan's id, and the id is what addEntry() sends.
    // The two numbers are not interchangeable.
    for (const Row& plan : plans)
        m_planChoice->addItem(revision(value(plan, "version")), plan.value(QStringLiteral("id")).toInt());
    // Without a plan the fields keep their contents and planEdited stays as it is. Version 0 then
    // goes to the store with the next save as the revision it builds on.
    if (plans.isEmpty()) {
        planVersion = 0;
        return;
    }
    // A reload always returns to the newest revision, even if an older one was chosen for diary
    // entry before.
    m_planChoice->setCurrentIndex(0);
    const Row& newest = plans.first();
    planVersion = newest.value(QStringLiteral("version")).toInt();
    m_goal->setText(value(newest, "goal"));
    m_instructions->setPlainText(value(newest, "instructions"));
    m_planMinutes->setValue(newest.value(QStringLiteral("minutes")).toInt());
    m_planDays->setValue(newest.value(QStringLiteral("days")).toInt());
    m_planLabel->setText(revision(QString::number(planVersion)) + QStringLiteral(" / ") + shown(value(newest, "author")));
    // Must stay last: the setters above fire the change signals and would otherwise leave a
    // freshly loaded plan marked as edited.
    planEdited = false;
}

void PracticePanel::reloadEntries()
{
    const Rows entries = m_store.practiceEntries(m_patientId);
    // The row count is set before the cells because setItem() needs an existing row. It also drops
    // surplus rows when the new list is shorter.
    m_entries->setRowCount(int(entries.size()));
    for (int r = 0; r < entries.size(); ++r) {
        const Row& entry = entries.at(r);
        const QStringList cells{value(entry, "practice_day"), value(entry, "minutes"),      level(entry, "before_level"),
                                level(entry, "after_level"),  value(entry, "plan_version"), value(entry, "author")};
        // The note has no column on screen, so it is put on every cell of the row as a tooltip.
        // The report gives it a column of its own.
        const QString tip = plainTip(value(entry, "note"));
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            item->setToolTip(tip);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // reloads do not pile up items.
            m_entries->setItem(r, c, item);
        }
    }
}

void PracticePanel::showError(const QString& text)
{
    // The store's error is read at this moment, so a caller that passes an empty text must do so
    // before making another store call.
    QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice report")),
                    text.isEmpty() ? m_store.error : text, QMessageBox::Ok, this);
    // By default a message box guesses whether its text is rich text. The fixed format shows
    // markup characters in an error as they are.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Sends the revision the form was loaded from along with the fields, which lets the store notice
// that someone else saved meanwhile. On failure nothing is reloaded, so the typed plan and its
// edited flag survive for another try.
void PracticePanel::savePlan()
{
    if (!m_store.savePracticePlan(m_patientId, planVersion, m_goal->text(), m_instructions->toPlainText(),
                                  m_planMinutes->value(), m_planDays->value())) {
        showError(QString());
        return;
    }
    // Cleared here as well as in reloadPlan(), because that method returns early, without touching
    // the flag, when it reads no plans.
    planEdited = false;
    reloadPlan();
    m_status->setText(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice plan saved.")));
}

// Adds the entry under the revision selected in the choice box, which need not be the newest.
// After a failure the form stays filled in.
void PracticePanel::addEntry()
{
    // The plan id is 0 when the patient has no plan to choose from.
    const int planId = m_planChoice->count() > 0 ? m_planChoice->currentData().toInt() : 0;
    // reportHtml() parses days with this same pattern; a different format here would drop new
    // entries from the 28-day total.
    const QString day = m_date->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (!m_store.addPracticeEntry(m_patientId, planId, day, m_entryMinutes->value(), m_before->value(), m_after->value(),
                                  m_notes->toPlainText())) {
        showError(QString());
        return;
    }
    // Clearing the notes fires their change signal and sets entryEdited, so the flag is reset
    // afterwards. Date, minutes and ratings keep their values for the next entry.
    m_notes->clear();
    entryEdited = false;
    reloadEntries();
    m_status->setText(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice entry saved.")));
}

void PracticePanel::showReport()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("practiceReportDialog"));
    dialog.setLayoutDirection(layoutDirection());
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice report")));
    dialog.resize(880, 650);
    auto* layout = new QVBoxLayout(&dialog);
    auto* browser = new QTextBrowser(&dialog);
    browser->setObjectName(QStringLiteral("practiceReportView"));
    browser->setReadOnly(true);
    browser->setOpenLinks(false);
    // The view is a snapshot from the moment the dialog opens. savePdf() builds the report again,
    // so a PDF saved later can contain records added since.
    browser->setHtml(reportHtml());
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The action role keeps the dialog open after saving; only Close ends it through the rejected
    // signal.
    auto* save = buttons->addButton(Tr(QT_TRANSLATE_NOOP("PracticePanel", "Save as PDF")), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("practiceSavePdf"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(save, &QPushButton::clicked, &dialog, [this, &dialog] {
        QString name = QFileDialog::getSaveFileName(&dialog, Tr(QT_TRANSLATE_NOOP("PracticePanel", "Save as PDF")),
                                                    QStringLiteral("practice.pdf"), QStringLiteral("PDF (*.pdf)"));
        // An empty name means the file dialog was cancelled, which is no error and gives no
        // message.
        if (name.isEmpty())
            return;
        if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            name += QLatin1String(".pdf");
        if (!savePdf(name))
            showError(Tr(QT_TRANSLATE_NOOP("PracticePanel", "The practice report could not be saved.")));
    });
    dialog.exec();
}

// Puts together the heading, the 28-day total, all plan revisions and the complete diary, in the
// order the store returns them. Nothing in the widgets is read, so unsaved input never appears.
QString PracticePanel::reportHtml()
{
    const Rows plans = m_store.practicePlans(m_patientId);
    const Rows entries = m_store.practiceEntries(m_patientId);
    // Stays empty when the patient is not in the list the store returns; the report is then built
    // with an empty name heading.
    QString name;
    const Table list = m_store.patientTable(QString());
    const int idColumn = list.column(QStringLiteral("id"));
    for (qsizetype r = 0; r < list.size(); ++r)
        if (list.text(r, idColumn).toInt() == m_patientId)
            name = shown(list.text(r, list.column(QStringLiteral("display_name"))));

    // One arg() call: a "%2" inside the name is not a placeholder.
    QString html = QStringLiteral("<html dir='%1'><body style='font-family:Segoe UI'><h1>%2</h1><h2>%3</h2><p>%4</p>")
                       .arg(layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"),
                            Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice report")).toHtmlEscaped(), name.toHtmlEscaped(),
                            intro().toHtmlEscaped());

    // Today and the 27 days before it; several entries on one day count as one day.
    const QDate start = QDate::currentDate().addDays(-27);
    int minutes = 0;
    QSet<QString> days;
    for (const Row& entry : entries) {
        const QString day = value(entry, "practice_day");
        const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
        // If today is 28 March, start is 1 March: an entry of 1 March counts and one of 28
        // February does not. A day that cannot be parsed is left out of the total too, yet both
        // still appear in the diary table below.
        if (!date.isValid() || date < start)
            continue;
        // Minutes add up per entry while days are collected in a set: entries of 20 and 10 minutes
        // on one day give 30 minutes on 1 day.
        minutes += entry.value(QStringLiteral("minutes")).toInt();
        days.insert(day);
    }
    // Chained arg() calls are fine here because the first inserts only digits, which cannot form a
    // new placeholder for the second.
    html += QStringLiteral("<p>")
            + Tr(QT_TRANSLATE_NOOP("PracticePanel", "Last 28 days: %1 reported minutes on %2 days."))
                  .arg(minutes)
                  .arg(days.size())
                  .toHtmlEscaped()
            + QStringLiteral("</p>");

    for (const Row& plan : plans) {
        html += QStringLiteral("<h3>") + revision(value(plan, "version")).toHtmlEscaped() + QStringLiteral("</h3><p>")
                + value(plan, "goal").toHtmlEscaped() + QStringLiteral("</p><p>") + value(plan, "instructions").toHtmlEscaped()
                + QStringLiteral("</p><p>")
                + Tr(QT_TRANSLATE_NOOP("PracticePanel", "%1 minutes per practice, %2 days per week"))
                      .arg(value(plan, "minutes"), value(plan, "days"))
                      .toHtmlEscaped()
                + QStringLiteral("</p><p>")
                + (shown(value(plan, "author")) + QStringLiteral(" / ") + value(plan, "created_at")).toHtmlEscaped()
                + QStringLiteral("</p>");
    }

    html += QStringLiteral("<table border='1' cellspacing='0' cellpadding='4'><tr>");
    // Takes the columns of the screen table and adds the notes, so each row below must write seven
    // cells in this order.
    QStringList headings = diaryHeadings();
    headings << Tr(QT_TRANSLATE_NOOP("PracticePanel", "Practice notes"));
    for (const QString& heading : headings)
        html += QStringLiteral("<th>") + heading.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const Row& entry : entries) {
        html += QStringLiteral("<tr>") + cell(value(entry, "practice_day")) + cell(value(entry, "minutes"))
                + cell(level(entry, "before_level")) + cell(level(entry, "after_level")) + cell(value(entry, "plan_version"))
                + cell(shown(value(entry, "author"))) + cell(value(entry, "note")) + QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

bool PracticePanel::savePdf(const QString& path)
{
    // A local copy, so that the check passed to the writer holds just the number and not a pointer
    // to the panel.
    const int patientId = m_patientId;
    return ReportPdf::write(reportHtml(), path, QStringLiteral(".practice-XXXXXX.pdf"),
                            [patientId] { return canPatient(patientId); });
}

}
