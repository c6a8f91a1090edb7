/*
 * Runs the question catalogue: one table of the questions that match the filter, a combo box of
 * question sets, and a second table for the chosen set. m_questionIds, m_setIds and
 * m_setQuestionIds run parallel to these three widgets and turn a row or index into a database id,
 * so each must be refilled together with its widget. The slots read the selection, change the
 * database and call the matching Reload method. Reloading the sets also reloads the chosen set's
 * questions.
 */
#include "legacy/Questions.h"

#include "common/WorkingDir.h"
#include "legacy/AddAndEditQuestion.h"
#include "legacy/AddQuestionsSet.h"
#include "legacy/EditQuestionTypes.h"
#include "legacy/QuestionColors.h"
#include "recording/DetectorLog.h"
#include "ui_Questions.h"

#include <QDir>
#include <QMessageBox>
#include <QMetaObject>
#include <QSettings>

namespace {

QTableWidgetItem* cell(const QString& text)
{
    return new QTableWidgetItem(text);
}

// The background goes through QuestionColor, so an unusable colour name paints white.
QTableWidgetItem* coloured(const QString& text, const QString& color)
{
    auto* item = cell(text);
    item->setBackground(QuestionColor(color));
    return item;
}

// Zero becomes a blank cell. The edit slot reads the cell back with toInt(), which gives 0 again
// for blank text.
QString number(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

// Creates the working folder if needed. The file name is appended without a separator, so the
// folder path has to end in one.
QString typesPath()
{
    QDir().mkpath(GetWorkingDirPath());
    return GetWorkingDirPath() + QStringLiteral("Types.ini");
}

}

Questions::Questions(DetectorLog* database, QWidget* parent) : QDialog(parent), m_database(database), ui(new Ui::Questions)
{
    ui->setupUi(this);
    // Widths are given in the column order that the Reload methods fill.
    int column = 0;
    for (int width : {336, 60, 40, 40, 40, 50})
        ui->questionsTable->setColumnWidth(column++, width);
    column = 0;
    for (int width : {446, 60, 40})
        ui->questionsSetTable->setColumnWidth(column++, width);
    ReloadQuestions(QString());
    ReloadQuestionsSets();
}

Questions::~Questions()
{
    delete ui;
}

// Reads the whole catalogue and filters it here by question text, with letter case counting. A
// failed read or lists of unequal length leave an empty table and no ids, so no row can be matched
// to a wrong id.
void Questions::ReloadQuestions(const QString& filter)
{
    ui->questionsTable->setRowCount(0);
    m_questionIds.clear();
    ui->questionsTable->setHorizontalHeaderLabels({tr("Question"), tr("YES / NO"), tr("Type"), tr("S.No."), tr("Color"), tr("Timer")});
    std::vector<int> ids, sns, timers;
    std::vector<std::wstring> texts, colors, types;
    std::vector<bool> planned;
    if (!m_database || !m_database->GetQuestions(ids, texts, planned, colors, types, sns, timers) || ids.size() != texts.size()
        || ids.size() != planned.size() || ids.size() != colors.size() || ids.size() != types.size() || ids.size() != sns.size()
        || ids.size() != timers.size())
        return;
    // Matching positions are collected first, so the row count is known before cells are set. If
    // positions 0, 3 and 4 match, row 1 shows position 3 and m_questionIds[1] holds its id.
    QList<size_t> shown;
    for (size_t i = 0; i < ids.size(); ++i)
        if (QString::fromStdWString(texts[i]).contains(filter))
            shown << i;
    ui->questionsTable->setRowCount(int(shown.size()));
    for (int r = 0; r < shown.size(); ++r) {
        const size_t i = shown[r];
        const QString color = QString::fromStdWString(colors[i]);
        m_questionIds << ids[i];
        ui->questionsTable->setItem(r, 0, coloured(QString::fromStdWString(texts[i]), color));
        ui->questionsTable->setItem(r, 1, cell(planned[i] ? tr("Yes") : tr("No")));
        ui->questionsTable->setItem(r, 2, cell(QString::fromStdWString(types[i])));
        ui->questionsTable->setItem(r, 3, cell(number(sns[i])));
        // The colour name has to stay in this cell as text, because the edit slot takes the colour
        // from here.
        ui->questionsTable->setItem(r, 4, coloured(color, color));
        ui->questionsTable->setItem(r, 5, cell(number(timers[i])));
    }
}

void Questions::ReloadQuestionsSets()
{
    // Clearing the combo and adding its first item both change the current index. With signals
    // blocked, these do not reload the set's questions; the call at the end does it once, for the
    // first set.
    ui->questionsSetCombo->blockSignals(true);
    ui->questionsSetCombo->clear();
    m_setIds.clear();
    std::vector<int> ids;
    std::vector<std::wstring> names;
    if (m_database && m_database->GetQuestionsSet(ids, names) && ids.size() == names.size()) {
        for (size_t i = 0; i < ids.size(); ++i) {
            m_setIds << ids[i];
            ui->questionsSetCombo->addItem(QString::fromStdWString(names[i]));
        }
    }
    ui->questionsSetCombo->blockSignals(false);
    ReloadQuestionsForQuestionsSet();
}

int Questions::chosenSet() const
{
    const int index = ui->questionsSetCombo->currentIndex();
    return index >= 0 && index < m_setIds.size() ? m_setIds[index] : -1;
}

// Gives the table's current row only if that whole row is selected, since a row can stay current
// after its selection is gone. count is the size of the id list the caller will index with the
// result; -1 means no usable row.
int Questions::selectedRow(const QTableWidget* table, int count)
{
    const int row = table->currentRow();
    return row >= 0 && row < count && table->selectionModel()->isRowSelected(row, QModelIndex()) ? row : -1;
}

void Questions::ReloadQuestionsForQuestionsSet()
{
    ui->questionsSetTable->setRowCount(0);
    m_setQuestionIds.clear();
    ui->questionsSetTable->setHorizontalHeaderLabels({tr("Question"), tr("YES / NO"), tr("Type"), tr("S.No."), tr("Timer")});
    const int set = chosenSet();
    std::vector<int> questionIds, levels;
    // With a null database m_setIds stays empty and chosenSet() gives -1, so this test returns
    // before the pointer is used.
    if (set < 0 || !m_database->GetQuestionsForSet(set, questionIds, levels) || questionIds.size() != levels.size())
        return;
    ui->questionsSetTable->setRowCount(int(questionIds.size()));
    for (int r = 0; r < int(questionIds.size()); ++r) {
        std::wstring text, color, type;
        bool planned = false;
        int sn = 0, timer = 0;
        // The variables start afresh for each row, so nothing carries over from the previous
        // question. The row and its id are added whatever this call returns, which keeps the table
        // and m_setQuestionIds parallel.
        m_database->GetQuestionName(questionIds[r], text, planned, color, type, sn, timer);
        m_setQuestionIds << questionIds[r];
        ui->questionsSetTable->setItem(r, 0, coloured(QString::fromStdWString(text), QString::fromStdWString(color)));
        ui->questionsSetTable->setItem(r, 1, cell(planned ? tr("Yes") : tr("No")));
        ui->questionsSetTable->setItem(r, 2, cell(QString::fromStdWString(type)));
        ui->questionsSetTable->setItem(r, 3, cell(number(sn)));
        ui->questionsSetTable->setItem(r, 4, cell(number(timer)));
    }
}

void Questions::on_okButton_clicked()
{
    QMetaObject::invokeMethod(this, &QDialog::close, Qt::QueuedConnection);
}

void Questions::on_addQuestionButton_clicked()
{
    QString text, color, type;
    bool planned = false;
    // A new question starts with no serial number and a timer of 25.
    int sn = 0, timer = 25;
    AddAndEditQuestion editor(text, planned, color, type, sn, timer, true, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    m_database->AddQuestion(text.toStdWString(), planned, color.toStdWString(), type.toStdWString(), sn, timer);
    ReloadQuestions(ui->questionsFilter->text());
}

// Takes the old values from the table's cells, not from the database, so the column order and cell
// texts must match what ReloadQuestions writes: "Yes" is compared under the same translation, and
// a blank number reads as 0. With no row selected the editor starts from the same defaults as for
// a new question, and OK adds one.
void Questions::on_editQuestionButton_clicked()
{
    const int row = selectedRow(ui->questionsTable, int(m_questionIds.size()));
    QString text, color, type;
    bool planned = false;
    int sn = 0, timer = 25;
    if (row >= 0) {
        const auto at = [&](int column) {
            const QTableWidgetItem* item = ui->questionsTable->item(row, column);
            return item ? item->text() : QString();
        };
        text = at(0);
        planned = at(1) == tr("Yes");
        type = at(2);
        sn = at(3).toInt();
        color = at(4);
        timer = at(5).toInt();
    }
    AddAndEditQuestion editor(text, planned, color, type, sn, timer, false, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    if (row >= 0)
        m_database->UpdateQuestion(m_questionIds[row], text.toStdWString(), planned, color.toStdWString(), type.toStdWString(), sn,
                                   timer);
    else
        m_database->AddQuestion(text.toStdWString(), planned, color.toStdWString(), type.toStdWString(), sn, timer);
    ReloadQuestions(ui->questionsFilter->text());
}

void Questions::on_removeQuestionButton_clicked()
{
    const int row = selectedRow(ui->questionsTable, int(m_questionIds.size()));
    if (row < 0)
        return;
    m_database->RemoveQuestion(m_questionIds[row]);
    ReloadQuestions(ui->questionsFilter->text());
    // The removed question may also have been listed in the chosen set.
    ReloadQuestionsForQuestionsSet();
}

void Questions::on_editQTypesBtn_clicked()
{
    QSettings settings(typesPath(), QSettings::IniFormat);
    QList<QString> types = settings.value(QStringLiteral("qtypes")).toStringList();
    EditQuestionTypes editor(types, this);
    editor.exec();
    // Runs after Cancel too; the editor has then left the list alone, so the types just read are
    // written back.
    settings.setValue(QStringLiteral("qtypes"), QStringList(types));
    settings.sync();
}

void Questions::on_questionsFilter_textChanged(const QString& text)
{
    ReloadQuestions(text);
}

void Questions::on_addSetButton_clicked()
{
    QString name;
    AddQuestionsSet editor(name, this);
    editor.exec();
    if (name.isEmpty())
        return;
    m_database->AddQuestionsSet(name.toStdWString());
    ReloadQuestionsSets();
}

void Questions::on_removeSetButton_clicked()
{
    const int set = chosenSet();
    if (set < 0)
        return;
    m_database->RemoveQuestionsSet(set);
    ReloadQuestionsSets();
}

void Questions::on_questionsSetCombo_currentIndexChanged(int)
{
    ReloadQuestionsForQuestionsSet();
}

// Adds the selected question to the chosen set unless a member has the same type and serial
// number. The texts play no part: a question of type "A" with number 2 is refused if another "A"
// with number 2 is there.
void Questions::on_toSetButton_clicked()
{
    const int row = selectedRow(ui->questionsTable, int(m_questionIds.size()));
    const int set = chosenSet();
    if (row < 0 || set < 0)
        return;
    std::wstring text, color, type;
    bool planned = false;
    int sn = 0, timer = 0;
    if (!m_database->GetQuestionName(m_questionIds[row], text, planned, color, type, sn, timer))
        return;
    std::vector<int> members, levels;
    // The member list is needed for both the duplicate check and the new level, so nothing is
    // added without it.
    if (!m_database->GetQuestionsForSet(set, members, levels))
        return;
    for (int member : members) {
        std::wstring memberText, memberColor, memberType;
        bool memberPlanned = false;
        int memberSn = 0, memberTimer = 0;
        // A member that cannot be read is not compared, but it still counts towards the new
        // question's level.
        if (!m_database->GetQuestionName(member, memberText, memberPlanned, memberColor, memberType, memberSn, memberTimer))
            continue;
        if (memberType == type && memberSn == sn) {
            // The type is stored text: shown as typed, never as markup.
            QMessageBox box(QMessageBox::Warning, QString(),
                            tr("Question with type ") + QString::fromStdWString(type) + number(sn) + tr(" already in set."),
                            QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.exec();
            return;
        }
    }
    // The level is the member's position; the set's order comes from the database.
    m_database->AddQuestionToSet(set, m_questionIds[row], int(members.size()));
    ReloadQuestionsForQuestionsSet();
}

void Questions::on_fromSetButton_clicked()
{
    const int row = selectedRow(ui->questionsSetTable, int(m_setQuestionIds.size()));
    const int set = chosenSet();
    if (row < 0 || set < 0)
        return;
    m_database->RemoveQuestionFromSet(set, m_setQuestionIds[row]);
    ReloadQuestionsForQuestionsSet();
}

// Swaps the selected question with its neighbour, step being -1 for up and 1 for down. On row 0 a
// step of -1 makes other -1, and on the last row a step of 1 makes it the list's size; both return
// without a change.
void Questions::moveInSet(int step)
{
    const int row = selectedRow(ui->questionsSetTable, int(m_setQuestionIds.size()));
    const int set = chosenSet();
    const int other = row + step;
    if (row < 0 || set < 0 || other < 0 || other >= m_setQuestionIds.size())
        return;
    m_database->SwapQuestionsInSet(set, m_setQuestionIds[row], m_setQuestionIds[other]);
    m_setQuestionIds.swapItemsAt(row, other);
    ReloadQuestionsForQuestionsSet();
    // The reload rebuilt the rows, so the target row is selected again and the next click carries
    // on from there.
    ui->questionsSetTable->selectRow(other);
}

void Questions::on_upButton_clicked()
{
    moveInSet(-1);
}

void Questions::on_downButton_clicked()
{
    moveInSet(1);
}
