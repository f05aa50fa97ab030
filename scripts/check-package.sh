#!/usr/bin/env bash
# check-package.sh BUILD_FOLDER: makes the Debian package, unpacks it, and plays its game in a real window: a click on
# the notice, the window closed, and the save found.
set -euo pipefail
if [[ -z ${SALTMARROW_OWN_DISPLAY:-} ]]; then
    SALTMARROW_OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args '-screen 0 1600x900x24 -noreset' "$0" "$@"
fi
build=$(realpath "$1")
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
data=$work/data/saltmarrow

fail() {
    echo "$1" >&2
    tail -n 20 "$data/log.txt" >&2
    exit 1
}

# await WHAT COMMAND...: tries until the command succeeds. The limit is only there to end a run that has gone wrong.
await() {
    local deadline=$((SECONDS + 300))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "Gave up waiting for $1"
        sleep 0.2
    done
}

while_running() {
    kill -0 "$game" 2>/dev/null || fail "The game has ended by itself"
    "$@"
}

has_focus() { window=$(xdotool getactivewindow 2>/dev/null); }
has_ended() { ! kill -0 "$game" 2>/dev/null; }
is_accepted() { grep -qs '"data_policy_terms_of_services_status": 1' "$data/preferences.json"; }
click_until_accepted() { is_accepted || { xdotool mousemove --window "$window" "$x" "$y" click 1 && false; }; }
saved_player() { sqlite3 -readonly "$data/saltmarrow.db" "SELECT data FROM storage WHERE file = 'player_data'" 2>/dev/null; }
has_save() { first_save=$(saved_player) && [[ -n $first_save ]]; }

cpack --config "$build/CPackConfig.cmake" -B package >cpack.log 2>&1 || { cat cpack.log && exit 1; }
dpkg-deb --extract package/*.deb root
desktop-file-validate root/usr/share/applications/saltmarrow.desktop
test -s root/usr/share/icons/hicolor/scalable/apps/saltmarrow.svg

openbox --sm-disable --startup "touch $work/managed" >/dev/null 2>&1 &
await "the window manager" test -e managed
XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy root/usr/bin/saltmarrow 2>complaints.txt &
game=$!
await "the window" while_running has_focus

# The driver says where the button is in a window of this size.
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "print pixel NoticeDialog/Accept" >where.play
read -r x y <<<"$("$build/saltmarrow-driver" play where.play --size "${WIDTH}x$HEIGHT")"
await "the notice to take a click" while_running click_until_accepted
await "the first save" while_running has_save

xdotool key alt+F4
await "the window to close" has_ended
wait "$game" || fail "The game ended with status $?"
[[ $(saved_player) != "$first_save" ]] || fail "Closing the window saved nothing"
[[ ! -s complaints.txt ]] || fail "The game complained: $(cat complaints.txt)"
echo "$(basename package/*.deb) runs, takes a click, and saves when its window is closed"
