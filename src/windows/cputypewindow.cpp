#include "windows/cputypewindow.h"

#include "windows/picturebutton.h"
#include "windows/skinstyle.h"

CpuTypeWindow::CpuTypeWindow(QWidget *owner, RatingSession session)
    : SkinWindow(owner, QStringLiteral("CHANGE CPU TYPE"), Skin::size(5610, 4785)),
      m_session(std::move(session))
{
    setObjectName(QStringLiteral("Form2"));
    connect(Command1, &QAbstractButton::clicked, this, [this] { closeFromOk(); });
}
