#pragma once

#include <QColor>
#include <QWidget>

// The painted scene of the feedback panel: a glow that grows, a balloon that
// rises or flowers that open with level (0..1); grey without current HR.
class RelaxationScene : public QWidget
{
    Q_OBJECT
public:
    explicit RelaxationScene(QWidget* parent = nullptr);
    ~RelaxationScene() override;

    // False, and nothing changes, unless theme is "glow", "balloon" or "garden".
    bool setTheme(const QString& theme);
    QString theme() const { return m_theme; }
    void setValid(bool valid) { m_valid = valid; }
    bool valid() const { return m_valid; }
    void setLevel(double level) { m_level = level; }
    double level() const { return m_level; }

    static QColor toGrey(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour(int r, int g, int b, int a = 255) const;
    void sky(QPainter& painter, const QColor& top, const QColor& bottom) const;
    void drawGlow(QPainter& painter) const;
    void drawBalloon(QPainter& painter) const;
    void drawGarden(QPainter& painter) const;
    // Undoes the landscape's stretch so shapes keep their proportions.
    void keepProportions(QPainter& painter) const;

    QString m_theme = QStringLiteral("glow");
    bool m_valid = false;
    double m_level = 0;
};
