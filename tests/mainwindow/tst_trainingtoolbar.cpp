/*
 * Checks the toolbar helpers by their visible results: rendered pixels, action texts, fonts and
 * widget geometry. Icons painted in memory go through the helper under test, and the result is
 * measured by the bounding box of its visible pixels or told apart by its cache key. The same
 * drawn shapes feed both the single-icon checks and the whole-toolbar check, so their expected
 * rectangles must stay in step.
 */
#include "ui/TrainingToolbar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>

namespace {

// Grows a bounding box one pixel at a time, counting alpha 33 and up as visible; a fully faint
// image gives a null rectangle.
QRect visibleRect(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 33)
                r |= QRect(x, y, 1, 1);
    return r;
}

QIcon iconWith(const QRect& filled, int alpha)
{
    QPixmap pixmap(96, 96);
    // A new pixmap's contents are undefined, so it is cleared before only the wanted rectangle is
    // painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(filled, QColor(20, 40, 60, alpha));
    p.end();
    return QIcon(pixmap);
}

}

class TstTrainingToolbar : public QObject
{
    Q_OBJECT
private slots:
    void uniformIconKeepsEmptyIcons()
    {
        const QIcon null;
        QVERIFY(TrainingToolbar::uniformIcon(null).isNull());
        // Alpha 32 is one below the limit of visibleRect, so this icon counts as empty although it
        // has painted pixels.
        const QIcon faint = iconWith(QRect(10, 10, 50, 50), 32);
        // Equal cache keys mean the very same icon came back, not a redrawn copy that merely looks
        // alike.
        QCOMPARE(TrainingToolbar::uniformIcon(faint).cacheKey(), faint.cacheKey());
    }

    // 10 x 40 visible pixels become 8 x 32, centred at (14, 2) on 36 x 36.
    void uniformIconCropsAndCentres()
    {
        const QIcon tall = iconWith(QRect(30, 20, 10, 40), 255);
        const QIcon uniform = TrainingToolbar::uniformIcon(tall);
        const QList<QSize> sizes = uniform.availableSizes();
        QCOMPARE(sizes, QList<QSize>{QSize(36, 36)});
        const QImage image = uniform.pixmap(36, 36).toImage();
        // The scale is 32 / 40 = 0.8, so the width is 10 * 0.8 = 8; the margins are (36 - 8) / 2 =
        // 14 and (36 - 32) / 2 = 2.
        QCOMPARE(visibleRect(image), QRect(14, 2, 8, 32));
    }

    void wrappedLabel()
    {
        const QFont font = TrainingToolbar::toolbarFont();
        QCOMPARE(TrainingToolbar::wrappedLabel("&Start", font), QStringLiteral("Start"));
        QVERIFY(!TrainingToolbar::wrappedLabel("Review Session", font).contains('\n'));
        // Forty letters without a space leave no word boundary to wrap at, so the break has to
        // fall inside the word.
        const QString word(40, QLatin1Char('W'));
        const QString broken = TrainingToolbar::wrappedLabel(word, font);
        QVERIFY(broken.contains('\n'));
        // With the line breaks taken out the word must be whole again: no letter lost and no
        // hyphen added.
        QCOMPARE(QString(broken).remove('\n'), word);
        const QFontMetrics metrics(font);
        for (const QString& line : broken.split('\n'))
            QVERIFY(metrics.horizontalAdvance(line) <= 112);
        QVERIFY(!broken.endsWith('\n'));
    }

    void captionSetsTextAndIconText()
    {
        QAction action;
        TrainingToolbar::caption(&action, "P&ause");
        QCOMPARE(action.text(), QStringLiteral("P&ause"));
        QCOMPARE(action.iconText(), QStringLiteral("Pause"));
    }

    // Separators and embedded widgets are left alone, plain actions restyled,
    // also when polished a second time.
    void polishTouchesOnlyPlainActions()
    {
        QToolBar bar;
        // Lives on the stack and is not owned by the bar; declared after it, so it is destroyed
        // first and takes itself off the bar.
        QAction plain("Training studio");
        plain.setIcon(iconWith(QRect(0, 0, 96, 48), 255));
        bar.addAction(&plain);
        QAction* separator = bar.addSeparator();
        auto* widgetAction = new QWidgetAction(&bar);
        auto* widget = new QComboBox;
        // The widget action takes ownership of the combo box, and the bar owns the action.
        widgetAction->setDefaultWidget(widget);
        widgetAction->setText("control");
        bar.addAction(widgetAction);
        const QFont widgetFont = widgetAction->font();

        TrainingToolbar::polish(&bar);
        const qint64 polished = plain.icon().cacheKey();
        const QImage polishedImage = plain.icon().pixmap(36, 36).toImage();
        TrainingToolbar::polish(&bar);
        // Polished again (every mode switch does), the uniform icon is kept
        // as it is, not redrawn from itself.
        QCOMPARE(plain.icon().cacheKey(), polished);
        QCOMPARE(plain.icon().pixmap(36, 36).toImage(), polishedImage);
        QCOMPARE(bar.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(bar.iconSize(), QSize(36, 36));
        QCOMPARE(bar.font().pixelSize(), 13);
        // Pins the length of the style sheet, so an edit that changes its length has to change
        // this number too.
        QCOMPARE(bar.styleSheet().size(), 537);
        QCOMPARE(plain.font().pixelSize(), 13);
        QCOMPARE(plain.icon().availableSizes(), QList<QSize>{QSize(36, 36)});
        QVERIFY(separator->isSeparator());
        QCOMPARE(widgetAction->font(), widgetFont);
        QCOMPARE(widgetAction->iconText(), QStringLiteral("control"));

        // An icon given after the polish is made uniform at the next one.
        plain.setIcon(iconWith(QRect(30, 20, 10, 40), 255));
        TrainingToolbar::polish(&bar);
        QCOMPARE(plain.icon().availableSizes(), QList<QSize>{QSize(36, 36)});
        QCOMPARE(visibleRect(plain.icon().pixmap(36, 36).toImage()), QRect(14, 2, 8, 32));
    }

    void lineThicknessControl()
    {
        QWidget parent;
        // Starts null so that the check below proves the call filled in the pointer.
        QComboBox* combo = nullptr;
        QWidget* control = TrainingToolbar::lineThicknessControl("Line Thickness:", combo, &parent);
        QCOMPARE(control->parent(), &parent);
        QCOMPARE(control->objectName(), QStringLiteral("lineThicknessControl"));
        QCOMPARE(control->size(), QSize(188, 62));
        QVERIFY(combo);
        QCOMPARE(combo->parent(), control);
        QCOMPARE(combo->size(), QSize(52, 32));
    }
};

QTEST_MAIN(TstTrainingToolbar)
#include "tst_trainingtoolbar.moc"
