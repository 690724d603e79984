#!/usr/bin/env bash
# Makes the help's pictures from the real dialogs: builds the help_pictures program, which
# opens each dialog and wizard offscreen with the fields it starts with and saves its
# picture into resources/help/pictures, and lists the pictures in resources/resources.qrc
# so the help built into the program has them too. Run it after changing a dialog, then
# look at the pictures and commit them.
#   scripts/help_pictures.sh [build folder, default: build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target help_pictures
pictures=resources/help/pictures
rm -rf "$pictures"
mkdir -p "$pictures"
QT_QPA_PLATFORM=offscreen "$build/tests/help_pictures" "$pictures"

# The qrc lists the help file and then every picture, in name order.
qrc=resources/resources.qrc
{
    grep -v '<file>help/pictures/' "$qrc" | sed '/<file>help\/tarvhelp.html<\/file>/q'
    for picture in "$pictures"/*.png; do
        echo "    <file>help/pictures/$(basename "$picture")</file>"
    done
    grep -v '<file>help/pictures/' "$qrc" | sed '1,/<file>help\/tarvhelp.html<\/file>/d'
} >"$qrc.new"
mv "$qrc.new" "$qrc"
du -ch "$pictures"/*.png | tail -1
