#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

class QWidget;

// The record of where an imported session came from, "session_<id>_source.json"
// in the export folder, shown read-only. Everything in it came from another
// workspace, so every text is shown as text, never as markup.
namespace SessionSourceRecord {

// Shows the record of sessionId modally while canShow allows; a record that
// cannot be shown is passed over in silence. canShow is asked again every
// 200 ms and closes the dialog, its text cleared, once it refuses.
void show(const QString& folder, int sessionId, QWidget* parent, const std::function<bool()>& canShow);
// The record as HTML: at most 32 levels of earlier sources.
QString html(QJsonObject record);

}
