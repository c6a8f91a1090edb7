/*
 * Builds two HTML reports for one patient, one on the selected session and one on the whole
 * training history, and sends them to a preview, a printer or a PDF. The session report is read
 * from the window's own widgets, while the progress report is read afresh from the repository, the
 * clinic store and the export folder. Both builders return an empty string when access is missing
 * or a read failed. Rights are asked again after each print or file dialog, because they can
 * change while it is open. Plain values are escaped on their way into the HTML, and ready-made
 * fragments pass through a tag filter instead.
 */
#include "clinic/screens/ClinicalPatientDetailsWindow.h"

#include "clinic/screens/Editing.h"
#include "clinic/store/Store.h"
#include "clinic/records/ClinicalText.h"
#include "clinic/records/ClinicalUiRepository.h"
#include "common/OffGuiThread.h"
#include "common/PatientNames.h"
#include "common/WorkingDir.h"
#include "export/ReportPdf.h"
#include "training/Comparison.h"
#include "ui/LanguageManager.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Used for the printer in SetReportMargins and for the file in WriteAuthorizedPdf, so paper and
// PDF get the same margins. Change it here, not in one of the two.
constexpr double kReportMarginMm = 12.0;

// Gives the value for the dir attributes of both reports. Without a language manager the text runs
// left to right.
QString Direction()
{
    const LanguageManager* languages = LanguageManager::instance();
    return languages && languages->isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

// The reports use the page width inside the 12 mm margins, on paper as in
// the PDF.
ReportPdf::Page WholePage()
{
    ReportPdf::Page page;
    page.fullWidth = true;
    return page;
}

// The page passed on here carries no margin of its own, so callers set the printer's margins with
// SetReportMargins beforehand.
void PrintHtml(const QString& html, QPrinter* printer)
{
    ReportPdf::print(html, *printer, WholePage());
}

// Called before the print dialog opens, so the dialog starts from these margins.
void SetReportMargins(QPrinter& printer)
{
    printer.setPageMargins(QMarginsF(kReportMarginMm, kReportMarginMm, kReportMarginMm, kReportMarginMm),
                           QPageLayout::Millimeter);
}

// The writer reports only success or failure, so the text names no exact cause. The parent is the
// window the user is working in, either the patient window or the report dialog.
void ShowSaveFailed(QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, ClinicalPatientDetailsWindow::tr("Save as PDF"),
                    ClinicalPatientDetailsWindow::tr("The report could not be saved. Check the destination folder and try again."),
                    QMessageBox::Ok, parent);
    box.exec();
}

// Holds two kinds of placeholder. The @...@ markers are replaced by name first, and %1 to %8 are
// then filled by a single arg() call: %1 is the session header, %2 the overview rows, %3 to %6 the
// four text boxes, %7 the snapshot rows and %8 the structured rows. The percent signs in the
// widths are left alone by arg() because no digit follows them.
const char* const kIntelligenceTemplate =
    "<html dir='@DIRECTION@'><head><meta charset='utf-8'/><style>body{font-family:'Helvetica Neue'; color:#202124; "
    "margin:24px;}h1{font-size:20px; margin:0 0 6px 0;}h2{font-size:15px; margin:18px 0 8px 0; padding-bottom:4px; "
    "border-bottom:1px solid #cfcfcf;}table{width:100%; border-collapse:collapse;}.block{border:1px solid #d9d9d9; "
    "border-radius:8px; padding:12px 14px; margin-bottom:14px;}.textblock{white-space:pre-wrap; line-height:1.45;}"
    "</style></head><body><h1>@HEADING0@</h1><div>%1</div><h2>@HEADING1@</h2><div class='block'><table width='100%' "
    "dir='@DIRECTION@'>%2</table></div><h2>@HEADING2@</h2><div class='block'><div><b>@HEADING3@</b></div><div "
    "class='textblock'>%3</div></div><div class='block'><div><b>@HEADING4@</b></div><div class='textblock'>%4</div>"
    "</div><div class='block'><div><b>@HEADING5@</b></div><div class='textblock'>%5</div></div><div class='block'>"
    "<div><b>@HEADING6@</b></div><div class='textblock'>%6</div></div><h2>@HEADING7@</h2><div class='block'><table "
    "width='100%' dir='@DIRECTION@'>%7</table></div><h2>@HEADING8@</h2><div class='block'><table width='100%' "
    "dir='@DIRECTION@'>%8</table></div></body></html>";

// Takes plain text for both parts and escapes them here, so callers must not escape first. Both
// values go into one arg() call, so a "%2" inside the label is not taken for a placeholder.
QString LabelledRow(const QString& label, const QString& value)
{
    return QStringLiteral("<tr><td style='font-weight:600; padding:6px 10px 6px 0;'>%1</td><td style='padding:6px 0;'>%2</td></tr>")
        .arg(EscapeHtml(label), ReportValueHtml(value));
}

// A null label becomes a dash, which lets the callers look labels up by position without checking
// the list's length.
QString TextOf(const QLabel* label)
{
    return label ? label->text() : QStringLiteral("-");
}

// Tags and attributes a report fragment may keep; everything else is
// dropped with its markup (the text between tags stays).
bool AllowedTag(const QString& name)
{
    // The names are in lower case and the lookup is exact, so the caller lowers a name before
    // asking. Links and images are not in the set, so their tags are dropped.
    static const QSet<QString> tags{"h1", "h2", "h3", "h4", "p", "br", "b", "i", "u", "em", "strong", "small",
                                    "sub", "sup", "span", "div", "table", "thead", "tbody", "tr", "th", "td",
                                    "ul", "ol", "li", "hr"};
    return tags.contains(name);
}

// Name and value must both pass, otherwise the whole attribute goes. For example style='color:red'
// is kept, while style='background:url(x)' is lost because of its bracket. A backslash is refused
// too, since CSS can spell a bracket as an escape.
bool AllowedAttribute(const QString& name, const QString& value)
{
    static const QSet<QString> names{"border", "cellspacing", "cellpadding", "width", "colspan", "rowspan",
                                     "dir", "align", "valign", "style", "class"};
    if (!names.contains(name))
        return false;
    // Style may carry url(...) (background images) or expressions.
    return !value.contains(QLatin1Char('(')) && !value.contains(QLatin1Char('\\'));
}

}

// Escaping has to come before the line breaks are turned into tags, or the new tags would be
// escaped as well. "a<b", a newline and "c" become "a&lt;b<br/>c".
QString EscapeHtml(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

// Keeps numbers, dates and times readable in a right-to-left report, where a sign or separator
// could otherwise move to the other side. "-3.5", "12 / 20" and "2024-05-01 10:00" match the
// pattern and get a left-to-right span with a direction mark (U+200E) at both ends. "n/a" or a
// lone "-" is only escaped.
QString ReportValueHtml(const QString& text)
{
    static const QRegularExpression numeric(QStringLiteral("^[+\\-]?[0-9][0-9.,+% /:\\-]*$"));
    const QString escaped = EscapeHtml(text);
    if (!numeric.match(text).hasMatch())
        return escaped;
    return QStringLiteral("<span dir='ltr'>") + QChar(0x200E) + escaped + QChar(0x200E) + QStringLiteral("</span>");
}

// Rebuilds a fragment tag by tag instead of cutting bad parts out of it: text between tags is
// copied, a listed tag is written anew from its name and accepted attributes, and an unlisted one
// is skipped. Use it only for text that is meant to be HTML, and EscapeHtml for plain values.
QString SafeFragmentHtml(const QString& html)
{
    // These elements go together with their content. This must happen before the tag loop, which
    // removes only the markup of a tag and would leave a script's or style's text standing in the
    // report. The back reference makes the end tag match the name that opened the element, and the
    // dot also matches line breaks.
    static const QRegularExpression dropped(
        QStringLiteral("<!--.*?-->|<(script|style|head|title|textarea|object|iframe)\\b[^>]*>.*?</\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The three groups are the slash of an end tag, the name, and everything up to the closing
    // bracket, which is searched for attributes later.
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)\\b([^>]*)>"));
    // A value may stand in single quotes, in double quotes or without quotes, and each form has
    // its own group.
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z-]+)\\s*=\\s*(?:'([^']*)'|\"([^\"]*)\"|([^\\s'\">]+))"));
    QString text = html;
    text.replace(dropped, QString());
    QString out;
    // End of the tag handled last. The text from here to the next tag is copied, so this must move
    // on for skipped tags too, or their markup would be copied after all.
    qsizetype last = 0;
    QRegularExpressionMatchIterator tags = tag.globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch m = tags.next();
        out += text.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString name = m.captured(2).toLower();
        if (!AllowedTag(name))
            continue;
        // Only the slash, the lowered name and the accepted attributes are written back. An end
        // tag gets no attributes at all.
        QString kept = QLatin1Char('<') + m.captured(1) + name;
        if (m.captured(1).isEmpty()) {
            QRegularExpressionMatchIterator attributes = attribute.globalMatch(m.captured(3));
            while (attributes.hasNext()) {
                const QRegularExpressionMatch a = attributes.next();
                const QString attributeName = a.captured(1).toLower();
                // Only one of the three groups can match at a time and the others are empty, so
                // joining them yields the value whichever quotes were used.
                const QString value = a.captured(2) + a.captured(3) + a.captured(4);
                // The value is written back in single quotes, and toHtmlEscaped() leaves single
                // quotes as they are. Without the extra replacement a font name quoted that way
                // would end the attribute early.
                if (AllowedAttribute(attributeName, value))
                    kept += QStringLiteral(" %1='%2'").arg(attributeName, value.toHtmlEscaped().replace('\'', "&#39;"));
            }
        }
        out += kept + QLatin1Char('>');
    }
    // A "<" that starts no tag would swallow the rest of the report.
    QString tail = text.mid(last);
    out += tail.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return out;
}

// Common end of both PDF paths. The right is handed over as a function, not as a yes or no found
// beforehand, so the writer can ask for it at the time of writing. The result is false when the
// writer reports a failure.
bool WriteAuthorizedPdf(const QString& target, const QString& html, const std::function<bool()>& allowed)
{
    ReportPdf::Page page = WholePage();
    page.marginMm = kReportMarginMm;
    return ReportPdf::write(html, target, QStringLiteral(".progress-XXXXXX.pdf"), allowed, page);
}

// The one gate for the session report: the builder, the print path and the PDF path all ask it. It
// needs the right to the patient, an enabled PDF button, a current row in the history table and
// the right to that row's session. It changes nothing, so it can be asked as often as needed.
bool ClinicalPatientDetailsWindow::canExportSelectedSession() const
{
    if (!Clinic::canPatient(patientId))
        return false;
    // The button's state is part of the rule, and it blocks printing as well as the PDF, because
    // printing asks the same gate.
    if (!historyTable || !exportPdfButton || !exportPdfButton->isEnabled())
        return false;
    // This is the current row, not the selection. It is -1 when the table has no current cell,
    // which is why populateSessionHistory sets one explicitly.
    const int row = historyTable->currentRow();
    const QTableWidgetItem* item = row >= 0 ? historyTable->item(row, 0) : nullptr;
    if (!item)
        return false;
    // The cell in column 0 holds the clinical session id under this role, not the number it
    // displays, which may be the legacy id.
    return Clinic::canSession(item->data(Qt::UserRole).toInt(), false);
}

// Takes its content from the widgets, so it prints what the window holds for the selected session,
// including text in the summary boxes. An empty result means that no report may be made, and
// printing stops on it.
QString ClinicalPatientDetailsWindow::buildSessionIntelligenceReportHtml() const
{
    // "Not analyzed yet" after a failed read would be a false statement.
    if (intelligenceReadFailed || !canExportSelectedSession())
        return QString();

    QString structured;
    const QTableWidget* table = structuredValuesTable;
    // A missing table ends the loop before its first pass, and a missing cell is printed as a
    // dash, so an unfilled table cannot crash the report.
    for (int row = 0; table && row < table->rowCount(); ++row) {
        const QTableWidgetItem* metric = table->item(row, 0);
        const QTableWidgetItem* value = table->item(row, 1);
        structured += QStringLiteral("<tr><td style='padding:4px 10px 4px 0; border-bottom:1px solid #d9d9d9;'>%1</td>"
                                     "<td style='padding:4px 0; border-bottom:1px solid #d9d9d9;'>%2</td></tr>")
                          .arg(EscapeHtml(metric ? metric->text() : QStringLiteral("-")),
                               ReportValueHtml(value ? value->text() : QStringLiteral("-")));
    }
    // One cell across both columns, so the section says that it has no values instead of showing
    // an empty frame.
    if (structured.isEmpty())
        structured = QStringLiteral("<tr><td colspan='2' style='padding:4px 0;'>%1</td></tr>")
                         .arg(EscapeHtml(tr("No structured values are available for this session.")));

    // The @ markers are replaced while the template holds no stored text yet. Done after arg(),
    // the replacement would also change a stored text that happens to contain such a marker.
    QString html = QString::fromLatin1(kIntelligenceTemplate);
    html.replace(QStringLiteral("@DIRECTION@"), Direction());
    // The position in this list is the number in the marker: the first entry fills @HEADING0@ and
    // the ninth @HEADING8@. An entry added in the middle shifts all later headings, so the
    // template must change with it.
    const QStringList headings{tr("Clinical Intelligence Report"), tr("Overview"),           tr("Narrative Review"),
                               tr("Summary Short"),               tr("Summary Detailed"),   tr("Recommendation Short"),
                               tr("Recommendation Detailed"),     tr("Visual Snapshot Values"), tr("Structured Values")};
    // The closing @ belongs to the searched text, so marker 1 could not match the start of a
    // marker 10.
    for (int i = 0; i < headings.size(); ++i)
        html.replace(QStringLiteral("@HEADING%1@").arg(i), EscapeHtml(headings.at(i)));

    // Paired by position with intelligenceValues, so the order here must be the order in which
    // those labels were added. A label without a partner prints a dash through TextOf.
    const QStringList overviewLabels{tr("Overall Outcome"),
                                     tr("Confidence"),
                                     tr("Score Total"),
                                     tr("Score Adjusted"),
                                     tr("Score Label"),
                                     tr("Session Quality"),
                                     tr("Next Session Focus"),
                                     tr("Progression"),
                                     tr("Rolling Trend"),
                                     tr("Vs Previous Score Delta"),
                                     tr("Vs Previous Confidence Delta"),
                                     tr("Vs Previous HR Delta"),
                                     tr("Vs Previous RMSSD Delta"),
                                     tr("Vs Previous GSR Delta"),
                                     tr("Vs Previous Resp Regularity Delta")};
    QString overview;
    for (int i = 0; i < overviewLabels.size(); ++i)
        overview += LabelledRow(overviewLabels.at(i), TextOf(intelligenceValues.value(i)));
    // Paired by position with metricValues in the same way. Some titles also occur in the
    // overview, but their values come from other labels.
    const QStringList barLabels{tr("Score Total"), tr("Score Adjusted"), tr("Confidence"),
                                tr("Session Quality"), tr("Physiology"), tr("Relaxation"),
                                tr("Regulation"), tr("Stability"), tr("Data Quality")};
    QString snapshot;
    for (int i = 0; i < barLabels.size(); ++i)
        snapshot += LabelledRow(barLabels.at(i), TextOf(metricValues.value(i)));
    // The boxes hold plain text, whose line breaks EscapeHtml turns into tags. A missing box gives
    // an empty section.
    const auto box = [](const QPlainTextEdit* edit) { return EscapeHtml(edit ? edit->toPlainText() : QString()); };

    // One pass: a stored value that itself holds "%1" stays as it is.
    return html.arg(EscapeHtml(intelligenceHeader ? intelligenceHeader->text() : tr("Selected session: none")), overview,
                    box(summaryShortEdit), box(summaryDetailedEdit), box(recommendationShortEdit),
                    box(recommendationDetailedEdit), snapshot, structured);
}

// The guard is the full session gate and not just the right to the patient, so a changed selection
// or a disabled button counts as well.
bool ClinicalPatientDetailsWindow::saveSessionIntelligencePdf(const QString& path)
{
    return WriteAuthorizedPdf(path, buildSessionIntelligenceReportHtml(), [this] { return canExportSelectedSession(); });
}

// The gate is asked before the dialog, after it and once more by the builder. The dialog runs its
// own event loop, in which the access timer and other events go on.
void ClinicalPatientDetailsWindow::printSessionIntelligenceReport()
{
    if (!canExportSelectedSession())
        return;
    QPrinter printer(QPrinter::HighResolution);
    SetReportMargins(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Clinical Intelligence"));
    if (dialog.exec() != QDialog::Accepted || !canExportSelectedSession())
        return;
    // Built only after the dialog was accepted, so the paper shows the window as it is then. An
    // empty string means the builder refused, and nothing is sent to the printer.
    const QString html = buildSessionIntelligenceReportHtml();
    if (!html.isEmpty())
        PrintHtml(html, &printer);
}

// Follows the order of the print path: gate, dialog, gate again, then build and write. The user
// hears of a failed write, while a cancelled dialog or a lost right ends silently.
void ClinicalPatientDetailsWindow::exportSessionIntelligencePdf()
{
    if (!canExportSelectedSession())
        return;
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Clinical Intelligence as PDF"),
                                                      QDir::homePath() + QStringLiteral("/clinical_intelligence_report.pdf"),
                                                      tr("PDF Files (*.pdf)"));
    if (path.isEmpty() || !canExportSelectedSession())
        return;
    if (!saveSessionIntelligencePdf(path))
        ShowSaveFailed(this);
}

// Collects and sorts the sessions, works out the totals and table rows in one pass, then puts the
// page together. An empty string means no access, a closed database or a failed read. A patient
// without sessions still gets a report, which says so.
QString ClinicalPatientDetailsWindow::buildProgressReportHtml()
{
    if (!Clinic::canPatient(patientId) || !repository->isOpen())
        return QString();
    // A report missing sessions because a read failed would look complete.
    repository->clearReadError();
    // An empty list can mean no sessions or a failed read, and only the error flag tells the two
    // apart. The flag was cleared just before so that an older error does not count.
    QList<ClinicalSessionHistoryItem> sessions = repository->loadSessionHistory(patientId);
    if (repository->hadReadError())
        return QString();
    // Puts the oldest session first, which the first and latest scores and the training period
    // below depend on. The stamps are compared as text, so this is time order as long as they
    // share one format. Equal stamps are ordered by legacy id.
    std::stable_sort(sessions.begin(), sessions.end(), [](const ClinicalSessionHistoryItem& a, const ClinicalSessionHistoryItem& b) {
        const int order = a.started_at.compare(b.started_at, Qt::CaseSensitive);
        return order != 0 ? order < 0 : a.legacy_session_id < b.legacy_session_id;
    });

    // Keyed by the store's training id, which is looked up by legacy session id further down. It
    // stays empty when the clinic part is off, and the rows then show the therapist as not
    // documented.
    QMap<int, QString> therapists;
    if (Clinic::enabled) {
        Clinic::Store store(Clinic::database);
        for (const Clinic::Row& row : store.training(patientId))
            therapists.insert(row.value(QStringLiteral("id")).toInt(), row.value(QStringLiteral("therapist")).toString());
    }
    // One read for all sessions: a rights check and a read per session took
    // seconds at 1,000 sessions.
    QList<int> legacyIds;
    // Sessions without a legacy id are left out of the query, so the pass below counts them as not
    // analyzed.
    for (const ClinicalSessionHistoryItem& s : sessions)
        if (s.legacy_session_id > 0)
            legacyIds << s.legacy_session_id;
    QHash<int, ClinicalSessionIntelligenceRecord> intelligence;
    // Only a failure with a read error ends the report. A false result without one goes on with
    // whatever was loaded.
    if (!repository->loadSessionIntelligence(legacyIds, intelligence) && repository->hadReadError())
        return QString();

    // Stored names and texts are printed as every clinic screen shows them:
    // a direction override in a name cannot reorder the line around it.
    const auto stored = [](const QString& text) { return EscapeHtml(Clinic::Screen::shown(text)); };
    // Numbers, dates, times and the column titles are never broken in print;
    // the table's other texts wrap between words.
    const auto whole = [](const QString& html) { return QStringLiteral("<td style='white-space:nowrap'>%1</td>").arg(html); };
    // first, latest and sum mean something only once included is above zero. The comparison
    // section, which needs at least two included sessions, is the only place that prints them.
    int analysed = 0;
    int included = 0;
    double first = 0;
    double latest = 0;
    double sum = 0;
    qint64 trainingSeconds = 0;
    QList<Training::ComparisonSession> comparison;
    QString rows;
    for (const ClinicalSessionHistoryItem& s : sessions) {
        // An unknown duration is negative and must not reduce the total.
        if (s.duration_seconds > 0)
            trainingSeconds += s.duration_seconds;
        // Falls back to the end iterator for a session without a legacy id, so one comparison
        // covers both "no id" and "no record".
        const auto found = s.legacy_session_id > 0 ? intelligence.constFind(s.legacy_session_id) : intelligence.constEnd();
        const ClinicalSessionIntelligenceRecord r = found != intelligence.constEnd() ? *found : ClinicalSessionIntelligenceRecord{};
        const bool isAnalysed = found != intelligence.constEnd() && r.has_intelligence;
        if (isAnalysed)
            ++analysed;
        // A score counts only if the session was analyzed, its duration is valid, score and
        // confidence are finite numbers, the confidence is above zero and not labelled unreliable,
        // and the outcome is valid_session. The finite checks keep a NaN from spoiling the sum and
        // with it the average.
        const bool isIncluded = isAnalysed && s.duration_valid && std::isfinite(r.session_score_total)
                                && std::isfinite(r.session_confidence_score) && r.session_confidence_score > 0
                                && r.session_confidence_label.compare(QStringLiteral("unreliable"), Qt::CaseInsensitive) != 0
                                && s.overall_outcome_label == QLatin1String("valid_session");
        // Every session is handed on, not only the included ones. The flag tells the comparison
        // which of them count.
        comparison.append(Training::ComparisonSession{s.legacy_session_id, s.started_at, isIncluded});
        // Relies on the sort above: latest is overwritten each time and first is set once. Scores
        // of 40, 55 and 61 give first 40, latest 61, a change of 21.0 and an average of 156 / 3 =
        // 52.0.
        if (isIncluded) {
            latest = r.session_score_total;
            if (included == 0)
                first = r.session_score_total;
            sum += r.session_score_total;
            ++included;
        }
        const QString therapist = therapists.value(s.legacy_session_id).trimmed();
        // Places 1, 2, 3 and 5 receive complete cells, and the others only the content of a cell
        // written here. All eight go in through one arg() call, so a stored text with a "%4" in it
        // stays as it is.
        rows += QStringLiteral("<tr>%1%2%3<td>%4</td>%5<td>%6</td><td>%7</td><td>%8</td></tr>")
                    .arg(whole(EscapeHtml(QString::number(s.legacy_session_id > 0 ? s.legacy_session_id : s.clinical_session_id))),
                         whole(stored(DisplayDateTimeValue(s.started_at))), whole(EscapeHtml(FormatDurationHms(s.duration_seconds))),
                         stored(DisplayCodeText(s.overall_outcome_label)),
                         isAnalysed ? whole(EscapeHtml(QString::number(r.session_score_total, 'f', 1)))
                                    : QStringLiteral("<td>%1</td>").arg(EscapeHtml(tr("Not analyzed yet"))),
                         stored(DisplayCodeText(s.confidence_score)),
                         EscapeHtml(isIncluded ? tr("Included") : tr("Excluded")),
                         therapist.isEmpty() ? EscapeHtml(tr("Therapist not documented")) : stored(therapist));
    }

    // Escapes its text, so it must be given plain text and never finished HTML.
    const auto paragraph = [](const QString& text) { return QStringLiteral("<p>%1</p>").arg(EscapeHtml(text)); };
    const auto one = [](double value) { return QString::number(value, 'f', 1); };
    // The name comes from the window's fields, not from the record loaded further down, so unsaved
    // name edits show up in the heading.
    QString html = QStringLiteral("<html><body dir='%1' style='font-size:10pt'><h1>%2</h1><h2>%3</h2>")
                       .arg(Direction(), EscapeHtml(tr("All Sessions Progress Report")),
                            stored(PatientNames::shown(displayNameValue(), firstNameEdit->text(), lastNameEdit->text(), patientId)));
    html += paragraph(tr("Generated: %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    // Excluded is everything not included, so it also covers sessions not analyzed yet. With 10
    // sessions, 7 analyzed and 5 included it reads 5.
    html += paragraph(tr("Total sessions: %1 | Analyzed: %2 | Included in score comparison: %3 | Excluded: %4")
                          .arg(sessions.size())
                          .arg(analysed)
                          .arg(included)
                          .arg(sessions.size() - included));
    // Shown in minutes with one decimal: 5430 seconds become 90.5.
    html += paragraph(tr("Total training time: %1 minutes").arg(one(double(trainingSeconds) / 60.0)));
    // first() and last() need a list that is not empty, and they are the ends of the period only
    // because the list is sorted.
    if (!sessions.isEmpty())
        html += paragraph(tr("Training period: %1 to %2")
                              .arg(Clinic::Screen::shown(DisplayDateTimeValue(sessions.first().started_at)),
                                   Clinic::Screen::shown(DisplayDateTimeValue(sessions.last().started_at))));
    // One score shows no change. This branch also keeps the average below from dividing by zero.
    if (included < 2) {
        html += QStringLiteral("<p><b>%1</b></p>")
                    .arg(EscapeHtml(tr("Insufficient comparable data: at least two eligible analyzed sessions are required to "
                                       "assess score progression.")));
    } else {
        html += QStringLiteral("<h2>%1</h2><p>%2</p>")
                    .arg(EscapeHtml(tr("Score progression")),
                         EscapeHtml(tr("First eligible session: %1 | Latest eligible session: %2 | Change: %3 points | Average: %4")
                                        .arg(one(first), one(latest), one(latest - first), one(sum / included))));
    }
    html += paragraph(tr("Comparison uses stored scores from valid sessions with valid duration and nonzero confidence, "
                         "excluding unreliable results. It describes recorded score changes and is not a medical diagnosis. "
                         "Changes in training protocol or signal quality can affect comparability."));

    ClinicalPatientRecord patient;
    // There are three outcomes: a loaded patient adds the summary, a read error gives up the whole
    // report, and a patient not found without an error leaves the section out.
    if (repository->loadPatient(patientId, patient)) {
        const auto summary = [&stored](const QString& label, const QString& value) {
            return QStringLiteral("<p><b>%1</b> %2</p>").arg(EscapeHtml(label), stored(DisplayCodeText(value)));
        };
        html += QStringLiteral("<h2>%1</h2>").arg(EscapeHtml(tr("Progress Summary")));
        html += summary(tr("Overall Progress:"), patient.overall_progress_class);
        html += summary(tr("HRV Trend:"), patient.improvement_trend_hrv);
        html += summary(tr("GSR Trend:"), patient.improvement_trend_gsr);
        html += summary(tr("Adherence Trend:"), patient.adherence_trend);
        const QString recomputed = patient.last_recomputed_at.trimmed().isEmpty() ? QStringLiteral("-") : patient.last_recomputed_at;
        html += QStringLiteral("<p>%1 %2</p>").arg(EscapeHtml(tr("Last Recomputed:")), stored(recomputed));
    } else if (repository->hadReadError()) {
        return QString();
    }

    html += QStringLiteral("<h2>%1</h2><table border='1' cellspacing='0' cellpadding='3' width='100%' style='font-size:8pt'>"
                           "<thead><tr>")
                .arg(EscapeHtml(tr("Session History")));
    // These titles must stay in the order of the eight cells written for each row above.
    for (const QString& header : {tr("Session Number"), tr("Session Date"), tr("Duration"), tr("Outcome"), tr("Score Total"),
                                  tr("Confidence"), tr("Score comparison"), tr("Therapist")})
        html += QStringLiteral("<th style='white-space:nowrap'>%1</th>").arg(EscapeHtml(header));
    html += QStringLiteral("</tr></thead><tbody>") + rows + QStringLiteral("</tbody></table>");
    if (sessions.isEmpty())
        html += paragraph(tr("No sessions have been recorded for this patient."));

    // The job holds references to this path and to the comparison list. Its result is needed in
    // the next lines, so both locals outlive the work.
    const QString records = GetWorkingDirPath() + QStringLiteral("export");
    // Every included session's record and journal are read: a window that
    // keeps answering while they are, as the review does.
    const auto sections = runOffGuiThread([&records, &comparison] {
        return std::make_pair(Training::Comparison::html(records, comparison), Training::TaskComparison::html(records, comparison));
    });
    // Both fragments arrive as finished HTML. Escaping them would print their tags as text, so
    // they go through the tag filter instead.
    html += SafeFragmentHtml(sections.first);
    html += SafeFragmentHtml(sections.second);
    html += QStringLiteral("</body></html>");
    return html;
}

// The guard keeps its own copy of the id and asks only for the patient, because this report does
// not depend on the selected row.
bool ClinicalPatientDetailsWindow::saveProgressReportPdf(const QString& path)
{
    const int id = patientId;
    return WriteAuthorizedPdf(path, buildProgressReportHtml(), [id] { return Clinic::canPatient(id); });
}

// Shows the report in a modal dialog that can also print and save it. The preview is built once,
// while printing and saving each build the report again and may therefore hold newer data than the
// preview.
void ClinicalPatientDetailsWindow::showProgressReport()
{
    if (!Clinic::canPatient(patientId))
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("progressReportDialog"));
    dialog.setWindowTitle(tr("All Sessions Progress Report"));
    dialog.resize(1000, 720);
    dialog.setLayoutDirection(layoutDirection());
    auto* layout = new QVBoxLayout(&dialog);
    auto* browser = new QTextBrowser(&dialog);
    browser->setObjectName(QStringLiteral("progressReportBrowser"));
    // The report is a document to read: a link in it is never followed.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    // If the builder gives up, the preview simply stays empty.
    browser->setHtml(buildProgressReportHtml());
    layout->addWidget(browser, 1);
    // The buttons added below have the action role, so they leave the dialog open. Only Close
    // sends rejected.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QPushButton* save = buttons->addButton(tr("Save as PDF"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("progressReportSavePdf"));
    QPushButton* print = buttons->addButton(tr("Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("progressReportPrint"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    // The handlers work with this copy, so they keep asking for the patient the dialog was opened
    // for.
    const int id = patientId;
    // The dialog is captured by reference although it lives on the stack. That holds because it is
    // also the context of the connection, which ends with it.
    connect(print, &QPushButton::clicked, &dialog, [this, &dialog, id] {
        if (!Clinic::canPatient(id))
            return;
        QPrinter printer(QPrinter::HighResolution);
        SetReportMargins(printer);
        QPrintDialog printDialog(&printer, &dialog);
        if (printDialog.exec() != QDialog::Accepted || !Clinic::canPatient(id))
            return;
        // Built after the print dialog closes and after the second check, so nothing is read for a
        // user who cancels or has lost access.
        const QString html = buildProgressReportHtml();
        if (!html.isEmpty())
            PrintHtml(html, &printer);
    });
    // A cancelled file dialog returns an empty path and ends without a message. The failure box
    // belongs to this dialog, so it appears above it.
    connect(save, &QPushButton::clicked, &dialog, [this, &dialog] {
        const QString path = QFileDialog::getSaveFileName(&dialog, tr("Save as PDF"), QStringLiteral("training_progress_report.pdf"),
                                                          tr("PDF Files (*.pdf)"));
        if (!path.isEmpty() && !saveProgressReportPdf(path))
            ShowSaveFailed(&dialog);
    });
    // The dialog blocks in exec() below, so it needs its own watch on the right to the patient.
    // When the right is gone, the text is cleared before the dialog closes.
    QTimer watch(&dialog);
    watch.setInterval(kAccessWatchMs);
    connect(&watch, &QTimer::timeout, &dialog, [&dialog, browser, id] {
        if (Clinic::canPatient(id))
            return;
        browser->clear();
        dialog.reject();
    });
    // Must run before exec(), which returns only when the dialog is closed.
    watch.start();
    dialog.exec();
}
