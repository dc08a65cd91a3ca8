#pragma once

// Whether the desktop blends windows over what lies behind them: on Wayland always, on X11
// while a compositing manager runs. Elsewhere, and where it cannot tell, it says no.
namespace DesktopCompositing {

bool active();

} // namespace DesktopCompositing
