#pragma once

#include <QGraphicsScene>

// A graphics scene with the session-time grid as its background; the display
// tick sets its scale (pixels per sample) when the zoom changes.
class GraphsScene : public QGraphicsScene
{
public:
    explicit GraphsScene(QObject* parent = nullptr);
    ~GraphsScene() override;

    float scale = 1.0f;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
};
