#pragma once

#include <QPixmap>
#include <QWidget>

// The feedback picture: drawn centred on navy with the opacity of the HR
// target progress, so it is invisible at 0 and whole at 100.
class TrainingFeedbackImage : public QWidget
{
    Q_OBJECT
public:
    // Pictures with more pixels than this are refused before decoding: a
    // decoder needs four bytes a pixel, whatever the file's own size.
    static constexpr qint64 maxPixels = 64LL * 1000 * 1000;

    explicit TrainingFeedbackImage(QWidget* parent = nullptr);
    ~TrainingFeedbackImage() override;

    // Reads the picture at path scaled to fit 1920 x 1080. On failure the
    // previous picture stays and error (when given) says why in a sentence.
    bool load(const QString& path, QString* error = nullptr);

    void clear()
    {
        m_pixmap = QPixmap();
        update();
    }
    void setOpacity(double opacity) { m_opacity = opacity; }
    double opacity() const { return m_opacity; }
    const QPixmap& pixmap() const { return m_pixmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    double m_opacity = 0;
};
