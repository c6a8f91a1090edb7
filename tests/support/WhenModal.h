#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace TestSupport {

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
            act(widget);
        }
    });
    timer->start();
}

}
