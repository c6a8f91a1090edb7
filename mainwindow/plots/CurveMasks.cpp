#include "mainwindow/plots/CurveMasks.h"

#include <QPainter>
#include <QSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>

CurveMasks::CurveMasks()
{
    // The GUI thread draws its share as well; a few helpers are enough
    // for the handful of rows that change in a tick.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 0, 3));
    m_pool.setExpiryTimeout(-1);
}

CurveMasks::~CurveMasks()
{
    m_pool.waitForDone();
}

bool CurveMasks::Plain(const QPen& pen)
{
    return pen.isCosmetic() && pen.widthF() == 0 && pen.style() == Qt::SolidLine
        && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255;
}

void CurveMasks::Resize(std::size_t count)
{
    m_masks.resize(count);
}

void CurveMasks::Drop(std::size_t slot)
{
    if (slot < m_masks.size())
        m_masks[slot].current = false;
}

void CurveMasks::Draw(Mask& mask, const QPolygonF& points)
{
    const QRect rect = mask.rect;
    if (mask.image.size() != rect.size())
        mask.image = QImage(rect.size(), QImage::Format_ARGB32_Premultiplied);
    mask.image.fill(0);
    QPainter painter(&mask.image);
    // Clipped as the picture's curves are: a painter with a clip strokes
    // thin lines on a faster path.
    painter.setClipRect(QRect(QPoint(0, 0), rect.size()));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(mask.pen);
    // Moved by whole pixels, the line's pixels move with it. The points are
    // moved here: a painter with a transform takes a slower path.
    thread_local QPolygonF moved;
    moved.resize(points.size());
    const QPointF shift(rect.left(), rect.top());
    for (qsizetype k = 0; k < points.size(); ++k)
        moved[k] = points[k] - shift;
    painter.drawPolyline(moved.constData(), static_cast<int>(moved.size()));
    mask.current = true;
}

void CurveMasks::Stamp(QImage& picture, const QRect& area, const QList<QwtSignalCurveSpec>& curves,
                       const std::vector<QRect>& boxes, QPen (*penOf)(const QwtSignalCurveSpec&))
{
    m_masks.resize(std::max(m_masks.size(), static_cast<std::size_t>(curves.size())));
    m_stamped.clear();
    m_jobs.clear();
    for (qsizetype i = 0; i < curves.size(); ++i) {
        const std::size_t slot = static_cast<std::size_t>(i);
        const QRect rect = boxes[slot] & picture.rect();
        if (curves[i].points.isEmpty() || !rect.intersects(area))
            continue;
        const QPen pen = penOf(curves[i]);
        if (pen.style() == Qt::NoPen)
            continue;
        Mask& mask = m_masks[slot];
        if (!mask.current || !(mask.pen == pen) || mask.rect != rect) {
            mask.pen = pen;
            mask.rect = rect;
            mask.current = false;
            m_jobs.push_back(slot);
        }
        m_stamped.push_back(slot);
    }
    if (!m_jobs.empty()) {
        std::atomic<std::size_t> next{0};
        const auto work = [&] {
            for (std::size_t k; (k = next.fetch_add(1)) < m_jobs.size();) {
                const std::size_t slot = m_jobs[k];
                Draw(m_masks[slot], curves[static_cast<qsizetype>(slot)].points);
            }
        };
        const int helpers = std::min(m_pool.maxThreadCount(), static_cast<int>(m_jobs.size()) - 1);
        QSemaphore done;
        for (int h = 0; h < helpers; ++h) {
            m_pool.start([&] {
                work();
                done.release();
            });
        }
        work();
        done.acquire(helpers);
    }
    const qsizetype stride = picture.bytesPerLine();
    uchar* bits = picture.bits();
    for (const std::size_t slot : m_stamped) {
        const Mask& mask = m_masks[slot];
        // An opaque pen's pixel is the same on the mask and on the picture;
        // the rest of the mask is left clear.
        const QRect part = mask.rect & area;
        for (int row = part.top(); row <= part.bottom(); ++row) {
            const QRgb* from = reinterpret_cast<const QRgb*>(mask.image.constScanLine(row - mask.rect.top()))
                + (part.left() - mask.rect.left());
            QRgb* to = reinterpret_cast<QRgb*>(bits + row * stride) + part.left();
            for (int x = 0; x < part.width(); ++x)
                to[x] = from[x] ? from[x] : to[x];
        }
    }
}
