/*
 * Holds the stepping decoder dialog. The OK button of the SkinWindow base is connected so that it
 * hides the window and does not close it.
 */
#include "windows/decoderwindow.h"

#include "windows/picturebutton.h"
#include "windows/skinstyle.h"

DecoderWindow::DecoderWindow(QWidget *owner)
    : SkinWindow(owner, QStringLiteral("STEPPING DECODER"), Skin::size(5610, 4785))
{
    setObjectName(QStringLiteral("Form4"));
    connect(Command1, &QAbstractButton::clicked, this, [this] { hideFromOk(); });
}
