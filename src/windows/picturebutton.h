#pragma once

#include <QAbstractButton>

// A borderless button that is only its picture. Acts on a click; Space and Enter click it too.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(const QString &artName, const QString &accessibleName, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_artName;
};
