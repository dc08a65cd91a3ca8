#!/usr/bin/env bash
# Fails when the core or the terminal mode includes anything of the windows: a widget or GUI
# header of Qt, or a header of src/gui or src/app. Their include paths already keep our own
# headers out; Qt's umbrella folder would still let <QtWidgets/...> through, so this looks.
# Usage: scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

forbidden='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Qt(Gui|Widgets|Svg|SvgWidgets)/|Q(Widget|Application|Dialog|Label|Painter|Pixmap|Image|Font|Color|Palette|GuiApplication)\b|(widgets|windows|skin)/|korvaloapp\.h)'
if grep -EnH "$forbidden" src/core/*.h src/core/*.cpp src/cli/*.h src/cli/*.cpp; then
    echo "check-layers.sh: the core and the terminal mode must not reach the windows" >&2
    exit 1
fi
if grep -EnH '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(terminal|queries|output|resultformat|linereader|batch)\.h"' \
    src/core/*.h src/core/*.cpp; then
    echo "check-layers.sh: the core must not reach the terminal mode" >&2
    exit 1
fi
echo "layers kept"
