#pragma once

#include "clinic/store/Store.h"

#include <QDialog>
#include <QJsonObject>
#include <QStringList>

// Shared, reusable texts for the five fields of a meeting summary: the
// picker that loads one into an open summary, the editor of a new or revised
// template, its revision list and archiving. Nothing is kept between calls;
// every read and write goes through the given store, which refuses stale
// versions, so a template changed by somebody else cannot be loaded,
// revised or archived from an old list. GUI thread only.
namespace Clinic::NoteTemplatesUI {

// The five meeting-summary fields in the order of every editor and preview.
QStringList keys();
QStringList labels();

// The modal picker. True when a template was loaded: result then holds
// exactly the five keys. Otherwise result is untouched.
bool choose(Store& store, QWidget* parent, QJsonObject& result);
// Plain-text preview of a template row or template revision row.
QString render(const Row& row);
// The modal template editor: an empty row starts a new blank template, a
// template row revises that template.
void edit(Store& store, QWidget* parent, const Row& row);
// A new blank template; nothing of an open summary is handed over.
void saveDraft(Store& store, QWidget* parent);
// The store's last error in a box titled "Note templates".
void warning(Store& store, QWidget* parent);

// The template editor's dialog: asks before typed text is thrown away.
class DraftDialog : public QDialog
{
public:
    explicit DraftDialog(QWidget* parent);
    ~DraftDialog() override;

    bool edited = false;

    // Counts every later change of a line edit or text field as an edit.
    void watch();
    void reject() override;
};

}
