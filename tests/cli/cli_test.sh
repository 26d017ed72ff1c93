#!/usr/bin/env bash
# Drives vistrane-cli as a player's script would: listing, dealing every
# game, deal numbers of every length, the refusals, and games played to a
# win from scripts.
# usage: cli_test.sh PATH_TO_VISTRANE_CLI
set -uo pipefail
cli=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

games=$("$cli" games) || fail "games exits non-zero"
[[ $(head -1 <<<"$games") == $'1\t4\tFreecell' ]] || fail "game 1 is not Freecell: $(head -1 <<<"$games")"
count=$(wc -l <<<"$games")
(( count >= 40 )) || fail "only $count games listed"

while IFS=$'\t' read -r number type name; do
    out=$("$cli" deal "$number" 123456789) || { fail "deal $number ($name) exits non-zero"; continue; }
    lines=$(wc -l <<<"$out")
    [[ $lines == 56 ]] || fail "deal $number ($name) prints $lines lines"
    [[ $(tail -1 <<<"$out") =~ ^score\ -?[0-9]+$ ]] || fail "deal $number ($name) ends without its score"
    if grep -qvE '^([0-9]{3}[01])*$' <<<"$(head -55 <<<"$out")"; then
        fail "deal $number ($name) has a line that is not four-character cards"
    fi
done <<<"$games"

# The same deal twice gives the same table; only the last 13 digits count.
a=$("$cli" deal 2 12345)
[[ $a == "$("$cli" deal 2 12345)" ]] || fail "a deal is not repeatable"
[[ $a == "$("$cli" deal 2 0000000012345)" ]] || fail "leading zeros change the deal"
[[ $a == "$("$cli" deal 2 990000000012345)" ]] || fail "digits before the last 13 change the deal"
[[ $a != "$("$cli" deal 2 12346)" ]] || fail "two deal numbers give one table"

expect_refusal() {
    local err
    if err=$("$cli" "$@" 2>&1 >/dev/null); then fail "'$*' succeeds"; fi
    [[ -n $err ]] || fail "'$*' says nothing on standard error"
}
rules=$("$cli" rules 2) || fail "rules 2 exits non-zero"
grep -q '<h1>Klondike</h1>' <<<"$rules" || fail "rules 2 is not Klondike's page"
grep -q 'build down in alternate colours' <<<"$rules" || fail "rules 2 lacks the building rule"
expect_refusal rules 999
expect_refusal rules
expect_refusal deal 999 1
expect_refusal deal -3 1
expect_refusal deal 2 12a
expect_refusal deal 2 ""
expect_refusal deal 2 1234567890123456
expect_refusal deal 2
expect_refusal --dir /nonexistent/vistrane games
expect_refusal nosuchcommand

# play: a fresh program directory of its own, so that the records a finished
# game writes stay out of the build.
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
play_dir=$(mktemp -d)
trap 'rm -rf "$play_dir"' EXIT
cp "$(dirname "$cli")/GAMES.DAT" "$play_dir/"

# Commands that are refused change nothing: the table printed at the end is
# the dealt one, and every line of input that is a command answers once.
dealt=$("$cli" --dir "$play_dir" deal 2 12345)
out=$(printf '%s\n' '# a comment' '' 'move 60 Fila1' 'move 1 Nowhere' 'flip 99' 'undo' \
    'redo' 'jump' 'move 7' | "$cli" --dir "$play_dir" play 2 12345)
answers=$(grep -cE '^(ok|refused)$' <<<"$out")
[[ $answers == 7 ]] || fail "play answers $answers of 7 commands"
grep -q '^ok$' <<<"$out" && fail "play accepts a bad command"
[[ $(grep -vE '^(ok|refused)$' <<<"$out" | head -56) == "$dealt" ]] ||
    fail "refused commands change the table"
[[ $(tail -1 <<<"$out") == "in progress" ]] || fail "an unplayed game is not in progress"
[[ -d $play_dir/DATA ]] && fail "a game in progress wrote records"
out=$(printf 'snapshot\n' | "$cli" --dir "$play_dir" play 2 12345)
[[ $(head -55 <<<"$out") == "$(head -55 <<<"$dealt")" && $(sed -n 56p <<<"$out") == ok ]] ||
    fail "snapshot does not print the table and ok"
expect_refusal --dir "$play_dir" play 2
expect_refusal --dir "$play_dir" play 999 1 </dev/null

# The winning scripts: each names its game, deal and options on its first
# line, and plays to a win whose records are written.
for script in "$scripts"/win_*.txt; do
    read -r _ _ args < <(head -1 "$script")
    rm -rf "$play_dir/DATA"
    out=$("$cli" --dir "$play_dir" play $args <"$script") || { fail "$script exits non-zero"; continue; }
    refused=$(grep -c '^refused$' <<<"$out")
    [[ $refused == 0 ]] || fail "$(basename "$script"): $refused command(s) refused"
    [[ $(tail -1 <<<"$out") == won ]] || fail "$(basename "$script") does not win: $(tail -1 <<<"$out")"
    ls "$play_dir"/DATA/*.DAT >/dev/null 2>&1 || fail "$(basename "$script") wrote no records"
done

# Presses in a pairing game (Elevens, deal 4: Queen 51, five 18, two 15, nine
# 48 on the table): a low card beside a selected court card is refused, the
# snapshot lists the selection on foundation 1's line, a selected card lets
# go when pressed again, and a pair leaves as one step that undo takes back.
out=$(printf '%s\n' 'press 51' 'press 18' 'snapshot' 'press 51' 'press 15' 'press 48' 'undo' \
    | "$cli" --dir "$play_dir" play 45 4)
answers=$(grep -E '^(ok|refused)$' <<<"$out" | tr '\n' ' ')
[[ $answers == "ok refused ok ok ok ok ok " ]] || fail "Elevens presses answer: $answers"
[[ $(sed -n 6p <<<"$out") == 0511 ]] || fail "the snapshot shows no selected Queen: $(sed -n 6p <<<"$out")"
[[ $(tail -57 <<<"$out" | head -55) == $("$cli" deal 45 4 | head -55) ]] ||
    fail "undo does not bring the pair of Elevens back"

# The filled poker grid scores what its rows and columns make by hand.
out=$("$cli" --dir "$play_dir" play 42 7 <"$scripts/win_poker_squares.txt")
[[ $(tail -2 <<<"$out" | head -1) == "score 24" ]] || fail "the poker grid scores $(tail -2 <<<"$out" | head -1)"
# A card placed in the grid stays: it goes neither to another place nor onto a card.
out=$(printf '%s\n' stock 'move 27 Fila1' 'move 27 Fila2' stock 'move 36 Fila1' | "$cli" --dir "$play_dir" play 42 7)
answers=$(grep -E '^(ok|refused)$' <<<"$out" | tr '\n' ' ')
[[ $answers == "ok ok refused ok refused " ]] || fail "poker grid placing answers: $answers"

# Memory games (deal 12345). Little Pairs, cards 1 and 29 first: a
# press on a turned card is refused, a third press turns the two back, and
# a pair leaves for the discard pile with "000" in its places.
out=$(printf '%s\n' 'press 1' 'press 1' 'press 29' 'press 53' 'press 1' 'press 53' \
    | "$cli" --dir "$play_dir" play 71 12345)
answers=$(grep -E '^(ok|refused)$' <<<"$out" | tr '\n' ' ')
[[ $answers == "ok refused ok ok ok ok " ]] || fail "Little Pairs presses answer: $answers"
[[ $(sed -n 9p <<<"$out") == 00110531 && $(sed -n 26p <<<"$out") == 0000029004300710 ]] ||
    fail "the pair is not on the discard: $(sed -n 9p <<<"$out") $(sed -n 26p <<<"$out")"
[[ $(tail -2 <<<"$out" | head -1) == "score -44" ]] || fail "Little Pairs scores $(tail -2 <<<"$out" | head -1)"
# Forget Me Not shows its ten cards for ten seconds of play: nothing moves
# before, and "wait" lets the time pass; the twins then lie face up.
out=$(printf '%s\n' 'move 80 Fila1' 'wait 10' 'wait 1' 'move 80 Fila1' 'wait 0' \
    | "$cli" --dir "$play_dir" play 70 12345)
answers=$(grep -E '^(ok|refused)$' <<<"$out" | tr '\n' ' ')
[[ $answers == "refused ok ok ok refused " ]] || fail "Forget Me Not answers: $answers"
[[ $(sed -n 9p <<<"$out") == 0280 && $(sed -n 25p <<<"$out") == 0801 ]] ||
    fail "Forget Me Not did not turn its cards down and lay the twin: $(sed -n 9p <<<"$out") $(sed -n 25p <<<"$out")"
# Gaps (game 72, deal 1): the two of clubs goes into the gap that opens a
# row; a card place that holds a card, a place past the row's end and a card
# no gap takes are refused, and the snapshot shows where the gap moved.
out=$(printf '%s\n' 'move 28 Fila1/1' 'move 5 Fila1/2' 'move 5 Fila1/14' 'send 15' 'move 6 Fila3/5' \
    'snapshot' | "$cli" --dir "$play_dir" play 72 1)
answers=$(grep -E '^(ok|refused)$' <<<"$out" | tr '\n' ' ')
[[ $answers == "ok refused refused refused ok ok " ]] || fail "Gaps moves answer: $answers"
# The snapshot follows the five answers: the rows are its lines 20 to 23.
rows=$(sed -n 25,28p <<<"$out")
[[ $(sed -n 1p <<<"$rows") == 0281* ]] || fail "the two of clubs is not in the first gap: $rows"
[[ $(sed -n 1p <<<"$rows" | cut -c 21-24) == 0000 && $(sed -n 3p <<<"$rows" | cut -c 17-20) == 0061 ]] ||
    fail "the six of hearts did not move into the gap, leaving one: $rows"

# A won game whose records cannot be written: the script's caller is told,
# by the exit code and on standard error.
win_script=$scripts/win_klondike.txt
read -r _ _ win_args < <(head -1 "$win_script")
rm -rf "$play_dir/DATA"
printf 'a file where the DATA folder should be' >"$play_dir/DATA"
err=$("$cli" --dir "$play_dir" play $win_args <"$win_script" 2>&1 >/dev/null)
code=$?
[[ $code == 3 ]] || fail "a win whose records fail exits $code, not 3"
grep -q 'could not be recorded' <<<"$err" || fail "a win whose records fail says nothing: $err"
rm -f "$play_dir/DATA"

# A long script keeps a bounded history, and at least the last 10000 steps
# can still be taken back.
out=$({ yes stock | head -25000; yes undo | head -10000; } | "$cli" --dir "$play_dir" play 2 12345)
[[ $(grep -c '^refused$' <<<"$out") == 0 ]] || fail "a long script has refused steps"
[[ $(grep -c '^ok$' <<<"$out") == 35000 ]] || fail "a long script does not answer every command"

# solve: the line of a winnable deal wins through play with nothing refused;
# a deal searched to the end without a win is unwinnable; a bound leaves it
# unknown.
for case in "1 1" "2 1" "4 1" "5 1" "19 1" "35 1"; do
    read -r game deal <<<"$case"
    out=$("$cli" --dir "$play_dir" solve "$game" "$deal") || { fail "solve $case exits non-zero"; continue; }
    [[ $(head -1 <<<"$out") == winnable ]] || { fail "solve $case: $(head -1 <<<"$out")"; continue; }
    rm -rf "$play_dir/DATA"
    played=$(tail -n +2 <<<"$out" | "$cli" --dir "$play_dir" play "$game" "$deal")
    [[ $(grep -c '^refused$' <<<"$played") == 0 ]] || fail "solve $case: play refuses a move of the line"
    [[ $(tail -1 <<<"$played") == won ]] || fail "solve $case: the line does not win"
done
[[ $("$cli" solve 23 1 | head -1) == unwinnable ]] || fail "Beleaguered Castle deal 1 is not unwinnable"
[[ $("$cli" solve 1 1 --max-positions 5 | head -1) == unknown ]] || fail "a bound does not leave the deal unknown"
grep -q '^winnable 3$' <<<"$("$cli" solve-stats 1 --deals 3)" || fail "solve-stats counts wrong"
# The memory games hang on what the player remembers: the search leaves them.
grep -q '^not searched 2 ' <<<"$("$cli" solve-stats 67 --deals 2)" || fail "solve-stats hides the deals it could not search"
expect_refusal solve 1
expect_refusal solve 1 1 --max-positions none
expect_refusal solve 1 1 --depth 3
expect_refusal solve-stats 1
expect_refusal solve-stats 1 --deals 0

# A games file cut short is refused before anything is dealt from it.
cut_dir=$(mktemp -d)
head -c $(( $(stat -c %s "$play_dir/GAMES.DAT") / 2 )) "$play_dir/GAMES.DAT" >"$cut_dir/GAMES.DAT"
err=$("$cli" --dir "$cut_dir" deal 2 1 2>&1 >/dev/null) && fail "a games file cut short deals"
grep -q 'is damaged' <<<"$err" || fail "a games file cut short is not named damaged: $err"
rm -rf "$cut_dir"

if (( failures > 0 )); then echo "$failures failure(s)"; exit 1; fi
echo "vistrane-cli: all checks passed"
