#!/usr/bin/env bash
# The winning deal recorded for every game. "GAME DEAL": the solver proves
# the deal winnable, and the line it finds, played through vistrane-cli play,
# wins the game with no command refused. "GAME line": the recorded line of
# commands in winning_lines/GAME.txt (beside the deals file; its first line
# "deal DEAL") wins its deal the same way. A game that neither proves is
# listed as a comment naming it; every game of the catalog is one of the
# three, and every recorded line belongs to a "GAME line" entry.
# usage: winning_deals_test.sh PATH_TO_VISTRANE_CLI PATH_TO_WINNING_DEALS
set -uo pipefail
cli=$1
deals_file=$2
# Well above what the recorded deals needed when they were chosen, so that a
# change of the search order does not lose them.
max_positions=2000000
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

play_dir=$(mktemp -d)
trap 'rm -rf "$play_dir"' EXIT
cp "$(dirname "$cli")/GAMES.DAT" "$play_dir/"

lines_dir=$(dirname "$deals_file")/winning_lines

# Plays the commands on standard input; the game must end won with none of
# them refused.
expect_won() {
    local game=$1 deal=$2 what=$3 out refused
    rm -rf "$play_dir/DATA"
    out=$("$cli" --dir "$play_dir" play "$game" "$deal") ||
        { fail "$what: play exits non-zero"; return; }
    refused=$(grep -c '^refused$' <<<"$out")
    [[ $refused == 0 ]] || fail "$what: $refused command(s) of the winning line refused"
    [[ $(tail -1 <<<"$out") == won ]] || fail "$what: the winning line ends $(tail -1 <<<"$out")"
}

replay_recorded_line() {
    local game=$1 file deal
    file=$lines_dir/$(printf %03d "$game").txt
    [[ -f $file ]] || { fail "game $game: no recorded line $file"; return; }
    read -r _ deal <"$file"
    [[ $(head -1 "$file") == "deal $deal" && $deal =~ ^[0-9]+$ ]] ||
        { fail "$file does not start with \"deal DEAL\""; return; }
    tail -n +2 "$file" | expect_won "$game" "$deal" "game $game, recorded line of deal $deal"
}

declare -A accounted
while read -r first second _; do
    [[ -z $first ]] && continue
    if [[ $first == "#" ]]; then
        # "# GAME ..." names a game that nothing proves winnable.
        [[ $second =~ ^[0-9]+$ ]] && accounted[$second]=comment
        continue
    fi
    game=$first
    deal=$second
    if [[ ! $game =~ ^[0-9]+$ || ! ($deal =~ ^[0-9]+$ || $deal == line) ]]; then
        fail "a line that is neither a game and deal, a recorded line nor a comment: $first $second"
        continue
    fi
    [[ -n ${accounted[$game]:-} ]] && fail "game $game is listed twice"
    accounted[$game]=$deal
    if [[ $deal == line ]]; then
        replay_recorded_line "$game"
        continue
    fi

    line=$("$cli" solve "$game" "$deal" --max-positions "$max_positions") ||
        { fail "solve $game $deal exits non-zero"; continue; }
    verdict=$(head -1 <<<"$line")
    [[ $verdict == winnable ]] || { fail "game $game, deal $deal: the solver says $verdict"; continue; }
    # The verdict heads the output; the commands follow it.
    tail -n +2 <<<"$line" | expect_won "$game" "$deal" "game $game, deal $deal"
done <"$deals_file"

for file in "$lines_dir"/*.txt; do
    [[ -e $file ]] || continue
    name=$(basename "$file" .txt)
    if [[ ! $name =~ ^[0-9]{3}$ ]]; then
        fail "$file is not named by a game number"
    elif [[ ${accounted[$((10#$name))]:-} != line ]]; then
        fail "$file is replayed by no \"$((10#$name)) line\" entry of the deals file"
    fi
done

games=$("$cli" games | cut -f1) || fail "vistrane-cli games fails"
for game in $games; do
    [[ -n ${accounted[$game]:-} ]] || fail "game $game has no winning deal and no comment saying why"
done

if ((failures > 0)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "every recorded deal is won"
