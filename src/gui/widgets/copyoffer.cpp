#include "widgets/copyoffer.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

CopyOffer::CopyOffer(QWidget *window, const QList<QWidget *> &targets,
                     std::function<QString()> text, const QList<QWidget *> &ownKeys)
    : QObject(window), m_window(window), m_targets(targets), m_ownKeys(ownKeys),
      m_text(std::move(text))
{
    auto *shortcut = new QShortcut(QKeySequence::Copy, window);
    connect(shortcut, &QShortcut::activated, this, &CopyOffer::copy);
    for (QWidget *target : targets) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this,
                [this, target](const QPoint &at) { showMenu(target->mapToGlobal(at)); });
    }
    // The Menu key comes to the control with the focus and, unless it has a menu of its own,
    // on to the window.
    window->installEventFilter(this);
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->installEventFilter(this);

    // A status text of its own, out of sight: a change of its name is what a screen reader
    // announces.
    m_notice = new QLabel(window);
    m_notice->setObjectName(QStringLiteral("copyNotice"));
    m_notice->setGeometry(0, 0, 1, 1);
    QPalette invisible = m_notice->palette();
    invisible.setColor(QPalette::WindowText, Qt::transparent);
    m_notice->setPalette(invisible);
    m_notice->setFocusPolicy(Qt::NoFocus);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CopyOffer::copy()
{
    const QString line = m_text();
    QGuiApplication::clipboard()->setText(line);
    m_notice->setText(tr("Copied to the clipboard: %1").arg(line));
    QAccessibleEvent alert(m_notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit copied(line);
}

void CopyOffer::showMenu(const QPoint &globalPosition, bool byKeyboard)
{
    QMenu menu(m_window);
    menu.setObjectName(QStringLiteral("copyMenu"));
    QAction *copyAction =
        menu.addAction(QIcon::fromTheme(QStringLiteral("edit-copy")), tr("&Copy"));
    copyAction->setShortcut(QKeySequence::Copy);
    // Opened from the keyboard, the menu starts on its entry, so Enter takes it at once.
    if (byKeyboard)
        connect(&menu, &QMenu::aboutToShow, &menu,
                [&menu, copyAction] { menu.setActiveAction(copyAction); });
    if (menu.exec(globalPosition) == copyAction)
        copy();
}

bool CopyOffer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+C in a line edit with nothing selected copies the result.
        auto *box = qobject_cast<QLineEdit *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        if (box && !m_ownKeys.contains(box) && key->matches(QKeySequence::Copy) &&
            !box->hasSelectedText()) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched == m_window && event->type() == QEvent::ContextMenu && !m_targets.isEmpty()) {
        auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() == QContextMenuEvent::Keyboard) {
            QWidget *first = m_targets.first();
            showMenu(first->mapToGlobal(first->rect().center()), true);
            return true;
        }
    }
    return false;
}
