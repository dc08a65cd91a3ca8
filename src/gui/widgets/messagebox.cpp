#include "widgets/messagebox.h"

#include "skin/placement.h"

#include <QMessageBox>
#include <QShowEvent>

namespace {

class KorvaloMessageBox : public QMessageBox
{
public:
    KorvaloMessageBox(const QString &text, QWidget *owner)
        : QMessageBox(QMessageBox::NoIcon, QStringLiteral("Korvalo"), text, QMessageBox::Ok, owner)
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // Sized here; Qt's own centring guesses at frames and asks the system where the owner
        // is, which right after it was shown may be its corner of the screen.
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            Placement::centreOnOwner(this);
    }
};

} // namespace

void showKorvaloMessage(QWidget *owner, const QString &text)
{
    KorvaloMessageBox box(text, owner);
    box.setObjectName(QStringLiteral("KorvaloMessage"));
    box.exec();
}
