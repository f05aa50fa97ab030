#!/usr/bin/env bash
# story-seeds.sh [-j JOBS] [-b BUILD_FOLDER] [-s SCRIPT] [-z WxH] [-l LOG_FOLDER] [-p SHOTS_FOLDER] SEED... | FIRST..LAST
# Plays a script (the whole story unless -s says otherwise) on each seed, several at once, in a window of the given
# size (1280x720 unless -z says otherwise), and prints the share that finish and, for each one that did not, the line
# that failed and why. With -p, each seed's screenshots go to a folder of its own below SHOTS_FOLDER. Exits non-zero when
# any failed.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(($(nproc) / 3 > 0 ? $(nproc) / 3 : 1))
build=build/release
script=tests/play/campaign.play
size=1280x720
logs=
shots=
while getopts "j:b:s:z:l:p:" option; do
    case $option in
    j) jobs=$OPTARG ;;
    b) build=$OPTARG ;;
    s) script=$OPTARG ;;
    z) size=$OPTARG ;;
    l) logs=$OPTARG ;;
    p) shots=$(realpath -m "$OPTARG") ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

seeds=()
for word in "$@"; do
    if [[ $word =~ ^([0-9]+)\.\.([0-9]+)$ ]]; then
        for ((seed = BASH_REMATCH[1]; seed <= BASH_REMATCH[2]; ++seed)); do seeds+=("$seed"); done
    elif [[ $word =~ ^[0-9]+$ ]]; then
        seeds+=("$word")
    else
        echo "not a seed: $word" >&2
        exit 2
    fi
done
if ((${#seeds[@]} == 0)); then
    echo "usage: $0 [-j JOBS] [-b BUILD_FOLDER] [-s SCRIPT] [-z WxH] [-l LOG_FOLDER] [-p SHOTS_FOLDER] SEED... | FIRST..LAST" >&2
    exit 2
fi

if [[ -z $logs ]]; then
    logs=$(mktemp -d)
    trap 'rm -rf "$logs"' EXIT
fi
mkdir -p "$logs"
# A copy, so that a build meanwhile changes nothing under the runs.
cp "$build/saltmarrow-driver" "$logs/saltmarrow-driver"
export driver=$logs/saltmarrow-driver script size logs shots

# One seed: its output kept, and a line that says how it went.
play_one() {
    local seed=$1 began status=0 keep=()
    began=$SECONDS
    rm -f "$logs/$seed.failed"
    [[ -z $shots ]] || keep=(--shots "$shots/$seed")
    "$driver" play "$script" --seed "$seed" --size "$size" "${keep[@]}" >"$logs/$seed.log" 2>&1 || status=$?
    if ((status == 0)); then
        echo "seed $seed: finished in $((SECONDS - began)) s"
    else
        echo "seed $seed: failed after $((SECONDS - began)) s" >"$logs/$seed.failed"
        cat "$logs/$seed.failed"
    fi
}
export -f play_one

began=$SECONDS
printf '%s\n' "${seeds[@]}" | xargs -P "$jobs" -I{} bash -c 'play_one {}'

failed=0
for seed in "${seeds[@]}"; do
    [[ -e $logs/$seed.failed ]] || continue
    failed=$((failed + 1))
    # The driver names the failing line, and the reason on the line after it.
    where=$(grep -n -m1 -E "^[^ ].*\.play:[0-9]+: " "$logs/$seed.log" | cut -d: -f1 || true)
    if [[ -n $where ]]; then
        echo "seed $seed: $(sed -n "${where}p" "$logs/$seed.log"): $(sed -n "$((where + 1))s/^ *//p" "$logs/$seed.log")"
    else
        echo "seed $seed: $(tail -n 2 "$logs/$seed.log" | tr '\n' ' ')"
    fi
done
total=${#seeds[@]}
echo "$((total - failed)) of $total seeds finished $(basename "$script") at $size ($((100 * (total - failed) / total)) %)" \
    "in $((SECONDS - began)) s"
echo "$((total - failed)) passed, $failed failed"
((failed == 0))
