/*
 * Fills the caller's export folder and column map from a dialog, through references the dialog
 * keeps while it is open. The constructor arranges the form's widgets in new layouts, then adds a
 * checkable list row per column and records its key in the same pass, so row number and key index
 * agree. The mark buttons work on per-group vectors that point at those same rows. Exporting reads
 * the rows back into the map, while cancelling empties both the map and the folder before the
 * dialog closes.
 */
#include "mainwindow/Export.h"
#include "ui_Export.h"

#include "export/CsvColumns.h"
#include "ui/LanguageManager.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QListWidgetItem>
#include <QScreen>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

// The gradient runs between two fixed points and is not scaled to a row: with the default pad
// spread, everything before the first point is plain `from` and everything past the second is
// plain `to`.
QBrush gradient(const QColor& from, const QColor& to)
{
    QLinearGradient g(QPointF(100, 100), QPointF(200, 200));
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return QBrush(g);
}

}

Export::Export(std::wstring& folder, std::map<std::string, bool>& columns, bool newerDevice, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Export)
    , m_folder(folder)
    , m_columns(columns)
    , m_newerDevice(newerDevice)
{
    ui->setupUi(this);
    // Without a language manager the dialog keeps the layout direction it already has.
    if (LanguageManager* languages = LanguageManager::instance())
        setLayoutDirection(languages->isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    auto* folderRow = new QHBoxLayout;
    ui->label->setBuddy(ui->lineEdit);
    // Paths read left to right even when the rest of the dialog is mirrored.
    ui->lineEdit->setLayoutDirection(Qt::LeftToRight);
    ui->lineEdit->setMinimumWidth(260);
    folderRow->addWidget(ui->label);
    folderRow->addWidget(ui->lineEdit, 1);
    folderRow->addWidget(ui->exploreButton);
    layout->addLayout(folderRow);

    auto* marks = new QGridLayout;
    // A button's place in this table is its place on screen: two rows that mark, then the two that
    // unmark in the same order.
    QPushButton* grid[4][3] = {
        {ui->markAllBtn, ui->markRawBtn, ui->markIbiBtn},
        {ui->markHrvBtn, ui->markEventsBtn, ui->markCameraBtn},
        {ui->unmarkAllBtn, ui->unmarkRawBtn, ui->unmarkIbiBtn},
        {ui->unmarkHrvBtn, ui->unmarkEventsBtn, ui->unmarkameraBtn},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            grid[row][column]->setMinimumHeight(30);
            // The tooltip repeats the caption, so it can still be read when a narrow column cuts
            // it off.
            grid[row][column]->setToolTip(grid[row][column]->text());
            marks->addWidget(grid[row][column], row, column);
        }
    }
    for (int column = 0; column < 3; ++column)
        marks->setColumnStretch(column, 1);
    layout->addLayout(marks);

    ui->listWidget->setMinimumSize(480, 260);
    // setStyle() does not take ownership, so the list is made the style's parent and deletes it.
    // If Fusion cannot be created, the list keeps its usual style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        fusion->setParent(ui->listWidget);
        ui->listWidget->setStyle(fusion);
    }
    layout->addWidget(ui->listWidget, 1);

    auto* buttons = new QHBoxLayout;
    ui->splitter_2->setHandleWidth(0);
    ui->splitter_2->setChildrenCollapsible(false);
    ui->splitter_2->setMinimumWidth(250);
    buttons->addStretch();
    buttons->addWidget(ui->splitter_2);
    layout->addLayout(buttons);

    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // The wanted 1000 by 740 shrinks to fit small screens: with 1024 by 700 available the
        // dialog becomes 1000 by 640.
        resize(std::min(1000, available.width() - 24), std::min(740, available.height() - 60));
    } else {
        resize(1000, 740);
    }

    ui->lineEdit->setText(QString::fromStdWString(m_folder));

    const QBrush eventA = gradient(QColor(0, 180, 0, 30), QColor(0, 180, 0, 50));
    const QBrush rawA = gradient(QColor(90, 90, 90, 40), QColor(0, 0, 0, 60));
    const QBrush rawB = gradient(QColor(80, 80, 80, 30), QColor(0, 0, 0, 40));
    const QBrush ibiA = gradient(QColor(180, 0, 0, 30), QColor(180, 0, 0, 50));
    const QBrush ibiB = gradient(QColor(190, 0, 0, 40), QColor(190, 0, 0, 60));
    const QBrush hrvA = gradient(QColor(0, 0, 190, 40), QColor(0, 0, 190, 60));
    const QBrush hrvB = gradient(QColor(0, 0, 180, 30), QColor(0, 0, 180, 50));
    const QBrush cameraA = gradient(QColor(0, 190, 0, 40), QColor(0, 190, 0, 60));
    const QBrush cameraB = gradient(QColor(0, 180, 0, 30), QColor(0, 180, 0, 50));

    // Each group counts its own rows, so its two shades alternate from the first one whatever came
    // before: three Ibi rows get ibiA, ibiB, ibiA.
    int raw = 0, ibi = 0, hrv = 0, camera = 0;
    for (const CsvColumns::Column& column : CsvColumns::dialogColumns(m_newerDevice)) {
        const QString text = QCoreApplication::translate("Export", column.label);
        const std::string key = column.key;
        switch (column.group) {
        case CsvColumns::Group::Events:
            AddItem(text, eventA, m_event, column.chosenByDefault);
            break;
        case CsvColumns::Group::Raw: {
            // co2 and the newer-device channels follow the alternation's end.
            const bool tail = key == "co2" || column.newerDeviceOnly;
            // The counter only advances for rows outside the tail; a tail row takes rawB and
            // leaves the alternation where it was.
            AddItem(text, tail ? rawB : (raw++ % 2 ? rawB : rawA), m_raw, column.chosenByDefault);
            break;
        }
        case CsvColumns::Group::Ibi:
            AddItem(text, ibi++ % 2 ? ibiB : ibiA, m_ibi, column.chosenByDefault);
            break;
        case CsvColumns::Group::Hrv:
            AddItem(text, hrv++ % 2 ? hrvB : hrvA, m_hrv, column.chosenByDefault);
            break;
        case CsvColumns::Group::Camera:
            AddItem(text, camera++ % 2 ? cameraB : cameraA, m_camera, column.chosenByDefault);
            break;
        }
        // Must stay in step with AddItem(): on_exportButton_clicked() looks up the key of list row
        // n as m_keys[n].
        m_keys.push_back(key);
    }
}

Export::~Export()
{
    // Only the holder of the pointers is deleted here; the widgets are the dialog's children and
    // go with it.
    delete ui;
}

void Export::AddItem(const QString& text, const QBrush& background, Items& group, bool checked)
{
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    const int lineHeight = QFontMetrics(ui->listWidget->font()).height();
    // Leaves room around the text: a font height of 16 gives a 24 pixel row, 20 gives 28.
    item->setSizeHint(QSize(item->sizeHint().width(), lineHeight < 17 ? 24 : lineHeight + 8));
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setBackground(background);
    // The list owns the item from here on; the group only borrows the pointer, so rows must not be
    // removed while the groups are in use.
    ui->listWidget->addItem(item);
    group.push_back(item);
}

void Export::setChecked(const Items& group, bool checked)
{
    for (QListWidgetItem* item : group)
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Starts from the stored folder, not from text typed since, which is only stored on export.
void Export::on_exploreButton_clicked()
{
    QFileDialog chooser(this);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    chooser.setOption(QFileDialog::DontResolveSymlinks);
    const QString current = QString::fromStdWString(m_folder);
    chooser.setDirectory(current);
    chooser.selectFile(current);
    // Backing out of the chooser leaves both the folder and the edit as they were.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString chosen = chooser.selectedFiles().first();
    // This already changes the caller's folder; a later cancel empties it again.
    m_folder = chosen.toStdWString();
    ui->lineEdit->setText(chosen);
}

void Export::on_exportButton_clicked()
{
    // The edit has the last word over the chooser. Blank text gives an empty folder, which the
    // caller takes as cancelled.
    m_folder = ui->lineEdit->text().trimmed().toStdWString();
    // Drops whatever the caller's map held, so that it ends up with the list's columns alone,
    // unchecked ones included as false.
    m_columns.clear();
    for (int row = 0; row < ui->listWidget->count() && row < int(m_keys.size()); ++row)
        m_columns[m_keys[size_t(row)]] = ui->listWidget->item(row)->checkState() == Qt::Checked;
    // Queued, so the dialog closes from the event loop after the click has been handled. done() is
    // used because reject() would clear the results just stored.
    QMetaObject::invokeMethod(this, [this] { done(QDialog::Accepted); }, Qt::QueuedConnection);
}

void Export::cancel()
{
    m_columns.clear();
    m_folder.clear();
}

void Export::on_cancelButton_clicked()
{
    cancel();
    // The qualified call skips the override below, which would run cancel() a second time.
    QMetaObject::invokeMethod(this, [this] { QDialog::reject(); }, Qt::QueuedConnection);
}

void Export::reject()
{
    // Has to come first: once QDialog::reject() ends the dialog, the caller may read the folder.
    cancel();
    QDialog::reject();
}

void Export::on_markAllBtn_clicked()
{
    for (const Items* group : {&m_raw, &m_event, &m_ibi, &m_hrv, &m_camera})
        setChecked(*group, true);
}

void Export::on_unmarkAllBtn_clicked()
{
    for (const Items* group : {&m_raw, &m_event, &m_ibi, &m_hrv, &m_camera})
        setChecked(*group, false);
}

// The buttons for a single group leave the check marks of the other groups alone. These slots have
// no connect() call; setupUi() pairs them with their buttons by name.
void Export::on_markRawBtn_clicked() { setChecked(m_raw, true); }
void Export::on_unmarkRawBtn_clicked() { setChecked(m_raw, false); }
void Export::on_markIbiBtn_clicked() { setChecked(m_ibi, true); }
void Export::on_unmarkIbiBtn_clicked() { setChecked(m_ibi, false); }
void Export::on_markHrvBtn_clicked() { setChecked(m_hrv, true); }
void Export::on_unmarkHrvBtn_clicked() { setChecked(m_hrv, false); }
void Export::on_markEventsBtn_clicked() { setChecked(m_event, true); }
void Export::on_unmarkEventsBtn_clicked() { setChecked(m_event, false); }
void Export::on_markCameraBtn_clicked() { setChecked(m_camera, true); }
// The spelling matches the button's name in the form; changing just one of them would break the
// connection.
void Export::on_unmarkameraBtn_clicked() { setChecked(m_camera, false); }
