#!/usr/bin/env bash
# repeat.sh PLAYTEST FOLDER: a seed and a script give the same game twice, and a profile survives being killed.
set -euo pipefail
rm -rf "$2"
play() { "${@:3}" "$playtest" --seed 1 --profile "$1" - <<<"$2" 2>/dev/null; }
playtest=$1

script=$'autoplay 6\nmonkey 60\nautoplay 1\nget Coins\nget Gems\nget Food_Production_Level\nsee'
first=$(play "$2/first" "$script")
second=$(play "$2/second" "$script")
diff <(echo "$first") <(echo "$second")
# Every preference, not only those the script prints; the store's own keys, which begin with a control character,
# mark each run apart.
prefs() { sqlite3 "$1/prefs.db" "SELECT key, value FROM prefs WHERE unicode(key) >= 32 ORDER BY key"; }
diff <(prefs "$2/first") <(prefs "$2/second")

for seconds in 0.2 0.5 0.9 1.4; do play "$2/first" 'autoplay 1000' timeout -s KILL $seconds >/dev/null || true; done
play "$2/first" 'autoplay 1'
