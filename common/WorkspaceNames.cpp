/*
 * Tests names character by character or by prefix and suffix, with the narrower work-name tests
 * built on the wider ones, so an import journal passes all three.
 */
#include "common/WorkspaceNames.h"

namespace WorkspaceNames {

bool isPlainText(const QString& text)
{
    // One forbidden character rejects the whole text; an empty text passes.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || c.category() == QChar::Other_Format || u == 0x2028 || u == 0x2029)
            return false;
    }
    return true;
}

bool isWorkName(const QString& component)
{
    return component.startsWith(QLatin1String(".ov-"), Qt::CaseInsensitive);
}

bool isImportWorkName(const QString& component)
{
    return isWorkName(component) && component.startsWith(QLatin1String(".ov-import-"), Qt::CaseInsensitive);
}

bool isImportJournalName(const QString& component)
{
    return isImportWorkName(component) && component.endsWith(QLatin1String(".journal"), Qt::CaseInsensitive);
}

}
