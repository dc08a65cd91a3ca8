#pragma once

#include <QAbstractButton>

// A borderless button that is only its picture: the blank button art with its caption drawn
// on it, so that the caption can be translated. Acts on a click; Space and Enter click it too.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    // The caption may hold a line break ("STOCK\nCHART"); the accessible name is what a screen
    // reader says ("Stock chart").
    PictureButton(const QString &caption, const QString &accessibleName, QWidget *parent);

    QSize sizeHint() const override;

    // The caption's font: the design's size for one or two lines, a little smaller only where
    // a long caption would otherwise leave the button.
    QFont captionFont() const;
    static constexpr int MinCaptionPixels = 10;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawCaption(QPainter &painter) const;
};
