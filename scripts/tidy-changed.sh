#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it, over the source files that the change touches: those that differ from where
# the branch left origin/main, or, on main itself or without it, those of the last commit. A header counts through the
# source file of the same name. `scripts/tidy-changed.sh BUILD [FILE...]` looks at the files given instead. It runs as
# many at once as there are processors, or $TIDY_JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?a configured build folder, such as build/release}
shift
[[ -f $build/compile_commands.json ]] || { echo "$build has no compile_commands.json; build it first" >&2; exit 1; }

if (($#)); then
    changed=("$@")
else
    base=$(git merge-base HEAD origin/main 2>/dev/null || true)
    if [[ -z $base || $base == "$(git rev-parse HEAD)" ]]; then
        base=$(git rev-parse -q --verify HEAD~1 || true)
    fi
    [[ -n $base ]] || { echo "There is no commit to compare with; nothing to look at"; exit 0; }
    mapfile -t changed < <(git diff --name-only --diff-filter=d "$base" -- engine framework game tools tests)
fi

# The build's commands take GCC's precompiled headers and warnings, which clang-tidy cannot read: it is given the
# headers that were precompiled, as they are, and none of GCC's own warnings.
database=$build/tidy
for header in "$build"/CMakeFiles/*.dir/cmake_pch.hxx; do
    target=${header#"$build"/CMakeFiles/}
    mkdir -p "$database/${target%/*}"
    cp "$header" "$database/$target"
done
sed -E 's#( -include [^ "]*)/CMakeFiles/([^ /"]*)/cmake_pch\.hxx#\1/tidy/\2/cmake_pch.hxx#g
        s# -fpch-preprocess| -Winvalid-pch| -Wno-restrict| -Wno-maybe-uninitialized##g' \
    "$build/compile_commands.json" >"$database/compile_commands.json"

sources=()
for file in "${changed[@]}"; do
    case $file in
    *.cpp) source=$file ;;
    *.h) source=${file%.h}.cpp ;;
    *) continue ;;
    esac
    [[ -f $source ]] && grep -qF "\"file\": \"$PWD/$source\"" "$database/compile_commands.json" && sources+=("$source")
done
if ((${#sources[@]} == 0)); then
    echo "No source file of the build changed"
    exit 0
fi
mapfile -t sources < <(printf '%s\n' "${sources[@]}" | sort -u)

echo "Looking at ${#sources[@]} files"
printf '%s\n' "${sources[@]}" | xargs -P "${TIDY_JOBS:-$(nproc)}" -n 4 clang-tidy-16 -p "$database" --quiet \
    2> >(grep -v '^[0-9]* warnings\? generated\.$' >&2)
