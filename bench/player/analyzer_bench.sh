#!/usr/bin/env bash
# Benchmark of the spectrum analyzer in the whole player under Xvfb (not part of the tests):
# qrv_analyzer_bench starts the player as the program does, in a temporary copy of the staged
# program folder, playing a generated 128 kbit/s MP3 with style 30 in high-speed mode.
#   bench/player/analyzer_bench.sh [build dir, default build]
# Environment: SECONDS_PER_RUN (default 20), SDL_AUDIODRIVER (default dummy: real-time pace).
# Needs Xvfb and ffmpeg (sudo apt-get install xvfb ffmpeg).
#
# What it reports:
# - for the analyzer switched off and for "SP_SPEC" 15, 32 and 64 ms: the frames per second that
#   reached the screen (paints of the analyzer box) against 1000 / "SP_SPEC", and the CPU share
#   of one core of the whole process (all threads: decoding, audio, drawing);
# - the time of one frame by style (AnalyzerDraw alone, and with the box painted and flushed to
#   the X server at once), mean and slowest of 3000 frames.
# Goals: below 1.5 % of one core at "SP_SPEC" 32, each frame drawn in under 0.2 ms, the frame
# rate within 5 % of 1000 / "SP_SPEC".
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
SECONDS_PER_RUN="${SECONDS_PER_RUN:-20}"

for tool in Xvfb ffmpeg; do
  command -v "$tool" >/dev/null || {
    echo "analyzer_bench: please install $tool: sudo apt-get install xvfb ffmpeg" >&2
    exit 2
  }
done
cmake --build "$BUILD" -j "$(nproc)" --target qrv_analyzer_bench qrv_assets >/dev/null

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
XVFB_PID=$!
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.05; done
[ -s "$WORK/display" ] || { echo "analyzer_bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QRVPLAY_HOME="$WORK/home"
cp -r "$BUILD/stage" "$QRVPLAY_HOME"
# The benchmark program lives in build/bench: the player's libraries and files are in the copy.
export QRVPLAY_PROGRAM_DIR="$QRVPLAY_HOME"

# long enough for four runs with their settling time
MP3="$WORK/music.mp3"
ffmpeg -hide_banner -loglevel error -f lavfi -i \
  "aevalsrc=0.2*sin(2*PI*220*t)+0.1*sin(2*PI*(400+50*sin(t))*t)+0.1*(random(0)-0.5)|0.2*sin(2*PI*330*t)+0.1*(random(1)-0.5):s=44100:d=$((SECONDS_PER_RUN + 10))" \
  -c:a libmp3lame -b:a 128k "$MP3"

echo "analyzer benchmark on $DISPLAY (Xvfb), audio driver $SDL_AUDIODRIVER, $(nproc) cores," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$(echo "$(cut -d' ' -f1 /proc/loadavg) > 0.5" | bc -l)" = 1 ] &&
  echo "   note: the machine is busy; its load inflates the CPU and time figures below"
"$BUILD/bench/qrv_analyzer_bench" "$MP3" "$SECONDS_PER_RUN" 2>&1 | grep -v "window masks" || true
