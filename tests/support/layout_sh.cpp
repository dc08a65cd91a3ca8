// Writes the points the shell harnesses click at as shell assignments, from the one layout
// table: `click Korvalo $QUIT_LABEL`.
#include "support/windowlayout.h"

#include <cstdio>

namespace {

void point(const char *name, WindowLayout::Point at)
{
    std::printf("%s='%d %d'\n", name, at.x, at.y);
}

} // namespace

int main()
{
    using namespace WindowLayout;
    std::printf("# Written by layout_sh from tests/support/windowlayout.h; do not edit.\n");
    point("CPU_TYPE_BUTTON", CpuTypeButton);
    point("STOCK_CHART_BUTTON", StockChartButton);
    point("DECODER_BUTTON", DecoderButton);
    point("ABOUT_BUTTON", AboutButton);
    point("MINI_LABEL", MiniLabel);
    point("MAP_BUTTON", MapButton);
    point("QUIT_LABEL", QuitLabel);
    point("MAIN_BACKGROUND", MainBackground);
    point("OK_PICTURE", OkPicture.centre());
    point("OPTION7", Option7Indicator);
    point("CONTACT_LINE", ContactLine.centre());
    point("AU_REVOUIR", AuRevouir.centre());
    return 0;
}
