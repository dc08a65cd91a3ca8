#pragma once

#include <QObject>
#include <QPointF>
#include <QSize>

#include <functional>
#include <vector>

class QWidget;
class QMouseEvent;

// Mouse event as the drag handlers see it: position in twips relative to the control.
struct SkinMouse
{
    Qt::MouseButtons button;
    Qt::KeyboardModifiers shift;
    double x;
    double y;
};

// What the skin windows share: no frame, fixed size, a background picture, and dragging by
// the background and by the controls registered as drag sources, nothing else.
class SkinFrame : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const SkinMouse &)>;

    SkinFrame(QWidget *window, QSize size, const QString &backgroundArt);

    // The window itself is a source too; pass it to give its own handlers.
    void addDragSource(QWidget *source, Handler mouseDown, Handler mouseMove);

    // The drag algorithm, called by the windows' press and move handlers.
    void mouseDown(const SkinMouse &mouse);
    void mouseMove(const SkinMouse &mouse);

    int dragx = 0;
    int dragy = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Source
    {
        QWidget *widget;
        Handler down;
        Handler move;
    };
    const Source *sourceAt(QPointF windowPos) const;
    SkinMouse toSkinMouse(const QMouseEvent *event, const Source &source,
                          Qt::MouseButtons buttons) const;
    void paintBackground();

    QWidget *m_window;
    QString m_backgroundArt;
    std::vector<Source> m_sources;
    const Source *m_armed = nullptr;
    bool m_systemMoveStarted = false;
};
