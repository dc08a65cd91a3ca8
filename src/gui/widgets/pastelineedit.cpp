#include "widgets/pastelineedit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

PasteLineEdit::PasteLineEdit(QWidget *parent) : QLineEdit(parent) {}

void PasteLineEdit::setPasteHandler(std::function<bool(const QString &)> handler)
{
    m_pasteHandler = std::move(handler);
}

void PasteLineEdit::pasteFromClipboard()
{
    if (isReadOnly())
        return;
    if (m_pasteHandler && m_pasteHandler(QGuiApplication::clipboard()->text()))
        return;
    paste();
}

void PasteLineEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+V, Shift+Insert and whatever else the platform pastes with.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        pasteFromClipboard();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PasteLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste, found by the toolkit's own (translated) text: it carries no name. Not
    // a literal here, so that the text stays Qt's to translate, not ours.
    static const char *const Context = "QLineEdit";
    static const char *const Paste = "&Paste";
    const QString pasteText = QCoreApplication::translate(Context, Paste);
    for (QAction *action : menu->actions()) {
        if (!action->text().startsWith(pasteText))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &PasteLineEdit::pasteFromClipboard);
    }
    menu->popup(event->globalPos());
}
