#pragma once

#include "common/Sqlite.h"

#include <QList>
#include <QString>
#include <QVariantList>

// One fired data-quality rule as it is stored for its session.
struct RuleFiringRecord
{
    QString ruleCode;
    QString ruleName;
    QString outputSummary;
    QString explanationText;
    QString confidence;
    QString inputSummary;
};

struct RuleEngineResult
{
    bool ok = false;
    bool fired = false;
    QString outcomeLabel;
    QString explanationText;
    QString engineVersion;
    QList<RuleFiringRecord> firings;
};

// The fixed data-quality rules of a clinical session. The engine reads its
// inputs back from the session's stored quality summary and outcome, so it
// sees what the processor wrote earlier in the same transaction. It borrows
// the caller's connection and writes nothing to any log.
class RuleEngine
{
public:
    struct RuleInputs
    {
        bool hasHrData = false;
        bool hasHrvData = false;
        bool hasCameraFile = false;
        bool durationValid = false;
        QString progressionVsPrevious;
    };

    explicit RuleEngine(Sqlite::Connection* connection) : m_db(connection) {}

    // Evaluates the rules and, when any fired, replaces the session's stored
    // firings with them. When none fired the stored firings are removed, so
    // they never contradict an outcome the rules did not produce.
    bool runBasicRules(int clinicalSessionId, RuleEngineResult& result);
    bool LoadInputs(int clinicalSessionId, RuleInputs& inputs);
    bool ReplaceRuleFirings(int clinicalSessionId, const RuleEngineResult& result);
    bool Exec(const QString& sql, const QVariantList& values = {});

private:
    Sqlite::Connection* m_db;
};
