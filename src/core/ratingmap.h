#pragma once

#include "cpu_settings.h"
#include "rating_engine.h"

#include <QtGlobal>

#include <optional>
#include <vector>

// Every dial setting of one core and its rating: FSB 100 to 300 MHz by 1 across, multiplier 5
// to 24 by a half step up. Each cell is what Module1::rate gives for the start-up settings
// with the core's preset, as the terminal mode rates them, at that FSB and multiplier.
class RatingMap
{
public:
    static constexpr int MinFsb = 100;
    static constexpr int MaxFsb = 300;
    static constexpr int Columns = MaxFsb - MinFsb + 1;
    static constexpr double MinMultiplier = 5;
    static constexpr double MaxMultiplier = 24;
    static constexpr double MultiplierStep = 0.5;
    static constexpr int Rows = int((MaxMultiplier - MinMultiplier) / MultiplierStep) + 1;

    struct Cell
    {
        int fsb = 0;
        double multiplier = 0;
        double clock = 0; // fsb × multiplier, unrounded
        bool valid = false;
        int rating = 0; // 3200; 0 when invalid
    };

    // Optional bounds on a setting; a cell on a bound is within it.
    struct Limits
    {
        std::optional<double> maxFsb;
        std::optional<double> maxClock; // in MHz

        bool admits(const Cell &cell) const;
    };

    // Where a cell lies in the map.
    struct Index
    {
        int column = 0;
        int row = 0;

        bool operator==(const Index &) const = default;
    };

    explicit RatingMap(CoreType core);

    CoreType core() const { return m_core; }

    static int fsbAt(int column) { return MinFsb + column; }
    static double multiplierAt(int row) { return MinMultiplier + row * MultiplierStep; }
    // The cell of a setting; none off the map or between its steps.
    static std::optional<Index> indexOf(double fsb, double multiplier);

    const Cell &cell(Index index) const
    {
        return m_cells[size_t(index.row * Columns + index.column)];
    }
    const Cell &cell(int column, int row) const { return cell(Index{column, row}); }

    // The best valid cell within the limits: the highest rating, among equals the lowest
    // clock, then the lowest FSB. None when no valid cell lies within them.
    std::optional<Index> best(const Limits &limits) const;

    // The settings a cell is rated on, and the engine's whole answer for them.
    static CpuSettings settingsAt(CoreType core, int fsb, double multiplier);
    static Rating rate(CoreType core, int fsb, double multiplier);

private:
    CoreType m_core;
    std::vector<Cell> m_cells; // row by row, from the lowest multiplier
};
