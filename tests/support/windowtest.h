#pragma once

// Helpers shared by the window tests.

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs `act` on the modal window called `name` from inside its own event loop, as soon as it is
// up. Schedule it before the click that opens the window, since that click blocks until the
// window goes, and keep the returned timer alive until then. A window that `act` leaves open (a
// failed check) is hidden, and after a few seconds whatever is modal is hidden too, so a fault
// fails the test instead of hanging it.
[[nodiscard]] inline std::unique_ptr<QTimer> whenModal(const QString &name,
                                                       std::function<void(QWidget *)> act)
{
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, name, deadline, act] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->objectName() == name) {
            timer->stop();
            act(modal);
            if (modal && modal->isVisible())
                modal->hide();
        } else if (deadline.hasExpired()) {
            timer->stop();
            if (QWidget *stuck = QApplication::activeModalWidget())
                stuck->hide();
        }
    });
    timer->start(10);
    return poll;
}

// The same for the first modal window of type W; the window stays as `act` leaves it.
template <typename W>
[[nodiscard]] std::unique_ptr<QTimer> whenModal(std::function<void(W *)> act)
{
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, act] {
        auto *window = qobject_cast<W *>(QApplication::activeModalWidget());
        if (window && window->isVisible()) {
            timer->stop();
            act(window);
        } else if (deadline.hasExpired()) {
            timer->stop();
            if (QWidget *stuck = QApplication::activeModalWidget())
                stuck->hide();
        }
    });
    timer->start(10);
    return poll;
}
