#pragma once

#include "training/Workshop.h"
#include "training/WorkshopRunner.h"

#include <QList>
#include <QString>
#include <QWidget>

class Clock;
class DurationEdit;
class PatientDisplayController;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TrainingStudio;

namespace Training {
class StudioSession;
}

// The studio's "Workshop" tab: the editor of the workshop (kept as a draft in
// the settings file after every change, usable only while no recording or
// review is in progress) and the controls of its run (Training::WorkshopRunner
// holds the run). Workshop files are outside input: a file is read whole, at
// most 1 MiB, and refused when any rule breaks; video paths that lead outside
// the folder of the chosen file are shown to the user before they are taken.
// GUI thread only.
class WorkshopPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 maxFileBytes = 1048576;

    WorkshopPanel(const QString& settingsPath, Clock& clock, QWidget* parent = nullptr);
    ~WorkshopPanel() override;

    // Makes the panel of studio's "Workshop" tab and binds it both ways: the
    // session sees the run, the run's steps reach the patient display.
    static WorkshopPanel* attach(TrainingStudio& studio, Training::StudioSession& session,
                                 PatientDisplayController& display, const QString& settingsPath);

    void setSession(bool active, bool locked);
    void endRun();
    QJsonObject result() const { return m_runner->result(); }
    QString stepTitle(const Training::WorkshopStep& step, int index) const { return m_runner->stepTitle(step, index); }
    static QString actionText(const QString& action) { return Training::WorkshopRunner::actionText(action); }
    static QString roleText(const QString& role) { return Training::WorkshopRunner::roleText(role); }

    bool saveFile(const QString& path) const;
    bool loadFile(const QString& path);
    void createChallengeProfile();
    void saveDraft();
    bool startRun();

    Training::WorkshopRunner& runner() const { return *m_runner; }
    const Training::Workshop& workshop() const { return m_workshop; }
    const QList<QWidget*>& editorWidgets() const { return m_editorWidgets; }

private:
    void rebuild(int row);
    void showStep();
    void edit();
    void move(int delta);
    void failure();
    void addStep();
    void removeStep();
    void chooseVideo();
    void clearVideo();
    void askTemplate();
    void askSave();
    void askOpen();
    void updateState();
    int selectedRow() const;
    QString editLanguage() const;
    static QString interfaceLanguage();

    QString m_settingsPath;
    Training::WorkshopRunner* m_runner;
    Training::Workshop m_workshop;
    bool m_loading = false;
    bool m_loadDeclined = false;
    QList<QWidget*> m_editorWidgets;

    QLineEdit* m_name = nullptr;
    QPushButton* m_template = nullptr;
    QListWidget* m_steps = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_role = nullptr;
    QLineEdit* m_title = nullptr;
    DurationEdit* m_seconds = nullptr;
    QPlainTextEdit* m_instructions = nullptr;
    QLineEdit* m_media = nullptr;
    QPushButton* m_chooseVideo = nullptr;
    QPushButton* m_clearVideo = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_state = nullptr;
};
