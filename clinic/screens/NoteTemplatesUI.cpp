/*
 * Lets staff preview, load, write, revise and archive shared note templates through the store.
 * choose() runs the picker: refresh() reads the template rows into a local list, the combo box
 * shows them in the same order, and update() derives the preview and the enabled buttons from the
 * current one. edit() fills an editor from a row, or from an empty row for a new template, and
 * saves the id and version along with the text; the picker then reads its list again. Failed
 * writes end in warning(), which shows the store's last error.
 */
#include "clinic/screens/NoteTemplatesUI.h"

#include "clinic/screens/Editing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Clinic::NoteTemplatesUI {

namespace {

// The context given here must stay the one in the QT_TRANSLATE_NOOP marks around the literals, or
// the lookup misses and the English source text is shown.
QString Tr(const char* text)
{
    return QCoreApplication::translate("NoteTemplatesUI", text);
}

// A missing key or a value that is not a number gives 0, so an empty row reads as id 0 and version
// 0; edit() relies on that for a new template.
int number(const Row& row, const char* key)
{
    return row.value(QLatin1String(key)).toInt();
}

// No is the default button and also what Escape gives, so only a deliberate Yes returns true.
bool ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void tell(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    // The text may come from the store, so it is shown literally; Qt would otherwise guess whether
    // it is rich text and interpret markup in it.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QPushButton* button(QWidget* parent, const QString& text, const char* objectName)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(objectName));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
    // trigger one that happens to have the focus.
    b->setAutoDefault(false);
    return b;
}

// The revisions of one template, newest first, read only.
void revisions(Store& store, QDialog* picker, int id)
{
    QDialog dialog(picker);
    dialog.setObjectName(QStringLiteral("noteTemplateHistory"));
    dialog.setLayoutDirection(picker->layoutDirection());
    dialog.setWindowTitle(Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Template revisions")));
    dialog.resize(700, 620);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(&dialog);
    view->setObjectName(QStringLiteral("noteTemplateHistoryText"));
    view->setReadOnly(true);
    QStringList parts;
    // The three-argument arg() replaces all its places in one pass, so a percent sign and digit in
    // an author's name is not taken for a place. Heading and rendered text are joined before the
    // append and form one entry; the blank line from join() therefore separates whole revisions.
    for (const Row& row : store.noteTemplateVersions(id))
        parts << Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Revision %1 — %2 — %3"))
                         .arg(Screen::value(row, "version"), Screen::shown(Screen::value(row, "author")), Screen::value(row, "created_at"))
                     + QLatin1Char('\n') + render(row);
    view->setPlainText(parts.join(QStringLiteral("\n\n")));
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.exec();
}

}

// These strings are the member names inside a template's stored content. Renaming one would make
// that field of existing templates read as empty, and the order must match labels(), since the two
// are paired by index.
QStringList keys()
{
    return {QStringLiteral("summary"), QStringLiteral("training"), QStringLiteral("response"), QStringLiteral("impression"),
            QStringLiteral("follow_up")};
}

// One label per entry of keys(), in the same order: label 0 belongs to "summary", label 4 to
// "follow_up". The list is built on each call and so follows the translation installed at that
// moment.
QStringList labels()
{
    return {Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Meeting topics and summary")),
            Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Training performed")),
            Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Patient response")),
            Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Therapist impression")),
            Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Instructions and next meeting"))};
}

// Puts the name first, then each label with its text on the following line, parted by blank lines.
// A field that is missing or not a string still gets its label, with empty text below it.
QString render(const Row& row)
{
    if (row.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI",
                                    "No template selected. Create a blank reusable template without patient-identifying details."));
    const QJsonObject content = Screen::object(row);
    const QStringList names = labels();
    QStringList parts{Screen::value(row, "name")};
    for (int i = 0; i < keys().size(); ++i)
        parts << names.at(i) + QLatin1Char('\n') + content.value(keys().at(i)).toString();
    return parts.join(QStringLiteral("\n\n"));
}

void warning(Store& store, QWidget* parent)
{
    // Reads store.error as it stands now, so call this directly after the store call that failed.
    tell(parent, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Note templates")), store.error);
}

bool choose(Store& store, QWidget* parent, QJsonObject& result)
{
    QDialog picker(parent);
    picker.setObjectName(QStringLiteral("noteTemplatePicker"));
    // A dialog is a window of its own and does not inherit its parent's layout direction, so it is
    // handed over here.
    if (parent)
        picker.setLayoutDirection(parent->layoutDirection());
    picker.setWindowTitle(Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Load note template")));
    picker.resize(730, 660);
    auto* layout = new QVBoxLayout(&picker);
    auto* intro = new QLabel(
        Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI",
                             "Templates are shared with clinic staff. Loading changes only the five text fields in this open draft "
                             "after confirmation. Patient, date, therapist, recording link and final-summary status are unchanged. "
                             "Nothing is saved to the patient's record until you save the meeting summary.")),
        &picker);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    layout->addWidget(intro);
    auto* choice = new QComboBox(&picker);
    choice->setObjectName(QStringLiteral("noteTemplateChoice"));
    Screen::boundNames(choice);
    layout->addWidget(choice);
    auto* preview = new QPlainTextEdit(&picker);
    preview->setObjectName(QStringLiteral("noteTemplatePreview"));
    preview->setReadOnly(true);
    layout->addWidget(preview, 1);
    auto* row = new QHBoxLayout;
    auto* create = button(&picker, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "New blank template")), "noteTemplateNew");
    auto* revise = button(&picker, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Revise template")), "noteTemplateRevise");
    auto* archive = button(&picker, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Archive template")), "noteTemplateArchive");
    auto* history = button(&picker, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Template revisions")), "noteTemplateRevisions");
    for (QPushButton* b : {create, revise, archive, history})
        row->addWidget(b);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &picker);
    auto* load = buttons->addButton(Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Load selected template")), QDialogButtonBox::AcceptRole);
    load->setObjectName(QStringLiteral("noteTemplateLoad"));
    layout->addWidget(buttons);

    Rows rows;
    // Combo index i stands for rows[i], which holds because refresh() adds one item per row in
    // order. With nothing selected the index is -1 and an empty row results. The row is returned
    // by value, so a handler's copy outlives a later refresh().
    const auto selected = [&]() -> Row {
        const int i = choice->currentIndex();
        return i >= 0 && i < rows.size() ? rows.at(i) : Row();
    };
    // Managing is for administrators and the template's owner, loading is for everybody as long as
    // the template is active. A user with id 7 who is no administrator can load an active template
    // of owner 4 but not revise, archive or list its revisions; for an archived one of their own
    // only the revisions button stays enabled.
    const auto update = [&] {
        const Row row = selected();
        preview->setPlainText(render(row));
        const bool manage = !row.isEmpty() && (identity.admin() || number(row, "owner_id") == identity.id);
        const bool active = !row.isEmpty() && number(row, "active") == 1;
        revise->setEnabled(manage && active);
        archive->setEnabled(manage && active);
        history->setEnabled(manage);
        load->setEnabled(active);
    };
    const auto refresh = [&] {
        // Taken before clear() empties the box. On the first call there is no current item and
        // this is 0.
        const int remembered = choice->currentData().toInt();
        // Clearing and adding items changes the current index several times. Unblocked, each
        // change would run update() while box and rows are out of step.
        const bool blocked = choice->blockSignals(true);
        rows = store.noteTemplates(true);
        choice->clear();
        for (const Row& r : rows)
            choice->addItem(Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "%1 — %2 — revision %3%4"))
                                .arg(Screen::shown(Screen::value(r, "name")), Screen::shown(Screen::value(r, "owner")), Screen::value(r, "version"),
                                     number(r, "active") == 1 ? QString() : Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", " (archived)"))),
                            number(r, "id"));
        // The position may have shifted, so the earlier choice is found by template id. If it is
        // gone, the box stays on its first item, which Qt selects when an item is added to an
        // empty box.
        const int again = choice->findData(remembered);
        if (again >= 0)
            choice->setCurrentIndex(again);
        // Called by hand because the blocked signals did not trigger it, and because a revised
        // template can keep its index while its text changed.
        update();
        choice->blockSignals(blocked);
    };

    QObject::connect(choice, &QComboBox::currentIndexChanged, &picker, update);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &picker, &QDialog::reject);
    QObject::connect(create, &QPushButton::clicked, &picker, [&] {
        // edit() does not report whether anything was saved, so the list is read again even after
        // a cancelled editor.
        edit(store, &picker, Row());
        refresh();
    });
    QObject::connect(revise, &QPushButton::clicked, &picker, [&] {
        const Row row = selected();
        if (row.isEmpty())
            return;
        edit(store, &picker, row);
        refresh();
    });
    QObject::connect(archive, &QPushButton::clicked, &picker, [&] {
        const Row row = selected();
        if (row.isEmpty())
            return;
        if (!ask(&picker, QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Archive template")),
                 Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI",
                                      "Archive this shared template? Existing meeting summaries and all template revisions are retained."))))
            return;
        // The version shown in the list goes along with the id, so the store can tell a template
        // that has changed since. The list is read again after success and failure alike.
        if (!store.archiveNoteTemplate(number(row, "id"), number(row, "version")))
            warning(store, &picker);
        refresh();
    });
    QObject::connect(history, &QPushButton::clicked, &picker, [&] {
        const Row row = selected();
        if (!row.isEmpty())
            revisions(store, &picker, number(row, "id"));
    });
    QObject::connect(load, &QPushButton::clicked, &picker, [&] {
        const Row row = selected();
        if (row.isEmpty())
            return;
        if (!ask(&picker, QMessageBox::Warning, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Replace draft note text")),
                 Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Replace all five text fields in this open draft with the selected "
                                                         "template? Existing draft text will be replaced. No patient record "
                                                         "is saved by this action."))))
            return;
        // The list may be old: only the revision the user previewed is loaded.
        for (const Row& stored : store.noteTemplates(false)) {
            if (number(stored, "id") != number(row, "id"))
                continue;
            // Same template but another revision: if the user previewed revision 3 and the store
            // now holds 4, the search ends and the message below appears. A template no longer in
            // the list ends there too. In both cases result is not touched and the picker stays
            // open.
            if (number(stored, "version") != number(row, "version"))
                break;
            const QJsonObject content = Screen::object(stored);
            // Starting from an empty object drops whatever the caller had in it; each of the five
            // keys is then set, with an empty string where the template has no text.
            result = QJsonObject();
            for (const QString& key : keys())
                result.insert(key, content.value(key).toString());
            picker.accept();
            return;
        }
        tell(&picker, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Load note template")),
             Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "The template changed or was archived. Refresh the selection before loading it.")));
        refresh();
    });

    // The first fill comes after the boxes and buttons exist, since update() touches them all.
    refresh();
    // Only the load handler accepts the picker, and it has filled result by then.
    return picker.exec() == QDialog::Accepted;
}

void edit(Store& store, QWidget* parent, const Row& row)
{
    DraftDialog dialog(parent);
    if (parent)
        dialog.setLayoutDirection(parent->layoutDirection());
    dialog.setObjectName(QStringLiteral("noteTemplateEditor"));
    dialog.setWindowTitle(row.isEmpty() ? Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "New blank template"))
                                        : Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Revise template")));
    dialog.resize(710, 680);
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(
        Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI",
                             "Author reusable prompts only. Templates are shared with clinic staff: do not include names, contact "
                             "details, identifiable patient history or case-specific findings. This editor starts blank for a new "
                             "template; the current meeting's content is never copied automatically. Authored text remains in the "
                             "language you enter.")),
        &dialog);
    intro->setWordWrap(true);
    intro->setTextFormat(Qt::PlainText);
    layout->addWidget(intro);

    auto* scroll = new QScrollArea(&dialog);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* form = new QFormLayout(content);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    auto* name = new QLineEdit(Screen::value(row, "name"), content);
    name->setObjectName(QStringLiteral("noteTemplateName"));
    // Qt cuts text already in the field down to this limit. That happens before watch(), so it
    // does not count as an edit.
    name->setMaxLength(120);
    form->addRow(Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Template name")), name);
    const QJsonObject stored = Screen::object(row);
    const QStringList names = labels();
    QList<QPlainTextEdit*> fields;
    // fields[i] holds the text of keys()[i]; the save handler below relies on this pairing.
    for (int i = 0; i < keys().size(); ++i) {
        auto* field = new QPlainTextEdit(stored.value(keys().at(i)).toString(), content);
        field->setObjectName(QStringLiteral("noteTemplate_") + keys().at(i));
        field->setMinimumHeight(65);
        field->setMaximumHeight(100);
        form->addRow(names.at(i), field);
        fields << field;
    }
    // The form has to be set on the widget before the scroll area takes it, or it would not become
    // visible as expected.
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("noteTemplateEditorButtons"));
    layout->addWidget(buttons);
    // Cancel, Escape and the window's close button all arrive at reject(), which asks before
    // edited text is lost.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &DraftDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        QJsonObject text;
        for (int i = 0; i < keys().size(); ++i)
            text.insert(keys().at(i), fields.at(i)->toPlainText());
        if (!ask(&dialog, QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Save shared note template")),
                 Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Save this reusable text as a shared clinic template? Confirm that it "
                                                         "contains no identifiable patient information."))))
            return;
        // For a new template both numbers are 0; for a revision they name the template and the
        // version it was opened from. If the store refuses, the editor stays open with the typed
        // text intact.
        if (store.saveNoteTemplate(number(row, "id"), number(row, "version"), name->text(), text))
            dialog.accept();
        else
            warning(store, &dialog);
    });
    // Must follow the filling and creation of the fields: watch() connects only those that exist,
    // and earlier text changes are not the user's.
    dialog.watch();
    dialog.exec();
}

void saveDraft(Store& store, QWidget* parent)
{
    edit(store, parent, Row());
}

DraftDialog::DraftDialog(QWidget* parent) : QDialog(parent) {}

DraftDialog::~DraftDialog() = default;

// The search for children is recursive and so reaches the fields inside the scroll area. The flag
// is never set back: typing a letter and deleting it again still counts as edited.
void DraftDialog::watch()
{
    const auto mark = [this] { edited = true; };
    for (QLineEdit* w : findChildren<QLineEdit*>())
        connect(w, &QLineEdit::textChanged, this, mark);
    for (QPlainTextEdit* w : findChildren<QPlainTextEdit*>())
        connect(w, &QPlainTextEdit::textChanged, this, mark);
}

void DraftDialog::reject()
{
    if (edited) {
        QMessageBox box(QMessageBox::Question, Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Unsaved changes")),
                        Tr(QT_TRANSLATE_NOOP("NoteTemplatesUI", "Discard the changes made in this window?")),
                        QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        // Cancel or Escape leaves the dialog open with its text. Saving goes through accept() and
        // does not pass here.
        if (box.exec() != QMessageBox::Discard)
            return;
    }
    QDialog::reject();
}

}
