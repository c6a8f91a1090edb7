// The patient care summary report of the review panel and its two exports.

#include "clinic/screens/CareLabels.h"
#include "clinic/screens/Editing.h"
#include "clinic/screens/ReviewPanel.h"
#include "common/DurableFile.h"
#include "common/FileNames.h"
#include "export/ReportPdf.h"
#include "ui/LanguageManager.h"

#include <QComboBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QTextBrowser>

namespace Clinic {

using namespace Screen;

namespace {

// Translates in the "ClinicReview" context, the same one the QT_TRANSLATE_NOOP markers below name.
// The two have to agree, or the marked texts are not found at run time.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicReview", text);
}

const QString kDot = QStringLiteral(" \u00B7 ");

// Stored text as the report may carry it: line by line through the rule the
// screens use, so a direction override or control character cannot reorder
// the dates, numbers and names around it. Line breaks stay.
QString stored(const QString& text)
{
    // The copy is needed because replace() changes its string in place. CRLF is folded first so
    // that no stray carriage return reaches shown(): "a\r\nb" is handled as the two lines "a" and
    // "b".
    QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = shown(line);
    return lines.join(QLatin1Char('\n'));
}

// A missing key gives an empty string. The result is cleaned but not yet escaped for HTML, so it
// has to pass through P(), H2() or E() before it joins the page.
QString field(const Row& row, const char* key)
{
    return stored(row.value(QLatin1String(key)).toString());
}

// Escape exactly once. P() and H2() call this themselves, so text that was already escaped would
// show its entities, such as "&amp;", to the reader.
QString E(const QString& text)
{
    return text.toHtmlEscaped();
}

QString H2(const QString& text)
{
    return QStringLiteral("<h2>") + E(text) + QStringLiteral("</h2>");
}

// Line breaks kept by stored() stay visible because the page style sets white-space:pre-wrap on
// paragraphs.
QString P(const QString& text)
{
    return QStringLiteral("<p>") + E(text) + QStringLiteral("</p>");
}

QString I(const QString& text)
{
    return ReviewPanel::isolatedDate(text);
}

// A missing or non-list value gives no rows, so an absent section of the summary reads as empty.
// An item that is not a map becomes an empty row.
Rows rowsOf(const QVariant& list)
{
    Rows out;
    const QVariantList items = list.toList();
    out.reserve(items.size());
    for (const QVariant& item : items)
        out.append(item.toMap());
    return out;
}

QString none()
{
    return P(Tr(QT_TRANSLATE_NOOP("ClinicReview", "No records documented.")));
}

QString language()
{
    LanguageManager* languages = LanguageManager::instance();
    return languages ? languages->currentLanguage() : QStringLiteral("en");
}

bool written(const QString& path, const QByteArray& bytes)
{
    return DurableFile::replaceWith(path, bytes);
}

}

// Wraps the text in a left-to-right isolate (U+2066) and its closing mark (U+2069), so that a date
// such as 2024-05-01 keeps its order inside a right-to-left sentence. Both marks must stay paired,
// or the isolate runs on to the end of the paragraph.
QString ReviewPanel::isolatedDate(const QString& text)
{
    return QStringLiteral("\u2066") + text + QStringLiteral("\u2069");
}

// Builds the page as one string from a single store summary. An empty result means no patient or
// no summary, and both save methods stop on it. In the second case the store's error replaces the
// preview text.
QString ReviewPanel::reportHtml()
{
    const int id = patientId();
    if (id < 1)
        return QString();
    // The same two checkboxes decide what is asked of the store here and which optional sections
    // are written further down, so the request and the sections must stay in step.
    const Row summary = m_store.patientSummary(id, m_history->isChecked(), m_summaries->isChecked());
    if (summary.isEmpty()) {
        m_preview->setPlainText(m_store.error);
        return QString();
    }

    const QString name = stored(patientName(summary));

    QString html;
    html.reserve(16384);
    // The page direction follows the widget's own layout, and the cells use text-align:start, so
    // one style serves both directions.
    html += QStringLiteral("<!DOCTYPE html><html lang=\"") + E(language()) + QStringLiteral("\" dir=\"")
            + (layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"))
            + QStringLiteral("\"><head><meta charset=\"utf-8\"><title>")
            + E(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient care summary")))
            + QStringLiteral("</title><style>body{font-family:'Segoe UI',Arial,sans-serif;color:#183347;margin:28px;line-height:1.6}"
                             "h1,h2{color:#08746f}table{width:100%;border-collapse:collapse}"
                             "td,th{border:1px solid #bdccd4;padding:7px;text-align:start}p{white-space:pre-wrap}"
                             "h2{page-break-after:avoid}tr{page-break-inside:avoid}</style></head><body>");
    html += QStringLiteral("<h1>") + E(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient care summary"))) + QStringLiteral("</h1>");
    html += QStringLiteral("<p>") + E(name) + E(kDot) + E(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Patient number")))
            + QStringLiteral(": ") + QString::number(id) + QStringLiteral("</p>");
    // One replacement for both: a "%2" in the staff name stays text.
    html += P(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Generated: %1 · Staff member: %2"))
                  .arg(I(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))), stored(identity.name)));
    html += P(Tr(QT_TRANSLATE_NOOP("ClinicReview", "This report summarizes entered clinic records. It is not a diagnosis, a "
                                                   "validated outcome score or proof of consent signature.")));

    html += H2(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Care goals and latest observations")));
    const Rows goals = rowsOf(summary.value(QStringLiteral("goals")));
    if (goals.isEmpty()) {
        html += none();
    } else {
        // The newest observation of each exact goal revision, from one pass
        // over the store's order (newest day first, then the higher id).
        QHash<QPair<int, int>, Row> latest;
        for (const Row& observation : rowsOf(summary.value(QStringLiteral("observations")))) {
            // Keyed by goal and revision together, so a value measured against an older revision
            // is never shown as the current one.
            const QPair<int, int> key(observation.value(QStringLiteral("goal_id")).toInt(),
                                      observation.value(QStringLiteral("goal_version")).toInt());
            // The first observation seen for a key is the newest, so later ones must not replace
            // it.
            if (!latest.contains(key))
                latest.insert(key, observation);
        }
        for (const Row& goal : goals) {
            html += P(field(goal, "title") + kDot + CareLabels::goalStatus(value(goal, "status")));
            // The five-argument arg() fills all places in one pass. With chained calls, a title or
            // unit containing "%4" would be taken for a placeholder.
            html += P(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Baseline: %1 · Target: %2 · Unit: %3 · Review: %4 · Owner: %5"))
                          .arg(field(goal, "baseline"), field(goal, "target"), field(goal, "unit"), I(field(goal, "review_day")),
                               field(goal, "owner")));
            // A goal 4 now at revision 3 looks up (4, 3). If its observations were all recorded
            // against (4, 2), nothing is found and the report says so.
            const auto found = latest.constFind(QPair<int, int>(goal.value(QStringLiteral("id")).toInt(),
                                                                goal.value(QStringLiteral("version")).toInt()));
            if (found == latest.constEnd())
                html += P(Tr(QT_TRANSLATE_NOOP("ClinicReview", "No observation for the current goal revision.")));
            else
                html += P(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Latest observation: %1 on %2 · Recorded by: %3"))
                              .arg(field(*found, "value"), I(field(*found, "observed_day")), field(*found, "author")));
        }
    }

    html += H2(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Documented consent status")));
    // Newest revision first within each purpose: the first entry is the current decision.
    QStringList purposes;
    QString consents;
    for (const Row& entry : rowsOf(summary.value(QStringLiteral("consents")))) {
        // The raw code is compared and remembered, not its translated label, so two purposes stay
        // apart even if their labels read alike.
        const QString code = value(entry, "purpose");
        if (purposes.contains(code))
            continue;
        purposes << code;
        consents += P(CareLabels::purpose(code) + QStringLiteral(": ") + CareLabels::consentStatus(value(entry, "status")) + kDot
                      + I(field(entry, "effective_day")) + kDot + field(entry, "author"));
    }
    // Paragraphs are gathered apart from the page so that an empty result can be replaced by the
    // "no records" line. The task section works the same way.
    html += consents.isEmpty() ? none() : consents;

    html += H2(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Open follow-up tasks")));
    QString tasks;
    for (const Row& task : rowsOf(summary.value(QStringLiteral("tasks"))))
        if (value(task, "status") == QLatin1String("open"))
            tasks += P(field(task, "title") + kDot + I(field(task, "due_day")));
    html += tasks.isEmpty() ? none() : tasks;

    html += H2(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Current practice plan")));
    const Rows plans = rowsOf(summary.value(QStringLiteral("practice_plans")));
    if (plans.isEmpty()) {
        html += none();
    } else {
        // Just the first plan in the store's order is printed. The reference points into the local
        // list, which outlives it.
        const Row& plan = plans.first();
        html += P(field(plan, "goal")) + P(field(plan, "instructions"))
                + P(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Minutes per practice: %1 · Days per week: %2"))
                        .arg(field(plan, "minutes"), field(plan, "days")));
    }

    if (m_history->isChecked()) {
        html += H2(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Personal and treatment history")));
        // The history answers are stored under the keys "0" to "4", and the position of a label
        // below is its key. Reordering or inserting a label would put answers under the wrong
        // heading.
        const QJsonObject history = object(summary.value(QStringLiteral("background")).toMap());
        const QStringList labels{Tr(QT_TRANSLATE_NOOP("ClinicReview", "Reason for referral")),
                                 Tr(QT_TRANSLATE_NOOP("ClinicReview", "Personal and family history")),
                                 Tr(QT_TRANSLATE_NOOP("ClinicReview", "Previous treatment")),
                                 Tr(QT_TRANSLATE_NOOP("ClinicReview", "Relevant medical history and medication")),
                                 Tr(QT_TRANSLATE_NOOP("ClinicReview", "Treatment considerations"))};
        for (int i = 0; i < labels.size(); ++i)
            html += P(labels.at(i) + QStringLiteral(": ") + stored(history.value(QString::number(i)).toString()));
    }

    if (m_summaries->isChecked()) {
        html += H2(Tr(QT_TRANSLATE_NOOP("ClinicReview", "Most recent 20 meeting summaries")));
        const Rows notes = rowsOf(summary.value(QStringLiteral("notes")));
        if (notes.isEmpty())
            html += none();
        // The limit here keeps the promise of the heading even if the store returns more than 20
        // notes.
        for (int i = 0; i < notes.size() && i < 20; ++i) {
            const Row& entry = notes.at(i);
            // A missing or zero flag counts as a draft, so a note is called final only when its
            // record says so.
            const QString state = entry.value(QStringLiteral("final")).toInt() != 0 ? Tr(QT_TRANSLATE_NOOP("ClinicReview", "Final"))
                                                                                    : Tr(QT_TRANSLATE_NOOP("ClinicReview", "Draft"));
            html += P(I(field(entry, "meeting_at")) + kDot + field(entry, "therapist") + kDot + state);
            html += P(stored(object(entry).value(QStringLiteral("summary")).toString()));
        }
    }

    html += QStringLiteral("</body></html>");
    return html;
}

// Returns the stored name untouched, or an empty string when the summary has no patient row. The
// report cleans it with stored() before use.
QString ReviewPanel::patientName(const Row& summary)
{
    const Rows patient = rowsOf(summary.value(QStringLiteral("patient")));
    return patient.isEmpty() ? QString() : patient.first().value(QStringLiteral("display_name")).toString();
}

// Asks for the summary without history and meeting notes, since just the name is needed here. The
// name is passed on raw, and the date comes from the current local time.
QString ReviewPanel::proposedFileName(bool pdf)
{
    const QString name = patientName(m_store.patientSummary(patientId(), false, false));
    return FileNames::datedName(name, QDateTime::currentDateTime()) + (pdf ? QStringLiteral(".pdf") : QStringLiteral(".html"));
}

// Asks the store again at the time of the call. On refusal the preview is cleared too, so the
// patient's summary does not stay on screen.
bool ReviewPanel::stillAllowed(int patientId)
{
    if (m_store.allowed(patientId))
        return true;
    m_preview->clear();
    return false;
}

// Returns false for an empty path or an empty report, before any PDF work starts.
bool ReviewPanel::savePdf(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString html = reportHtml();
    if (html.isEmpty())
        return false;
    // The id is copied into the callback, so the permission check stays tied to this patient even
    // if the panel's selection changes meanwhile.
    const int id = patientId();
    return ReportPdf::write(html, path, QStringLiteral(".clinic-summary-XXXXXX.pdf"), [this, id] { return stillAllowed(id); });
}

bool ReviewPanel::saveHtml(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString html = reportHtml();
    if (html.isEmpty())
        return false;
    // Permission is checked after the page is built and right before writing, so a right lost
    // during the build still stops the export.
    const QByteArray bytes = html.toUtf8();
    if (!stillAllowed(patientId()))
        return false;
    return written(path, bytes);
}

}
