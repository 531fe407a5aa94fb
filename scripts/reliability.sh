#!/usr/bin/env bash
# Reliability run of the headless game, apart from the test command (it takes minutes):
#  1. kills: headless autopilot runs over one data folder, a new seed each, each killed with -9 at a
#     random moment (a quarter of them in the first 60 ms, while the store opens). After each kill
#     the store must open (sqlite3's integrity check, then the game itself with --headless --frames
#     1), nothing may have been set aside in the data folder (StoreFile's "<name>.damaged-<time>"),
#     and the stored level index must be at least every level the killed runs reported won ("level
#     N: player won ...") and never below what an earlier check read.
#  2. soak: one run of --levels N with the bot playing, which must end with exit 0.
#
#   bash scripts/reliability.sh [--kills N] [--longest MS] [--soak-levels N] [--seed S]
#                               [--build DIR | --game PATH] [--only kills|soak]
#
# It builds the game in DIR (build/release) first, unless --game names a binary to use as it is.
#
# Prints one line per failure (phase, seed, what) and a summary; exits 1 if anything failed. The
# logs of failed runs stay in the work folder it names.
set -uo pipefail

kills=200
longest_ms=1500
soak_levels=1000
seed=1
build=build/release
game=""
only=""
while (($#)); do
    case "$1" in
        --kills) kills=$2; shift 2 ;;
        --longest) longest_ms=$2; shift 2 ;;
        --soak-levels) soak_levels=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        --game) game=$(realpath "$2"); shift 2 ;;
        --only) only=$2; shift 2 ;;
        *) echo "reliability: unknown argument '$1'" >&2; exit 2 ;;
    esac
done

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v sqlite3 >/dev/null || { echo "reliability: needs the sqlite3 command (Debian package sqlite3)" >&2; exit 2; }
if [[ -z $game ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build "$build" -j 4 --target wallop >/dev/null ||
        { echo "reliability: the build failed" >&2; exit 2; }
    game="$root/$build/app/wallop"
fi
work=$(mktemp -d /tmp/wallop-reliability.XXXXXX)
failures=0
RANDOM=$seed

fail() {  # phase seed what
    echo "FAIL $1 seed $2: $3"
    failures=$((failures + 1))
}

# The stored level index as the game reads it at start, or nothing when it does not start cleanly.
stored_level() {  # data-folder log
    "$game" --headless --frames 1 --data-dir "$1" >"$2" 2>&1 || return 1
    grep -o '"level":-\?[0-9]*' "$2" | head -1 | cut -d: -f2
}

run_kills() {
    local data="$work/kills" floor=0 killed=0 levels=0 won=0
    mkdir -p "$data"
    for ((i = 1; i <= kills; i++)); do
        local s=$((seed + i)) out="$work/kill-$i.out" err="$work/kill-$i.err" ms
        if ((RANDOM % 4 == 0)); then ms=$((RANDOM % 60)); else ms=$((RANDOM % longest_ms)); fi
        "$game" --headless --autoplay --levels 1000000 --seed "$s" --data-dir "$data" >"$out" 2>"$err" &
        local pid=$!
        sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
        kill -9 "$pid" 2>/dev/null
        { wait "$pid"; } 2>/dev/null
        local rc=$?
        if ((rc == 137)); then killed=$((killed + 1)); else fail kills "$s" "ended by itself with exit $rc before the kill at $ms ms"; fi
        levels=$((levels + $(grep -c '^level [0-9]*:' "$out")))
        local reported
        reported=$(sed -n 's/^level \([0-9]*\): player won.*/\1/p' "$out" | sort -n | tail -1)
        if [[ -n $reported ]]; then
            won=$((won + $(grep -c '^level [0-9]*: player won' "$out")))
            ((reported > floor)) && floor=$reported
        fi

        local aside
        aside=$(find "$data" -name '*.damaged*' -o -name '*unreadable*' | head -3)
        [[ -z $aside ]] || { fail kills "$s" "set aside after the kill at $ms ms: $aside"; rm -f "$data"/*.damaged* "$data"/*unreadable*; }
        if [[ -e $data/store.sqlite3 ]]; then
            local check
            check=$(sqlite3 "$data/store.sqlite3" 'PRAGMA integrity_check;' 2>&1)
            [[ $check == ok ]] || fail kills "$s" "sqlite3 finds the store damaged after the kill at $ms ms: $check"
        fi
        local level
        if ! level=$(stored_level "$data" "$work/check-$i.out") || [[ -z $level ]]; then
            fail kills "$s" "the game does not start on the store after the kill at $ms ms (see $work/check-$i.out)"
            continue
        fi
        grep -qi 'set aside\|damaged' "$work/check-$i.out" && fail kills "$s" "the game set the store aside after the kill at $ms ms"
        if ((level < floor)); then
            fail kills "$s" "stored level index $level after the kill at $ms ms, below $floor already reached"
        else
            floor=$level
        fi
        rm -f "$out" "$err" "$work/check-$i.out"
    done
    echo "kills: $killed of $kills runs killed, $levels levels reported ($won won by the player), stored level index $floor at the end"
}

run_soak() {
    local data="$work/soak" out="$work/soak.out" err="$work/soak.err"
    mkdir -p "$data"
    local start=$SECONDS
    "$game" --headless --autoplay --levels "$soak_levels" --seed "$seed" --data-dir "$data" >"$out" 2>"$err"
    local rc=$? took=$((SECONDS - start))
    local levels player
    levels=$(grep -c '^level [0-9]*:' "$out")
    player=$(grep -c '^level [0-9]*: player won' "$out")
    ((rc == 0)) || fail soak "$seed" "exit $rc after $levels levels: $(tail -1 "$err")"
    ((levels == soak_levels)) || fail soak "$seed" "$levels levels reported of $soak_levels"
    echo "soak: $levels levels in ${took} s, exit $rc; the player won $player, the bot $((levels - player)); $(grep -c 'left the arena' "$err") balls put back"
}

[[ $only == soak ]] || run_kills
[[ $only == kills ]] || run_soak
echo "failures: $failures (work folder $work)"
((failures == 0)) && rm -rf "$work"
((failures == 0))
