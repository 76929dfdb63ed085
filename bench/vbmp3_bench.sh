#!/usr/bin/env bash
# Benchmarks of the MP3 decoder library (not part of the test run). Needs the ffmpeg and mpg123
# programs (apt-get install ffmpeg mpg123) and a build: ./qrv build, or BUILD_DIR=<build dir>.
#   decode: vbmp3_decodeWave of a 5-minute 128 kbit/s MP3 against mpg123 -w and ffmpeg (best
#           of 3 each, same run); goal: ratio to mpg123 <= 1.0, and the very bytes mpg123 writes
#   maps:   whether the playing process maps an FFmpeg library; goal: none
#   play:   CPU share of a process playing it and reading wave and spectrum 31 times a second;
#           goal below 0.5 % of one core
#   memory: peak RSS playing a 1-hour MP3; goal below 30 MB
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
BENCH="$BUILD_DIR/bench/vbmp3_bench"
for tool in ffmpeg mpg123; do
  command -v "$tool" >/dev/null || { echo "please install $tool: sudo apt-get install $tool" >&2; exit 2; }
done
[ -x "$BENCH" ] || { echo "build first: cmake --build $BUILD_DIR --target vbmp3_bench" >&2; exit 2; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

music() {  # music-like content: chords, a sweep and noise, so every band carries bits
  ffmpeg -hide_banner -loglevel error -y -f lavfi -i \
    "aevalsrc=0.2*sin(2*PI*220*t)+0.15*sin(2*PI*277*t)+0.1*sin(2*PI*(400+50*sin(t))*t)+0.1*(random(0)-0.5)|0.2*sin(2*PI*330*t)+0.15*sin(2*PI*440*t)+0.1*(random(1)-0.5):s=44100:d=$1" \
    -c:a libmp3lame -b:a 128k "$2"
}

best_of_3() {  # prints the best wall time of a command, in seconds
  local best=999999 t0 t1 dt
  for _ in 1 2 3; do
    t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N)
    dt=$(echo "$t1 - $t0" | bc -l); best=$(echo "if ($dt < $best) $dt else $best" | bc -l)
  done
  printf '%.3f\n' "$best"
}

echo "making a 5-minute 128 kbit/s MP3 ..."
music 300 "$WORK/five.mp3"
mpg=$(best_of_3 mpg123 -q -w "$WORK/mpg123.wav" "$WORK/five.mp3")
ffm=$(best_of_3 ffmpeg -hide_banner -loglevel error -y -i "$WORK/five.mp3" "$WORK/ffmpeg.wav")
our=$(best_of_3 "$BENCH" decode "$WORK/five.mp3" "$WORK/vbmp3.wav")
echo "decode 5 min: vbmp3 ${our}s  mpg123 ${mpg}s  ffmpeg ${ffm}s  ratio vbmp3/mpg123 $(echo "scale=2; $our / $mpg" | bc -l)"
echo "outputs (bytes): vbmp3 $(stat -c %s "$WORK/vbmp3.wav") mpg123 $(stat -c %s "$WORK/mpg123.wav")"
if cmp -s "$WORK/vbmp3.wav" "$WORK/mpg123.wav"; then echo "outputs: identical"; else echo "outputs: DIFFER"; fi

echo "playing 20 s with the analyzer polling 31/s ($SDL_AUDIODRIVER driver) ..."
"$BENCH" play "$WORK/five.mp3" 20

echo "making a 1-hour MP3 ..."
music 3600 "$WORK/hour.mp3"
echo "playing the 1-hour file for 10 s ..."
"$BENCH" play "$WORK/hour.mp3" 10
