#pragma once

#include "training/studio/GraphViews.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// Lets the operator tick graphs, save the combination under a name, apply a
// saved view (only which graphs are displayed changes) and delete views. The
// panel does not know the graphs: the main window lists them (bindings) and
// applies a view (applyView). A stored value that cannot be read is never
// written over: saving and deleting stay refused for the panel's life.
class GraphViewsPanel : public QDialog
{
    Q_OBJECT
public:
    explicit GraphViewsPanel(const QString& settingsPath, QWidget* parent = nullptr);
    ~GraphViewsPanel() override;

    std::function<QList<GraphViews::Binding>()> bindings;
    std::function<bool(const QList<QString>& channels)> applyView;

    void captureCurrent();
    bool selectView(const QString& name);
    QList<QString> selection() const;
    bool available(const QList<QString>& channels) const;
    bool saveView(const QString& name, bool replace);
    bool persist(const QList<GraphViews::Preset>& views);
    bool applySelection();
    bool deleteView(const QString& name);
    void rebuildNames(const QString& select);

    const QList<GraphViews::Preset>& views() const { return m_views; }
    bool viewsReadable() const { return m_viewsReadable; }
    QString status() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int indexOf(const QString& name) const;
    void confirmSave();
    void confirmDelete();
    bool ask(const QString& text);
    void setStatus(const QString& text);

    QString m_settingsPath;
    QList<GraphViews::Preset> m_views;
    QList<GraphViews::Binding> m_bindings;
    bool m_viewsReadable = false;
    QComboBox* m_names = nullptr;
    QListWidget* m_channels = nullptr;
    QPushButton* m_capture = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_delete = nullptr;
};
