#!/usr/bin/env bash
# Benchmark of the whole qrvplay process under Xvfb (not part of the tests): start-up to the first
# painted window (warm), CPU while idle, CPU while playing an MP3 with the analyzer off, peak RSS.
#   bench/player/qrvplay_bench.sh [build dir, default build]
# Environment: RUNS start-ups (default 11; the first only warms the caches), IDLE_SECONDS and
# PLAY_SECONDS (default 20 each), SDL_AUDIODRIVER (default dummy: real-time pace, no sound card).
# Needs Xvfb and ffmpeg (sudo apt-get install xvfb ffmpeg); builds qrvplay, qrv_assets,
# qrv_first_paint and qrv_timer_floor in the build dir.
#
# How it measures:
# - first window: qrv_first_paint starts qrvplay and watches the X server: the time from exec until
#   the server first draws into the mapped window titled "RUREzavazLite" (DAMAGE extension).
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
# Goals: first window < 70 ms warm, idle < 0.3 %, playing MP3 < 1 % of one core, peak RSS < 40 MB.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${RUNS:-11}"
IDLE_SECONDS="${IDLE_SECONDS:-20}"
PLAY_SECONDS="${PLAY_SECONDS:-20}"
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
  decoders="$(grep -E '/lib(av|sw|fluidsynth|qrvmedia|qrvmidi)[^/]*$' "$WORK/objects" |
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
# Starts a program and waits for its window; prints its pid (nothing when no window appears).
start_program() {
  "$WATCH" --keep "$TITLE" -- "$@" | sed -n 's/^pid=\([0-9]*\).*painted_ms=[0-9].*/\1/p'
}
need_pid() {
  [ -n "$1" ] || { echo "qrvplay_bench: the window did not appear" >&2; exit 1; }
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
# Reference CPU share of the bare Qt window with the given timers: prints "whole lowest".
reference_share() {
  local pid share
  pid="$(start_program "$FLOOR" "$TITLE" "$@")"
  need_pid "$pid"
  sleep "$SETTLE_SECONDS"
  share="$(cpu_share "$pid" "$IDLE_SECONDS")"
  stop_program "$pid"
  echo "$share"
}

echo "qrvplay benchmark on $DISPLAY (Xvfb), audio driver $SDL_AUDIODRIVER, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$(echo "$(cut -d' ' -f1 /proc/loadavg) > 0.5" | bc -l)" = 1 ] &&
  echo "   note: the machine is busy; its load inflates every number below"

echo "1. start-up to the first painted window, $RUNS runs (the first is not counted):"
: >"$WORK/startups"
: >"$WORK/floor_startups"
for run in $(seq "$RUNS"); do
  line="$("$WATCH" "$TITLE" -- "$QRVPLAY_HOME/qrvplay")" || {
    echo "qrvplay_bench: the player window did not appear ($line)" >&2
    exit 1
  }
  floor="$("$WATCH" "$TITLE" -- "$FLOOR" "$TITLE")" || true
  [ "$run" -gt 1 ] || continue
  sed -n 's/.*mapped_ms=\([0-9.]*\) painted_ms=\([0-9.]*\).*/\2 \1/p' <<<"$line" >>"$WORK/startups"
  sed -n 's/.*painted_ms=\([0-9.]*\).*/\1/p' <<<"$floor" >>"$WORK/floor_startups"
done
painted="$(cut -d' ' -f1 "$WORK/startups" | median)"
echo "   painted: median $painted ms, fastest $(cut -d' ' -f1 "$WORK/startups" | sort -n | head -n1) ms," \
  "slowest $(cut -d' ' -f1 "$WORK/startups" | sort -n | tail -n1) ms" \
  "(mapped: median $(cut -d' ' -f2 "$WORK/startups" | median) ms)"
echo "   reference, a bare Qt window: median $(median <"$WORK/floor_startups") ms"
echo "   goal < 70 ms: $(verdict "$painted" 70)"

echo "2. idle, no file, ${IDLE_SECONDS} s after ${SETTLE_SECONDS} s of settling:"
pid="$(start_program "$QRVPLAY_HOME/qrvplay")"
need_pid "$pid"
sleep "$SETTLE_SECONDS"
read -r idle idle_low <<<"$(cpu_share "$pid" "$IDLE_SECONDS")"
idle_peak="$(peak_kb "$pid")"
read -r idle_objects idle_decoders <<<"$(mapped_objects "$pid")"
stop_program "$pid"
read -r ref ref_low <<<"$(reference_share "${IDLE_TIMERS[@]}")"
echo "   CPU $idle % of one core (lowest window $idle_low %); peak RSS $((idle_peak / 1024)) MB"
echo "   reference, a bare Qt window with the same timers: $ref % (lowest $ref_low %)"
echo "   shared objects mapped: $idle_objects; decoder libraries among them: $idle_decoders"
echo "   goal < 0.3 %: $(verdict "$idle" 0.3)"

echo "3. playing a 128 kbit/s MP3, analyzer off, ${PLAY_SECONDS} s after ${SETTLE_SECONDS} s:"
pid="$(start_program "$QRVPLAY_HOME/qrvplay" "$MP3")"
need_pid "$pid"
sleep "$SETTLE_SECONDS"
offset0="$(mp3_offset "$pid")"
read -r playing playing_low <<<"$(cpu_share "$pid" "$PLAY_SECONDS")"
offset1="$(mp3_offset "$pid")"
play_peak="$(peak_kb "$pid")"
read -r play_objects play_decoders <<<"$(mapped_objects "$pid")"
stop_program "$pid"
read -r ref ref_low <<<"$(reference_share "${PLAY_TIMERS[@]}")"
if [ "$offset1" -gt "$offset0" ]; then
  echo "   playback confirmed: the decoder read $(((offset1 - offset0) / 1024)) KiB of the file meanwhile"
  echo "   CPU $playing % of one core (lowest window $playing_low %); peak RSS $((play_peak / 1024)) MB"
  echo "   reference, a bare Qt window with the same timers (no audio): $ref % (lowest $ref_low %)"
  echo "   shared objects mapped: $play_objects; decoder libraries among them: $play_decoders"
  echo "   goal < 1 %: $(verdict "$playing" 1)"
else
  echo "   PLAYBACK DID NOT START (the MP3 file was not read on); CPU $playing % measured" \
    "without playback, not counted; peak RSS $((play_peak / 1024)) MB"
fi
peak=$((idle_peak > play_peak ? idle_peak : play_peak))
echo "4. peak RSS of all phases: $((peak / 1024)) MB (goal < 40 MB: $(verdict $((peak / 1024)) 40))"
