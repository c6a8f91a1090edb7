/*
 * Classifies one attention trial by its keys and turns a list of trials into a JSON summary. The
 * counts and the stored trials both take their outcome from outcome(), so they cannot disagree.
 */
#include "training/AttentionTrial.h"

#include <QJsonArray>
#include <QMap>

namespace Training {

QString AttentionTrial::outcome() const
{
    // Tested first, because a cancelled trial may still hold the default keys 0 and -1, which
    // would read as a correct inhibition.
    if (aborted)
        return QStringLiteral("aborted");
    if (expectedKey != 0) {
        if (responseKey < 0)
            return QStringLiteral("omission");
        return responseKey == expectedKey ? QStringLiteral("correct") : QStringLiteral("incorrect");
    }
    return responseKey < 0 ? QStringLiteral("correct_inhibition") : QStringLiteral("commission");
}

QJsonObject AttentionTrial::json() const
{
    return {
        {QStringLiteral("expected_key"), expectedKey},
        {QStringLiteral("response_key"), responseKey},
        {QStringLiteral("ink"), ink},
        {QStringLiteral("word"), word},
        {QStringLiteral("reaction_ms"), static_cast<double>(reactionMs)},
        {QStringLiteral("outcome"), outcome()},
    };
}

QJsonObject taskSummary(const QList<AttentionTrial>& trials)
{
    QJsonArray list;
    QMap<QString, int> counts;
    int completed = 0;
    double sum = 0;
    int timed = 0;
    for (const AttentionTrial& trial : trials) {
        const QString outcome = trial.outcome();
        list.append(trial.json());
        ++counts[outcome];
        if (!trial.aborted)
            ++completed;
        // Correct inhibitions have no answer to time and stay out of the mean: answers after 400
        // and 500 ms plus one inhibition give 900 / 2 = 450.
        if (outcome == QLatin1String("correct") && trial.reactionMs >= 0) {
            sum += static_cast<double>(trial.reactionMs);
            ++timed;
        }
    }
    QJsonObject summary;
    summary.insert(QStringLiteral("trials"), list);
    // An outcome that did not occur gets no member, so readers have to take a missing count as 0.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        summary.insert(it.key(), it.value());
    summary.insert(QStringLiteral("completed_trials"), completed);
    if (timed > 0)
        summary.insert(QStringLiteral("mean_correct_reaction_ms"), sum / timed);
    return summary;
}

}
