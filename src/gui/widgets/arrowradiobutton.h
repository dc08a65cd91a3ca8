#pragma once

#include <QRadioButton>

// An option button whose arrow keys choose the option they move the focus to, as in a group
// whose options select on focus; Qt's own move the choice only from a chosen option. Holding
// the focus alone, as at opening, chooses nothing.
class ArrowRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit ArrowRadioButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
