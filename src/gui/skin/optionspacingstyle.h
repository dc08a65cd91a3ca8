#pragma once

#include <QProxyStyle>

// The application's style with a narrower gap between an option button's indicator and its
// text. A style, not a style sheet: a style sheet would hand the button the desktop's palette
// instead of its window's.
class OptionSpacingStyle : public QProxyStyle
{
    Q_OBJECT

public:
    OptionSpacingStyle(int spacing, QObject *parent);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int m_spacing;
};
