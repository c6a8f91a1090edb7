/*
 * Picks another language from the button's menu while saving is bound to fail, then checks the
 * warning box that appears, both through its properties and through the pixels of a saved picture.
 * A polling timer catches the box, copies what is needed into a Rendered and closes it, all before
 * the menu action returns. The main test then loads the PNG again, scales the recorded rectangles
 * to its pixels and measures the ink inside them. The data rows supply the starting language and
 * the exact texts expected for it.
 */
#include "ui/LanguageManager.h"
#include "tests/support/TestWorkspace.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Holds copies of everything read from the box, because the box is closed before the checks run.
// The rectangles are in the box's own logical coordinates, not in picture pixels.
struct Rendered
{
    bool seen = false;
    QImage image;
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    QString text;
    QString buttonText;
    QRect textRect;
    QRect iconRect;
    QRect buttonRect;
};

// Compares grey levels in both directions, so dark on light and light on dark both count. On a
// background of 240, black text differs by 240 and is ink, while a faint edge at 200 differs by 40
// and is not.
bool IsInk(QRgb pixel, QRgb background)
{
    const int d = qAbs(qGray(pixel) - qGray(background));
    return d > 80;
}

// Sum of the blank columns left and right of the ink, row by row, inside rect.
void InkMargins(const QImage& image, const QRect& rect, qint64& left, qint64& right, int& inkRows)
{
    // The top left pixel of rect serves as background, so rect must lie inside the image and that
    // corner must be free of ink. In a rect spanning x 0 to 99, a row with ink from 60 to 95 adds
    // 60 to left and 4 to right. Blank rows add nothing, which keeps the gaps between lines out of
    // the sums.
    left = right = 0;
    inkRows = 0;
    const QRgb background = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        int first = -1;
        int last = -1;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (IsInk(image.pixel(x, y), background)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0)
            continue;
        ++inkRows;
        left += first - rect.left();
        right += rect.right() - last;
    }
}

// The background comes from the caller, since the corner of an icon or button may not show the
// dialog's own colour.
int InkCount(const QImage& image, const QRect& rect, QRgb background)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (IsInk(image.pixel(x, y), background))
                ++count;
        }
    }
    return count;
}

}

// The save warning of the language button, drawn offscreen in each language and
// checked in the picture: Hebrew and Arabic come out mirrored with their own texts.
class TstLanguageRender : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // ORVANE_KEEP_RENDER=1 keeps the pictures for a look.
        m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("ORVANE_KEEP_RENDER"));
        // Must exist before the data rows run, as each of them builds its settings path beneath
        // this file.
        QVERIFY(TestSupport::writeFile(m_dir.filePath("plain"), "x"));
        qInfo() << "pictures in" << m_dir.path();
    }

    // Column names and types must match the QFETCH calls in warningRenders. The texts are compared
    // exactly, so a changed translation has to be changed here too.
    void warningRenders_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ok");
        QTest::newRow("he") << "he" << true << QString::fromUtf8("שפה")
                            << QString::fromUtf8("לא ניתן היה לשמור את הגדרת השפה. ודאו שיש הרשאת כתיבה לתיקיית היישום.")
                            << QString::fromUtf8("אישור");
        QTest::newRow("ar") << "ar" << true << QString::fromUtf8("اللغة")
                            << QString::fromUtf8("تعذّر حفظ إعداد اللغة. تحقّق من أن مجلد التطبيق قابل للكتابة.")
                            << QString::fromUtf8("حسنًا");
        QTest::newRow("en") << "en" << false << "Language"
                            << "The language setting could not be saved. Check that the application folder is writable."
                            << "OK";
    }
    void warningRenders()
    {
        QFETCH(QString, code);
        QFETCH(bool, rightToLeft);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, ok);

        LanguageManager manager(nullptr);
        // A settings path below a plain file: the choice cannot be saved and the warning opens.
        QVERIFY(manager.initialize(m_dir.filePath("plain/Orvane_Mac.ini"), code));
        QMainWindow window;
        manager.addLanguageButton(window.addToolBar("tools"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* button = window.findChild<QToolButton*>("languageButton");
        QVERIFY(button);

        Rendered r;
        // The language code in the name keeps the rows from overwriting each other's picture.
        const QString png = m_dir.filePath(QStringLiteral("warning_%1.png").arg(code));
        QTimer poll;
        poll.setInterval(20);
        // Runs every 20 ms until a visible message box turns up; a tick that finds none simply
        // waits for the next.
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                // Stopped before processEvents below, which could otherwise deliver another tick
                // and enter this handler again.
                poll.stop();
                // The new size has to be laid out before positions are read, or the rectangles
                // would not match the grabbed picture.
                box->resize(box->sizeHint());
                QApplication::processEvents();
                r.seen = true;
                r.direction = box->layoutDirection();
                r.text = box->text();
                QVERIFY(box->windowTitle() == title);
                auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                auto* icon = box->findChild<QLabel*>("qt_msgboxex_icon_label");
                QAbstractButton* okButton = box->button(QMessageBox::Ok);
                // If one of the three is not found, the button text stays empty and the comparison
                // with the expected label fails later.
                if (label && icon && okButton) {
                    r.textRect = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
                    r.iconRect = QRect(icon->mapTo(box, QPoint(0, 0)), icon->size());
                    r.buttonRect = QRect(okButton->mapTo(box, QPoint(0, 0)), okButton->size());
                    r.buttonText = okButton->text();
                }
                r.image = box->grab().toImage();
                r.image.save(png);
                // Comes last because closing the box ends the chance to read from it.
                box->done(QMessageBox::Ok);
                return;
            }
        });
        // Has to run before the action is triggered: r.seen is checked straight after the loop,
        // with no further wait for the box.
        poll.start();
        // Differs from the starting language, so the pick is a real change. The expected warning
        // is still in the row's language, not in the one picked.
        const QString other = code == "fr" ? "es" : "fr";
        for (QAction* action : button->menu()->actions()) {
            if (action->data().toString() == other)
                action->trigger();
        }

        QVERIFY(r.seen);
        QCOMPARE(r.text, text);
        QCOMPARE(r.buttonText, ok);
        QCOMPARE(r.direction, rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QVERIFY(QFile::exists(png));

        // Read the picture back from the file, as a viewer would.
        QImage image(png);
        QVERIFY(!image.isNull());
        // On a high density screen the picture has more pixels than the box has logical units. A
        // box 400 wide saved as 800 pixels gives a scale of 2, so a label at x 20 with width 100
        // becomes x 40 with width 200.
        const qreal scale = qreal(image.width()) / r.image.deviceIndependentSize().width();
        auto scaled = [scale](const QRect& rect) {
            return QRect(qRound(rect.x() * scale), qRound(rect.y() * scale),
                         qRound(rect.width() * scale), qRound(rect.height() * scale));
        };
        const QRect textRect = scaled(r.textRect);
        const QRect iconRect = scaled(r.iconRect);
        const QRect buttonRect = scaled(r.buttonRect);
        // Keeps the pixel reads in InkMargins within the image.
        QVERIFY(image.rect().contains(textRect));

        // The icon and the button are drawn where the direction puts them.
        const QRgb background = image.pixel(1, 1);
        QVERIFY(InkCount(image, iconRect, background) > 20);
        QVERIFY(InkCount(image, buttonRect, background) > 20);
        if (rightToLeft) {
            QVERIFY(iconRect.center().x() > textRect.center().x());
            QVERIFY(buttonRect.center().x() < image.width() / 2);
        } else {
            QVERIFY(iconRect.center().x() < textRect.center().x());
            QVERIFY(buttonRect.center().x() > image.width() / 2);
        }

        // The lines of text hug the right edge in a right-to-left dialog, the left one otherwise.
        qint64 left = 0;
        qint64 right = 0;
        int rows = 0;
        InkMargins(image, textRect, left, right, rows);
        // Without inked rows both sums would be zero and the comparison below would say nothing
        // about alignment.
        QVERIFY2(rows > 5, qPrintable(QString::number(rows)));
        if (rightToLeft)
            QVERIFY2(left > right, qPrintable(QStringLiteral("left %1 right %2").arg(left).arg(right)));
        else
            QVERIFY2(right > left, qPrintable(QStringLiteral("left %1 right %2").arg(left).arg(right)));
    }
};

QTEST_MAIN(TstLanguageRender)
#include "tst_languagerender.moc"
