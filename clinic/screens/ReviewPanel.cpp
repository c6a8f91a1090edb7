/*
 * Shows a dialog with clinic counts and draft summaries, a patient report that can be exported,
 * and, for administrators, the audit trail. reload() drives everything: it reads the counts first,
 * then refills the drafts, the patient list and the trail, and ends in refreshReport(). The
 * patient box and the two check boxes call refreshReport() directly, so changing them rebuilds
 * only the preview. m_draftRows runs parallel to the drafts table, because the selected row is
 * used as an index into it. An empty answer for the counts counts as a failed read and empties the
 * window.
 */
#include "clinic/screens/ReviewPanel.h"

#include "clinic/screens/Editing.h"
#include "ui/OnlineHelp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace Clinic {

using namespace Screen;

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup falls back to
// the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicReview", text);
}

QPushButton* button(QWidget* parent, const QString& text, const char* objectName)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    // Dialog buttons are auto-default unless told otherwise, and Enter could then trigger one that
    // merely has the focus or comes first.
    b->setAutoDefault(false);
    return b;
}

QLabel* note(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    // The fixed format keeps QLabel from guessing at rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

}

// Creates the tabs, connects the controls and loads the data last, when all the widgets that
// reload() writes to exist.
ReviewPanel::ReviewPanel(Store& store, QWidget* parent) : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("clinicReview"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Clinic overview and reports")));
    resize(960, 760);
    applyDirection(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        note(this, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Local clinic information. Counts include only records your account can access."))));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("clinicReviewTabs"));
    layout->addWidget(tabs);

    auto* overview = new QWidget(tabs);
    auto* overviewLayout = new QVBoxLayout(overview);
    m_metrics = plainLabel(overview, QStringLiteral("clinicOverviewMetrics"));
    m_metrics->setWordWrap(true);
    overviewLayout->addWidget(m_metrics);
    overviewLayout->addWidget(note(overview, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Draft meeting summaries"))));
    m_drafts = table({Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient")), Tr(QT_TRANSLATE_NOOP("ClinicReview", "Meeting date")),
                      Tr(QT_TRANSLATE_NOOP("ClinicReview", "Therapist"))},
                     overview);
    m_drafts->setObjectName(QStringLiteral("clinicDraftSummaries"));
    overviewLayout->addWidget(m_drafts);
    auto* openPatient = button(overview, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Open selected patient")), "clinicReviewOpenPatient");
    overviewLayout->addWidget(openPatient);
    tabs->addTab(overview, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Overview")));

    auto* summary = new QWidget(tabs);
    auto* summaryLayout = new QVBoxLayout(summary);
    summaryLayout->addWidget(note(summary, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient care summary"))));
    m_patient = new QComboBox(summary);
    m_patient->setObjectName(QStringLiteral("clinicSummaryPatient"));
    boundNames(m_patient);
    summaryLayout->addWidget(m_patient);
    // Both boxes start unchecked, so history and meeting texts enter the report only after a
    // deliberate choice.
    m_history = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Include personal and treatment history")), summary);
    m_history->setObjectName(QStringLiteral("clinicSummaryHistory"));
    summaryLayout->addWidget(m_history);
    m_summaries = new QCheckBox(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Include the most recent 20 meeting summaries")), summary);
    m_summaries->setObjectName(QStringLiteral("clinicSummaryNotes"));
    summaryLayout->addWidget(m_summaries);
    summaryLayout->addWidget(note(summary, Tr(QT_TRANSLATE_NOOP("ClinicReview",
                                                                "History and meeting text are excluded until selected. Review the "
                                                                "report before exporting; exported files contain private patient "
                                                                "information."))));
    m_preview = new QTextBrowser(summary);
    m_preview->setObjectName(QStringLiteral("clinicSummaryPreview"));
    m_preview->setReadOnly(true);
    // The report shows stored text only; nothing in it is followed or fetched.
    m_preview->setOpenLinks(false);
    m_preview->setOpenExternalLinks(false);
    summaryLayout->addWidget(m_preview, 1);
    auto* summaryBar = new QHBoxLayout;
    // Rebuilds just the report for the chosen patient. The Refresh button at the bottom of the
    // window re-reads the counts, drafts, patients and audit trail as well.
    auto* refreshReportButton = button(summary, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Refresh report")), "clinicSummaryRefresh");
    auto* exportPdf = button(summary, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Export PDF")), "clinicSummaryPdf");
    auto* exportHtml = button(summary, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Export HTML")), "clinicSummaryHtml");
    summaryBar->addWidget(refreshReportButton);
    summaryBar->addWidget(exportPdf);
    summaryBar->addWidget(exportHtml);
    summaryBar->addStretch();
    summaryLayout->addLayout(summaryBar);
    tabs->addTab(summary, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient care summary")));

    // Decided once: an account that becomes administrator meanwhile sees the
    // trail only in the next window, one that loses the role gets empty reads.
    if (identity.admin()) {
        // The trail's table is created only in this branch, and reload() tests m_audit before
        // using it. Code that fills the trail has to keep that test.
        auto* audit = new QWidget(tabs);
        auto* auditLayout = new QVBoxLayout(audit);
        // The number in this text repeats the limit that reload() passes to auditTrail(); change
        // both together.
        auditLayout->addWidget(note(audit, Tr(QT_TRANSLATE_NOOP("ClinicReview",
                                                                "Most recent 200 audit events. This is application history, not "
                                                                "tamper-proof storage or a full data-access log."))));
        m_audit = table({Tr(QT_TRANSLATE_NOOP("ClinicReview", "Event number")), Tr(QT_TRANSLATE_NOOP("ClinicReview", "Time")),
                         Tr(QT_TRANSLATE_NOOP("ClinicReview", "Staff member")), Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient")),
                         Tr(QT_TRANSLATE_NOOP("ClinicReview", "Action")), Tr(QT_TRANSLATE_NOOP("ClinicReview", "Record number"))},
                        audit);
        m_audit->setObjectName(QStringLiteral("clinicAuditTrail"));
        auditLayout->addWidget(m_audit);
        tabs->addTab(audit, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Audit history")));
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("clinicReviewButtons"));
    // Buttons with the action or help role do not close the dialog; only Close leads to the
    // rejected signal.
    auto* refresh = buttons->addButton(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Refresh")), QDialogButtonBox::ActionRole);
    refresh->setObjectName(QStringLiteral("clinicReviewRefresh"));
    auto* help = buttons->addButton(QCoreApplication::translate("OnlineHelp", "Online help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("clinicReviewHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(refresh, &QPushButton::clicked, this, [this] { reload(); });
    connect(help, &QPushButton::clicked, this, [this] { OnlineHelp::open(this, QStringLiteral("clinic-dashboard")); });
    // The table row is the index into m_draftRows. With nothing selected currentRow() is -1 and no
    // patient is opened, and the same holds when no handler is set. The reload follows in every
    // case, so that changes made while the patient was open show up in the counts and drafts.
    connect(openPatient, &QPushButton::clicked, this, [this] {
        const int r = m_drafts->currentRow();
        if (r >= 0 && r < m_draftRows.size() && onOpenPatient)
            onOpenPatient(m_draftRows.at(r).value(QStringLiteral("patient_id")).toInt());
        reload();
    });
    // Fires for changes made by code as well as by the user, which is why reload() blocks the
    // box's signals while it refills the list.
    connect(m_patient, &QComboBox::currentIndexChanged, this, [this] { refreshReport(); });
    connect(m_history, &QCheckBox::toggled, this, [this] { refreshReport(); });
    connect(m_summaries, &QCheckBox::toggled, this, [this] { refreshReport(); });
    connect(refreshReportButton, &QPushButton::clicked, this, [this] { refreshReport(); });
    connect(exportPdf, &QPushButton::clicked, this, [this] { exportReport(true); });
    connect(exportHtml, &QPushButton::clicked, this, [this] { exportReport(false); });

    // The first load also produces the first preview, as reload() ends in refreshReport().
    reload();
}

ReviewPanel::~ReviewPanel() = default;

QTableWidget* ReviewPanel::table(const QList<QString>& labels, QWidget* parent)
{
    // The qualification is needed: inside the class the plain name finds this method, which hides
    // the shared function and takes its arguments in the other order.
    return Screen::table(parent, labels);
}

// Turns a stored action code into a readable label by an exact, case-sensitive search through a
// short table. A new kind of audit event needs an entry here to get its own wording.
QString ReviewPanel::actionLabel(const QString& code)
{
    // The table is built once and holds untranslated texts. Translation happens when a label is
    // returned, so it follows the language in use at that moment.
    static const struct
    {
        const char* code;
        const char* label;
    } labels[] = {
        {"note_template_save", QT_TRANSLATE_NOOP("ClinicReview", "Note template saved")},
        {"note_template_archive", QT_TRANSLATE_NOOP("ClinicReview", "Note template archived")},
        {"login", QT_TRANSLATE_NOOP("ClinicReview", "Sign in")},
        {"logout", QT_TRANSLATE_NOOP("ClinicReview", "Sign out")},
        {"appointment_save", QT_TRANSLATE_NOOP("ClinicReview", "Appointment saved")},
        {"appointment_series", QT_TRANSLATE_NOOP("ClinicReview", "Appointment series saved")},
        {"care_goal_save", QT_TRANSLATE_NOOP("ClinicReview", "Care goal saved")},
        {"care_observation", QT_TRANSLATE_NOOP("ClinicReview", "Observation recorded")},
        {"care_permission", QT_TRANSLATE_NOOP("ClinicReview", "Consent status recorded")},
        {"followup_task", QT_TRANSLATE_NOOP("ClinicReview", "Follow-up task saved")},
        {"waiting_list", QT_TRANSLATE_NOOP("ClinicReview", "Waiting list updated")},
        {"note_save", QT_TRANSLATE_NOOP("ClinicReview", "Meeting summary saved")},
        {"background_save", QT_TRANSLATE_NOOP("ClinicReview", "Treatment history saved")},
        {"assign", QT_TRANSLATE_NOOP("ClinicReview", "Patient assignment changed")},
        {"unassign", QT_TRANSLATE_NOOP("ClinicReview", "Patient assignment removed")},
        {"user_save", QT_TRANSLATE_NOOP("ClinicReview", "Staff account changed")},
        {"training_start", QT_TRANSLATE_NOOP("ClinicReview", "Recording started")},
        {"practice_plan", QT_TRANSLATE_NOOP("ClinicReview", "Practice plan saved")},
        {"practice_entry", QT_TRANSLATE_NOOP("ClinicReview", "Practice entry recorded")},
    };
    for (const auto& entry : labels)
        if (code == QLatin1String(entry.code))
            return Tr(entry.label);
    // An unknown code stays visible instead of vanishing: "abc" becomes "Other event (abc)".
    return Tr(QT_TRANSLATE_NOOP("ClinicReview", "Other event (%1)")).arg(code);
}

void ReviewPanel::warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient care summary")), text, QMessageBox::Ok, this);
    // Keeps the message box from interpreting the text as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int ReviewPanel::patientId() const
{
    // Returns 0 when the list is empty, so callers can tell that there is no patient to report on.
    return m_patient->count() > 0 ? m_patient->currentData().toInt() : 0;
}

// The counts decide whether the rest is read at all. The method can run at any time after
// construction; it keeps the chosen patient if that patient is still in the list.
void ReviewPanel::reload()
{
    const Row counts = m_store.overview(QDate::currentDate());
    // No counts means the read failed or was refused. The store's message takes their place, and
    // preview, drafts, patient names and audit rows are removed, so that nothing loaded earlier
    // stays on screen.
    if (counts.isEmpty()) {
        m_metrics->setText(m_store.error);
        m_preview->clear();
        // Emptied together with the table, since the button that opens a patient indexes these
        // rows by table row.
        m_draftRows.clear();
        m_drafts->setRowCount(0);
        // clear() would otherwise report an index change and start a report in the middle of the
        // clean-up. The earlier blocking state is restored afterwards instead of assuming it was
        // off.
        const bool wasBlocked = m_patient->blockSignals(true);
        m_patient->clear();
        m_patient->blockSignals(wasBlocked);
        if (m_audit)
            m_audit->setRowCount(0);
        return;
    }
    const auto count = [&counts](const char* key) { return counts.value(QLatin1String(key)).toString(); };
    // All six values go into a single arg() call, so they are matched by position with %1 to %6
    // and a translation may reorder them.
    m_metrics->setText(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Accessible patient records: %1\n"
                                                            "Planned or arrived appointments in the next 7 days: %2\n"
                                                            "Open follow-up tasks: %3; overdue: %4\n"
                                                            "Draft summaries: %5; active goals due for review: %6"))
                           .arg(count("patients"), count("appointments"), count("open_tasks"), count("overdue_tasks"),
                                count("draft_notes"), count("goals_due")));

    // The rows are kept because the table shows only name, date and therapist, while opening a
    // patient needs the patient_id. The table must be filled in the same order.
    m_draftRows = m_store.draftSummaries();
    QList<QStringList> cells;
    cells.reserve(m_draftRows.size());
    for (const Row& row : m_draftRows)
        cells << QStringList{shown(value(row, "display_name")), value(row, "meeting_at"), shown(value(row, "therapist"))};
    fill(m_drafts, cells);

    // Remembers the patient's id, not the position, because the new list may be ordered
    // differently. If id 7 stood at index 2 and a new patient now comes before it, findData()
    // finds it at index 3.
    const QVariant chosen = m_patient->currentData();
    // Clearing and refilling change the current index several times. Unblocked, each change would
    // build a report, the first of them without a patient.
    const bool wasBlocked = m_patient->blockSignals(true);
    m_patient->clear();
    const Table list = m_store.patientTable(QString());
    const int idColumn = list.column(QStringLiteral("id"));
    const int nameColumn = list.column(QStringLiteral("display_name"));
    for (qsizetype r = 0; r < list.size(); ++r)
        m_patient->addItem(shown(list.text(r, nameColumn)), list.text(r, idColumn).toInt());
    // If the earlier patient is gone, or on the first load, -1 results and the box stays on the
    // first item, which Qt selects when an empty box gets its first entry.
    const int again = chosen.isValid() ? m_patient->findData(chosen) : -1;
    if (again >= 0)
        m_patient->setCurrentIndex(again);
    m_patient->blockSignals(wasBlocked);

    if (m_audit) {
        // The list still holds the draft rows from above and is reused for the trail.
        cells.clear();
        for (const Row& row : m_store.auditTrail(0, 200))
            cells << QStringList{value(row, "id"), value(row, "created_at") + QStringLiteral(" UTC"), shown(value(row, "actor")),
                                 shown(value(row, "patient")), actionLabel(value(row, "action")), value(row, "object_id")};
        fill(m_audit, cells);
    }
    // Needed here because the signals were blocked during the refill, so a changed selection has
    // not reached the preview yet.
    refreshReport();
}

// An empty text from reportHtml() clears the preview only when no patient is listed; otherwise the
// preview keeps what it shows.
void ReviewPanel::refreshReport()
{
    const QString html = reportHtml();
    if (!html.isEmpty())
        m_preview->setHtml(html);
    else if (m_patient->count() == 0)
        m_preview->clear();
}

// Serves both export buttons; the flag selects the title, the proposed name, the filter, the
// ending and the writer, which have to agree with each other.
void ReviewPanel::exportReport(bool pdf)
{
    QFileDialog dialog(this, pdf ? Tr(QT_TRANSLATE_NOOP("ClinicReview", "Export PDF")) : Tr(QT_TRANSLATE_NOOP("ClinicReview", "Export HTML")),
                       proposedFileName(pdf), pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("HTML (*.html)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the ending to a typed name without one, so its question
    // before replacing a file is about the file that is really written.
    dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("html"));
    // Cancelling ends the export without a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return;
    // Only a failure is reported; after a successful export the window stays as it was.
    if (!(pdf ? savePdf(path) : saveHtml(path)))
        warn(Tr(QT_TRANSLATE_NOOP("ClinicReview", "The report could not be saved. Check the destination and try again.")));
}

}
