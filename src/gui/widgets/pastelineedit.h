#pragma once

#include <QLineEdit>

#include <functional>

// A one-line text box whose pastes (the paste keys and the context menu's Paste) go first to a
// handler, which may take the clipboard's text for itself; otherwise the box pastes as usual.
class PasteLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PasteLineEdit(QWidget *parent = nullptr);

    // Returns true when it has dealt with the text.
    void setPasteHandler(std::function<bool(const QString &)> handler);

    void pasteFromClipboard();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    std::function<bool(const QString &)> m_pasteHandler;
};
