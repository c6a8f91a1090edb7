#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// The online handbook, opened in the system browser at the page of the
// interface language and, for a known topic, at that section.
namespace OnlineHelp {
QUrl url(const QString& language, const QString& topic);
void open(QWidget* parent, const QString& topic);
}
