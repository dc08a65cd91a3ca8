#pragma once

#include "model/cpu_settings.h"

#include <QString>

#include <functional>

// What a window is handed to change the shared settings and bring the display up to date.
// The windows never rate by themselves and never reach into the main window's controls.
struct RatingSession
{
    CpuSettings &settings;
    NumberFormat format;
    std::function<void()> UpdateRating;
    // The rating text the main window shows now, as the engine last wrote it.
    std::function<QString()> ratingText;
};
