#pragma once

#include <QObject>
#include <QPointF>
#include <QRegion>
#include <QSize>

#include <vector>

class QWidget;
class QMouseEvent;

// Mouse event as the drag handlers see it: position in twips relative to the control. The
// modifier keys make no difference to a drag, so they are not carried.
struct SkinMouse
{
    Qt::MouseButtons button;
    double x;
    double y;
};

// What the skin windows share: no frame, fixed size, a background picture whose rounded frame
// is the window's shape, and dragging by the background and by the controls registered as drag
// sources, nothing else.
class SkinFrame : public QObject
{
    Q_OBJECT

public:
    // The window's background is a drag source from the start.
    SkinFrame(QWidget *window, QSize size, const QString &backgroundArt);

    // A control that drags the window like its background (the main window's labels).
    void addDragSource(QWidget *source);

    // The drag algorithm: the press and move handlers of the background (`Form_MouseDown`,
    // `Form_MouseMove`) and of every control added above (`Label2_MouseDown`, ...).
    void mouseDown(const SkinMouse &mouse);
    void mouseMove(const SkinMouse &mouse);

    int dragx = 0;
    int dragy = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *sourceAt(QPointF windowPos) const;
    static SkinMouse toSkinMouse(const QMouseEvent *event, const QWidget *source,
                                 Qt::MouseButtons buttons);
    void paintBackground();

    QWidget *m_window;
    QString m_backgroundArt;
    bool m_translucent = false;
    QRegion m_shape; // where the art is: the window's mask
    std::vector<QWidget *> m_sources;
    QWidget *m_armed = nullptr; // the source the held button was pressed on
    bool m_systemMoveStarted = false;
};
