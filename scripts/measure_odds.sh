#!/usr/bin/env bash
# Measures with the solver how many deals of each game can be won, and keeps
# the counts in data/games/measured_odds.txt, from which the games compiler
# takes the chance of winning the game selection shows.
#   scripts/measure_odds.sh BUILD_DIR GAME... [-- SOLVE-STATS OPTIONS]
# e.g. scripts/measure_odds.sh build-test 1 4 5 -- --deals 1000
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR GAME... [-- solve-stats options]" >&2; exit 2; }
cli="$1/bin/vistrane-cli"
shift
games=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do games+=("$1"); shift; done
[ $# -gt 0 ] && shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--deals 1000)

odds=data/games/measured_odds.txt
[ -f "$odds" ] || printf '%s\n' \
    "# What the solver measured: game, deals, winnable, unwinnable, unknown." \
    "# Written by scripts/measure_odds.sh; a game counts only when at least" \
    "# 95 deals in 100 were decided." > "$odds"
for game in "${games[@]}"; do
    line=$("$cli" solve-stats "$game" "${options[@]}" | sed -n 's/^measured_odds.txt line: //p')
    [ -n "$line" ] || { echo "no measurement for game $game" >&2; exit 1; }
    number=${line%% *}
    name=$("$cli" games | awk -F'\t' -v n="$number" '$1 == n {print $3}')
    grep -v "^$number " "$odds" > "$odds.new" || true
    echo "$line ($name)" >> "$odds.new"
    mv "$odds.new" "$odds"
    echo "$line ($name)"
done
