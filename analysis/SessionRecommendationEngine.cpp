/*
 * Turns the finished findings into advice by running a fixed series of independent checks. Each
 * check appends codes and notes and may propose a focus for the next session; afterwards
 * duplicates are removed, the codes are cut to three and the texts and JSON are built from what
 * remains. The order of the checks is therefore their priority, for the codes as well as for the
 * focus.
 */
#include "analysis/SessionRecommendationEngine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Keeps the first occurrence and its position, which the later cut to three codes relies on. The
// linear search is fine for these short lists.
void AppendUnique(QStringList& list, const QString& entry)
{
    if (!list.contains(entry))
        list.append(entry);
}

}

// Needs quality, trend, outcome, confidence and progression values already in the result. It
// writes only the recommendations member, and replaces it completely, so a second call gives the
// same package.
void SessionRecommendationEngine::Apply(SessionDeepAnalysisResult& r)
{
    QStringList codes;
    QStringList notes;
    QString focus;
    // The first check to propose a focus wins; later proposals are ignored.
    const auto setFocusIfEmpty = [&](const char* value) {
        if (focus.isEmpty())
            focus = QString::fromLatin1(value);
    };

    // Either condition is enough. With a BVP quality of 0.7 and a fake ratio of 0.25 the general
    // note is added, but not the sensor contact note, which needs a quality below 0.6.
    if (r.bvp_quality_score < 0.6 || r.fake_data_ratio > 0.2) {
        codes << QStringLiteral("improve_signal_quality") << QStringLiteral("review_persistent_low_confidence");
        notes << QStringLiteral("Treat the physiological interpretation as provisional until BVP reliability and "
                                "fake-window burden improve.");
        if (r.bvp_quality_score < 0.6)
            notes << QStringLiteral("Improve BVP sensor contact and reduce motion or placement instability in the "
                                    "next recording.");
    }
    // Without measured breathing the regularity is 0 and says nothing.
    if (r.resp_regularity_score < 0.55 && r.resp_trend_label != QLatin1String("unsupported")) {
        codes << QStringLiteral("prioritize_breathing_regulation");
        notes << QStringLiteral("Respiratory regularity remains weak; the next session should emphasize breathing "
                                "regulation or paced breathing support.");
        // Assigned directly, because no earlier check sets a focus. Weak breathing thus takes
        // precedence over the outcome proposals below.
        focus = QStringLiteral("breathing_regulation");
    }
    // At most one outcome branch runs. The improvement branch matches part of the label, so graded
    // improvement labels share it; other labels, such as inconclusive, add nothing here.
    if (r.session_outcome_label == QLatin1String("mixed")) {
        codes << QStringLiteral("monitor_mixed_response") << QStringLiteral("increase_baseline_duration");
        notes << QStringLiteral("The response pattern is mixed across autonomic markers; repeatability should be "
                                "checked with a longer baseline and similar protocol.");
        setFocusIfEmpty("mixed_response_review");
    } else if (r.session_outcome_label.contains(QLatin1String("improvement"))) {
        codes << QStringLiteral("repeat_same_protocol");
        notes << QStringLiteral("The current protocol can be repeated to confirm that the favorable pattern remains "
                                "reproducible.");
        setFocusIfEmpty("confirm_improvement");
    } else if (r.session_outcome_label == QLatin1String("worsened")) {
        codes << QStringLiteral("extend_session_duration");
        notes << QStringLiteral("The end-session physiologic pattern worsened; consider a calmer preparation phase "
                                "and a slightly longer stabilization period before challenge.");
        setFocusIfEmpty("stabilization_first");
    }
    // The comparison with the previous session adds notes but no code, so notes can exist while
    // the code list is empty.
    if (r.progression_label == QLatin1String("slightly_improved_vs_previous")
        || r.progression_label == QLatin1String("improved_vs_previous")) {
        notes << QStringLiteral("Compared with the previous valid session, the current pattern is stronger and can be "
                                "retested under the same protocol to confirm that the gain is reproducible.");
    } else if (r.progression_label == QLatin1String("worsened_vs_previous")) {
        notes << QStringLiteral("Compared with the previous valid session, the current session shows regression and "
                                "should be reviewed over the next two to three sessions.");
    }
    if (r.rolling_trend_label == QLatin1String("volatile_trend")) {
        codes << QStringLiteral("review_persistent_low_confidence");
        notes << QStringLiteral("Recent sessions show a volatile longitudinal pattern, so trend interpretation should "
                                "remain conservative until the next one to two recordings confirm direction.");
        setFocusIfEmpty("stabilize_longitudinal_pattern");
    }
    if (r.session_confidence_score < 0.35) {
        codes << QStringLiteral("review_persistent_low_confidence");
        notes << QStringLiteral("Overall interpretive confidence is low, so recommendations should be treated as "
                                "provisional and confirmed under cleaner recording conditions.");
    }

    // The low-confidence code can be appended by three different checks. Removing duplicates
    // before the cut keeps a repeat from using up one of the three places.
    QStringList uniqueCodes, uniqueNotes;
    for (const QString& c : codes)
        AppendUnique(uniqueCodes, c);
    for (const QString& n : notes)
        AppendUnique(uniqueNotes, n);

    SessionRecommendationPackage& p = r.recommendations;
    // With BVP quality 0.5, measured breathing regularity 0.4 and a mixed outcome, five codes are
    // collected. The two signal quality codes and the breathing code stay, both mixed-outcome
    // codes are dropped, yet their note remains and the focus is breathing_regulation.
    p.primary_labels = uniqueCodes.mid(0, 3);
    p.secondary_notes = uniqueNotes;
    // Reads primary_labels, so it must come after the cut above.
    p.recommendation_summary_short =
        uniqueCodes.isEmpty()
            ? QStringLiteral("No high-priority operational recommendation was triggered beyond maintaining current "
                             "recording quality and repeating under comparable conditions.")
            : QStringLiteral("Primary next-step recommendations: %1.").arg(p.primary_labels.join(QStringLiteral(", ")));
    p.recommendation_summary_detailed =
        uniqueNotes.isEmpty()
            ? QStringLiteral("The current session does not require a specialized next-session intervention beyond "
                             "routine confirmation and signal-quality maintenance.")
            : uniqueNotes.join(QLatin1Char(' '));
    // Applies when no check proposed a focus, even if some of them added codes.
    p.next_session_focus = focus.isEmpty() ? QStringLiteral("confirm_repeatability") : focus;

    // Built last, from the final package fields, so the stored JSON agrees with the separately
    // stored texts.
    const QJsonObject json{
        {QStringLiteral("summary_short"), p.recommendation_summary_short},
        {QStringLiteral("summary_detailed"), p.recommendation_summary_detailed},
        {QStringLiteral("next_session_focus"), p.next_session_focus},
        {QStringLiteral("primary_labels"), QJsonArray::fromStringList(p.primary_labels)},
        {QStringLiteral("secondary_notes"), QJsonArray::fromStringList(p.secondary_notes)},
    };
    p.recommendation_json = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}
