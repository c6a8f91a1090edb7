#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class DetectorLog;
class QTableWidget;
namespace Ui { class Questions; }

// The question catalogue: questions with a text filter, question sets with
// their ordered questions, and the question type list of Types.ini. Every
// change goes to the database at once and the lists are read again.
class Questions : public QDialog
{
    Q_OBJECT

public:
    Questions(DetectorLog* database, QWidget* parent);
    ~Questions() override;

    void ReloadQuestions(const QString& filter);
    void ReloadQuestionsSets();
    void ReloadQuestionsForQuestionsSet();

private slots:
    void on_okButton_clicked();
    void on_addQuestionButton_clicked();
    void on_editQuestionButton_clicked();
    void on_removeQuestionButton_clicked();
    void on_editQTypesBtn_clicked();
    void on_questionsFilter_textChanged(const QString& text);
    void on_addSetButton_clicked();
    void on_removeSetButton_clicked();
    void on_questionsSetCombo_currentIndexChanged(int index);
    void on_toSetButton_clicked();
    void on_fromSetButton_clicked();
    void on_upButton_clicked();
    void on_downButton_clicked();

private:
    // The chosen set's id, or -1.
    int chosenSet() const;
    static int selectedRow(const QTableWidget* table, int count);
    void moveInSet(int step);

    DetectorLog* m_database;
    QList<int> m_questionIds;
    QList<int> m_setIds;
    QList<int> m_setQuestionIds;
    Ui::Questions* ui;
};
