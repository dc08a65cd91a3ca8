#pragma once

#include "skin/skinframe.h"

#include <QDialog>
#include <QPoint>

#include <optional>

class QLabel;
class PictureButton;

// Base of the secondary skin windows: the shared skin, the bottom caption `Label1` and the OK
// picture `Command1`, which takes the window off the screen with its choice (Accepted). Escape
// and window-manager closes cancel instead (Rejected): the opener applies nothing.
class SkinWindow : public QDialog
{
    Q_OBJECT

public:
    SkinWindow(QWidget *owner, const QString &caption, QSize size);

    SkinFrame *frame() const { return m_frame; }

public slots:
    void reject() override;

protected:
    // For the OK picture's own handlers: really leaves the screen (hidden; a window made per
    // opening is then destroyed by its opener).
    void leaveFromOk();
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

    QLabel *Label1 = nullptr;          // bottom caption
    PictureButton *Command1 = nullptr; // OK picture

private:
    SkinFrame *m_frame = nullptr;
    bool m_leaving = false;
    // Where the user last put the window while it was on the screen; none until then.
    std::optional<QPoint> m_placedAt;
};
