#include "widgets/accessibility.h"

#include "widgets/clicklabel.h"

#include <QAccessibleWidget>

namespace Accessibility {

namespace {

// A plain label reads as static text; this one acts, so it reads as a button named by its
// text (or by its accessible name, for a picture) and offers the press action.
class ClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickLabelAccessible(ClickLabel *label) : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // Queued, as a button's animated click is: the caller gets its answer before a
        // handler that opens a modal window blocks.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(label(), &ClickLabel::activate, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    ClickLabel *label() const { return static_cast<ClickLabel *>(widget()); }
};

QAccessibleInterface *factory(const QString &key, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // A top-level plain widget reads as a bare filler; these two are the program's windows.
    if (key == QLatin1String("MainWindow") || key == QLatin1String("CompactWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (key == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel *>(widget));
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace Accessibility
