/*
 * Looks up two pictures in Qt's resource system; both must be found.
 */
#include "resources/Resources.h"

#include <QFile>

bool OrvaneResourcesPresent()
{
    return QFile::exists(QStringLiteral(":/main/res/Orvane.png"))
        && QFile::exists(QStringLiteral(":/main/res/OrvaneSplash.jpg"));
}
