/*
 * Lets the user save, apply and delete named sets of graphs. The bindings hook supplies the graphs
 * on offer, captureCurrent() turns them into a list of check boxes, and selection() reads the
 * ticked channels back for saving or applying. Saved views live in m_views and are written through
 * persist(), which must succeed before m_views changes, so memory and file stay in step. The
 * confirm methods ask the user first and then call saveView() or deleteView(), which can also be
 * called without a question. Applying goes through the applyView hook and does not touch the
 * settings.
 */
#include "training/studio/GraphViewsPanel.h"

#include "ui/LanguageManager.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const char* const presetsKey = "GraphViews/presetsV1";

// Created without a parent; the layout or the button box it is added to takes it over.
QPushButton* button(const QString& text, const char* name)
{
    auto* created = new QPushButton(text);
    created->setObjectName(QString::fromLatin1(name));
    return created;
}

}

GraphViewsPanel::GraphViewsPanel(const QString& settingsPath, QWidget* parent)
    : QDialog(parent)
    , m_settingsPath(settingsPath)
{
    setWindowTitle(tr("Graph views"));
    resize(510, 560);
    if (LanguageManager::instance() && LanguageManager::instance()->isRightToLeft())
        setLayoutDirection(Qt::RightToLeft);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Save a named combination of graphs. Applying a view changes only which graphs are displayed."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(new QLabel(tr("View name"), this));
    m_names = new QComboBox(this);
    m_names->setObjectName(QStringLiteral("graphViewNames"));
    m_names->setEditable(true);
    // Enter must not add a row of its own: row i of the box has to stay view i of m_views, which
    // the activated handler and selectView() rely on.
    m_names->setInsertPolicy(QComboBox::NoInsert);
    m_names->lineEdit()->setMaxLength(GraphViews::maxNameLength);
    layout->addWidget(m_names);
    m_channels = new QListWidget(this);
    m_channels->setObjectName(QStringLiteral("graphViewChannels"));
    m_channels->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(m_channels);
    m_capture = button(tr("Use current graphs"), "graphViewCapture");
    layout->addWidget(m_capture);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("graphViewStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_save = button(tr("Save view"), "graphViewSave");
    m_apply = button(tr("Apply view"), "graphViewApply");
    m_delete = button(tr("Delete view"), "graphViewDelete");
    box->addButton(m_save, QDialogButtonBox::ActionRole);
    box->addButton(m_apply, QDialogButtonBox::ActionRole);
    box->addButton(m_delete, QDialogButtonBox::ActionRole);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::rejected, this, &QWidget::hide);

    QSettings settings(m_settingsPath, QSettings::IniFormat);
    // A missing key yields empty bytes, which decode as no views. When decoding fails, m_views is
    // left alone and the flag blocks saving and deleting, so the stored bytes are not overwritten.
    m_viewsReadable = GraphViews::decode(settings.value(QLatin1String(presetsKey)).toByteArray(), m_views);
    rebuildNames(QString());

    connect(m_capture, &QPushButton::clicked, this, &GraphViewsPanel::captureCurrent);
    connect(m_names, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_views.size())
            selectView(m_views.at(index).name);
    });
    connect(m_save, &QPushButton::clicked, this, &GraphViewsPanel::confirmSave);
    connect(m_apply, &QPushButton::clicked, this, &GraphViewsPanel::applySelection);
    connect(m_delete, &QPushButton::clicked, this, &GraphViewsPanel::confirmDelete);
    captureCurrent();
}

GraphViewsPanel::~GraphViewsPanel() = default;

void GraphViewsPanel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The graphs on offer may have changed while the panel was hidden. Reading them again also
    // drops ticks that were not saved.
    captureCurrent();
}

QString GraphViewsPanel::status() const
{
    return m_status->text();
}

void GraphViewsPanel::setStatus(const QString& text)
{
    m_status->setText(text);
}

// Compares without regard to case, so "pulse" finds "Pulse"; -1 when there is no such view.
int GraphViewsPanel::indexOf(const QString& name) const
{
    for (int i = 0; i < m_views.size(); ++i) {
        if (m_views.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Refills the list from the graphs as they are displayed now, replacing the ticks and the status
// text. Callers that want a status of their own must set it afterwards.
void GraphViewsPanel::captureCurrent()
{
    m_bindings = bindings ? bindings() : QList<GraphViews::Binding>();
    m_channels->clear();
    for (const GraphViews::Binding& binding : m_bindings) {
        if (!binding.action)
            continue;
        auto* item = new QListWidgetItem(binding.action->text().remove(QLatin1Char('&')), m_channels);
        // The channel name travels with the row, since the label is only the action's text with
        // its shortcut marks removed.
        item->setData(Qt::UserRole, binding.name);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(binding.action->isChecked() ? Qt::Checked : Qt::Unchecked);
    }
    // Unreadable settings come first, because they keep saving blocked even when graphs are
    // available. Applying needs no stored views and stays possible then.
    if (!m_viewsReadable)
        setStatus(tr("Saved graph views cannot be read. Existing settings were preserved."));
    else if (m_bindings.isEmpty())
        setStatus(tr("Graph selection becomes available when session graphs are loaded."));
    else
        setStatus(tr("Choose graphs, then save or apply the view."));
    m_save->setEnabled(m_viewsReadable && !m_bindings.isEmpty());
    m_delete->setEnabled(m_viewsReadable);
    m_apply->setEnabled(!m_bindings.isEmpty());
}

bool GraphViewsPanel::selectView(const QString& name)
{
    const int index = indexOf(name);
    if (index < 0)
        return false;
    const GraphViews::Preset view = m_views.at(index);
    captureCurrent();
    // Starts with all channels of the view and loses each one that has a row. With a view of A and
    // B and graphs A and C on offer, A is ticked, C is cleared and B is left over.
    QList<QString> missing = view.channels;
    for (int i = 0; i < m_channels->count(); ++i) {
        QListWidgetItem* item = m_channels->item(i);
        const QString channel = item->data(Qt::UserRole).toString();
        const bool shown = view.channels.contains(channel);
        if (shown)
            missing.removeAll(channel);
        item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    }
    for (const QString& channel : missing) {
        auto* item = new QListWidgetItem(tr("Unavailable graph: %1").arg(channel), m_channels);
        item->setData(Qt::UserRole, channel);
        // Without ItemIsEnabled the user cannot untick the row. It stays part of selection(), so
        // saving and applying are refused until the list is captured again or another view is
        // chosen, and the view cannot silently lose a graph.
        item->setFlags(Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    const bool blocked = m_names->blockSignals(true);
    m_names->setCurrentIndex(index);
    m_names->blockSignals(blocked);
    // Comes after captureCurrent(), which would otherwise replace this message with its own.
    if (!missing.isEmpty())
        setStatus(tr("This view includes graphs unavailable in the current session. Use current graphs to create a compatible view."));
    return true;
}

QList<QString> GraphViewsPanel::selection() const
{
    QList<QString> checked;
    for (int i = 0; i < m_channels->count(); ++i) {
        const QListWidgetItem* item = m_channels->item(i);
        if (item->checkState() == Qt::Checked)
            checked.append(item->data(Qt::UserRole).toString());
    }
    return checked;
}

bool GraphViewsPanel::available(const QList<QString>& channels) const
{
    // Asks the hook again and does not use m_bindings, because graphs may have gone since the list
    // was filled.
    const QList<GraphViews::Binding> offered = bindings ? bindings() : QList<GraphViews::Binding>();
    QSet<QString> names;
    for (const GraphViews::Binding& binding : offered) {
        if (binding.action)
            names.insert(binding.name);
    }
    for (const QString& channel : channels) {
        if (!names.contains(channel))
            return false;
    }
    return true;
}

bool GraphViewsPanel::saveView(const QString& name, bool replace)
{
    const QList<QString> chosen = selection();
    const int index = indexOf(name);
    // The limit of 40 applies only to additions: with 40 views saved, replacing one still works.
    // An existing name without replace is refused, so a direct caller cannot overwrite a view by
    // accident.
    if (!m_viewsReadable || !GraphViews::validName(name) || !GraphViews::validChannels(chosen) || !available(chosen)
        || (index >= 0 && !replace) || (index < 0 && m_views.size() >= GraphViews::maxViews)) {
        setStatus(tr("Enter a name of up to 80 characters and select at least one available graph. Up to 40 views can be saved."));
        return false;
    }
    // The change is made on a copy, so a failed write leaves m_views as it was. Replacing keeps
    // the view's place but takes the new spelling: saving "pulse" over "Pulse" renames it.
    QList<GraphViews::Preset> copy = m_views;
    if (index < 0)
        copy.append({name, chosen});
    else
        copy[index] = {name, chosen};
    if (!persist(copy))
        return false;
    m_views = copy;
    rebuildNames(name);
    setStatus(tr("Graph view saved."));
    return true;
}

bool GraphViewsPanel::persist(const QList<GraphViews::Preset>& views)
{
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    // Read before the new value is set, since afterwards the old one could not be restored.
    const QVariant previous = settings.value(QLatin1String(presetsKey));
    settings.setValue(QLatin1String(presetsKey), GraphViews::encode(views));
    // setValue() alone may only reach memory; sync() forces the write, so that status() can report
    // a failure here.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        // The refused list must not stay pending in this process's settings
        // and reach the file with some later write.
        if (previous.isValid())
            settings.setValue(QLatin1String(presetsKey), previous);
        else
            settings.remove(QLatin1String(presetsKey));
        setStatus(tr("Graph views could not be saved. Check that the settings folder is writable."));
        return false;
    }
    return true;
}

bool GraphViewsPanel::applySelection()
{
    const QList<QString> chosen = selection();
    // The order matters: applyView is called only when it is bound and the selection is valid and
    // on offer. Its own refusal ends in the same message.
    if (GraphViews::validChannels(chosen) && available(chosen) && applyView && applyView(chosen)) {
        setStatus(tr("Graph view applied."));
        return true;
    }
    setStatus(tr("The view could not be applied. Select graphs available in the current session. The displayed graphs were preserved."));
    return false;
}

bool GraphViewsPanel::deleteView(const QString& name)
{
    const int index = indexOf(name);
    if (index < 0 || !m_viewsReadable)
        return false;
    QList<GraphViews::Preset> copy = m_views;
    copy.removeAt(index);
    if (!persist(copy))
        return false;
    m_views = copy;
    rebuildNames(QString());
    setStatus(tr("Graph view deleted."));
    return true;
}

// Must run after every change of m_views to keep the rows aligned with it. A name that is not
// found leaves no row current.
void GraphViewsPanel::rebuildNames(const QString& select)
{
    const bool blocked = m_names->blockSignals(true);
    m_names->clear();
    for (const GraphViews::Preset& view : m_views)
        m_names->addItem(view.name);
    m_names->setCurrentIndex(indexOf(select));
    // Set after the index, because changing the index rewrites the edit text.
    m_names->setEditText(select);
    m_names->blockSignals(blocked);
}

// Stored names are shown as they are: the question never reads them as markup.
bool GraphViewsPanel::ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, tr("Graph views"), text, QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("graphViewQuestion"));
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void GraphViewsPanel::confirmSave()
{
    // Trimmed because validName() refuses white space at the ends.
    const QString name = m_names->currentText().trimmed();
    if (indexOf(name) >= 0) {
        // The question comes before anything is written; only a yes passes replace as true.
        if (!ask(tr("Replace the saved view \"%1\"?").arg(name)))
            return;
        saveView(name, true);
        return;
    }
    saveView(name, false);
}

void GraphViewsPanel::confirmDelete()
{
    const QString name = m_names->currentText();
    // A typed text that matches no saved view asks nothing and deletes nothing.
    if (indexOf(name) < 0)
        return;
    if (ask(tr("Delete the saved view \"%1\"?").arg(name)))
        deleteView(name);
}
