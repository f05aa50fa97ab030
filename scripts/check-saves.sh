#!/usr/bin/env bash
# check-saves.sh BUILD_FOLDER [KILLS]: kills the game at random moments, damages each file of its data folder in turn,
# puts pipes and damaged journals where files should be, and takes away its room and its right to write. It must carry on
# with its save, or say why not and leave it alone, and never wait for ever. A disk that fills while it plays must be
# told at once, and what was played kept once there is room again.
# Last, in a window, it tells the game to end and closes its window while it starts, while it reads a long save, and
# while it shows why it cannot start.
set -euo pipefail
cd "$(dirname "$0")/.."
driver=$1/saltmarrow-driver
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null; wait 2>/dev/null; chmod -R u+w "$work"; rm -rf "$work"' EXIT
data=$work/data
save=$data/saltmarrow.db
# Root may write anywhere until it gives that power up.
((EUID == 0)) && as_user=(setpriv --bounding-set -dac_override --inh-caps -dac_override) || as_user=()

fail() {
    echo "$1" >&2
    echo "$output" >&2
    exit 1
}

start_from_good_folder() {
    [[ ! -d $data ]] || chmod -R u+w "$data"
    rm -rf "$data"
    cp -r "$work/good" "$data"
}

# check CASE OUTCOMES [WRAPPER...]: OUTCOMES is "plays", "stops" or both.
# What stands at the save's place, read without following a link to a device that never ends.
fingerprint() {
    if [[ -L $save ]]; then echo "a link to $(readlink "$save")"; elif [[ -p $save ]]; then echo "a pipe"; else cksum <"$save"; fi
}

check() {
    local before status=0 started=$SECONDS
    before=$(fingerprint)
    output=$(timeout 600 "${@:3}" "$driver" play tests/saves/return.play --data-dir "$data" --errors allowed 2>&1) || status=$?
    took=$((SECONDS - started))
    if ((status == 0)); then
        [[ $2 == *plays* ]] || fail "$1: the game carried on"
        [[ $(sqlite3 "$save" 'PRAGMA integrity_check') == ok ]] || fail "$1: the game wrote into a damaged save"
    else
        [[ $2 == *stops* && $status == 1 && $output == *"gave up: "*"$save"* ]] || fail "$1: it ended with status $status"
        [[ $(fingerprint) == "$before" ]] || fail "$1: the game stopped, but changed the save"
    fi
    echo "$1: $( ((status)) && echo stops || echo plays) in ${took} s"
}

# garble FILE OFFSET LENGTH: the same noise at every run.
garble() {
    gzip -cn content/Data/grid_objects_data.json | tail -c +100 |
        dd of="$1" bs=1 seek="$2" count="$3" conv=notrunc status=none || (($? == 141))
}

damage() {
    local size
    size=$(stat -c %s "$1")
    case $2 in
    emptied) truncate -s 0 "$1" ;;
    halved) truncate -s $((size / 2)) "$1" ;;
    clipped) truncate -s $((size > 20 ? size - 20 : 1)) "$1" ;;
    zeroed) truncate -s 0 "$1" && truncate -s "$size" "$1" ;;
    garbled-start) garble "$1" 0 24 ;;
    garbled-middle) garble "$1" $((size / 2)) 24 ;;
    # A link to a device that never ends, and a file grown far past anything the game writes.
    endless) ln -sf /dev/zero "$1" ;;
    swollen) truncate -s +70M "$1" ;;
    # Cut within its first pages, where a journal holds the pages that the file has been written over.
    cut-early) truncate -s $((size > 2048 ? 2048 : size / 2)) "$1" ;;
    # A pipe that nobody writes to, which a reader that waits would wait on for ever.
    piped) rm "$1" && mkfifo "$1" ;;
    esac
}

output=$("$driver" play tests/saves/leave.play --data-dir "$work/good" 2>&1) || fail "No save could be made"
echo '{"support": {"address": "help@example.org"}}' >"$work/good/settings.json"

echo "-- Kills"
start_from_good_folder
"$driver" kills --data-dir "$data" --count "${2:-200}"

echo "-- Damaged files"
for file in "$work"/good/*; do
    name=$(basename "$file")
    for harm in emptied halved clipped zeroed garbled-start garbled-middle endless swollen piped; do
        start_from_good_folder
        damage "$data/$name" $harm
        outcomes=plays
        [[ $data/$name != "$save" ]] || outcomes=$([[ $harm == endless || $harm == swollen || $harm == piped ]] && echo stops || echo plays,stops)
        check "$name $harm" $outcomes
        [[ $harm != piped ]] || ((took < 60)) || fail "$name piped: the game took $took s"
    done
done

echo "-- A journal beside the save"
# leave_unfinished_write: the file and its journal as a write cut short leaves them, part of it spilled into the file.
journal=$save-journal
leave_unfinished_write() {
    start_from_good_folder
    length_before=$(stat -c %s "$save")
    sqlite3 "$save" >/dev/null <<EOF
PRAGMA cache_size = 1;
BEGIN IMMEDIATE;
UPDATE storage SET data = '{"value":{"softCurrency":9999,"hardCurrency":0},"persist":true}' WHERE file = 'currency_data';
INSERT INTO storage VALUES ('padding', '{"value":"' || hex(randomblob(20000)) || '"}');
.system cp "$save" "$work/crash.db" && cp "$journal" "$work/crash.db-journal"
ROLLBACK;
EOF
    mv "$work/crash.db" "$save"
    mv "$work/crash.db-journal" "$journal"
}
journal_print() { [[ -p $journal ]] && echo "a pipe" || cksum <"$journal"; }
leave_unfinished_write
check "an unfinished write with its journal" plays
[[ $(sqlite3 "$save" "SELECT count(*) FROM storage WHERE file = 'padding'") == 0 ]] || fail "the write was not undone"
for harm in garbled-start cut-early piped; do
    leave_unfinished_write
    damage "$journal" $harm
    journal_before=$(journal_print)
    check "an unfinished write with its journal $harm" stops
    [[ $output == *"remove the journal $journal"* ]] || fail "journal $harm: the message does not say to remove it"
    [[ $(journal_print) == "$journal_before" ]] || fail "journal $harm: the journal was changed"
    ((took < 60)) || fail "journal $harm: the game took $took s"
done

# SQLite passes over a journal whose first byte is zero: one kept after its write ended, or whose header never reached
# the disk. The save opens whole, and nothing is said of it.
for bytes in 28 512 4608; do
    start_from_good_folder
    head -c $bytes /dev/zero >"$journal"
    check "a good save beside a journal of $bytes zero bytes" plays
    [[ $output != *[Jj]ournal* && ! -e $data/saltmarrow-unfinished.db ]] ||
        fail "journal of $bytes zero bytes: the game spoke of it"
done
# SQLite would play back none of the pages of a journal whose count of them is zero, and leave the write in the file.
leave_unfinished_write
printf '\0\0\0\0' | dd of="$journal" bs=1 seek=8 conv=notrunc status=none
check "an unfinished write with its journal's count zeroed" stops
[[ $output == *"is garbled in its header"* && $output != *"undone from"* ]] || fail "journal count zeroed: $output"

echo "-- An unfinished write on a nearly full disk, and in a folder that cannot be written to"
# Room for the file as long as it was before the write, which is all that SQLite needs to undo it, and not for copies.
leave_unfinished_write
status=0
output=$(prlimit --fsize="$length_before": "$driver" play tests/saves/return.play --data-dir "$data" --errors allowed 2>&1) ||
    status=$?
[[ $(sqlite3 "$save" 'PRAGMA integrity_check') == ok ]] || fail "nearly full disk: the save is damaged"
[[ $(sqlite3 "$save" "SELECT count(*) FROM storage WHERE file = 'padding'") == 0 ]] ||
    fail "nearly full disk: the write was not undone"
[[ ! -e $data/saltmarrow-unfinished.db && ! -e $data/saltmarrow-unfinished.db-journal ]] ||
    fail "nearly full disk: a part of a copy was left"
((status == 0)) || [[ $output == *"the disk is full"* && $output != *"remove the journal"* ]] ||
    fail "nearly full disk: it ended with status $status"
[[ $output == *"No copy of the file and the journal could be kept, as the disk is full"* ]] ||
    fail "nearly full disk: the log does not say that no copy was kept"
check "after an unfinished write on a nearly full disk, with room again" plays
leave_unfinished_write
chmod -R a-w "$data"
journal_before=$(journal_print)
check "an unfinished write in a folder that cannot be written to" stops "${as_user[@]}"
[[ $output == *"leave it there"*"the folder can be written to"* && $output != *"remove the journal"* ]] ||
    fail "read-only with a journal: the message gives the wrong advice"
[[ $(journal_print) == "$journal_before" ]] || fail "read-only with a journal: the journal was changed"
chmod -R u+w "$data"
check "an unfinished write in a folder that can be written to again" plays
[[ $(sqlite3 "$save" "SELECT count(*) FROM storage WHERE file = 'padding'") == 0 ]] ||
    fail "the write was not undone once the folder could be written to"

echo "-- The disk fills while playing"
start_from_good_folder
output=$("$driver" play tests/saves/full-disk.play --data-dir "$data" --errors allowed 2>&1) || fail "full disk: the notice"
echo "full disk: the notice came and went, and what was played was kept"
start_from_good_folder
sqlite3 "$save" 'DROP TABLE storage'
check "saltmarrow.db without its table" stops
start_from_good_folder
rm "$save"
sqlite3 "$save" 'CREATE TABLE notes (id INTEGER PRIMARY KEY); INSERT INTO notes VALUES (1)'
check "saltmarrow.db of another program" stops
start_from_good_folder
rm "$save"
sqlite3 "$save" 'CREATE TABLE storage (file TEXT PRIMARY KEY, data TEXT NOT NULL, owner INTEGER)'
check "saltmarrow.db whose table has other columns" stops
# Rows that read as JSON, but whose records have lost their members: the home island would come up bare.
start_from_good_folder
sqlite3 "$save" "UPDATE storage SET data = '{\"value\":{},\"isReadonly\":false,\"persist\":true}' WHERE file = 'runtime_island_level_0'"
check "saltmarrow.db with a hollow island" stops
for ((end = 4096; end <= $(stat -c %s "$work/good/saltmarrow.db"); end += 4096)); do
    start_from_good_folder
    garble "$save" $((end - 40)) 24
    check "saltmarrow.db garbled before byte $end" plays,stops
done

echo "-- No room, and no right to write"
# The kernel refuses every byte, as on a full disk. Unlike mounting a tiny one, this needs no privilege.
start_from_good_folder
check "no room" stops bash -c 'ulimit -f 0; exec "$@"' -
start_from_good_folder
chmod -R a-w "$data"
check "read-only" stops "${as_user[@]}"

echo "-- Told to end, and its window closed, with the fatal message up, while reading a long save and while starting"
# In a window of its own display, as the player runs it, with a window manager to close windows as the player does.
Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$work/display" 2>/dev/null &
until [[ -s $work/display ]]; do sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox --sm-disable --startup "touch $work/managed" >/dev/null 2>&1 &
until [[ -e $work/managed ]]; do sleep 0.1; done
keeps_the_gold() { [[ $(sqlite3 -readonly "$save" "SELECT data FROM storage WHERE file = 'currency_data'") == *4321* ]]; }
# The message box is a process of its own, which must not outlive the game.
shows_nothing() { [[ $(xwininfo -root -tree) != *'"Saltmarrow"'* ]]; }

# told_to_end CASE READY HOW: starts the game, and once READY succeeds sends SIGTERM ("signal") or closes the window
# that has the focus ("close"). It wants the game and its windows gone within 5 s.
told_to_end() {
    local game tenths
    XDG_DATA_HOME=$work "$build/saltmarrow" >"$work/game.out" 2>&1 &
    game=$!
    until $2; do
        kill -0 $game 2>/dev/null || fail "$1: the game ended by itself: $(cat "$work/game.out")"
        sleep 0.1
    done
    if [[ $3 == signal ]]; then kill -TERM $game; else xdotool key alt+F4; fi
    for ((tenths = 0; tenths < 50; ++tenths)); do
        ! kill -0 $game 2>/dev/null && shows_nothing && break
        sleep 0.1
    done
    if kill -0 $game 2>/dev/null || ! shows_nothing; then
        kill -KILL $game 2>/dev/null || true
        output=$(cat "$work/game.out")
        fail "$1 ($3): the game or its message was still there 5 s later"
    fi
    wait $game || true
    echo "$1 ($3): ended in $((tenths * 100)) ms"
}
build=$1
data=$work/saltmarrow
save=$data/saltmarrow.db
message_is_up() { grep -qs "cannot start" "$work/game.out" && sleep 1; }
starting() { sleep 0.3; }
reading() { sleep 0.5; }

head -c 60M /dev/zero | tr '\0' x >"$work/long"
for how in signal close; do
    start_from_good_folder
    sqlite3 "$save" 'DROP TABLE storage'
    before=$(fingerprint)
    told_to_end "the fatal message" message_is_up $how
    [[ $(fingerprint) == "$before" ]] || fail "the fatal message ($how): the save changed"

    # Rows that take the game a second or more to read, near the longest save there may be: one of them whole, and one
    # that is found damaged only at its end, after which no message may keep a player who asked to end.
    for end in '"}' $'\n"}'; do
        start_from_good_folder
        printf '{"value":"' | cat - "$work/long" <(printf '%s' "$end") >"$work/row"
        sqlite3 "$save" "INSERT INTO storage VALUES ('padding', readfile('$work/row'))"
        told_to_end "reading a long save" reading $how
        [[ $(sqlite3 "$save" 'PRAGMA integrity_check') == ok ]] && keeps_the_gold ||
            fail "reading a long save ($how): the save was lost"
    done

    start_from_good_folder
    told_to_end "starting" starting $how
    [[ $(sqlite3 "$save" 'PRAGMA integrity_check') == ok ]] && keeps_the_gold || fail "starting ($how): the save was lost"
done

echo "-- The disk fills while the window plays"
# await WHAT FILE TENTHS: until the file says so.
await() {
    local tenths
    for ((tenths = 0; tenths < $3; ++tenths)); do
        grep -qs "$1" "$2" && return
        sleep 0.1
    done
    output=$(cat "$work/game.out")
    fail "the window: \"$1\" did not come within $(($3 / 10)) s"
}
start_from_good_folder
# Once the limit is lowered the kernel lets no file grow, as on a full disk, and signals the game, which must live on;
# the game's output goes through a pipe, which the limit spares.
XDG_DATA_HOME=$work "$build/saltmarrow" > >(cat >"$work/game.out") 2>&1 &
game=$!
await "The game is running" "$data/log.txt" 600
before=$(sqlite3 -readonly "$save" "SELECT data FROM storage WHERE file = 'player_data'")
prlimit --pid $game --fsize=0:
# The game saves as it loses the focus.
window=$(xdotool search --name '^Saltmarrow$' | head -1)
xdotool windowminimize "$window"
sleep 1
xdotool windowactivate "$window"
await "The game is not being saved: the disk is full" "$work/game.out" 100
[[ $(sqlite3 -readonly "$save" "SELECT data FROM storage WHERE file = 'player_data'") == "$before" ]] ||
    fail "the window: the save was written on a full disk"
prlimit --pid $game --fsize=unlimited:
await "The game is saved again" "$data/log.txt" 100
[[ $(sqlite3 -readonly "$save" "SELECT data FROM storage WHERE file = 'player_data'") != "$before" ]] ||
    fail "the window: the save was not written once there was room"
kill -TERM $game
wait $game || fail "the window: the game ended with status $?"
echo "the window: the notice came on a full disk and went once there was room, and the game saved"
told_to_end "after a full disk" starting signal
[[ $(sqlite3 "$save" 'PRAGMA integrity_check') == ok ]] && keeps_the_gold || fail "after a full disk: the save was lost"
