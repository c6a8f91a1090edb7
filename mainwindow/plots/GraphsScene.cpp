#include "mainwindow/plots/GraphsScene.h"

#include "mainwindow/plots/BackgroundGrid.h"

GraphsScene::GraphsScene(QObject* parent) : QGraphicsScene(parent)
{
}

GraphsScene::~GraphsScene() = default;

void GraphsScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    // The product is formed in single precision, as the exported pictures
    // have always been drawn.
    const float base = scale * 60000.0f;
    DrawBackgroundGrid(painter, rect, static_cast<double>(base), true);
}
