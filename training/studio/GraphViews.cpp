/*
 * Checks, stores and applies named sets of graphs. decode() and encode() translate between a list
 * of presets and the JSON bytes, and apply() carries a set of channels over to the checkable
 * actions. The three valid functions hold the limits, and decode() uses them on every entry it
 * reads. No state is kept between calls; the caller owns the lists and the actions.
 */
#include "training/studio/GraphViews.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

namespace GraphViews {

bool validChannelName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,79}$"));
    return pattern.match(name).hasMatch();
}

bool validChannels(const QList<QString>& channels)
{
    if (channels.isEmpty() || channels.size() > maxChannels)
        return false;
    QSet<QString> seen;
    for (const QString& channel : channels) {
        if (!validChannelName(channel) || seen.contains(channel))
            return false;
        seen.insert(channel);
    }
    return true;
}

bool validName(const QString& name)
{
    if (name.isEmpty() || name.size() > maxNameLength || name != name.trimmed())
        return false;
    for (const QChar ch : name) {
        if (ch.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool decode(const QByteArray& bytes, QList<Preset>& out)
{
    if (bytes.isEmpty()) {
        out.clear();
        return true;
    }
    // Checked before parsing, so an oversized document costs no parsing work.
    if (bytes.size() > maxStoredBytes)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    const QJsonValue views = root.value(QStringLiteral("views"));
    // Another version is refused, not read as far as possible, so a caller that keeps the bytes on
    // failure loses nothing.
    if (!version.isDouble() || version.toDouble() != 1 || !views.isArray())
        return false;
    const QJsonArray list = views.toArray();
    if (list.size() > maxViews)
        return false;
    QList<Preset> collected;
    QSet<QString> taken;
    for (const QJsonValue& value : list) {
        if (!value.isObject())
            return false;
        const QJsonObject view = value.toObject();
        const QJsonValue name = view.value(QStringLiteral("name"));
        const QJsonValue channels = view.value(QStringLiteral("channels"));
        if (!name.isString() || !channels.isArray())
            return false;
        Preset preset;
        preset.name = name.toString();
        for (const QJsonValue& channel : channels.toArray()) {
            if (!channel.isString())
                return false;
            preset.channels.append(channel.toString());
        }
        // Names must differ by more than case: "Pulse" and "PULSE" together refuse the whole
        // document. The panel looks names up without regard to case and relies on this.
        const QString folded = preset.name.toCaseFolded();
        if (!validName(preset.name) || taken.contains(folded) || !validChannels(preset.channels))
            return false;
        taken.insert(folded);
        collected.append(preset);
    }
    // Reached only when every entry has passed, which is what keeps out unchanged on failure.
    out = collected;
    return true;
}

// Nothing is checked here: the caller must pass only views within the limits, or decode() will
// refuse the result later.
QByteArray encode(const QList<Preset>& views)
{
    QJsonArray list;
    for (const Preset& preset : views) {
        QJsonObject view;
        view.insert(QStringLiteral("name"), preset.name);
        view.insert(QStringLiteral("channels"), QJsonArray::fromStringList(preset.channels));
        list.append(view);
    }
    QJsonObject root;
    root.insert(QStringLiteral("version"), 1);
    root.insert(QStringLiteral("views"), list);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool apply(const QList<Binding>& bindings, const QList<QString>& channels)
{
    if (!validChannels(channels) || bindings.isEmpty())
        return false;
    QSet<QString> names;
    QSet<QAction*> actions;
    // Two bindings with one name or one action would make the outcome depend on their order, so
    // either refuses the call, as does an action that is missing or cannot be checked.
    for (const Binding& binding : bindings) {
        if (!binding.action || !binding.action->isCheckable() || names.contains(binding.name)
            || actions.contains(binding.action))
            return false;
        names.insert(binding.name);
        actions.insert(binding.action);
    }
    // One unknown channel refuses the whole view; a view is not shown in part.
    for (const QString& channel : channels) {
        if (!names.contains(channel))
            return false;
    }
    for (const Binding& binding : bindings) {
        // With signals blocked, slots connected to toggled() do not run for each action while the
        // set is half changed. The earlier blocking state is put back afterwards, not simply
        // switched off.
        const bool blocked = binding.action->blockSignals(true);
        binding.action->setChecked(channels.contains(binding.name));
        binding.action->blockSignals(blocked);
    }
    return true;
}

}
