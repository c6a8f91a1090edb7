#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

// Dialogs of the window answered as a user would: file dialogs typed into,
// menus chosen with the keyboard, message boxes read and closed.
namespace DialogScript {

// Answers the dialogs that come up, one step each, in order; a step that is
// not reached fails the test through its counter.
class Script : public QObject
{
public:
    using Step = std::function<bool()>; // true once it has acted
    explicit Script(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(30);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_steps.isEmpty() && m_steps.front()())
                m_steps.removeFirst();
        });
        m_timer.start();
    }
    int left() const { return int(m_steps.size()); }

private:
    QList<Step> m_steps;
    QTimer m_timer;
};

inline Script::Step chooseFile(const QString& path)
{
    return [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A dialog answered a moment ago may still be up until its queued accept runs.
        if (!dialog || dialog->property("answered").toBool())
            return false;
        dialog->setProperty("answered", true);
        // Typed in, as a user would: selectFile() waits for the folder listing.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return false;
        edit->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    };
}

inline Script::Step chooseFolder(const QString& path)
{
    return [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A dialog answered a moment ago may still be up until its queued accept runs.
        if (!dialog || dialog->property("answered").toBool())
            return false;
        dialog->setProperty("answered", true);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return false;
        dialog->setDirectory(QFileInfo(path).absolutePath());
        edit->setText(path);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    };
}

inline Script::Step readMessage(QString& title, QString& text, const QString& press = {})
{
    return [&title, &text, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool())
            return false;
        box->setProperty("answered", true);
        title = box->windowTitle();
        text = box->text();
        if (press.isEmpty()) {
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        } else {
            bool pressed = false;
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == press || (box->standardButton(b) == QMessageBox::Close && press == "Close")) {
                    QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
                    pressed = true;
                }
            }
            // Another box than the one expected: closed, and its text tells the test why.
            if (!pressed)
                QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        }
        return true;
    };
}

inline Script::Step chooseMenuEntry(int index)
{
    return [index] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        return true;
    };
}

}

