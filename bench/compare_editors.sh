#!/bin/bash
# Compares what opening one HTML page costs in several programs, side by side in one run:
# the processor time the whole process spends until it is idle with the page shown, its
# peak memory, and what it keeps using once idle.
#
#     bench/compare_editors.sh page.html
#
# Each program is started on the page and watched through /proc every 50 ms. It counts as
# idle with the page shown once a window of the process is mapped and its processor time
# (user + system, all threads) has not risen for 1.5 s. Then the script records
#   cpu_s     processor seconds up to the last rise,
#   peak_MB   VmHWM of /proc/<pid>/status (peak resident memory, MiB),
# watches 5 s more for
#   idle_%    processor time used meanwhile, in per cent of one core,
# and ends the program. Rounds alternate between the programs (A B C A B C ...), so a
# change in the machine's load falls on all of them alike; one round that is not counted
# comes first, to fill the file cache and the programs' own caches.
#
# Programs (PROGRAMS= picks and orders them; default: bare, bare-anywhere, editor, textview
# when built, and those of kwrite and geany that are installed):
#   bare           build-bench/bench/BarePlainText: the page in a bare QPlainTextEdit
#   bare-anywhere  the same with QTextOption::WrapAnywhere
#   editor         build-bench/src/tarvane-web-editor in coloured view, otherwise with
#                  default settings
#   editor-plain   the same in plain view (the view stored settings start with); not in
#                  the default list
#   editor-settings  the editor as "editor", starting with the settings file SETTINGS=
#                  (bench/make_settings.py makes large ones): its start-up beside the
#                  editor's with fresh settings; not in the default list
#   textview       build-bench/bench/TextViewPage: the prototype text view on a compact
#                  store (bench/textview), tags coloured
#   kwrite, geany  when installed
# The editor asks whether to turn tag colouring off when a page holds more than 30,000
# characters and waits for an answer; both editor runs start with that question switched
# off ("Disable this prompt", as a user ticks it once), or they would never show the page.
#
# Settings (environment variables):
#   ROUNDS=10       counted rounds
#   WARMUP=1        uncounted rounds before them
#   PROGRAMS="..."  the programs, separated by spaces
#   TIMEOUT=300     seconds a program may take to become idle; one that does not is
#                   reported as never idle, with its use over its last 5 to 10 s, and
#                   not started again
#   IDLE_BELOW=0    per cent of a core a program may still use and count as idle: with
#                   5, idle means no more than 5% of a core over the last 1.5 s (for a
#                   caret that costs something at each blink); cpu_s is then the time
#                   used up to the start of that stretch. 0: no rise at all.
#   ACTION=open     what is measured: open (the above), or save: each program opens a fresh
#                   copy of the page, and once it is idle one "x" is typed at the caret
#                   (the top of the page), then Ctrl+S is pressed; the figures are then
#                   those of the save alone, from the key press until the file is replaced
#                   and the process is idle again (see "Saving" below)
#   BUILD_DIR=...   the build folder (default: build-bench beside this folder)
#   OUT=...         folder for the per-round figures (runs.tsv), the table (summary.txt),
#                   the programs' output and, when ImageMagick's import is there, a
#                   screenshot of each program in the first round, taken after the figures
#                   (default: a new /tmp/tarvane-compare.XXXXXX, kept)
#
# Without DISPLAY the script starts its own X server (Xvfb :93, 1280x800) with openbox as
# the window manager, which maximises every window; without a session bus it starts a
# private one. It needs Xvfb, openbox and xdotool (apt-get install xvfb openbox xdotool).
# The figures are those of the program's own process: helpers it starts are not counted.

set -u

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")

ROUNDS=${ROUNDS:-10}
WARMUP=${WARMUP:-1}
TIMEOUT=${TIMEOUT:-300}
IDLE_BELOW=${IDLE_BELOW:-0}
ACTION=${ACTION:-open}
BUILD_DIR=${BUILD_DIR:-$repo/build-bench}
POLL_S=0.05        # how often /proc is read
QUIET_MS=1500      # no rise of the processor time (or none above IDLE_BELOW) this long: idle
IDLE_WATCH_S=5     # how long idle use is watched

die() { echo "compare_editors: $*" >&2; exit 1; }

[ $# -eq 1 ] || die "usage: [ROUNDS=n] [PROGRAMS=\"bare editor ...\"] $0 page.html"
page=$(realpath -e "$1" 2>/dev/null) || die "no such page: $1"
case $ROUNDS$WARMUP$TIMEOUT$IDLE_BELOW in
    *[!0-9]*) die "ROUNDS, WARMUP, TIMEOUT and IDLE_BELOW are whole numbers";;
esac
[ "$ROUNDS" -ge 1 ] || die "ROUNDS must be at least 1"
case $ACTION in open|save) ;; *) die "ACTION is open or save";; esac
command -v xdotool >/dev/null || die "xdotool is missing (apt-get install xdotool)"

bare_bin=$BUILD_DIR/bench/BarePlainText
editor_bin=$BUILD_DIR/src/tarvane-web-editor
textview_bin=$BUILD_DIR/bench/TextViewPage

# The default list: the programs that are there.
if [ -z "${PROGRAMS:-}" ]; then
    PROGRAMS="bare bare-anywhere editor"
    [ -x "$textview_bin" ] && PROGRAMS="$PROGRAMS textview"
    command -v kwrite >/dev/null && PROGRAMS="$PROGRAMS kwrite"
    command -v geany >/dev/null && PROGRAMS="$PROGRAMS geany"
fi
programs=()
for p in $PROGRAMS; do
    case $p in
        bare|bare-anywhere) [ -x "$bare_bin" ] || die "$bare_bin is missing (see bench/README.md)";;
        editor|editor-plain) [ -x "$editor_bin" ] || die "$editor_bin is missing (see bench/README.md)";;
        editor-settings)
            [ -x "$editor_bin" ] || die "$editor_bin is missing (see bench/README.md)"
            [ -f "${SETTINGS:-}" ] || die "editor-settings needs SETTINGS=<a settings file>";;
        textview) [ -x "$textview_bin" ] || die "$textview_bin is missing (see bench/README.md)";;
        kwrite|geany) command -v "$p" >/dev/null || { echo "compare_editors: $p is not installed, left out" >&2; continue; };;
        *) die "unknown program: $p (known: bare bare-anywhere editor editor-plain editor-settings textview kwrite geany)";;
    esac
    programs+=("$p")
done
[ ${#programs[@]} -gt 0 ] || die "no program to run"

OUT=${OUT:-$(mktemp -d /tmp/tarvane-compare.XXXXXX)}
mkdir -p "$OUT" || die "cannot make $OUT"
work=$(mktemp -d /tmp/tarvane-compare-work.XXXXXX)
ticks_per_s=$(getconf CLK_TCK)

# --- What this script started, ended when it ends, by process id. ------------------------
xvfb_pid="" wm_pid="" bus_pid="" prog_pid="" win_pid=""
cleanup() {
    for p in $win_pid $prog_pid; do kill -KILL "$p" 2>/dev/null; done
    for p in $wm_pid $bus_pid $xvfb_pid; do kill -TERM "$p" 2>/dev/null; done
    for p in $wm_pid $xvfb_pid; do wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Sleeping without starting a process each time: a read with a time limit on a pipe that
# never delivers anything.
mkfifo "$work/never"
exec 9<>"$work/never"
pause() { read -r -t "$1" -u 9 _; return 0; }

# The polling below starts no process: the helpers set variables instead of printing.
now_us() { NOW=${EPOCHREALTIME//[.,]/}; } # sets NOW, in microseconds

# --- The X server, window manager and session bus. ----------------------------------------
if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null && command -v openbox >/dev/null ||
        die "no DISPLAY, and Xvfb or openbox is missing (apt-get install xvfb openbox)"
    export DISPLAY=:93
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
        die "an X server already answers on :93; stop it, or run with DISPLAY=:93 to use it"
    fi
    Xvfb :93 -screen 0 1280x800x24 -nolisten tcp >"$OUT/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        pause 0.1
    done
    xdotool getdisplaygeometry >/dev/null 2>&1 || die "Xvfb did not start (see $OUT/xvfb.log)"
    # Every program's window is maximised as it first shows, as the editor's own is, so
    # that all of them lay out and paint the same area of 1280x800 less the title bar.
    cat >"$work/openbox.xml" <<'END'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications>
    <application class="*"><maximized>yes</maximized></application>
  </applications>
</openbox_config>
END
    openbox --config-file "$work/openbox.xml" >"$OUT/openbox.log" 2>&1 &
    wm_pid=$!
    pause 1 # openbox takes the screen
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then # as a desktop session has one
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null; then
    # Without a bus every program would find out on its own that there is none (or start
    # one of its own); with it they all run as on a desktop.
    bus_out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) &&
        { DBUS_SESSION_BUS_ADDRESS=$(echo "$bus_out" | sed -n 1p)
          bus_pid=$(echo "$bus_out" | sed -n 2p)
          export DBUS_SESSION_BUS_ADDRESS; }
fi

# --- Starting one program. -----------------------------------------------------------------
# Every run gets fresh settings; the caches (fonts, KDE's service cache) live for the
# whole script, filled in the uncounted round.
mkdir -p "$work/cache"
start_program() { # name log
    local name=$1 log=$2 home=$work/run
    rm -rf "$home"
    mkdir -p "$home/config" "$home/data" "$work/cache/$name"
    (
        export QT_QPA_PLATFORM=xcb # the windows must reach the X server to be seen
        export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
        export XDG_CACHE_HOME=$work/cache/$name
        case $name in
            bare) exec "$bare_bin" "$open_page";;
            bare-anywhere) exec "$bare_bin" --wrap-anywhere "$open_page";;
            editor|editor-plain|editor-settings)
                export TARVANE_CONFIG_DIR=$home/tarvane
                mkdir "$TARVANE_CONFIG_DIR"
                {   [ "$name" != editor-plain ] && printf '[View]\nColor=True\n\n'
                    printf '[Warnings]\nTurnOffColor=False\n\n'
                    [ "$name" = editor-settings ] && cat "$SETTINGS"
                } >"$TARVANE_CONFIG_DIR/settings.ini"
                exec "$editor_bin" "$open_page";;
            textview) exec "$textview_bin" "$open_page";;
            kwrite) exec kwrite "$open_page";;
            geany) exec geany --new-instance --no-session --config="$home/geany" "$open_page";;
        esac
    ) >"$log" 2>&1 &
    prog_pid=$!
}

# Sets CPU to the processor time of a process in clock ticks (utime + stime); fails when
# the process has ended. The fields are counted after the ")" closing the program's name.
cpu_ticks() {
    local line rest
    { read -r line <"/proc/$1/stat"; } 2>/dev/null || return 1
    rest=${line##*) }
    set -- $rest
    [ "$1" != Z ] || return 1 # ended, not yet collected
    CPU=$(( ${12} + ${13} ))
}

# Sets KB to a kB figure of /proc/<pid>/status ("VmHWM:"), 0 when there is none.
status_kb() {
    local key value _
    KB=0
    while read -r key value _; do
        [ "$key" = "$2" ] && { KB=$value; return; }
    done 2>/dev/null <"/proc/$1/status"
}

stop_program() {
    [ -n "$win_pid" ] && { kill -KILL "$win_pid" 2>/dev/null; wait "$win_pid" 2>/dev/null; }
    win_pid=""
    [ -n "$prog_pid" ] || return
    kill -TERM "$prog_pid" 2>/dev/null
    for _ in $(seq 40); do # up to 2 s for it to end, then no more asking
        kill -0 "$prog_pid" 2>/dev/null || break
        [ "$(sed 's/.*) \(.\).*/\1/' "/proc/$prog_pid/stat" 2>/dev/null)" = Z ] && break
        pause 0.05
    done
    kill -KILL "$prog_pid" 2>/dev/null
    wait "$prog_pid" 2>/dev/null
    EXIT_CODE=$?
    prog_pid=""
}

# --- Saving. ------------------------------------------------------------------------------
# With ACTION=save each run opens a fresh copy of the page, so that every program saves the
# same file. Once the program is idle with the page shown, its window is activated, one "x"
# typed (at the caret, which every program puts at the top of a page it opens) and the
# program left until it is idle again; then Ctrl+S. The save counts as done once the copy
# is newer than a mark made just before the key press and the processor time has not risen
# for QUIET_MS. CPU_TICKS and WALL_MS are then the save's alone (key press to last rise),
# and SAVED tells whether the file holds exactly "x" followed by the page: "same", or
# "differs" (a program that adds a line end at the end of the file, say).
open_page=$page
copy_page() {
    [ "$ACTION" = save ] || return 0
    open_page=$work/copy-$(basename "$page")
    cp "$page" "$open_page" || die "cannot copy the page to $open_page"
}

# Waits until the processor time of the program has not risen for QUIET_MS and the test
# "$1" holds (a command, run between polls); sets LAST (ticks at the last rise), LAST_RISE
# (its time) and STATUS (idle, timeout or ended).
wait_quiet() {
    local until_cmd=$1 t0 shown_at=0
    now_us; t0=$NOW; LAST=-1; LAST_RISE=$NOW
    while :; do
        cpu_ticks "$prog_pid" || { STATUS=ended; return; }
        now_us
        [ "$CPU" -gt "$LAST" ] && { LAST=$CPU; LAST_RISE=$NOW; }
        if [ $shown_at = 0 ] && eval "$until_cmd"; then shown_at=$NOW; fi
        if [ $shown_at != 0 ] && [ $(( NOW - LAST_RISE )) -ge $(( QUIET_MS * 1000 )) ]; then
            STATUS=idle; return
        fi
        [ $(( (NOW - t0) / 1000000 )) -ge "$TIMEOUT" ] && { STATUS=timeout; return; }
        pause $POLL_S
    done
}

save_step() {
    local wid c0 t0
    wid=$(head -n 1 "$work/window")
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || xdotool windowfocus "$wid" 2>/dev/null
    xdotool key --clearmodifiers x
    wait_quiet true
    [ "$STATUS" = idle ] || return
    touch "$work/before-save"
    pause 0.05 # the mark strictly older than any write that follows
    cpu_ticks "$prog_pid" || { STATUS=ended; return; }
    c0=$CPU; now_us; t0=$NOW
    xdotool key --clearmodifiers ctrl+s
    wait_quiet '[ "$open_page" -nt "$work/before-save" ]'
    CPU_TICKS=$(( LAST - c0 ))
    WALL_MS=$(( (LAST_RISE - t0) / 1000 ))
    SAVED=differs
    [ "$STATUS" = idle ] && cmp -s <(printf x; cat "$page") "$open_page" && SAVED=same
}

# --- One run. -----------------------------------------------------------------------------
# Sets STATUS (idle; timeout: never idle; ended: the program ended by itself), CPU_TICKS up
# to the last rise, PEAK_KB, IDLE_TICKS over IDLE_US microseconds, and WALL_MS from the
# start to the last rise. After a timeout IDLE_TICKS and IDLE_US are the use over the last
# 5 to 10 s, which tells a program still busy opening from one that keeps a core busy
# forever (a blinking caret that lays out a long line each time, say).
measure() { # name log [screenshot]
    local name=$1 log=$2 shot=${3:-} t0 last=-1 last_rise shown=0 c0 i0
    local mark_t mark_cpu=0 prev_t prev_cpu=0 # two marks 5 s apart, for the use at a timeout
    # The polls of the last 1.5 s and the one just before: time, processor time and time of
    # the last rise at each. head is the newest at least 1.5 s old, where the stretch that
    # the idle test looks at begins.
    local -a ts=() cs=() rs=()
    local n=0 head=0
    copy_page
    start_program "$name" "$log"
    now_us; t0=$NOW; last_rise=$NOW; mark_t=$NOW; prev_t=$NOW
    # xdotool waits by itself for a visible window with the process's _NET_WM_PID.
    xdotool search --sync --onlyvisible --pid "$prog_pid" >"$work/window" 2>/dev/null &
    win_pid=$!
    STATUS=""
    while :; do
        cpu_ticks "$prog_pid" || { STATUS=ended; break; }
        now_us
        if [ "$CPU" -gt "$last" ]; then
            last=$CPU
            last_rise=$NOW
        fi
        ts[n]=$NOW cs[n]=$CPU rs[n]=$last_rise
        n=$(( n + 1 ))
        while [ $(( head + 1 )) -lt $n ] && [ $(( NOW - ts[head + 1] )) -ge $(( QUIET_MS * 1000 )) ]; do
            unset "ts[$head]" "cs[$head]" "rs[$head]"
            head=$(( head + 1 ))
        done
        if [ $shown = 0 ] && ! kill -0 "$win_pid" 2>/dev/null; then
            wait "$win_pid" 2>/dev/null
            if [ -s "$work/window" ]; then
                shown=1
                win_pid=""
            else # xdotool failed without finding one: look again
                xdotool search --sync --onlyvisible --pid "$prog_pid" >"$work/window" 2>/dev/null &
                win_pid=$!
            fi
        fi
        # Idle: over the last 1.5 s or more the processor time rose by no more than
        # IDLE_BELOW per cent of a core allows (by nothing at all with 0).
        if [ $shown = 1 ] && [ $(( NOW - ts[head] )) -ge $(( QUIET_MS * 1000 )) ] &&
           [ $(( (CPU - cs[head]) * 100000000 )) -le $(( IDLE_BELOW * ticks_per_s * (NOW - ts[head]) )) ]; then
            STATUS=idle
            last=${cs[head]} last_rise=${rs[head]} # up to where the stretch begins
            break
        fi
        if [ $(( (NOW - t0) / 1000000 )) -ge "$TIMEOUT" ]; then
            STATUS=timeout
            break
        fi
        if [ $(( NOW - mark_t )) -ge 5000000 ]; then
            prev_t=$mark_t prev_cpu=$mark_cpu mark_t=$NOW mark_cpu=$CPU
        fi
        pause $POLL_S
    done
    CPU_TICKS=$(( last < 0 ? 0 : last ))
    WALL_MS=$(( (last_rise - t0) / 1000 ))
    IDLE_TICKS=0 IDLE_US=0 PEAK_KB=0 SAVED=-
    [ $STATUS = idle ] && [ "$ACTION" = save ] && save_step
    [ $STATUS = ended ] || { status_kb "$prog_pid" VmHWM:; PEAK_KB=$KB; }
    [ $STATUS = timeout ] && IDLE_TICKS=$(( CPU - prev_cpu )) IDLE_US=$(( NOW - prev_t ))
    if [ $STATUS = idle ]; then
        now_us; i0=$NOW
        if cpu_ticks "$prog_pid" && c0=$CPU && pause $IDLE_WATCH_S && cpu_ticks "$prog_pid"; then
            now_us
            IDLE_TICKS=$(( CPU - c0 ))
            IDLE_US=$(( NOW - i0 ))
            status_kb "$prog_pid" VmHWM:; PEAK_KB=$KB # the peak may still grow while idle
        else
            STATUS=ended
        fi
    fi
    # What the screen shows once the figures are taken, to check that it is the page.
    [ -n "$shot" ] && [ $STATUS != ended ] && import -window root "$shot" 2>/dev/null
    stop_program
}

# --- The rounds. ------------------------------------------------------------------------
runs=$OUT/runs.tsv
printf 'round\tprogram\tstatus\tcpu_s\tpeak_MB\tidle_pct\twall_to_idle_s\tsaved\n' >"$runs"
[ "$ACTION" = save ] &&
    echo "measured: saving (one \"x\" typed, then Ctrl+S), from the key press until idle"
echo "page: $page ($(stat -c %s "$page") bytes)"
echo "programs: ${programs[*]}; $ROUNDS rounds (+$WARMUP uncounted), timeout ${TIMEOUT} s"
if [ "$IDLE_BELOW" = 0 ]; then
    echo "idle: window mapped, no rise of the processor time for $QUIET_MS ms"
else
    echo "idle: window mapped, below $IDLE_BELOW% of a core for $QUIET_MS ms"
fi
echo "display: $DISPLAY $(xdotool getdisplaygeometry); load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "figures and program output: $OUT"
echo
declare -A given_up # programs that went past the timeout or ended by themselves
for (( round = 1 - WARMUP; round <= ROUNDS; round++ )); do
    for name in "${programs[@]}"; do
        if [ -n "${given_up[$name]:-}" ]; then
            printf '%s\t%s\t%s\n' "$round" "$name" "skipped" >>"$runs"
            continue
        fi
        label=$round; [ "$round" -le 0 ] && label="warm-up"
        shot=""
        [ "$round" = 1 ] && command -v import >/dev/null && shot=$OUT/$name-1.png
        measure "$name" "$OUT/$name-$round.log" "$shot"
        status=$STATUS
        line=$(awk -v r="$round" -v n="$name" -v s="$STATUS" -v c="$CPU_TICKS" -v h="$PEAK_KB" \
                   -v it="$IDLE_TICKS" -v iu="$IDLE_US" -v w="$WALL_MS" -v tk="$ticks_per_s" -v sv="$SAVED" 'BEGIN {
            idle = (s != "ended" && iu > 0) ? sprintf("%.1f", 100 * it / tk / (iu / 1e6)) : "-"
            printf "%s\t%s\t%s\t%.2f\t%.1f\t%s\t%.2f\t%s", r, n, s, c / tk, h / 1024, idle, w / 1000, sv }')
        echo "$line" | awk -F'\t' -v l="$label" '{
            printf "%-8s %-14s %-8s cpu %6s s  peak %7s MB  ", l, $2, $3, $4, $5
            if ($3 == "timeout") printf "busy %5s %% over the last 5-10 s\n", $6
            else printf "idle %5s %%  (%s s to the last rise)%s\n", $6, $7, ($8 == "-" ? "" : ", file " $8) }'
        # idle_pct of a timed-out run: its use over the last 5 to 10 s before the timeout.
        # The table leaves the uncounted rounds (0 and below) out.
        echo "$line" >>"$runs"
        if [ "$status" != idle ]; then
            given_up[$name]=1
            [ "$status" = ended ] && status="ended by itself with exit code $EXIT_CODE"
            [ "$status" = timeout ] && status="not idle after $TIMEOUT s"
            echo "         $name: $status; not started again (its output: $OUT/$name-$round.log)"
        fi
    done
done

# --- The table: median, min and max over the counted rounds that went idle. -------------
echo
echo "Median [min-max] over the rounds that became idle; page $(basename "$page")"
awk -F'\t' -v order="${programs[*]}" -v timeout="$TIMEOUT" '
function stats(list,   n, a, i, j, t, med) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) {
        t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    med = (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    MED = med; MIN = a[1]; MAX = a[n]
}
function why(p) {
    return (bad[p] == "timeout" ? "never idle within " timeout " s" : "ended by itself") \
        (badround[p] > 0 ? " in round " badround[p] : " in the uncounted round") \
        (bad[p] == "timeout" ? ", still using " busy[p] "% of a core" : "") \
        (skipped[p] ? "; not started again" : "")
}
NR > 1 {
    if ($3 == "skipped") { skipped[$2]++; next }
    if ($3 == "timeout") busy[$2] = $6
    if ($1 <= 0) { if ($3 != "idle") { bad[$2] = $3; badround[$2] = $1 }; next }
    runs[$2]++
    if ($3 == "idle") { ok[$2]++; cpu[$2] = cpu[$2] " " $4; mem[$2] = mem[$2] " " $5; idl[$2] = idl[$2] " " $6 }
    else { bad[$2] = $3; badround[$2] = $1 }
    if ($8 != "" && $8 != "-") { saving = 1; if ($8 == "same") same[$2]++ }
}
END {
    printf "%-14s %6s  %-22s %-24s %-20s\n", "program", "idle", "CPU s", "peak MB", "idle CPU %"
    n = split(order, names, " ")
    for (i = 1; i <= n; i++) {
        p = names[i]
        if (!ok[p]) { printf "%-14s %6s  %s\n", p, "0/" (runs[p] + 0), why(p); continue }
        stats(cpu[p]); c = sprintf("%.2f [%.2f-%.2f]", MED, MIN, MAX); mc[p] = MED
        stats(mem[p]); m = sprintf("%.1f [%.1f-%.1f]", MED, MIN, MAX); mm[p] = MED
        stats(idl[p]); d = sprintf("%.1f [%.1f-%.1f]", MED, MIN, MAX); md[p] = MED
        printf "%-14s %6s  %-22s %-24s %-20s%s\n", p, ok[p] "/" runs[p], c, m, d,
               saving ? "file as expected " (same[p] + 0) "/" runs[p] : ""
        if (bad[p] != "") printf "%-14s %6s  then %s\n", "", "", why(p)
    }
    for (i = 1; i <= n; i++) if (names[i] != "editor" && names[i] != "bare" && ok["editor"] && ok[names[i]] && mc[names[i]] > 0)
        printf "%seditor / %s (medians): CPU %.2fx, peak memory %.2fx\n", (shown++ ? "" : "\n"), names[i], mc["editor"] / mc[names[i]], mm["editor"] / mm[names[i]]
    if (ok["editor"] && ok["bare"]) {
        printf "\neditor / bare (medians): CPU %.2fx, peak memory %.2fx", mc["editor"] / mc["bare"], mm["editor"] / mm["bare"]
        if (md["bare"] > 0) printf ", idle CPU %.2fx", md["editor"] / md["bare"]
        else printf ", idle CPU %.1f%% against %.1f%%", md["editor"], md["bare"]
        printf "\n"
    }
    if (ok["textview"]) {
        if (ok["kwrite"]) printf "textview / kwrite (medians): CPU %.2fx, peak memory %.2fx\n", mc["textview"] / mc["kwrite"], mm["textview"] / mm["kwrite"]
        if (ok["geany"]) printf "textview / geany (medians): CPU %.2fx, peak memory %.2fx\n", mc["textview"] / mc["geany"], mm["textview"] / mm["geany"]
        if (ok["bare"]) printf "textview / bare (medians): CPU %.2fx, peak memory %.2fx\n", mc["textview"] / mc["bare"], mm["textview"] / mm["bare"]
    }
}' "$runs" | tee "$OUT/summary.txt"
