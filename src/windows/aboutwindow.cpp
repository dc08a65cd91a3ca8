#include "windows/aboutwindow.h"

#include "windows/picturebutton.h"
#include "windows/skinstyle.h"

AboutWindow::AboutWindow(QWidget *owner)
    : SkinWindow(owner, QStringLiteral("ABOUT"), Skin::size(5610, 4785))
{
    setObjectName(QStringLiteral("Form5"));
    connect(Command1, &QAbstractButton::clicked, this, [this] { hideFromOk(); });
}
