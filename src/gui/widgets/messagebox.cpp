#include "widgets/messagebox.h"

#include <QMessageBox>

void showKorvaloMessage(QWidget *owner, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvalo"), text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("KorvaloMessage"));
    box.exec();
}
