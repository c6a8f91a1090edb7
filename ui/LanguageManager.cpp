/*
 * Chooses the interface language at start-up, loads its translations, and changes language by
 * restarting the program. initialize turns a given or stored name into a language code and
 * installs the translators. The toolbar menu leads to chooseLanguage, which saves the new code,
 * starts a second process and ends this one, or puts the old code back if that process does not
 * start. The settings file carries the choice from one process to the next. Meanwhile an
 * application-wide event filter sets the layout direction of dialogs and plots.
 */
#include "ui/LanguageManager.h"

#include "common/DurableFile.h"
#include "common/Languages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGraphicsView>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QFileInfo>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

LanguageManager* LanguageManager::_instance = nullptr;

namespace {

// Keys are lower case because normalizeLanguage lowers the text before it looks here.
const QHash<QString, QString>& Aliases()
{
    // Only these spellings are understood; "orvane" is the name older
    // installations stored for their Russian translation file.
    static const QHash<QString, QString> table{
        {QStringLiteral("english"), QStringLiteral("en")},
        {QStringLiteral("eng"), QStringLiteral("en")},
        {QStringLiteral("hebrew"), QStringLiteral("he")},
        {QStringLiteral("heb"), QStringLiteral("he")},
        {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("arabic"), QStringLiteral("ar")},
        {QStringLiteral("ara"), QStringLiteral("ar")},
        {QStringLiteral("russian"), QStringLiteral("ru")},
        {QStringLiteral("rus"), QStringLiteral("ru")},
        {QStringLiteral("orvane"), QStringLiteral("ru")},
        {QStringLiteral("spanish"), QStringLiteral("es")},
        {QStringLiteral("spa"), QStringLiteral("es")},
        {QStringLiteral("french"), QStringLiteral("fr")},
        {QStringLiteral("franch"), QStringLiteral("fr")},
        {QStringLiteral("fra"), QStringLiteral("fr")},
        {QStringLiteral("fre"), QStringLiteral("fr")},
    };
    return table;
}

QIcon GlobeIcon()
{
    QPixmap pixmap(36, 36);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(QStringLiteral("#376eaa")), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(4, 4, 28, 28));
    painter.drawEllipse(QRect(11, 4, 14, 28));
    painter.drawLine(4, 18, 32, 18);
    painter.drawLine(7, 10, 29, 10);
    painter.drawLine(7, 26, 29, 26);
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

// The plot classes are matched by name through the meta-object, so no plotting library header is
// needed here.
bool IsPlotOrGraphicsView(QObject* object)
{
    // Plots and scenes draw in data coordinates; mirroring them would invert time axes.
    return qobject_cast<QGraphicsView*>(object) || object->inherits("QwtPlot")
        || object->inherits("QCustomPlot");
}

}

TrainingRestartNotice::TrainingRestartNotice()
    : QDialog(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("restartNotice"));
    setWindowModality(Qt::ApplicationModal);
    // Keeps this window out of Qt's decision to quit when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(420, 150);
    setStyleSheet(QStringLiteral(
        "QDialog { background: #f4f7fb; border: 2px solid #8aaedb; border-radius: 10px; } "
        "QLabel { color: #23364d; border: none; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* label = new QLabel(QCoreApplication::translate("LanguageManager", "Reloading the application"), this);
    label->setObjectName(QStringLiteral("restartNoticeText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = QApplication::font();
    font.setPointSize(13);
    label->setFont(font);
    layout->addWidget(label);

    // The size must be final before the frame is centred, or the notice would sit off centre.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Escape ends in reject, and the base version would hide the notice; the empty body keeps it up.
void TrainingRestartNotice::reject()
{
}

// A refused close leaves deletion as the way to remove the notice, which is what chooseLanguage
// and the LanguageManager destructor do.
void TrainingRestartNotice::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

namespace TrainingRestart {

// For example, {"app", "-x", "--restart-after", "41"} with pid 57 gives {"-x", "--restart-after",
// "57"}, so repeated restarts do not pile up old pids.
QStringList arguments(QList<QString> arguments, long long pid)
{
    // The program path goes to startDetached separately, so it must not appear among the
    // arguments.
    if (!arguments.isEmpty())
        arguments.removeFirst();
    QStringList result;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--restart-after")) {
            // Skips the flag's value too; a flag at the very end has none, and the loop simply
            // finishes.
            ++i;
            continue;
        }
        result.append(arguments.at(i));
    }
    result << QStringLiteral("--restart-after") << QString::number(pid);
    return result;
}

}

LanguageManager::LanguageManager(QObject* parent)
    : QObject(parent), m_currentLanguage(QStringLiteral("en"))
{
    _instance = this;
    // The application object must already exist when the manager is built. A filter installed on
    // it sees the events of widgets throughout the program.
    QCoreApplication::instance()->installEventFilter(this);
}

LanguageManager::~LanguageManager()
{
    // The notice has no parent, so nothing else would delete it.
    delete m_restartNotice;
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
        QCoreApplication::removeTranslator(&m_appTranslator);
        QCoreApplication::removeTranslator(&m_qtTranslator);
    }
    if (_instance == this)
        _instance = nullptr;
}

QStringList LanguageManager::supportedLanguages()
{
    return Languages::codes();
}

// The result is an alias's code, a supported code, or "en" for anything unknown or empty. "
// He_IL.qm" is trimmed and lowered to "he_il.qm", loses its suffix, matches no alias and is cut at
// the underscore to "he", which is then checked against the supported codes.
QString LanguageManager::normalizeLanguage(const QString& language)
{
    QString text = language.trimmed().toLower();
    if (text.endsWith(QLatin1String(".qm")))
        text.chop(3);
    const auto alias = Aliases().constFind(text);
    if (alias != Aliases().constEnd())
        return alias.value();
    text = text.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    return supportedLanguages().contains(text) ? text : QStringLiteral("en");
}

QString LanguageManager::nativeName(const QString& code)
{
    return Languages::nativeName(code);
}

QString LanguageManager::storedLanguage(const QSettings& settings)
{
    return settings.value(QStringLiteral("Setting/lang"), settings.value(QStringLiteral("Setting/Lang"), QStringLiteral("en"))).toString();
}

// The settings file is consulted when language is empty. Both translators are removed first and
// installed again after their files load, so a false return leaves neither installed, although
// m_currentLanguage has already changed.
bool LanguageManager::initialize(const QString& iniPath, const QString& language)
{
    m_iniPath = iniPath;
    QString requested = language;
    if (requested.isEmpty() && DurableFile::isRegularFile(iniPath)) {
        const QSettings settings(iniPath, QSettings::IniFormat);
        requested = storedLanguage(settings);
    }
    m_currentLanguage = normalizeLanguage(requested);

    QCoreApplication::removeTranslator(&m_appTranslator);
    QCoreApplication::removeTranslator(&m_qtTranslator);

    if (!m_appTranslator.load(QStringLiteral(":/i18n/orvane_%1.qm").arg(m_currentLanguage)))
        return false;
    // Qt's built-in texts are English, so that language needs no qtbase file.
    if (m_currentLanguage != QLatin1String("en")) {
        if (!m_qtTranslator.load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(m_currentLanguage)))
            return false;
        // The translator installed last is searched first: the program's own texts win.
        QCoreApplication::installTranslator(&m_qtTranslator);
    }
    QCoreApplication::installTranslator(&m_appTranslator);

    // Qt would mirror the whole application for a right-to-left translation;
    // only dialogs are mirrored, by the event filter.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return true;
}

bool LanguageManager::isRightToLeft() const
{
    return Languages::isRightToLeft(m_currentLanguage);
}

bool LanguageManager::saveLanguage(const QString& code)
{
    // The path is empty until initialize has run, so nothing can be saved before then.
    if (!supportedLanguages().contains(code) || m_iniPath.isEmpty())
        return false;
    // Only a regular file (or a new one) takes the setting; a FIFO would block.
    if (QFileInfo::exists(m_iniPath) && !DurableFile::isRegularFile(m_iniPath))
        return false;
    QSettings settings(m_iniPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Setting/Lang"), code);
    settings.remove(QStringLiteral("Setting/lang"));
    // Writes now instead of at destruction, so status can report a failure before chooseLanguage
    // goes on to restart.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// The button is built once, and a later call puts the same action on the given toolbar. The
// toolbar that built the button owns the action; when it is destroyed the QPointer becomes null
// and the next call builds a new button.
void LanguageManager::addLanguageButton(QToolBar* toolbar)
{
    if (!toolbar)
        return;
    if (m_buttonAction) {
        toolbar->addAction(m_buttonAction);
        return;
    }

    auto* button = new QToolButton(toolbar);
    button->setObjectName(QStringLiteral("languageButton"));
    QFont font = QApplication::font();
    font.setPixelSize(13);
    font.setWeight(QFont::Normal);
    button->setFont(font);
    button->setText(tr("Language") + QLatin1Char('\n') + nativeName(m_currentLanguage));
    button->setIcon(GlobeIcon());
    button->setIconSize(QSize(36, 36));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setToolTip(tr("Choose a language. Orvane will restart automatically."));
    button->setPopupMode(QToolButton::InstantPopup);

    auto* menu = new QMenu(button);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const QString& code : supportedLanguages()) {
        QAction* action = menu->addAction(nativeName(code));
        action->setData(code);
        action->setCheckable(true);
        action->setChecked(code == m_currentLanguage);
        group->addAction(action);
        // The action belongs to the button's menu, so the captured button still exists whenever
        // triggered fires.
        connect(action, &QAction::triggered, this, [this, code, button] { chooseLanguage(code, button); });
    }
    button->setMenu(menu);

    m_buttonAction = toolbar->addWidget(button);
}

// Clicking a menu entry ticks it at once, even if the change then fails; this moves the tick back
// to the running language.
void LanguageManager::checkCurrentLanguage(QToolButton* button)
{
    if (!button || !button->menu())
        return;
    for (QAction* action : button->menu()->actions())
        action->setChecked(action->data().toString() == m_currentLanguage);
}

void LanguageManager::chooseLanguage(const QString& code, QToolButton* button)
{
    if (code == m_currentLanguage)
        return;

    // Saving comes before the restart because the setting is what tells the new process its
    // language; if it fails, this process carries on unchanged.
    if (!saveLanguage(code)) {
        checkCurrentLanguage(button);
        QMessageBox::warning(button, tr("Language"),
                             tr("The language setting could not be saved. Check that the application folder is writable."),
                             QMessageBox::Ok);
        return;
    }

    delete m_restartNotice;
    m_restartNotice = new TrainingRestartNotice;
    m_restartNotice->show();
    m_restartNotice->raise();
    m_restartNotice->activateWindow();
    m_restartNotice->repaint();
    // Lets the notice appear before the process start, while holding back clicks and keys so that
    // no second choice can begin in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // A detached process survives the end of this one. It receives this process's pid and working
    // directory, so relative paths keep their meaning.
    const bool started = QProcess::startDetached(
        QCoreApplication::applicationFilePath(),
        TrainingRestart::arguments(QCoreApplication::arguments(), QCoreApplication::applicationPid()),
        QDir::currentPath());
    if (started) {
        // exit asks the event loop to return and does not stop the code here; the notice stays up
        // until the destructor deletes it.
        QCoreApplication::exit(0);
        return;
    }

    delete m_restartNotice;
    m_restartNotice = nullptr;
    // m_currentLanguage still holds the old code, since a choice never alters it in the running
    // process, so saving it undoes the change.
    saveLanguage(m_currentLanguage);
    checkCurrentLanguage(button);
    QMessageBox::warning(button, tr("Language"),
                         tr("The application could not restart. The previous language has been kept."),
                         QMessageBox::Ok);
}

bool LanguageManager::eventFilter(QObject* watched, QEvent* event)
{
    // Polish arrives before a widget is first shown, so the direction is set before the user sees
    // it. Children inherit a dialog's direction, which is why plots and views get an explicit
    // left-to-right of their own. Other widgets are left alone, and the event goes on to its
    // receiver.
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (IsPlotOrGraphicsView(widget))
            widget->setLayoutDirection(Qt::LeftToRight);
        else if (qobject_cast<QDialog*>(widget))
            widget->setLayoutDirection(isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    }
    return QObject::eventFilter(watched, event);
}
