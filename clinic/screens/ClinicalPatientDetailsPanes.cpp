/*
 * Turns stored session records into the text, bars and table rows of the intelligence,
 * recommendation and rule tabs. Small formatters handle blanks, signs and number precision, and a
 * recursive walk flattens the summary JSON into metric and value rows. populateSessionIntelligence
 * reads by legacy session id, while the other two populate methods read by clinical session id.
 * The widgets come from buildUi and must exist first, with their lists in the same order as the
 * values here.
 */
#include "clinic/screens/ClinicalPatientDetailsWindow.h"

#include "clinic/records/ClinicalText.h"
#include "clinic/records/ClinicalUiRepository.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions the window class's translation context, so their texts share its
// entries. Because the text arrives as a variable, each literal is wrapped in QT_TRANSLATE_NOOP at
// the call for lupdate to find it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicalPatientDetailsWindow", text);
}

QString YesNo(bool flag)
{
    return flag ? Tr(QT_TRANSLATE_NOOP("ClinicalPatientDetailsWindow", "Yes")) : Tr(QT_TRANSLATE_NOOP("ClinicalPatientDetailsWindow", "No"));
}

// Keys in character-code order, whatever order the object keeps them in.
QStringList SortedKeys(const QJsonObject& object)
{
    QStringList keys = object.keys();
    // Compares by character code, so capitals sort before small letters: "Zeta" comes before
    // "alpha".
    std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive) < 0; });
    return keys;
}

// JSON has a single number type, so whole numbers get decimals too: 72 becomes "72.000".
QString Number3(double value)
{
    return QString::number(value, 'f', 3);
}

// The row must already exist. Surplus cells are ignored and missing ones leave the column
// untouched. The table owns the new items and deletes those they replace.
void FillRow(QTableWidget* table, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size() && column < table->columnCount(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
}

}

// Text of spaces only counts as empty. The fallback is returned as given, so it must already be
// translated display text.
QString DisplayFallbackText(const QString& text, const QString& fallback)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? fallback : ClinicalText::display(trimmed);
}

// Only the plus has to be added, as a negative number brings its own sign: 1.5 gives "+1.50", 0
// gives "+0.00" and -0.25 gives "-0.25".
QString FormatSignedDelta(double value)
{
    return QStringLiteral("%1%2").arg(value >= 0 ? QStringLiteral("+") : QString(), QString::number(value, 'f', 2));
}

// The bar is rounded and limited while the label keeps the real number: 72.6 gives a bar at 73 and
// "72.60", 130 a full bar and "130.00". Either widget may be null and is then skipped.
void SetMetricBarPair(QProgressBar* bar, QLabel* label, double value, const QString& suffix)
{
    if (bar) {
        // std::round rounds half away from zero; NaN shows as an empty bar.
        const double rounded = std::isnan(value) ? 0.0 : std::round(value);
        // The clamp comes before the cast because converting a double outside int's range is
        // undefined.
        bar->setValue(int(std::clamp(rounded, 0.0, 100.0)));
    }
    if (label)
        label->setText(QString::number(value, 'f', 2) + suffix);
}

// Labels each level separately, so the separator survives. Empty parts are kept, which preserves
// the number of levels.
QString HumanizeJsonKey(const QString& path)
{
    const QString separator = QStringLiteral(" / ");
    QStringList pieces = path.split(separator, Qt::KeepEmptyParts);
    for (QString& piece : pieces)
        piece = ClinicalText::keyLabel(piece);
    return pieces.join(separator);
}

// Walks objects depth first and appends one row per leaf. {"hr":{"mean":72}} under the path
// "stats" is carried as "stats / hr / mean" with the value "72.000". Paths keep the raw keys
// during the descent and are made readable only at the leaf. An empty object adds no row.
void FlattenJsonValue(const QString& path, const QJsonValue& value, QList<QPair<QString, QString>>& rows)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (const QString& key : SortedKeys(object))
            FlattenJsonValue(path.isEmpty() ? key : path + QStringLiteral(" / ") + key, object.value(key), rows);
        return;
    }
    case QJsonValue::Array: {
        QStringList texts;
        // An array becomes one comma-separated row. Nulls and nested arrays or objects contribute
        // no text: [1, null, 2.5] reads "1.000, 2.500", and an array with nothing printable shows
        // a dash.
        for (const QJsonValue& element : value.toArray()) {
            if (element.isString())
                texts << ClinicalText::display(element.toString());
            else if (element.isDouble())
                texts << Number3(element.toDouble());
            else if (element.isBool())
                texts << YesNo(element.toBool());
        }
        rows.append({HumanizeJsonKey(path), texts.isEmpty() ? QStringLiteral("-") : texts.join(QStringLiteral(", "))});
        return;
    }
    case QJsonValue::String:
        rows.append({HumanizeJsonKey(path), ClinicalText::display(value.toString())});
        return;
    case QJsonValue::Double:
        rows.append({HumanizeJsonKey(path), Number3(value.toDouble())});
        return;
    case QJsonValue::Bool:
        rows.append({HumanizeJsonKey(path), YesNo(value.toBool())});
        return;
    // A null value still gets its row, so the key stays visible.
    default:
        rows.append({HumanizeJsonKey(path), QStringLiteral("-")});
        return;
    }
}

void PopulateJsonMetricsTable(QTableWidget* table, const QString& json)
{
    if (!table)
        return;
    // Cleared before any check, so blank JSON leaves an empty table rather than the previous
    // session's rows.
    table->setRowCount(0);
    const QString trimmed = json.trimmed();
    if (trimmed.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(trimmed.toUtf8(), &error);
    // Valid JSON whose top level is an array gets the same message as a syntax error, since only
    // an object has keys to list.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        table->setRowCount(1);
        FillRow(table, 0, {Tr(QT_TRANSLATE_NOOP("ClinicalPatientDetailsWindow", "Structured values")), Tr(QT_TRANSLATE_NOOP("ClinicalPatientDetailsWindow", "JSON could not be parsed for display."))});
        return;
    }
    // Collected first because nesting makes the number of rows differ from the number of top-level
    // keys.
    QList<QPair<QString, QString>> rows;
    const QJsonObject top = document.object();
    for (const QString& key : SortedKeys(top))
        FlattenJsonValue(key, top.value(key), rows);
    table->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        FillRow(table, row, {rows.at(row).first, rows.at(row).second});
}

// Ends in one of three states: no session, a session without analysis, or a filled pane. Each one
// rewrites every field, so nothing of the previously shown session remains.
void ClinicalPatientDetailsWindow::populateSessionIntelligence(const ClinicalSessionHistoryItem* item)
{
    // boxes needs four texts in the order short summary, detailed summary, short recommendation,
    // detailed recommendation. The bars go to 0 with "0.00" beside them.
    const auto emptyState = [this](const QString& overall, const QStringList& boxes) {
        for (int i = 0; i < intelligenceValues.size(); ++i)
            intelligenceValues[i]->setText(i == 0 ? overall : QStringLiteral("-"));
        summaryShortEdit->setPlainText(boxes.at(0));
        summaryDetailedEdit->setPlainText(boxes.at(1));
        recommendationShortEdit->setPlainText(boxes.at(2));
        recommendationDetailedEdit->setPlainText(boxes.at(3));
        PopulateJsonMetricsTable(structuredValuesTable, QString());
        for (int i = 0; i < metricBars.size(); ++i)
            SetMetricBarPair(metricBars.at(i), metricValues.value(i), 0, QString());
    };

    // Reset before the early return, so a failed read for an earlier session does not linger.
    intelligenceReadFailed = false;
    if (!item || item->legacy_session_id < 1) {
        exportPdfButton->setEnabled(false);
        printButton->setEnabled(false);
        intelligenceHeader->setText(tr("Selected session: none"));
        emptyState(QStringLiteral("-"),
                   {tr("No session is selected."),
                    tr("Select a session from Session History to review its post-session clinical intelligence."),
                    tr("No session is selected."), tr("No session is selected.")});
        return;
    }

    exportPdfButton->setEnabled(true);
    printButton->setEnabled(true);
    intelligenceHeader->setText(
        tr("Selected session: legacy %1 / clinical %2").arg(item->legacy_session_id).arg(item->clinical_session_id));
    ClinicalSessionIntelligenceRecord r;
    // Cleared right before the load and queried right after it, so the flag describes this read
    // alone. A failed read shows the same texts as a missing analysis; intelligenceReadFailed
    // keeps the two apart.
    repository->clearReadError();
    const bool loaded = repository->loadSessionIntelligence(item->legacy_session_id, r);
    intelligenceReadFailed = repository->hadReadError();
    if (!loaded || !r.has_intelligence) {
        emptyState(tr("Not analyzed yet"),
                   {tr("This session does not yet have post-session clinical intelligence written into the sessions table."),
                    tr("Run the session through the full stop/finalize path and then reopen this patient details window."),
                    tr("No post-session recommendation package is available for this session."),
                    tr("No detailed recommendation package is available for this session.")});
        return;
    }

    const QString unavailable = tr("Not available for this session.");
    // Without a label the score is left out too; otherwise both appear, for example a score of
    // 0.825 as "(0.825)" after the label.
    const QString confidence =
        r.session_confidence_label.trimmed().isEmpty()
            ? QStringLiteral("-")
            : QStringLiteral("%1 (%2)").arg(ClinicalText::display(r.session_confidence_label),
                                            QString::number(r.session_confidence_score, 'f', 3));
    // Same order as the captions in buildUi. Quality is stored as a fraction, so 0.873 reads "87.3
    // / 100".
    const QStringList values{DisplayFallbackText(r.overall, unavailable),
                             confidence,
                             QString::number(r.session_score_total, 'f', 2),
                             QString::number(r.session_score_confidence_adjusted, 'f', 2),
                             DisplayFallbackText(r.session_score_label, unavailable),
                             QString::number(r.session_quality_score * 100.0, 'f', 1) + QStringLiteral(" / 100"),
                             DisplayFallbackText(r.next_session_focus, unavailable),
                             DisplayFallbackText(r.progression_label, unavailable),
                             DisplayFallbackText(r.rolling_trend_label, unavailable),
                             FormatSignedDelta(r.vs_previous_score_delta),
                             FormatSignedDelta(r.vs_previous_confidence_delta),
                             FormatSignedDelta(r.vs_previous_hr_delta),
                             FormatSignedDelta(r.vs_previous_rmssd_delta),
                             FormatSignedDelta(r.vs_previous_gsr_delta),
                             FormatSignedDelta(r.vs_previous_resp_regularity_delta)};
    for (int i = 0; i < intelligenceValues.size() && i < values.size(); ++i)
        intelligenceValues[i]->setText(values.at(i));
    summaryShortEdit->setPlainText(DisplayFallbackText(r.summary_short, unavailable));
    summaryDetailedEdit->setPlainText(DisplayFallbackText(r.summary_detailed, unavailable));
    recommendationShortEdit->setPlainText(DisplayFallbackText(r.recommendation_summary_short, unavailable));
    recommendationDetailedEdit->setPlainText(DisplayFallbackText(r.recommendation_summary_detailed, unavailable));
    PopulateJsonMetricsTable(structuredValuesTable, r.summary_json);

    const QString percent = QStringLiteral("%");
    // Confidence and quality are fractions and are scaled to the bar's range, 0.82 becoming 82 and
    // "82.00%"; the other scores are used as stored.
    const QList<QPair<double, QString>> bars{{r.session_score_total, QString()},
                                             {r.session_score_confidence_adjusted, QString()},
                                             {r.session_confidence_score * 100.0, percent},
                                             {r.session_quality_score * 100.0, percent},
                                             {r.session_score_physiology, QString()},
                                             {r.session_score_relaxation, QString()},
                                             {r.session_score_regulation, QString()},
                                             {r.session_score_stability, QString()},
                                             {r.session_score_data_quality, QString()}};
    for (int i = 0; i < bars.size(); ++i)
        SetMetricBarPair(metricBars.value(i), metricValues.value(i), bars.at(i).first, bars.at(i).second);
}

// Expects the clinical session id, not the legacy one. An id below 1 skips the repository and just
// empties the table.
void ClinicalPatientDetailsWindow::populateRecommendations(int clinicalSessionId)
{
    const QList<ClinicalRecommendationItem> items =
        clinicalSessionId < 1 ? QList<ClinicalRecommendationItem>() : repository->loadRecommendations(clinicalSessionId);
    // With sorting on, a row could move as soon as its first cell is set, and the remaining cells
    // would land in another row.
    recommendationsTable->setSortingEnabled(false);
    recommendationsTable->setRowCount(0);
    for (const ClinicalRecommendationItem& item : items) {
        const int row = recommendationsTable->rowCount();
        recommendationsTable->insertRow(row);
        FillRow(recommendationsTable, row,
                {QString::number(item.recommendation_priority),
                 item.recommendation_code.trimmed().isEmpty() ? QStringLiteral("-") : item.recommendation_code,
                 DisplayCodeText(item.recommendation_text), DisplayCodeText(item.justification_text)});
    }
}

// Follows populateRecommendations: an id below 1 clears the table, and rows keep the order in
// which the repository returned them.
void ClinicalPatientDetailsWindow::populateRules(int clinicalSessionId)
{
    const QList<ClinicalRuleFiringItem> items =
        clinicalSessionId < 1 ? QList<ClinicalRuleFiringItem>() : repository->loadRuleFirings(clinicalSessionId);
    rulesTable->setSortingEnabled(false);
    rulesTable->setRowCount(0);
    for (const ClinicalRuleFiringItem& item : items) {
        const int row = rulesTable->rowCount();
        rulesTable->insertRow(row);
        // Trimming only decides whether code and time count as blank; when present they are shown
        // exactly as stored.
        FillRow(rulesTable, row,
                {item.rule_code.trimmed().isEmpty() ? QStringLiteral("-") : item.rule_code, DisplayCodeText(item.rule_name),
                 DisplayCodeText(item.explanation_text), DisplayCodeText(item.confidence),
                 item.fired_at.trimmed().isEmpty() ? QStringLiteral("-") : item.fired_at});
    }
}
