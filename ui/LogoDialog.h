#pragma once

#include <QDialog>
#include <QPixmap>

namespace Ui { class LogoDialog; }

// The splash window: one picture scaled to the window.
class LogoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LogoDialog(QWidget* parent = nullptr);
    ~LogoDialog() override;

    void SetNewPicture(QString path);
    bool HasPicture() const { return !m_picture.isNull(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::LogoDialog* ui;
    QPixmap m_picture;
};
