#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QAction;
class QActionGroup;
class QCloseEvent;
class QSettings;
class QToolBar;
class QToolButton;

// Shown while the old process ends after a language change; the user cannot close it.
class TrainingRestartNotice : public QDialog
{
    Q_OBJECT
public:
    TrainingRestartNotice();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

namespace TrainingRestart {
// The command line of the new process: the given arguments without the program
// path and without earlier "--restart-after <pid>" pairs, then "--restart-after pid".
QStringList arguments(QList<QString> arguments, long long pid);
}

// The user-interface language of the whole program. Translations are loaded once
// at start-up; another language takes effect through a restart.
class LanguageManager : public QObject
{
    Q_OBJECT
public:
    explicit LanguageManager(QObject* parent = nullptr);
    ~LanguageManager() override;

    static LanguageManager* instance() { return _instance; }

    const QString& currentLanguage() const { return m_currentLanguage; }

    static QStringList supportedLanguages();
    static QString normalizeLanguage(const QString& language);
    static QString nativeName(const QString& code);

    // The language the settings file names: Setting/Lang, the key the first
    // start writes; a Setting/lang that older choices wrote beside it wins,
    // being the later choice. "en" when neither is there.
    static QString storedLanguage(const QSettings& settings);

    // Loads the translations of language (storedLanguage of iniPath when
    // empty). False when a translation cannot be loaded: the program cannot run.
    bool initialize(const QString& iniPath, const QString& language);

    bool isRightToLeft() const;

    // Writes code as Setting/Lang, the file's one language key, and drops an
    // older Setting/lang; does not change the running language.
    bool saveLanguage(const QString& code);

    void addLanguageButton(QToolBar* toolbar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseLanguage(const QString& code, QToolButton* button);
    void checkCurrentLanguage(QToolButton* button);

    QString m_iniPath;
    QString m_currentLanguage;
    TrainingRestartNotice* m_restartNotice = nullptr;
    QPointer<QAction> m_buttonAction;
    QTranslator m_appTranslator;
    QTranslator m_qtTranslator;

    static LanguageManager* _instance;
};
