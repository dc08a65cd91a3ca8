/*
 * Rates every FSB and multiplier step of one core once and answers queries on the stored cells.
 * The constructor changes only the multiplier per row and the FSB per column of the core's
 * start-up settings. settingsAt builds those same settings, so rate gives the full answer behind
 * any cell's number.
 */
#include "ratingmap.h"

#include "core_presets.h"

#include <cmath>

bool RatingMap::Limits::admits(const Cell &cell) const
{
    return (!maxFsb || cell.fsb <= *maxFsb) && (!maxClock || cell.clock <= *maxClock);
}

RatingMap::RatingMap(CoreType core) : m_core(core)
{
    // 201 columns times 39 rows makes 7839 cells, so push_back never reallocates.
    m_cells.reserve(size_t(Columns * Rows));
    CpuSettings settings = CorePresets::startupSettings(core);
    const NumberFormat &point = NumberFormat::point();
    for (int row = 0; row < Rows; ++row) {
        const double multiplier = multiplierAt(row);
        settings.multi = multiplier;
        for (int column = 0; column < Columns; ++column) {
            const int fsb = fsbAt(column);
            settings.cpufsb = double(fsb);
            const std::optional<int> rating = Module1::ratingNumber(settings, point);
            m_cells.push_back(
                {fsb, multiplier, fsb * multiplier, rating.has_value(), rating.value_or(0)});
        }
    }
}

std::optional<RatingMap::Index> RatingMap::indexOf(double fsb, double multiplier)
{
    // FSB 166 at multiplier 12.5 gives column 66, row 15; a multiplier of 12.25 gives row 14.5,
    // which the floor check below refuses.
    const double column = fsb - MinFsb;
    const double row = (multiplier - MinMultiplier) / MultiplierStep;
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return std::nullopt;
    if (column != std::floor(column) || row != std::floor(row))
        return std::nullopt;
    return Index{int(column), int(row)};
}

std::optional<RatingMap::Index> RatingMap::best(const Limits &limits) const
{
    const Cell *chosen = nullptr;
    for (const Cell &c : m_cells) {
        if (!c.valid || !limits.admits(c))
            continue;
        if (!chosen || c.rating > chosen->rating ||
            (c.rating == chosen->rating &&
             (c.clock < chosen->clock || (c.clock == chosen->clock && c.fsb < chosen->fsb))))
            chosen = &c;
    }
    if (!chosen)
        return std::nullopt;
    // The offset in row-major order splits back into a position: cell 421 is column 19 of row 2.
    const auto at = chosen - m_cells.data();
    return Index{int(at % Columns), int(at / Columns)};
}

CpuSettings RatingMap::settingsAt(CoreType core, int fsb, double multiplier)
{
    CpuSettings settings = CorePresets::startupSettings(core);
    settings.cpufsb = double(fsb);
    settings.multi = multiplier;
    return settings;
}

Rating RatingMap::rate(CoreType core, int fsb, double multiplier)
{
    return Module1::rate(settingsAt(core, fsb, multiplier), NumberFormat::point());
}
