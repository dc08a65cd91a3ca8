#include "widgets/accessibility.h"

#include "widgets/clicklabel.h"
#include "widgets/rotarydial.h"

#include <QAccessibleValueInterface>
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

// QDial's own interface reads out the raw position; this one the value the dial shows, and
// setting it turns the dial as the keys do.
class RotaryDialAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit RotaryDialAccessible(RotaryDial *dial) : QAccessibleWidget(dial, QAccessible::Dial) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(dial()->shownValue());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return dial()->shownValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        bool isNumber = false;
        const double wanted = value.toDouble(&isNumber);
        if (isNumber)
            dial()->setShownValue(wanted);
    }
    // Without a scale (yet), the raw positions.
    QVariant maximumValue() const override
    {
        return dial()->scale() ? dial()->scale()->maximum : double(dial()->maximum());
    }
    QVariant minimumValue() const override
    {
        return dial()->scale() ? dial()->scale()->minimum : double(dial()->minimum());
    }
    QVariant minimumStepSize() const override
    {
        return dial()->scale() ? dial()->scale()->step : 1.0;
    }

private:
    RotaryDial *dial() const { return static_cast<RotaryDial *>(widget()); }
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
    // Made as soon as the dial is, before it is given its scale.
    if (key == QLatin1String("RotaryDial"))
        return new RotaryDialAccessible(static_cast<RotaryDial *>(widget));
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
