#!/usr/bin/env python3
"""Makes the demo media of the player: an original MIDI tune with timed lyrics, a WAVE chime
and an MP3 (the MP3 needs the ffmpeg command). Writes into ../stage/demo/

    python3 make_demo.py
"""
import math
import os
import struct
import subprocess
import wave

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stage", "demo")


# ---- MIDI -------------------------------------------------------------------------------

def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def track(events):
    """events: list of (tick, bytes) in any order; returns an MTrk chunk."""
    data = b""
    last = 0
    for tick, ev in sorted(events, key=lambda e: e[0]):
        data += vlq(tick - last) + ev
        last = tick
    data += vlq(0) + b"\xFF\x2F\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def meta(kind, payload):
    return bytes([0xFF, kind]) + vlq(len(payload)) + payload


def notes(channel, seq, start, step, velocity=96, gate=0.9):
    """seq: list of (note or None, length in steps)."""
    ev = []
    t = start
    for note, length in seq:
        if note is not None:
            ev.append((t, bytes([0x90 | channel, note, velocity])))
            ev.append((t + int(step * length * gate), bytes([0x80 | channel, note, 0])))
        t += step * length
    return ev, t


def make_midi():
    ppq = 480
    eighth = ppq // 2
    title = "QRVテーマ ～はじまりの朝～".encode("cp932")
    conductor = [
        (0, meta(0x03, title)),
        (0, meta(0x58, bytes([4, 2, 24, 8]))),
        (0, meta(0x51, struct.pack(">I", 500000)[1:])),  # 120 BPM
    ]
    C, D, E, F, G, A, B = 60, 62, 64, 65, 67, 69, 71
    melody_a = [(E, 1), (G, 1), (C + 12, 2), (B, 1), (A, 1), (G, 2),
                (A, 1), (B, 1), (C + 12, 1), (D + 12, 1), (E + 12, 4),
                (D + 12, 1), (C + 12, 1), (B, 2), (A, 1), (G, 1), (E, 2),
                (F, 1), (E, 1), (D, 2), (C, 4)]
    melody_b = [(G, 2), (A, 1), (B, 1), (C + 12, 2), (G, 2),
                (F, 2), (E, 1), (D, 1), (E, 4),
                (A, 2), (B, 1), (C + 12, 1), (D + 12, 2), (G + 12, 2),
                (E + 12, 1), (D + 12, 1), (C + 12, 1), (B, 1), (C + 12, 4)]
    piano = [(0, bytes([0xC0, 0])), (0, meta(0x03, "Piano".encode()))]
    ev, t = notes(0, melody_a + melody_b + melody_a, 0, eighth)
    piano += ev
    end = t
    bass = [(0, bytes([0xC1, 33])), (0, meta(0x03, "Bass".encode()))]
    roots = [36, 33, 41, 43] * 6
    t = 0
    for r in roots:
        ev, t = notes(1, [(r, 2), (r + 7, 2), (r + 12, 2), (r + 7, 2)], t, eighth, 88)
        bass += ev
        if t >= end:
            break
    pad = [(0, bytes([0xC2, 89])), (0, meta(0x03, "Pad".encode()))]
    chords = [(48, 52, 55), (45, 48, 52), (41, 45, 48), (43, 47, 50)] * 6
    t = 0
    for chord in chords:
        for n in chord:
            pad.append((t, bytes([0x92, n, 56])))
            pad.append((t + eighth * 8 - 10, bytes([0x82, n, 0])))
        t += eighth * 8
        if t >= end:
            break
    drums = [(0, meta(0x03, "Drums".encode()))]
    for bar_start in range(0, end, eighth * 8):
        for i in range(8):
            tick = bar_start + i * eighth
            if i % 4 == 0:
                drums += [(tick, bytes([0x99, 36, 100])), (tick + 60, bytes([0x89, 36, 0]))]
            if i % 4 == 2:
                drums += [(tick, bytes([0x99, 38, 90])), (tick + 60, bytes([0x89, 38, 0]))]
            drums += [(tick, bytes([0x99, 42, 60])), (tick + 30, bytes([0x89, 42, 0]))]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, 5, ppq)
    data = header + b"".join(track(t) for t in (conductor, piano, bass, pad, drums))
    with open(os.path.join(OUT, "qrv-theme.mid"), "wb") as f:
        f.write(data)
    # one eighth is 0.25 s at 120 BPM; a lyric line every 4 s
    lines = ["朝の光が　窓をたたく", "小さな音が　部屋にひろがる", "今日もいっしょに　歩いていこう",
             "はじまりの歌を　もう一度", "遠くの空へ　とどくように", "ありがとう　またあした"]
    text = "QRVテーマ ～はじまりの朝～\r\n作詞・作曲 qrvplay開発チーム\r\n"
    for i, line in enumerate(lines):
        s = 1 + i * 4
        text += "[%02d:%02d]%s\r\n" % (s // 60, s % 60, line)
    with open(os.path.join(OUT, "qrv-theme.txt"), "wb") as f:
        f.write(text.encode("cp932"))


# ---- WAVE and MP3 ----------------------------------------------------------------------

def bell(freq, t):
    env = math.exp(-3.0 * t)
    return env * (0.6 * math.sin(2 * math.pi * freq * t) + 0.25 * math.sin(2 * math.pi * 2.76 * freq * t)
                  + 0.15 * math.sin(2 * math.pi * 5.4 * freq * t))


def render(path, rate, seconds, voices):
    """voices: list of (start s, freq, pan 0..1)."""
    n = int(rate * seconds)
    frames = bytearray()
    for i in range(n):
        t = i / rate
        left = right = 0.0
        for start, freq, pan in voices:
            if t >= start:
                v = bell(freq, t - start)
                left += v * (1 - pan)
                right += v * pan
        frames += struct.pack("<hh", int(max(-1, min(1, left * 0.35)) * 32767),
                              int(max(-1, min(1, right * 0.35)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def make_chime():
    notes_hz = [523.25, 659.25, 783.99, 1046.5, 783.99, 659.25, 587.33, 783.99, 987.77, 1174.66]
    voices = [(0.4 * i, f, 0.2 + 0.6 * (i % 2)) for i, f in enumerate(notes_hz)]
    render(os.path.join(OUT, "chime.wav"), 22050, 6.0, voices)


def make_mp3():
    tmp = os.path.join(OUT, "_sunrise.wav")
    scale = [261.63, 293.66, 329.63, 392.0, 440.0, 523.25, 587.33, 659.25]
    voices = []
    for i in range(24):
        voices.append((0.5 * i, scale[(i * 3) % len(scale)], (i % 3) / 2))
        if i % 4 == 0:
            voices.append((0.5 * i, scale[i % len(scale)] / 2, 0.5))
    render(tmp, 44100, 14.0, voices)
    subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-i", tmp, "-codec:a", "libmp3lame",
                    "-b:a", "64k", "-metadata", "title=Sunrise Bells", "-metadata",
                    "artist=qrvplay team", "-write_id3v1", "1", "-id3v2_version", "0",
                    os.path.join(OUT, "sunrise.mp3")], check=True)
    os.remove(tmp)


def make_list():
    with open(os.path.join(OUT, "demo.qrv"), "wb") as f:
        f.write(b"qrv-theme.mid\r\nsunrise.mp3\r\nchime.wav\r\n")


if __name__ == "__main__":
    make_midi()
    make_chime()
    make_mp3()
    make_list()
