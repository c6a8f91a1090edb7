/*
 * Hands out a scene's text items one after another, reusing them by position. hideUnused() sets
 * the position back to 0, so it has to run before a tick's first next().
 */
#include "mainwindow/ValueNotes.h"

#include <QFont>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

QGraphicsTextItem* ValueNotes::next(QGraphicsScene* scene, const QString& text, const QColor& color)
{
    if (m_used == m_items.size())
        m_items.emplace_back();
    NoteItem& note = m_items[m_used++];
    // QPointer reads as null once its item is deleted, which leads here to a new one.
    if (!note.item || note.item->scene() != scene) {
        note.item = scene->addText(text, QFont());
        note.text = text;
    } else if (note.text != text) {
        note.item->setPlainText(text);
        note.text = text;
    }
    if (note.item->defaultTextColor() != color)
        note.item->setDefaultTextColor(color);
    note.item->setVisible(true);
    return note.item;
}

void ValueNotes::hideUnused(QGraphicsScene* scene)
{
    for (NoteItem& note : m_items)
        if (note.item && note.item->scene() == scene)
            note.item->setVisible(false);
    m_used = 0;
}
