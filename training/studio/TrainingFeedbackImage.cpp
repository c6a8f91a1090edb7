/*
 * Checks a picture file step by step before decoding it, then paints the result. load works on
 * local values and replaces m_pixmap only after the last check has passed, then asks for a
 * repaint; paintEvent fits that pixmap into the widget at the current opacity.
 */
#include "training/studio/TrainingFeedbackImage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

TrainingFeedbackImage::TrainingFeedbackImage(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(240, 160);
}

TrainingFeedbackImage::~TrainingFeedbackImage() = default;

bool TrainingFeedbackImage::load(const QString& path, QString* error)
{
    auto fail = [error](const char* reason) {
        if (error)
            *error = QCoreApplication::translate("TrainingExperience", reason);
        return false;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QT_TRANSLATE_NOOP("TrainingExperience", "The file does not exist."));
    // A pipe or device would block the window while the reader waits on it.
    if (!info.isFile())
        return fail(QT_TRANSLATE_NOOP("TrainingExperience", "It is not a regular file."));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The decoder reads by content, so a picture with the wrong extension
    // still shows; a file that holds no picture is refused here.
    const QSize size = reader.size();
    if (!size.isValid())
        return fail(QT_TRANSLATE_NOOP("TrainingExperience", "The file is not a readable picture."));
    // The product is taken in 64 bits: 50000 x 50000 is 2,500,000,000, more than an int can hold.
    if (qint64(size.width()) * size.height() > maxPixels)
        return fail(QT_TRANSLATE_NOOP("TrainingExperience", "It has more than 64 million pixels."));
    // The reader delivers the picture at its final size: 4000 x 3000 becomes 1440 x 1080, and a
    // smaller picture is enlarged to the same bounds.
    reader.setScaledSize(size.scaled(1920, 1080, Qt::KeepAspectRatio));
    const QImage image = reader.read();
    if (image.isNull())
        return fail(QT_TRANSLATE_NOOP("TrainingExperience", "The picture data is damaged."));
    m_pixmap = QPixmap::fromImage(image);
    update();
    return true;
}

void TrainingFeedbackImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(13, 25, 48));
    if (m_pixmap.isNull())
        return;
    // Fitted again on each paint, so it follows the widget's size: 1440 x 1080 in a 240 x 160
    // widget is drawn 213 x 160, 13 pixels from the left.
    const QSize scaled = m_pixmap.size().scaled(size(), Qt::KeepAspectRatio);
    painter.setOpacity(m_opacity);
    painter.drawPixmap(QRect(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled), m_pixmap);
}
