#pragma once

#include <array>

// Where things are inside the program's windows, in pixels from each window's top left corner
// (the program lays its controls out in twips; 15 twips make a pixel). The one table of the
// harnesses that drive the real program: the soak driver reads it here, the shell scripts
// through the layout.sh that layout_sh writes from it.
namespace WindowLayout {

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int centreX() const { return x + width / 2; }
    constexpr int centreY() const { return y + height / 2; }
    constexpr auto centre() const;
    constexpr bool contains(int px, int py) const
    {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    constexpr Rect grown(int d) const { return {x - d, y - d, width + 2 * d, height + 2 * d}; }
    constexpr Rect movedBy(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
};

struct Point
{
    int x = 0;
    int y = 0;
};

constexpr auto Rect::centre() const
{
    return Point{centreX(), centreY()};
}

constexpr Rect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

// Main window, 686 x 485.
constexpr int MainMinWidth = 600; // tells it from the message boxes that share its title
constexpr std::array<Rect, 2> Dials = {Rect{64, 48, 193, 177}, Rect{408, 48, 193, 177}};
constexpr Point CpuTypeButton{332, 108};
constexpr Point StockChartButton{332, 156};
constexpr Point DecoderButton{332, 204};
constexpr Point AboutButton{332, 252};
constexpr Point MiniLabel{636, 60};
constexpr Point MapButton{612, 396};
constexpr Point QuitLabel{636, 28};
// Bare background low on the left, away from every control.
constexpr Point MainBackground{24, 330};
// Never pressed during the soak: QUIT ends the program, the partner logo starts a browser.
constexpr std::array<Rect, 2> MainNoGo = {twips(8880, 240, 1335, 375).grown(8),
                                          twips(240, 5400, 1215, 1265).grown(8)};
// Drag grips: the background and the labels that drag the window, and the FSB text, which
// must not.
constexpr std::array<Point, 6> MainGrips = {Point{300, 20},  Point{150, 466}, Point{500, 268},
                                            Point{330, 428}, Point{330, 390}, Point{150, 268}};
// Bare background all round the edge, to bring the window back from wherever it went.
constexpr std::array<Point, 6> MainEdgeGrips = {Point{300, 20},  Point{20, 100},  Point{20, 300},
                                                Point{670, 100}, Point{670, 400}, Point{500, 470}};

// The secondary skin windows, 374 x 319 (the stock chart 320 high).
constexpr Rect OkPicture = twips(3720, 3960, 1575, 615);
constexpr Point DialogGrip{10, 12};
constexpr std::array<Point, 6> DialogEdgeGrips = {
    Point{8, 12}, Point{8, 140}, Point{8, 260}, Point{366, 12}, Point{366, 140}, Point{366, 260},
};
constexpr std::array<Rect, 4> CoreOptions = {
    twips(840, 960, 2055, 375), twips(840, 1440, 2055, 375), twips(840, 1920, 2055, 375),
    twips(840, 2400, 2055, 375)};
constexpr std::array<Rect, 21> StockOptions = {
    twips(360, 960, 855, 255),   twips(360, 1320, 855, 255),  twips(360, 1680, 855, 255),
    twips(360, 2040, 855, 255),  twips(360, 2400, 855, 255),  twips(360, 2760, 855, 255),
    twips(360, 3120, 855, 255),  twips(360, 3480, 855, 255),  twips(360, 3840, 855, 255),
    twips(1440, 960, 855, 255),  twips(1440, 1320, 855, 255), twips(1440, 2400, 975, 255),
    twips(1440, 2760, 975, 255), twips(1440, 3120, 855, 255), twips(1440, 3480, 855, 255),
    twips(1440, 3840, 855, 255), twips(2520, 1080, 855, 255), twips(2520, 1440, 855, 255),
    twips(3600, 960, 855, 255),  twips(3600, 1320, 855, 255), twips(3600, 1680, 855, 255)};
constexpr std::array<Rect, 3> DecoderBoxes = {
    twips(360, 960, 2295, 285), twips(2880, 960, 2295, 285), twips(360, 1320, 2295, 285)};
constexpr Rect ContactLine = twips(480, 3720, 4695, 255);
// The stock chart's Option7 (2100+) on its indicator.
constexpr Point Option7Indicator{StockOptions[4].x + 6, StockOptions[4].centreY()};

// The secret window: "Au Revouir" ends the program; random clicks stay above it.
constexpr Rect AuRevouir = twips(600, 2400, 3615, 615);
constexpr int SecretSafeBottom = 120;

// The compact window, 268 x 202.
constexpr Rect FsbBox = twips(1920, 360, 615, 285);
constexpr Rect CoreList = twips(120, 600, 1335, 315);
constexpr Rect MultiplierList = twips(1920, 960, 1335, 315);
constexpr Rect BackButton = twips(1320, 2520, 1215, 375);

} // namespace WindowLayout
