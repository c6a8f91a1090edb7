#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace TestSupport {

// Handlers still waiting for their dialog. A test that ends before its dialog
// came must not leave a handler that acts on a later test's dialog.
inline QList<QPointer<QTimer>>& pendingModalHandlers()
{
    static QList<QPointer<QTimer>> handlers;
    return handlers;
}

inline void cancelPendingModals()
{
    for (const QPointer<QTimer>& timer : pendingModalHandlers()) {
        if (timer)
            timer->deleteLater();
    }
    pendingModalHandlers().clear();
}

// Runs act on the next modal widget of type W (and object name, when given)
// once it is up, as a user's click would come.
template <typename W>
void whenModal(std::function<void(W*)> act, const QString& name = {})
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act, name] {
        W* widget = qobject_cast<W*>(QApplication::activeModalWidget());
        if (widget && (name.isEmpty() || widget->objectName() == name)) {
            timer->stop();
            timer->deleteLater();
            pendingModalHandlers().removeAll(QPointer<QTimer>(timer));
            act(widget);
        }
    });
    pendingModalHandlers().append(QPointer<QTimer>(timer));
    timer->start();
}

// Collects the text of every message box that comes up, answering OK.
class MessageBoxes
{
public:
    MessageBoxes() { arm(m_list); }
    const QStringList& texts() const { return *m_list; }

private:
    static void arm(const std::shared_ptr<QStringList>& into)
    {
        whenModal<QMessageBox>([into](QMessageBox* box) {
            *into << box->text();
            box->accept();
            arm(into);
        });
    }
    std::shared_ptr<QStringList> m_list = std::make_shared<QStringList>();
};

}
