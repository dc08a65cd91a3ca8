/*
 * Wraps a new instance of the application's current style, looked up by name, and replaces only
 * the radio buttons' indicator-to-label spacing with the given value.
 */
#include "skin/optionspacingstyle.h"

#include <QApplication>
#include <QStyleFactory>

OptionSpacingStyle::OptionSpacingStyle(int spacing, QObject *parent)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), m_spacing(spacing)
{
    setParent(parent);
}

int OptionSpacingStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                    const QWidget *widget) const
{
    if (metric == PM_RadioButtonLabelSpacing)
        return m_spacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
