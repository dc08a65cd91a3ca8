#pragma once

#include "settingvalue.h"

#include <QtGlobal>

enum class CoreType : qint16 {
    Morgan = 1,
    PalominoThoroughbred = 2,
    Barton = 3,
    Amd64 = 4,
};

// Held in `amd64` as a number; an empty field counts as AthlonXP.
enum class CpuFamily : int {
    AthlonXP = 0,
    Athlon64 = 1,
    Duron = 2,
};

// The one record of current settings. Every input path writes some fields and then runs the
// engine itself; there is deliberately no logic and no notification here.
struct CpuSettings
{
    SettingValue multi = 13.0;
    SettingValue cpufsb = 133.0;
    CoreType cputype = CoreType::PalominoThoroughbred;
    SettingValue l2 = 256.0;
    SettingValue interface = u"Socket A";
    SettingValue amd64;
    SettingValue chosenspeed;
    SettingValue fmopen;
};
