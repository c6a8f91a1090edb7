/*
 * Turns a session's stored quality figures into an outcome label, an explanation and a set of
 * stored rule firings. runBasicRules drives it: LoadInputs reads one row of flags, the rule table
 * is tested against them, a leading firing is picked, and ReplaceRuleFirings swaps the stored rows
 * through Exec. No transaction is opened here, so a failure partway is undone only if the caller
 * has one open and rolls it back.
 */
#include "clinical/processing/RuleEngine.h"

namespace {

struct Rule
{
    const char* code;
    const char* name;
    const char* output;
    const char* explanation;
    const char* confidence;
    bool (*fires)(const RuleEngine::RuleInputs&);
};

// Order matters: the first firing supplies the outcome unless SHORT_SESSION fires. The first three
// conditions exclude one another, and HRV without HR matches none of them.
const Rule kRules[] = {
    {"NO_DATA", "No Data", "poor_data_quality", "No physiological data detected", "unreliable",
     [](const RuleEngine::RuleInputs& in) { return !in.hasHrData && !in.hasHrvData; }},
    {"PARTIAL_DATA", "Partial Data", "limited_analysis", "Only HR data available", "low",
     [](const RuleEngine::RuleInputs& in) { return in.hasHrData && !in.hasHrvData; }},
    {"VALID_DATA", "Valid Data", "valid_session", "HR and HRV data available", "medium",
     [](const RuleEngine::RuleInputs& in) { return in.hasHrData && in.hasHrvData; }},
    {"SHORT_SESSION", "Short Session", "invalid_session", "Session too short", "low",
     [](const RuleEngine::RuleInputs& in) { return !in.durationValid; }},
    {"DATA_IMPROVEMENT", "Data Improvement", "data_improvement_note",
     "Data quality improved compared to previous session", "medium",
     [](const RuleEngine::RuleInputs& in) { return in.progressionVsPrevious == QLatin1String("more_data"); }},
};

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}

bool RuleEngine::Exec(const QString& sql, const QVariantList& values)
{
    if (!m_db || !m_db->isOpen())
        return false;
    Sqlite::Statement stmt;
    if (!stmt.prepare(*m_db, sql))
        return false;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        // Only QString values are bound as text. Everything else goes through toLongLong, so a
        // fractional number would lose its fraction.
        const bool bound = v.typeId() == QMetaType::QString ? stmt.bindText(i + 1, v.toString())
                                                             : stmt.bindInt64(i + 1, v.toLongLong());
        if (!bound)
            return false;
    }
    // Rows are stepped over and discarded, so success means the statement ran to its end.
    Sqlite::Step step = stmt.step();
    while (step == Sqlite::Step::Row)
        step = stmt.step();
    return step == Sqlite::Step::Done;
}

bool RuleEngine::LoadInputs(int clinicalSessionId, RuleInputs& inputs)
{
    if (!m_db || !m_db->isOpen())
        return false;
    Sqlite::Statement stmt;
    // The left joins keep a session that has no summary or outcome yet, with its flags read as 0
    // and its progression as 'unknown'. A missing duration_valid is worked out from the session's
    // length: 45 seconds gives 1, while 20 seconds or no duration gives 0. Only an unknown session
    // id yields no row, which makes the load fail.
    if (!stmt.prepare(*m_db, QStringLiteral(
                                 "SELECT COALESCE(q.has_hr_data, 0), COALESCE(q.has_hrv_data, 0), "
                                 "COALESCE(q.has_camera_file, 0), "
                                 "COALESCE(q.duration_valid, CASE WHEN COALESCE(cs.duration_seconds, 0) >= 30 "
                                 "THEN 1 ELSE 0 END), "
                                 "COALESCE(o.progression_vs_previous, 'unknown') "
                                 "FROM clinical_sessions cs "
                                 "LEFT JOIN session_signal_quality_summary q "
                                 "ON q.clinical_session_id = cs.clinical_session_id "
                                 "LEFT JOIN session_outcomes o ON o.clinical_session_id = cs.clinical_session_id "
                                 "WHERE cs.clinical_session_id = ?1 LIMIT 1;"))
        || !stmt.bindInt(1, clinicalSessionId) || stmt.step() != Sqlite::Step::Row)
        return false;
    inputs.hasHrData = stmt.columnInt64(0) == 1;
    inputs.hasHrvData = stmt.columnInt64(1) == 1;
    inputs.hasCameraFile = stmt.columnInt64(2) == 1;
    inputs.durationValid = stmt.columnInt64(3) == 1;
    inputs.progressionVsPrevious = stmt.columnText(4);
    return true;
}

// Firings are appended to result, so it must arrive with an empty list. The caller also sets
// engineVersion beforehand, as it is stored with each firing.
bool RuleEngine::runBasicRules(int clinicalSessionId, RuleEngineResult& result)
{
    if (!m_db || !m_db->isOpen())
        return false;
    RuleInputs inputs;
    if (!LoadInputs(clinicalSessionId, inputs))
        return false;

    // Every firing of a run carries this same summary, including inputs its own rule did not test.
    const QString inputSummary =
        QStringLiteral("has_hr_data=%1; has_hrv_data=%2; has_camera_file=%3; duration_valid=%4")
            .arg(Flag(inputs.hasHrData), Flag(inputs.hasHrvData), Flag(inputs.hasCameraFile),
                 Flag(inputs.durationValid))
        + QStringLiteral("; progression_vs_previous=%1").arg(inputs.progressionVsPrevious);

    for (const Rule& rule : kRules) {
        if (!rule.fires(inputs))
            continue;
        result.firings.append({QString::fromLatin1(rule.code), QString::fromLatin1(rule.name),
                               QString::fromLatin1(rule.output), QString::fromLatin1(rule.explanation),
                               QString::fromLatin1(rule.confidence), inputSummary});
    }
    result.fired = !result.firings.isEmpty();

    if (result.fired) {
        // SHORT_SESSION takes over the outcome wherever it stands, since a short recording
        // outweighs the data it holds. With HR, HRV, duration_valid 0 and 'more_data', VALID_DATA
        // leads at first, SHORT_SESSION replaces it and the label becomes invalid_session; the
        // improvement text is then added to the explanation without changing the label. The
        // pointers refer into result.firings, so the list must not change while they are in use.
        const RuleFiringRecord* chosen = &result.firings.first();
        const RuleFiringRecord* improvement = nullptr;
        for (const RuleFiringRecord& firing : result.firings) {
            if (firing.ruleCode == QLatin1String("SHORT_SESSION") && chosen->ruleCode != QLatin1String("SHORT_SESSION"))
                chosen = &firing;
            if (firing.ruleCode == QLatin1String("DATA_IMPROVEMENT") && !improvement)
                improvement = &firing;
        }
        result.outcomeLabel = chosen->outputSummary;
        result.explanationText = QStringLiteral("%1 (Rule %2)").arg(chosen->explanationText, chosen->ruleCode);
        if (improvement)
            result.explanationText +=
                QStringLiteral(" %1 (Rule %2)").arg(improvement->explanationText, improvement->ruleCode);
    }

    // With no firing the earlier firings go too, or they would stand beside
    // an outcome that says the rules produced nothing.
    if (!ReplaceRuleFirings(clinicalSessionId, result))
        return false;
    // Set only once the rows are stored; after a failed write the label and firings may be filled
    // in while ok is still false.
    result.ok = true;
    return true;
}

// Deleting first means a repeated run leaves one set of rows instead of adding a second. An empty
// list ends after the delete.
bool RuleEngine::ReplaceRuleFirings(int clinicalSessionId, const RuleEngineResult& result)
{
    if (!Exec(QStringLiteral("DELETE FROM expert_rule_firings WHERE clinical_session_id = ?1;"), {clinicalSessionId}))
        return false;
    for (const RuleFiringRecord& firing : result.firings) {
        if (!Exec(QStringLiteral("INSERT INTO expert_rule_firings (clinical_session_id, rule_code, rule_name, "
                                 "fired_at, input_summary, output_summary, explanation_text, confidence, "
                                 "engine_version) VALUES (?1, ?2, ?3, CURRENT_TIMESTAMP, ?4, ?5, ?6, ?7, ?8);"),
                  {clinicalSessionId, firing.ruleCode, firing.ruleName, firing.inputSummary, firing.outputSummary,
                   firing.explanationText, firing.confidence, result.engineVersion}))
            return false;
    }
    return true;
}
