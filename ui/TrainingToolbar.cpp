/*
 * Gives toolbar actions equal icons and captions that fit their buttons. Polishing a bar sets its
 * font and style sheet, then passes each plain action's icon through a crop-and-scale step and its
 * text through a line breaker. One shared font serves both measuring and display, so line breaks
 * match what is drawn. The only state kept between calls sits on the actions themselves, which
 * makes repeated polishing cheap.
 */
#include "ui/TrainingToolbar.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTextLayout>
#include <QToolBar>
#include <QWidgetAction>

namespace {

constexpr int kIconSide = 36;
constexpr int kFitSide = 32;
constexpr int kSampleSide = 96;
constexpr int kLineWidth = 112;
constexpr int kVisibleAlpha = 33;
// The cache key of the icon polish made uniform, kept on the action.
const char* const kUniformIconKey = "trainingToolbarUniformIcon";

// The overflow button is a QToolButton as well; its id selector is more specific than the general
// rule and so overrides the 116 px width.
const char* const kStyleSheet =
    "QToolBar { spacing: 3px; padding: 3px; background: #f4f7fb; border-bottom: 1px solid #d6deea; }"
    "QToolButton { min-width: 116px; max-width: 116px; min-height: 92px; max-height: 92px; padding: 3px; "
    "border: 1px solid transparent; border-radius: 7px; color: #23364d; }"
    "QToolButton#qt_toolbar_ext_button { min-width: 20px; max-width: 20px; min-height: 32px; max-height: 92px; padding: 0px; }"
    "QToolButton:hover { background: #e4edf9; border-color: #b8cce8; }"
    "QToolButton:checked, QToolButton:pressed { background: #cfdef3; border-color: #8aaedb; }";

}

namespace TrainingToolbar {

QFont toolbarFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    return font;
}

void polish(QToolBar* bar)
{
    if (!bar)
        return;
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(kIconSide, kIconSide));
    const QFont font = toolbarFont();
    bar->setFont(font);
    // Every mode switch polishes the bar again. Setting a style sheet
    // repolishes each button even when it is the same text, and an icon
    // made uniform before would only be redrawn from itself: both are done
    // once, so a switch costs what changed.
    const QString sheet = QString::fromLatin1(kStyleSheet);
    if (bar->styleSheet() != sheet)
        bar->setStyleSheet(sheet);
    for (QAction* action : bar->actions()) {
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
            continue;
        if (action->font() != font)
            action->setFont(font);
        // A new icon from outside has another cache key and is processed again. A null icon has
        // key 0, which equals the unset property, so it is skipped.
        if (action->icon().cacheKey() != action->property(kUniformIconKey).toLongLong()) {
            action->setIcon(uniformIcon(action->icon()));
            // The key is read after setIcon so that it belongs to the icon now on the action. It
            // is stored even if uniformIcon returned its input, which spares an icon without
            // visible pixels another scan.
            action->setProperty(kUniformIconKey, action->icon().cacheKey());
        }
        // Wrapping starts from the full text, not the previous icon text, so old line breaks never
        // pile up.
        const QString label = wrappedLabel(action->text(), font);
        if (action->iconText() != label)
            action->setIconText(label);
    }
}

void caption(QAction* action, const QString& text)
{
    if (!action)
        return;
    action->setText(text);
    // Same font and wrapping as in polish, so a later polish finds this label equal and leaves it.
    action->setIconText(wrappedLabel(text, toolbarFont()));
}

QIcon uniformIcon(const QIcon& icon)
{
    if (icon.isNull())
        return icon;
    QImage image = icon.pixmap(QSize(kSampleSide, kSampleSide), QIcon::Normal, QIcon::Off).toImage();
    // The scan below reads each pixel as a 32-bit QRgb, so other formats are converted first. Both
    // accepted formats hold alpha in the same place.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32);
    QRect visible;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Pixels with alpha 32 or less don't count, so a faint shadow or soft edge cannot
            // enlarge the crop.
            if (qAlpha(line[x]) >= kVisibleAlpha)
                visible |= QRect(x, y, 1, 1);
        }
    }
    if (visible.isEmpty())
        return icon;
    // The longer side becomes 32 and the other follows: a visible area of 80 x 40 turns into 32 x
    // 16 and is drawn at (2, 10). Smaller pictures are enlarged the same way.
    const QImage scaled = image.copy(visible).scaled(kFitSide, kFitSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap frame(kIconSide, kIconSide);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    painter.drawImage((kIconSide - scaled.width()) / 2, (kIconSide - scaled.height()) / 2, scaled);
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(frame);
}

QString wrappedLabel(QString text, const QFont& font)
{
    text.remove(QLatin1Char('&'));
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks fall between words where possible; a single word wider than the line is split inside.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how many characters the line takes, so it must be set before the start
        // and length are read.
        line.setLineWidth(kLineWidth);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

// The label and combo box are children of the returned widget and are deleted with it, so the
// pointer in combo must not be used after that.
QWidget* lineThicknessControl(const QString& label, QComboBox*& combo, QWidget* parent)
{
    auto* control = new QWidget(parent);
    control->setObjectName(QStringLiteral("lineThicknessControl"));
    control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The width is the sum of the parts: 8 margin + 112 label + 8 spacing + 52 combo box + 8
    // margin = 188. Change them together.
    control->setFixedSize(188, 62);
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(8);
    const QFont font = toolbarFont();
    auto* caption = new QLabel(label, control);
    caption->setFont(font);
    caption->setFixedWidth(kLineWidth);
    caption->setWordWrap(true);
    combo = new QComboBox(control);
    combo->setFont(font);
    combo->setFixedSize(52, 32);
    layout->addWidget(caption);
    layout->addWidget(combo);
    return control;
}

}
