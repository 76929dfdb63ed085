#!/usr/bin/env bash
# Benchmark of the whole qrvplay process under Xvfb (not part of the tests), side by side with a
# bare Qt window with the same timers and with the skinned players installed here, each set up as
# a user of a skinned player sets it up: start-up to the first painted window (warm); while idle
# and while playing an MP3 with the analyzer off and on: CPU, context switches per second, writes
# to the X server per second, peak RSS, and the shared objects mapped.
#   bench/player/qrvplay_bench.sh [build dir, default build]
# PLAY_FORMAT (default mp3: a 128 kbit/s MP3; flac: the same sound as a 16-bit FLAC, which the
# player plays through its media library, loaded on first use) chooses the played file.
# Environment: RUNS start-ups (default 11; the first only warms the caches), REPEATS of each
# measurement (default 3; the table shows medians), IDLE_SECONDS and PLAY_SECONDS (default 30
# each), SDL_AUDIODRIVER (default dummy: real-time pace, no sound card), PEERS (default
# "audacious-qt audacious-gtk qmmp": those installed are measured, each with a fresh home
# folder; install them by hand with apt-get install audacious qmmp, they are no dependency of
# the project). Needs Xvfb, ffmpeg and strace (sudo apt-get install xvfb ffmpeg strace); builds
# qrvplay, qrv_assets, qrv_first_paint and qrv_timer_floor in the build dir.
#
# How it measures:
# - first window: qrv_first_paint starts the program and watches the X server: the time from exec
#   until the server first draws into the mapped window titled "RUREzavazLite" (DAMAGE
#   extension); a peer's window is found by its program name in the title.
# - CPU: utime + stime of /proc/PID/stat (all threads) over the whole time, as a share of one
#   core; beside it the lowest of eight equal windows (scheduler run times of the threads), which
#   shows how much other load on the machine added.
# - context switches: voluntary and involuntary switches of all threads (/proc/PID/task/*/status)
#   over the same time, per second: how often the process wakes up.
# - X writes: writev calls of all threads (libxcb sends its requests with writev) counted by
#   strace over 5 s after the CPU window (strace slows the process, so apart from it), per second.
# - playing: the player is started with a generated 128 kbit/s MP3 and "MIDIxx"=1 (auto play),
#   in a temporary copy of the staged program folder (QRVPLAY_HOME); analyzer off is
#   "CGBITBLT"=1, on is the default high-speed style 30 ("SP_SPEC" 32 ms). That it really plays
#   is checked by the MP3 file's read offset (/proc/PID/fdinfo) moving on.
# - peak RSS: VmHWM of /proc/PID/status at the end of each phase.
# - shared objects: those /proc/PID/maps names at the end of each phase; for qrvplay also which
#   of them decode or play (FFmpeg, FluidSynth, SDL, the media and synthesizer libraries): none
#   until a medium is opened.
# - reference: qrv_timer_floor, a bare Qt window with the player's timers repainting strips of the
#   same sizes (title line every "JSPD" = 300 ms, status glyph every 1010 ms; while playing also
#   the times every second), measured the same way: what those wake-ups and repaints cost on this
#   machine without any player code.
# - peers, set up in fresh homes as a user of their skinned interface has them: audacious with its
#   Winamp-classic-style skinned interface, in its Qt mode (audacious-qt, "--qt", the "skins-qt"
#   interface) and its GTK mode (audacious-gtk, "--gtk", the "skins" interface), playing through its SDL
#   output (SDL_AUDIODRIVER applies), its main-window visualisation set to the analyzer when
#   ours is on and switched off when ours is off ("[skins] vis_type"); qmmp with its skinned
#   interface (its default) through its null output, its built-in analyzer as it comes (on in
#   both playing phases). Each keeps real-time pace like the player's dummy driver.
# - table: medians of the repeats, every figure with, in brackets, qrvplay's figure divided by it
#   (below 1: qrvplay needs less).
# Goals: first window at most 0.75 x the mean of the peers' medians; peak RSS < 40 MB idle and
# < 45 MB playing; CPU idle < 0.3 % of one core; CPU playing with the analyzer off at most 1.0 x
# audacious-qt's; with the analyzer on at most 1.0 x audacious-qt's and 1.3 x audacious-gtk's;
# at most 40 context switches per second playing; at most 95 shared objects mapped idle; playing
# the MP3 maps no FFmpeg library and its peak RSS is within 1.1 x audacious-qt's.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${RUNS:-11}"
REPEATS="${REPEATS:-3}"
IDLE_SECONDS="${IDLE_SECONDS:-30}"
PLAY_SECONDS="${PLAY_SECONDS:-30}"
PEERS="${PEERS:-audacious-qt audacious-gtk qmmp}"
PLAY_FORMAT="${PLAY_FORMAT:-mp3}"
case "$PLAY_FORMAT" in
  mp3) PLAY_CODEC=(-c:a libmp3lame -b:a 128k) PLAY_WHAT="a 128 kbit/s MP3" ;;
  flac) PLAY_CODEC=(-c:a flac -sample_fmt s16) PLAY_WHAT="a 16-bit stereo FLAC" ;;
  *) echo "qrvplay_bench: PLAY_FORMAT is mp3 or flac" >&2; exit 2 ;;
esac
SETTLE_SECONDS=3
XWRITE_SECONDS=5
TITLE="RUREzavazLite"
IDLE_TIMERS=(300:211x11 1010:9x9)
PLAY_TIMERS=(300:211x11 1010:9x9 1000:35x16)
PHASES=(idle off on)

for tool in Xvfb ffmpeg strace; do
  command -v "$tool" >/dev/null || {
    echo "qrvplay_bench: please install $tool: sudo apt-get install xvfb ffmpeg strace" >&2
    exit 2
  }
done
cmake --build "$BUILD" -j "$(nproc)" \
  --target qrvplay qrv_assets qrv_first_paint qrv_timer_floor >/dev/null
WATCH="$BUILD/bench/qrv_first_paint"
FLOOR="$BUILD/bench/qrv_timer_floor"
[ -x "$WATCH" ] || { echo "qrvplay_bench: qrv_first_paint was not built (needs libxcb)" >&2; exit 2; }

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# A private X server on a free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
[ -s "$WORK/display" ] || { echo "qrvplay_bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The program folder: the staged build with the settings each phase wants.
export QRVPLAY_HOME="$WORK/home"
cp -r "$BUILD/stage" "$QRVPLAY_HOME"
MP3="$WORK/music.$PLAY_FORMAT"  # the played file, whatever its format
ffmpeg -hide_banner -loglevel error -f lavfi -i \
  "aevalsrc=0.2*sin(2*PI*220*t)+0.1*sin(2*PI*(400+50*sin(t))*t)+0.1*(random(0)-0.5)|0.2*sin(2*PI*330*t)+0.1*(random(1)-0.5):s=44100:d=$((PLAY_SECONDS + SETTLE_SECONDS + XWRITE_SECONDS + 20))" \
  "${PLAY_CODEC[@]}" "$MP3"

TICKS_PER_SECOND="$(getconf CLK_TCK)"
now() { date +%s.%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
# Context switches of all live threads of `pid` so far.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches:/ {s += $2} END {printf "%d", s}'
}
# Prints how many shared objects `pid` maps, then the decoding and playing ones among them.
mapped_objects() {
  local named
  awk '$6 ~ /\.so/ {print $6}' "/proc/$1/maps" | sort -u >"$WORK/objects"
  named="$(grep -E '/lib(av|sw|fluidsynth|qrvmedia|qrvmidi|qrvtags|tag\.|SDL2)[^/]*$' "$WORK/objects" |
    xargs -r -n1 basename | tr '\n' ' ')"
  echo "$(wc -l <"$WORK/objects") ${named:-none}"
}
median() { sort -n | awk '{v[NR] = $1} END {if (NR) print v[int((NR + 1) / 2)]; else print 0}'; }
# Read offset of the MP3 file in the program (the largest over its descriptors; 0 when not open).
mp3_offset() {
  local fd best=0 pos
  for fd in /proc/"$1"/fd/*; do
    [ "$(readlink "$fd" 2>/dev/null)" = "$MP3" ] || continue
    pos="$(awk '/^pos:/ {print $2}' "/proc/$1/fdinfo/${fd##*/}" 2>/dev/null || echo 0)"
    [ "${pos:-0}" -gt "$best" ] && best="$pos"
  done
  echo "$best"
}
stop_program() {
  kill -TERM "$1" 2>/dev/null || return 0
  for _ in $(seq 60); do [ -d "/proc/$1" ] || return 0; sleep 0.05; done
  echo "   note: the program did not end on SIGTERM within 3 s; killed" >&2
  kill -KILL "$1" 2>/dev/null || true
  for _ in $(seq 60); do [ -d "/proc/$1" ] || return 0; sleep 0.05; done
}
# The window title (a part of it) each subject shows after start-up without a file.
title_of() {
  case "$1" in
    audacious-*) echo "Audacious" ;;
    qmmp) echo "Qmmp" ;;
    *) echo "$TITLE" ;;
  esac
}
label_of() {
  case "$1" in
    floor) echo "bare Qt window" ;;
    *) echo "$1" ;;
  esac
}
# qrvplay's settings file for `phase` (idle, off or on).
qrvplay_settings() {
  case "$1" in
    on) printf '[QRVMAIN]\r\nMIDIxx=1\r\nCGBITBLT=0\r\nMP3LIMIT=1\r\nSPECTRAM=30\r\n' ;;
    *) printf '[QRVMAIN]\r\nMIDIxx=1\r\nCGBITBLT=1\r\n' ;;
  esac >"$QRVPLAY_HOME/QRVPlay.ini"
}
# Sets CMD to the command line of subject `name` in `phase` (startup, idle, off or on). The peers
# run with a home folder of their own, so that neither the user's settings nor earlier runs count.
set_command() {
  local name="$1" phase="$2" home="$WORK/peers/$1"
  case "$name" in
    qrvplay) CMD=("$QRVPLAY_HOME/qrvplay") ;;
    floor)
      CMD=("$FLOOR" "$TITLE")
      [ "$phase" = idle ] && CMD+=("${IDLE_TIMERS[@]}")
      [ "$phase" = off ] || [ "$phase" = on ] && CMD+=("${PLAY_TIMERS[@]}")
      ;;
    *)
      CMD=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
           XDG_CACHE_HOME="$home/.cache" "${name%%-*}")
      [ "$name" = audacious-qt ] && CMD+=(--qt)
      [ "$name" = audacious-gtk ] && CMD+=(--gtk)
      ;;
  esac
  if { [ "$phase" = off ] || [ "$phase" = on ]; } && [ "$name" != floor ]; then CMD+=("$MP3"); fi
  return 0
}
# Starts a program and waits for its window (a title containing `title`); prints its pid
# (nothing when no window appears).
start_program() {
  local title="$1"
  shift
  "$WATCH" --keep "$title" -- "$@" | sed -n 's/^pid=\([0-9]*\).*painted_ms=[0-9].*/\1/p'
}
need_pid() {
  [ -n "$1" ] || { echo "qrvplay_bench: the window of $2 did not appear" >&2; exit 1; }
}
# Run time of all live threads of `pid` so far, in nanoseconds (exact, from the scheduler).
run_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
# CPU share of one core used by `pid` over `seconds` and its context switches per second:
# prints "whole lowest switches", the share over the whole time (from /proc/PID/stat), the
# lowest of eight equal windows (from the scheduler's run times: on a shared or virtual machine
# other load slows some windows down) and the switches per second over the whole time.
cpu_share() {
  local pid="$1" window t0 c0 s0 t1 c1 s1 w0 n0 w1 n1 i
  window="$(echo "$2 / 8" | bc -l)"
  : >"$WORK/shares"
  t0="$(now)"; c0="$(cpu_ticks "$pid")"; s0="$(switches "$pid")"
  for i in $(seq 8); do
    w0="$(now)"; n0="$(run_ns "$pid")"
    sleep "$window"
    w1="$(now)"; n1="$(run_ns "$pid")"
    echo "($n1 - $n0) / 1000000000 / ($w1 - $w0) * 100" | bc -l >>"$WORK/shares"
  done
  t1="$(now)"; c1="$(cpu_ticks "$pid")"; s1="$(switches "$pid")"
  printf '%.2f %.2f %.1f\n' "$(echo "($c1 - $c0) / $TICKS_PER_SECOND / ($t1 - $t0) * 100" | bc -l)" \
    "$(sort -n "$WORK/shares" | head -n1)" "$(echo "($s1 - $s0) / ($t1 - $t0)" | bc -l)"
}
# writev calls per second of all threads of `pid` over XWRITE_SECONDS: the writes to the X server.
x_writes() {
  timeout -s INT "$XWRITE_SECONDS" strace -f -qq -e trace=writev -o "$WORK/strace" -p "$1" \
    2>/dev/null || true
  printf '%.1f\n' "$(echo "$(grep -c 'writev(' "$WORK/strace" || true) / $XWRITE_SECONDS" | bc -l)"
}
verdict() { [ "$(echo "$1 <= $2" | bc -l)" = 1 ] && echo "goal met" || echo "GOAL MISSED"; }

# Audacious' registry of plugins (written on its first start): its SDL output and, as the only
# interface, the Winamp-classic-style skinned one (the GTK mode takes "skins", the Qt mode
# "skins-qt").
audacious_registry() {
  local registry="$WORK/peers/$1/.config/audacious/plugin-registry"
  [ -f "$registry" ] || return 0
  awk '/^[a-z]+ \// {kind = $1; path = $2}
       /^enabled / && kind == "output" {$0 = "enabled " (path ~ /sdlout/ ? 1 : 0)}
       /^enabled / && kind == "iface" {$0 = "enabled " (path ~ /\/skins(-qt)?\.so$/ ? 1 : 0)}
       {print}' "$registry" >"$registry.new"
  mv "$registry.new" "$registry"
}
# Sets a key in audacious' settings file (section [skins]) of peer `name`.
audacious_skins_key() {
  local config="$WORK/peers/$1/.config/audacious/config" key="$2" value="$3"
  mkdir -p "$(dirname "$config")"
  touch "$config"
  grep -q '^\[skins\]' "$config" || printf '\n[skins]\n' >>"$config"
  sed -i "/^\[skins\]/,/^\[/{/^$key=/d}" "$config"
  sed -i "s/^\[skins\]\$/[skins]\n$key=$value/" "$config"
}
# The peers' settings: qmmp's null output and skinned interface, audacious' registry.
prepare_peers() {
  mkdir -p "$WORK/peers/qmmp/.qmmp"
  printf '[Output]\ncurrent_plugin=null\n[Ui]\ncurrent_plugin=skinned\n' \
    >"$WORK/peers/qmmp/.qmmp/qmmprc"
  for peer in audacious-qt audacious-gtk; do audacious_registry "$peer"; done
}
# Each subject's settings for `phase`: qrvplay's analyzer, audacious' visualisation.
phase_settings() {
  local phase="$1" vis=3
  qrvplay_settings "$phase"
  [ "$phase" = on ] && vis=0
  for peer in audacious-qt audacious-gtk; do
    [ -d "$WORK/peers/$peer" ] && audacious_skins_key "$peer" vis_type "$vis"
  done
  return 0
}

# Measures subject `name` in `phase` after SETTLE_SECONDS; sets CPU, LOW (the lowest window),
# SWITCHES (per second), XW (X writes per second), PEAK (kB), READ (KiB of the MP3 read
# meanwhile) and OBJECTS (count, then qrvplay's decoding and playing libraries).
measure() {
  local name="$1" phase="$2" pid seconds offset0 offset1
  set_command "$name" "$phase"
  if [ "$name" = qrvplay ] || [ "$name" = floor ] || [ "$phase" = idle ]; then
    pid="$(start_program "$(title_of "$name")" "${CMD[@]}")"
    need_pid "$pid" "$name"
  else
    # A peer playing shows the track in its title: started without waiting for a window.
    "${CMD[@]}" >/dev/null 2>&1 &
    pid=$!
  fi
  sleep "$SETTLE_SECONDS"
  seconds="$IDLE_SECONDS"
  [ "$phase" = idle ] || seconds="$PLAY_SECONDS"
  offset0="$(mp3_offset "$pid")"
  read -r CPU LOW SWITCHES <<<"$(cpu_share "$pid" "$seconds")"
  offset1="$(mp3_offset "$pid")"
  XW="$(x_writes "$pid")"
  PEAK="$(peak_kb "$pid")"
  READ=$(((offset1 - offset0) / 1024))
  OBJECTS="$(mapped_objects "$pid")"
  stop_program "$pid"
  wait "$pid" 2>/dev/null || true
}

# "value (ratio)": the figure with qrvplay's figure divided by it, for the table.
with_ratio() {
  local value="$1" ours="$2" unit="$3"
  if [ "$(echo "$value > 0" | bc -l)" = 1 ]; then
    printf '%s%s (x%.2f)' "$value" "$unit" "$(echo "$ours / $value" | bc -l)"
  else
    printf '%s%s' "$value" "$unit"
  fi
}
ratio() { echo "$1 / $2" | bc -l; }
mb() { printf '%.1f' "$(echo "$1 / 1024" | bc -l)"; }

SUBJECTS=(qrvplay floor)
for peer in $PEERS; do
  if command -v "${peer%%-*}" >/dev/null; then
    SUBJECTS+=("$peer")
    mkdir -p "$WORK/peers/$peer"
  else
    echo "   note: ${peer%%-*} is not installed (apt-get install ${peer%%-*}); not measured" >&2
  fi
done
declare -A PAINTED RESULT
PLAY_DECODERS=""

echo "qrvplay benchmark on $DISPLAY (Xvfb), audio driver $SDL_AUDIODRIVER, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); subjects: ${SUBJECTS[*]};" \
  "$REPEATS x ${PLAY_SECONDS} s playing, $REPEATS x ${IDLE_SECONDS} s idle"
[ "$(echo "$(cut -d' ' -f1 /proc/loadavg) > 0.5" | bc -l)" = 1 ] &&
  echo "   note: the machine is busy; its load inflates every number below"

echo "1. start-up to the first painted window, $RUNS runs each, interleaved (the first not counted):"
qrvplay_settings idle
for name in "${SUBJECTS[@]}"; do : >"$WORK/startups.$name"; done
for run in $(seq "$RUNS"); do
  for name in "${SUBJECTS[@]}"; do
    set_command "$name" startup
    line="$("$WATCH" "$(title_of "$name")" -- "${CMD[@]}" 2>/dev/null)" || {
      echo "qrvplay_bench: the window of $name did not appear ($line)" >&2
      exit 1
    }
    [ "$run" -gt 1 ] || continue
    sed -n 's/.*mapped_ms=\([0-9.]*\) painted_ms=\([0-9.]*\).*/\2 \1/p' <<<"$line" \
      >>"$WORK/startups.$name"
  done
  [ "$run" -eq 1 ] && prepare_peers  # the skinned interfaces from the second start on
done
for name in "${SUBJECTS[@]}"; do
  PAINTED[$name]="$(cut -d' ' -f1 "$WORK/startups.$name" | median)"
  echo "   $(label_of "$name"): painted median ${PAINTED[$name]} ms," \
    "fastest $(cut -d' ' -f1 "$WORK/startups.$name" | sort -n | head -n1) ms," \
    "slowest $(cut -d' ' -f1 "$WORK/startups.$name" | sort -n | tail -n1) ms"
done

phase_title() {
  case "$1" in
    idle) echo "idle, no file, ${IDLE_SECONDS} s after ${SETTLE_SECONDS} s of settling" ;;
    off) echo "playing $PLAY_WHAT, analyzer (visualisation) off, ${PLAY_SECONDS} s" ;;
    on) echo "playing the same file, analyzer on (qrvplay style 30 high-speed; audacious its analyzer)," \
      "${PLAY_SECONDS} s" ;;
  esac
}
step=2
for phase in "${PHASES[@]}"; do
  echo "$step. $(phase_title "$phase"), $REPEATS runs each, interleaved:"
  step=$((step + 1))
  phase_settings "$phase"
  for name in "${SUBJECTS[@]}"; do : >"$WORK/$phase.$name"; done
  for _ in $(seq "$REPEATS"); do
    for name in "${SUBJECTS[@]}"; do
      measure "$name" "$phase"
      if [ "$phase" != idle ] && [ "$name" != floor ] && [ "$READ" -le 0 ]; then
        echo "   $(label_of "$name"): PLAYBACK DID NOT START (the file was not read on); not counted"
        continue
      fi
      read -r count named <<<"$OBJECTS"
      if [ "$name" = qrvplay ] && [ "$phase" = off ]; then
        PLAY_DECODERS="$(tr ' ' '\n' <<<"$named" | { grep -E '^lib(av|sw|qrvmedia)' || true; } | tr '\n' ' ')"
      fi
      echo "$CPU $LOW $SWITCHES $XW $PEAK $count" >>"$WORK/$phase.$name"
      echo "   $(label_of "$name"): CPU $CPU % (lowest window $LOW %), $SWITCHES switches/s," \
        "$XW X writes/s, peak RSS $(mb "$PEAK") MB, $count objects" \
        "$([ "$name" = qrvplay ] && echo "(decoding or playing: $named)")"
    done
  done
  for name in "${SUBJECTS[@]}"; do
    for column in 1 3 4 5 6; do
      RESULT[$phase.$name.$column]="$(cut -d' ' -f"$column" "$WORK/$phase.$name" | median)"
    done
  done
done

echo "$step. side by side, medians (in brackets: qrvplay's figure divided by the subject's):"
step=$((step + 1))
printf '   %-15s %-19s %-21s %-21s %-21s %-21s %-21s %s\n' "" "first painted" "objects idle" \
  "CPU idle" "CPU off" "CPU on" "switches/s off" "X writes/s on"
for name in "${SUBJECTS[@]}"; do
  row=("${PAINTED[$name]}:${PAINTED[qrvplay]}: ms" "${RESULT[idle.$name.6]}:${RESULT[idle.qrvplay.6]}:"
       "${RESULT[idle.$name.1]}:${RESULT[idle.qrvplay.1]}: %" "${RESULT[off.$name.1]}:${RESULT[off.qrvplay.1]}: %"
       "${RESULT[on.$name.1]}:${RESULT[on.qrvplay.1]}: %" "${RESULT[off.$name.3]}:${RESULT[off.qrvplay.3]}:"
       "${RESULT[on.$name.4]}:${RESULT[on.qrvplay.4]}:")
  cells=()
  for cell in "${row[@]}"; do
    IFS=: read -r value ours unit <<<"$cell"
    if [ "$name" = qrvplay ]; then cells+=("$value$unit"); else cells+=("$(with_ratio "$value" "$ours" "$unit")"); fi
  done
  printf '   %-15s %-19s %-21s %-21s %-21s %-21s %-21s %s\n' "$(label_of "$name")" "${cells[@]}"
done
echo "   (also: switches/s on ${RESULT[on.qrvplay.3]}, X writes/s off ${RESULT[off.qrvplay.4]}," \
  "peak RSS idle $(mb "${RESULT[idle.qrvplay.5]}") MB and playing $(mb "${RESULT[on.qrvplay.5]}") MB)"

echo "$step. goals:"
peers_painted="$(for name in "${SUBJECTS[@]:2}"; do echo "${PAINTED[$name]}"; done |
  awk '{s += $1; n++} END {if (n) printf "%.1f", s / n}')"
if [ -n "$peers_painted" ]; then
  echo "   first painted window at most 0.75 x the peers' mean median ($peers_painted ms):" \
    "$(verdict "${PAINTED[qrvplay]}" "$(echo "$peers_painted * 0.75" | bc -l)")"
fi
echo "   peak RSS idle < 40 MB: $(verdict "$(mb "${RESULT[idle.qrvplay.5]}")" 40)"
echo "   peak RSS playing < 45 MB: $(verdict "$(mb "${RESULT[on.qrvplay.5]}")" 45)"
echo "   CPU idle < 0.3 %: $(verdict "${RESULT[idle.qrvplay.1]}" 0.3)"
echo "   at most 40 context switches/s playing: off $(verdict "${RESULT[off.qrvplay.3]}" 40)," \
  "on $(verdict "${RESULT[on.qrvplay.3]}" 40)"
echo "   at most 95 shared objects mapped idle: $(verdict "${RESULT[idle.qrvplay.6]}" 95)"
if [ "$PLAY_FORMAT" = mp3 ]; then
  [ -z "${PLAY_DECODERS// /}" ] && mapped="goal met" || mapped="GOAL MISSED ($PLAY_DECODERS)"
  echo "   no FFmpeg library mapped while only the MP3 plays: $mapped"
fi
value="${RESULT[off.audacious-qt.5]:-0}"
if [ "$(echo "$value > 0" | bc -l)" = 1 ]; then
  echo "   peak RSS playing within 1.1 x audacious-qt's:" \
    "x$(printf '%.2f' "$(ratio "${RESULT[off.qrvplay.5]}" "$value")")" \
    "$(verdict "$(ratio "${RESULT[off.qrvplay.5]}" "$value")" 1.1)"
fi
for peer in audacious-qt:1.0:off audacious-qt:1.0:on audacious-gtk:1.3:on; do
  IFS=: read -r name limit phase <<<"$peer"
  value="${RESULT[$phase.$name.1]:-0}"
  if [ "$(echo "$value > 0" | bc -l)" = 1 ]; then
    echo "   CPU playing, analyzer $phase, at most $limit x $name:" \
      "x$(printf '%.2f' "$(ratio "${RESULT[$phase.qrvplay.1]}" "$value")")" \
      "$(verdict "$(ratio "${RESULT[$phase.qrvplay.1]}" "$value")" "$limit")"
  else
    echo "   CPU playing, analyzer $phase, at most $limit x $name: $name not measured"
  fi
done
