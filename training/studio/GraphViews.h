#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QAction;

// Named combinations of the main window's graphs, stored as one compact JSON
// document under GraphViews/presetsV1 of the settings file:
// {"version": 1, "views": [{"channels": [...], "name": "..."}]}.
// A channel name is the object name of the main window's graph action.
namespace GraphViews {

constexpr qsizetype maxStoredBytes = 262144;
constexpr int maxViews = 40;
constexpr int maxNameLength = 80;
constexpr int maxChannels = 80;

struct Preset
{
    QString name;
    QList<QString> channels;

    bool operator==(const Preset& other) const = default;
};

// One graph of the main window and the checkable action that shows it.
struct Binding
{
    QString name;
    QAction* action = nullptr;
};

bool validChannelName(const QString& name);
// 1..80 valid channel names, none twice (compared exactly).
bool validChannels(const QList<QString>& channels);
// 1..80 UTF-16 code units, no white space at either end, no control character.
bool validName(const QString& name);

// All or nothing: on false out is left as it was. Empty bytes mean no views.
bool decode(const QByteArray& bytes, QList<Preset>& out);
QByteArray encode(const QList<Preset>& views);

// Shows exactly the listed graphs. Everything is checked before the first
// action changes, so a refused view leaves every graph as it was.
bool apply(const QList<Binding>& bindings, const QList<QString>& channels);

}
