#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Training {

// One stimulus of an attention exercise and the answer to it. Keys: 5 is
// Space, 1..4 the colour keys (Red, Green, Blue, Yellow); an expected key of
// 0 is a stop stimulus, a response key of -1 no answer. The exercise window
// writes these and the practice comparison rebuilds them from stored trials,
// so outcome() is the one rule both sides classify by.
struct AttentionTrial
{
    int expectedKey = 0;
    int responseKey = -1;
    int ink = 0;
    int word = 0;
    // From the stimulus's first paint to the answer; -1 without an answer.
    qint64 reactionMs = -1;
    // Cut short because the exercise was cancelled.
    bool aborted = false;

    // "correct", "incorrect", "omission", "correct_inhibition", "commission"
    // or "aborted". The reaction time plays no part.
    QString outcome() const;
    // The stored form: the four keys, reaction_ms and outcome; an aborted
    // trial shows only through its outcome.
    QJsonObject json() const;
};

// The summary of one exercise's trials, in the order they were shown: the
// trials, one count per outcome that occurs, completed_trials (trials not
// aborted) and mean_correct_reaction_ms over correct trials with a reaction
// time (absent when there is none).
QJsonObject taskSummary(const QList<AttentionTrial>& trials);

}
