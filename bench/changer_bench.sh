#!/usr/bin/env bash
# Benchmark of the converter program (not part of the test run), warm cache, best of 3 each, one
# run. Needs ffmpeg and mpg123 (apt-get install ffmpeg mpg123) and a build (./qrv build, or
# BUILD_DIR=<build dir>).
#   mode B: QRChanger on a 5-minute WAVE against ffmpeg -c:a wmav2 -b:a 128k; goal ratio <= 1.0
#   mode A: QRChanger on a 5-minute 128 kbit/s MP3 against mpg123 -w;         goal ratio <= 1.0
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
CHANGER="$BUILD_DIR/stage/QRChanger"
for tool in ffmpeg mpg123 bc; do
  command -v "$tool" >/dev/null || { echo "please install $tool: sudo apt-get install $tool" >&2; exit 2; }
done
[ -x "$CHANGER" ] || { echo "build first: ./qrv build" >&2; exit 2; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

best_of_3() {  # prints the best wall time of a command, in seconds; removes $OUT before each run
  local best=999999 t0 t1 dt
  for _ in 1 2 3; do
    rm -f "$OUT"
    t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N)
    dt=$(echo "$t1 - $t0" | bc -l); best=$(echo "if ($dt < $best) $dt else $best" | bc -l)
  done
  printf '%.3f\n' "$best"
}

report() {  # name, ours, peer
  printf '%-8s ours %6.3f s  peer %6.3f s  ratio %.2f (goal <= 1.0)\n' "$1" "$2" "$3" \
    "$(echo "$2 / $3" | bc -l)"
}

echo "making a 5-minute WAVE and a 5-minute 128 kbit/s MP3 ..."
ffmpeg -hide_banner -loglevel error -y -f lavfi -i \
  "aevalsrc=0.2*sin(2*PI*220*t)+0.1*(random(0)-0.5)|0.2*sin(2*PI*330*t)+0.1*(random(1)-0.5):s=44100:d=300" \
  "$WORK/five.wav"
ffmpeg -hide_banner -loglevel error -y -i "$WORK/five.wav" -c:a libmp3lame -b:a 128k "$WORK/five.mp3"
cat "$WORK/five.wav" "$WORK/five.mp3" >/dev/null  # warm cache

peerB=$(OUT="$WORK/peer.asf" best_of_3 ffmpeg -hide_banner -loglevel error -y -i "$WORK/five.wav" -c:a wmav2 -b:a 128k "$WORK/peer.asf")
ourB=$(OUT="$WORK/five.wav.asf" best_of_3 "$CHANGER" "MODE=B;FILENAME=$WORK/five.wav;")
peerA=$(OUT="$WORK/peer.wav" best_of_3 mpg123 -q -w "$WORK/peer.wav" "$WORK/five.mp3")
ourA=$(OUT="$WORK/five.mp3.wav" best_of_3 "$CHANGER" "$WORK/five.mp3")
[ -s "$WORK/five.wav.asf" ] && [ -s "$WORK/five.mp3.wav" ] || { echo "QRChanger wrote no output" >&2; exit 1; }
report "mode B" "$ourB" "$peerB"
report "mode A" "$ourA" "$peerA"
