#pragma once

#include "windows/skinwindow.h"

// Form4, the stepping decoder. Created once and kept, with its texts, for the whole run.
class DecoderWindow : public SkinWindow
{
    Q_OBJECT

public:
    explicit DecoderWindow(QWidget *owner);
};
