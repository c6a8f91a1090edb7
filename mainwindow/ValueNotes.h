#pragma once

#include <QPointer>
#include <QString>

#include <cstddef>
#include <vector>

class QColor;
class QGraphicsScene;
class QGraphicsTextItem;

// The labels scene's text items, kept from tick to tick: laying out a new
// text item costs hundreds of allocations, so a tick only changes the texts
// that changed. An item the scene deleted (a clear) is made again. GUI thread
// only.
class ValueNotes
{
public:
    // The next item of this tick, showing `text` in `color`.
    QGraphicsTextItem* next(QGraphicsScene* scene, const QString& text, const QColor& color);
    // Run at the start of each tick: what the tick does not draw again is hidden.
    void hideUnused(QGraphicsScene* scene);

private:
    struct NoteItem
    {
        QPointer<QGraphicsTextItem> item;
        QString text;
    };
    std::vector<NoteItem> m_items;
    std::size_t m_used = 0;
};
