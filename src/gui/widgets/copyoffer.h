#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QPoint;
class QWidget;

// Keep and share a result: Ctrl+C in the window, and a context menu (a right click on the
// result, or the Menu key anywhere in the window) copy one line of text to the clipboard and
// tell a screen reader that it was copied.
class CopyOffer : public QObject
{
    Q_OBJECT

public:
    // `targets` are the widgets that show the result; `text` gives the line to copy. A line
    // edit of the window that has text selected keeps Ctrl+C for itself; `ownKeys` are line
    // edits that keep it always.
    CopyOffer(QWidget *window, const QList<QWidget *> &targets, std::function<QString()> text,
              const QList<QWidget *> &ownKeys = {});

    // Copies now, as Ctrl+C does.
    void copy();

signals:
    void copied(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMenu(const QPoint &globalPosition, bool byKeyboard = false);

    QWidget *m_window;
    QList<QWidget *> m_targets;
    QList<QWidget *> m_ownKeys;
    std::function<QString()> m_text;
    QLabel *m_notice; // what a screen reader hears after a copy
};
