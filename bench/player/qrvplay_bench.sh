#!/usr/bin/env bash
# Benchmark of the whole qrvplay process under Xvfb (not part of the tests), side by side with a
# bare Qt window with the same timers and with the skinned players installed here: start-up to the
# first painted window (warm), peak RSS and CPU while idle and while playing an MP3 (analyzer off).
#   bench/player/qrvplay_bench.sh [build dir, default build]
# Environment: RUNS start-ups (default 11; the first only warms the caches), IDLE_SECONDS and
# PLAY_SECONDS (default 20 each), SDL_AUDIODRIVER (default dummy: real-time pace, no sound card),
# PEERS (default "audacious qmmp": those installed are measured the same way, each with a fresh
# home folder; install them by hand with apt-get, they are no dependency of the project).
# Needs Xvfb and ffmpeg (sudo apt-get install xvfb ffmpeg); builds qrvplay, qrv_assets,
# qrv_first_paint and qrv_timer_floor in the build dir.
#
# How it measures:
# - first window: qrv_first_paint starts qrvplay and watches the X server: the time from exec until
#   the server first draws into the mapped window titled "RUREzavazLite" (DAMAGE extension); a
#   peer's window is found by its program name in the title.
# - CPU: utime + stime of /proc/PID/stat (all threads) over the whole time, as a share of one
#   core; beside it the lowest of eight equal windows (scheduler run times of the threads), which
#   shows how much other load on the machine added.
# - playing: the player is started with a generated 128 kbit/s MP3 and "MIDIxx"=1 (auto play),
#   "CGBITBLT"=1 (analyzer off), in a temporary copy of the staged program folder (QRVPLAY_HOME).
#   That it really plays is checked by the MP3 file's read offset (/proc/PID/fdinfo) moving on.
# - peak RSS: VmHWM of /proc/PID/status at the end of each phase.
# - shared objects: those /proc/PID/maps names at the end of each phase, and which of them decode
#   (FFmpeg, FluidSynth, the media and synthesizer libraries): none until a medium is opened.
# - reference: qrv_timer_floor, a bare Qt window with the player's timers repainting strips of the
#   same sizes (title line every "JSPD" = 300 ms, status glyph every 1010 ms; while playing also
#   the times every second and the 50 ms analyzer timer), measured the same way: what those
#   wake-ups and repaints cost on this machine without any player code.
# - peers: audacious plays through its SDL output (SDL_AUDIODRIVER applies), qmmp through its null
#   output; both pace playback in real time like the player's dummy driver. mpg123 has no window
#   and its output modules here play faster than real time without a sound card, so it is only
#   the reference of bench/vbmp3_bench.sh.
# - table: every figure with, in brackets, qrvplay's figure divided by it (below 1: qrvplay
#   needs less). Start-ups are interleaved (each subject once per run), so slow moments of the
#   machine fall on all of them.
# Goals: first window at most 0.75 x the mean of the peers' medians, peak RSS < 40 MB idle and < 45 MB playing,
# idle < 0.3 % and playing MP3 < 1 % of one core.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${RUNS:-11}"
IDLE_SECONDS="${IDLE_SECONDS:-20}"
PLAY_SECONDS="${PLAY_SECONDS:-20}"
PEERS="${PEERS:-audacious qmmp}"
SETTLE_SECONDS=3
TITLE="RUREzavazLite"
IDLE_TIMERS=(300:211x11 1010:9x9)
PLAY_TIMERS=(300:211x11 1010:9x9 1000:35x16 50:0x0)

for tool in Xvfb ffmpeg; do
  command -v "$tool" >/dev/null || {
    echo "qrvplay_bench: please install $tool: sudo apt-get install xvfb ffmpeg" >&2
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

# The program folder: the staged build with the settings this benchmark wants.
export QRVPLAY_HOME="$WORK/home"
cp -r "$BUILD/stage" "$QRVPLAY_HOME"
printf '[QRVMAIN]\r\nMIDIxx=1\r\nCGBITBLT=1\r\n' >"$QRVPLAY_HOME/QRVPlay.ini"
MP3="$WORK/music.mp3"
ffmpeg -hide_banner -loglevel error -f lavfi -i \
  "aevalsrc=0.2*sin(2*PI*220*t)+0.1*sin(2*PI*(400+50*sin(t))*t)+0.1*(random(0)-0.5)|0.2*sin(2*PI*330*t)+0.1*(random(1)-0.5):s=44100:d=$((PLAY_SECONDS + SETTLE_SECONDS + 15))" \
  -c:a libmp3lame -b:a 128k "$MP3"

TICKS_PER_SECOND="$(getconf CLK_TCK)"
now() { date +%s.%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
# Prints how many shared objects `pid` maps, then the decoding ones among them (or "none").
mapped_objects() {
  local decoders
  awk '$6 ~ /\.so/ {print $6}' "/proc/$1/maps" | sort -u >"$WORK/objects"
  decoders="$(grep -E '/lib(av|sw|fluidsynth|qrvmedia|qrvmidi|qrvtags|tag\.)[^/]*$' "$WORK/objects" |
    xargs -r -n1 basename | tr '\n' ' ')"
  echo "$(wc -l <"$WORK/objects") ${decoders:-none}"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# Read offset of the MP3 file in the player (the largest over its descriptors; 0 when not open).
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
    audacious) echo "Audacious" ;;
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
# Sets CMD to the command line of subject `name` in `phase` (startup, idle or play). The peers run
# with a home folder of their own, so that neither the user's settings nor earlier runs count.
set_command() {
  local name="$1" phase="$2" home="$WORK/peers/$1"
  case "$name" in
    qrvplay) CMD=("$QRVPLAY_HOME/qrvplay") ;;
    floor)
      CMD=("$FLOOR" "$TITLE")
      [ "$phase" = idle ] && CMD+=("${IDLE_TIMERS[@]}")
      [ "$phase" = play ] && CMD+=("${PLAY_TIMERS[@]}")
      ;;
    *)
      CMD=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
           XDG_CACHE_HOME="$home/.cache" "$name")
      ;;
  esac
  if [ "$phase" = play ] && [ "$name" != floor ]; then CMD+=("$MP3"); fi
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
# CPU share of one core used by `pid` over `seconds`: prints "whole lowest", the share over the
# whole time (from /proc/PID/stat) and the lowest of eight equal windows (from the scheduler's
# run times): on a shared or virtual machine other load slows some windows down.
cpu_share() {
  local pid="$1" window t0 c0 t1 c1 w0 n0 w1 n1 i
  window="$(echo "$2 / 8" | bc -l)"
  : >"$WORK/shares"
  t0="$(now)"; c0="$(cpu_ticks "$pid")"
  for i in $(seq 8); do
    w0="$(now)"; n0="$(run_ns "$pid")"
    sleep "$window"
    w1="$(now)"; n1="$(run_ns "$pid")"
    echo "($n1 - $n0) / 1000000000 / ($w1 - $w0) * 100" | bc -l >>"$WORK/shares"
  done
  t1="$(now)"; c1="$(cpu_ticks "$pid")"
  printf '%.2f %.2f\n' "$(echo "($c1 - $c0) / $TICKS_PER_SECOND / ($t1 - $t0) * 100" | bc -l)" \
    "$(sort -n "$WORK/shares" | head -n1)"
}
verdict() { [ "$(echo "$1 < $2" | bc -l)" = 1 ] && echo "goal met" || echo "GOAL MISSED"; }

# Settings the peers need to play here: qmmp's null output and audacious's SDL output (chosen in
# the plugin list audacious wrote on its first start). Both keep real-time pace.
prepare_peers() {
  local registry
  mkdir -p "$WORK/peers/qmmp/.qmmp"
  printf '[Output]\ncurrent_plugin=null\n' >"$WORK/peers/qmmp/.qmmp/qmmprc"
  registry="$WORK/peers/audacious/.config/audacious/plugin-registry"
  [ -f "$registry" ] || return 0
  awk '/^[a-z]+ \// {kind = $1; path = $2}
       /^enabled / && kind == "output" {$0 = "enabled " (path ~ /sdlout/ ? 1 : 0)}
       {print}' "$registry" >"$registry.new"
  mv "$registry.new" "$registry"
}

# Measures subject `name` in `phase` (idle or play) after SETTLE_SECONDS; sets CPU, LOW (the
# lowest window), PEAK (kB), READ (KiB of the MP3 read meanwhile) and, for qrvplay, OBJECTS.
measure() {
  local name="$1" phase="$2" pid seconds offset0 offset1
  set_command "$name" "$phase"
  if [ "$name" = qrvplay ] || [ "$name" = floor ]; then
    pid="$(start_program "$TITLE" "${CMD[@]}")"
    need_pid "$pid" "$name"
  else
    # A peer playing shows the track in its title: started without waiting for a window.
    "${CMD[@]}" >/dev/null 2>&1 &
    pid=$!
  fi
  sleep "$SETTLE_SECONDS"
  seconds="$IDLE_SECONDS"
  [ "$phase" = play ] && seconds="$PLAY_SECONDS"
  offset0="$(mp3_offset "$pid")"
  read -r CPU LOW <<<"$(cpu_share "$pid" "$seconds")"
  offset1="$(mp3_offset "$pid")"
  PEAK="$(peak_kb "$pid")"
  READ=$(((offset1 - offset0) / 1024))
  OBJECTS=""
  [ "$name" = qrvplay ] && OBJECTS="$(mapped_objects "$pid")"
  stop_program "$pid"
  wait "$pid" 2>/dev/null || true
}

# "value (ratio)": the figure with qrvplay's figure divided by it, for the table.
with_ratio() {
  local value="$1" ours="$2" unit="$3"
  if [ "$(echo "$value > 0" | bc -l)" = 1 ]; then
    printf '%s %s (x%.2f)' "$value" "$unit" "$(echo "$ours / $value" | bc -l)"
  else
    printf '%s %s' "$value" "$unit"
  fi
}
mb() { printf '%.1f' "$(echo "$1 / 1024" | bc -l)"; }

SUBJECTS=(qrvplay floor)
for peer in $PEERS; do
  if command -v "$peer" >/dev/null; then
    SUBJECTS+=("$peer")
    mkdir -p "$WORK/peers/$peer"
  else
    echo "   note: $peer is not installed (apt-get install $peer); not measured" >&2
  fi
done
declare -A PAINTED IDLE_CPU IDLE_LOW IDLE_PEAK PLAY_CPU PLAY_LOW PLAY_PEAK PLAYED

echo "qrvplay benchmark on $DISPLAY (Xvfb), audio driver $SDL_AUDIODRIVER, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); subjects: ${SUBJECTS[*]}"
[ "$(echo "$(cut -d' ' -f1 /proc/loadavg) > 0.5" | bc -l)" = 1 ] &&
  echo "   note: the machine is busy; its load inflates every number below"

echo "1. start-up to the first painted window, $RUNS runs each, interleaved (the first not counted):"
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
done
for name in "${SUBJECTS[@]}"; do
  PAINTED[$name]="$(cut -d' ' -f1 "$WORK/startups.$name" | median)"
  echo "   $(label_of "$name"): painted median ${PAINTED[$name]} ms," \
    "fastest $(cut -d' ' -f1 "$WORK/startups.$name" | sort -n | head -n1) ms," \
    "slowest $(cut -d' ' -f1 "$WORK/startups.$name" | sort -n | tail -n1) ms" \
    "(mapped: median $(cut -d' ' -f2 "$WORK/startups.$name" | median) ms)"
done
prepare_peers

echo "2. idle, no file, ${IDLE_SECONDS} s after ${SETTLE_SECONDS} s of settling:"
for name in "${SUBJECTS[@]}"; do
  measure "$name" idle
  IDLE_CPU[$name]="$CPU" IDLE_LOW[$name]="$LOW" IDLE_PEAK[$name]="$PEAK"
  echo "   $(label_of "$name"): CPU $CPU % of one core (lowest window $LOW %);" \
    "peak RSS $(mb "$PEAK") MB"
  if [ "$name" = qrvplay ]; then
    read -r count decoders <<<"$OBJECTS"
    echo "   qrvplay maps $count shared objects; decoder libraries among them: $decoders"
  fi
done

echo "3. playing a 128 kbit/s MP3, analyzer off, ${PLAY_SECONDS} s after ${SETTLE_SECONDS} s" \
  "(the bare window runs the playing timers, without audio):"
for name in "${SUBJECTS[@]}"; do
  measure "$name" play
  PLAY_CPU[$name]="$CPU" PLAY_LOW[$name]="$LOW" PLAY_PEAK[$name]="$PEAK" PLAYED[$name]="$READ"
  if [ "$name" = floor ] || [ "$READ" -gt 0 ]; then
    note=""
    [ "$name" = floor ] || note="; read $READ KiB of the file meanwhile"
    echo "   $(label_of "$name"): CPU $CPU % of one core (lowest window $LOW %);" \
      "peak RSS $(mb "$PEAK") MB$note"
  else
    echo "   $(label_of "$name"): PLAYBACK DID NOT START (the MP3 file was not read on);" \
      "CPU $CPU % and peak RSS $(mb "$PEAK") MB measured without playback, not counted"
    PLAY_CPU[$name]=0 PLAY_PEAK[$name]=0
  fi
  if [ "$name" = qrvplay ]; then
    read -r count decoders <<<"$OBJECTS"
    echo "   qrvplay maps $count shared objects; decoder libraries among them: $decoders"
  fi
done

echo "4. side by side (in brackets: qrvplay's figure divided by the subject's):"
printf '   %-16s %-20s %-20s %-20s %-20s %s\n' "" "first painted" "peak RSS idle" \
  "peak RSS playing" "CPU idle" "CPU playing"
for name in "${SUBJECTS[@]}"; do
  if [ "$name" = qrvplay ]; then
    printf '   %-16s %-20s %-20s %-20s %-20s %s\n' qrvplay "${PAINTED[qrvplay]} ms" \
      "$(mb "${IDLE_PEAK[qrvplay]}") MB" "$(mb "${PLAY_PEAK[qrvplay]}") MB" \
      "${IDLE_CPU[qrvplay]} %" "${PLAY_CPU[qrvplay]} %"
    continue
  fi
  printf '   %-16s %-20s %-20s %-20s %-20s %s\n' "$(label_of "$name")" \
    "$(with_ratio "${PAINTED[$name]}" "${PAINTED[qrvplay]}" ms)" \
    "$(with_ratio "$(mb "${IDLE_PEAK[$name]}")" "$(mb "${IDLE_PEAK[qrvplay]}")" MB)" \
    "$(with_ratio "$(mb "${PLAY_PEAK[$name]}")" "$(mb "${PLAY_PEAK[qrvplay]}")" MB)" \
    "$(with_ratio "${IDLE_CPU[$name]}" "${IDLE_CPU[qrvplay]}" %)" \
    "$(with_ratio "${PLAY_CPU[$name]}" "${PLAY_CPU[qrvplay]}" %)"
done

echo "5. goals:"
peers_painted="$(for name in "${SUBJECTS[@]:2}"; do echo "${PAINTED[$name]}"; done |
  awk '{s += $1; n++} END {if (n) printf "%.1f", s / n}')"
if [ -n "$peers_painted" ]; then
  limit="$(echo "$peers_painted * 0.75" | bc -l)"
  echo "   first painted window at most 0.75 x the peers' mean median ($peers_painted ms):" \
    "$(verdict "${PAINTED[qrvplay]}" "$(echo "$limit + 0.001" | bc -l)")"
else
  echo "   first painted window: no peer installed to compare with"
fi
echo "   peak RSS idle < 40 MB: $(verdict "$(mb "${IDLE_PEAK[qrvplay]}")" 40)"
echo "   peak RSS playing < 45 MB: $(verdict "$(mb "${PLAY_PEAK[qrvplay]}")" 45)"
echo "   CPU idle < 0.3 %: $(verdict "${IDLE_CPU[qrvplay]}" 0.3)"
echo "   CPU playing < 1 %: $(verdict "${PLAY_CPU[qrvplay]}" 1)"
