#pragma once

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class QBrush;
class QListWidgetItem;
namespace Ui { class Export; }

// Chooses the folder and the columns of a session export. The caller reads
// its folder and map back afterwards: an empty folder means cancelled, and
// every way to leave other than the Export button cancels.
class Export : public QDialog
{
    Q_OBJECT
public:
    Export(std::wstring& folder, std::map<std::string, bool>& columns, bool newerDevice, QWidget* parent = nullptr);
    ~Export() override;

    // Escape and the window's close control end here as well.
    void reject() override;

private slots:
    void on_exploreButton_clicked();
    void on_exportButton_clicked();
    void on_cancelButton_clicked();
    void on_markAllBtn_clicked();
    void on_markRawBtn_clicked();
    void on_markIbiBtn_clicked();
    void on_markHrvBtn_clicked();
    void on_unmarkAllBtn_clicked();
    void on_unmarkRawBtn_clicked();
    void on_unmarkIbiBtn_clicked();
    void on_unmarkHrvBtn_clicked();
    void on_markEventsBtn_clicked();
    void on_unmarkEventsBtn_clicked();
    void on_markCameraBtn_clicked();
    void on_unmarkameraBtn_clicked();

private:
    using Items = std::vector<QListWidgetItem*>;
    void AddItem(const QString& text, const QBrush& background, Items& group, bool checked);
    static void setChecked(const Items& group, bool checked);
    void cancel();

    Ui::Export* ui;
    std::wstring& m_folder;
    Items m_raw, m_event, m_ibi, m_hrv, m_camera;
    std::map<std::string, bool>& m_columns;
    bool m_newerDevice;
    std::vector<std::string> m_keys; // the column key of each list row
};
