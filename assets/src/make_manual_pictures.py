#!/usr/bin/env python3
"""Takes the manual's pictures from the real player: starts a copy of the staged program folder
under Xvfb, plays the demo MP3, grabs the screen and crops it to the main window. The face's key
colour (the parts cut out of the window) becomes white. Writes into ../stage/manual/:

  face-builtin.png  the built-in face while "sunrise.mp3" plays
  face-yuuyake.png  the sample skin "yuuyake" while the same track plays
  face-parts.png    the built-in face, twice as large, with numbered markers on its controls

    python3 make_manual_pictures.py STAGE_DIR [DISPLAY_NUMBER]

Needs Xvfb, xwd, xdotool, xwininfo and netpbm (xwdtopnm, pngtopnm, pnmtopng); nothing else.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "stage", "manual")
BUILTIN_FACE = os.path.join(HERE, "..", "builtin", "face.png")
WHITE = (255, 255, 255)


# --- portable pixmaps -------------------------------------------------------------------------

class Picture:
    def __init__(self, width, height, fill=WHITE):
        self.width, self.height = width, height
        self.rows = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        return self.rows[y][x]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour


def ppm_read(data):
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("expected an 8-bit P6 pixmap")
    width, height = int(fields[1]), int(fields[2])
    pic = Picture(width, height)
    for y in range(height):
        row = data[pos + y * width * 3: pos + (y + 1) * width * 3]
        pic.rows[y] = [tuple(row[i:i + 3]) for i in range(0, len(row), 3)]
    return pic


def png_read(path):
    return ppm_read(subprocess.run(["pngtopnm", path], check=True, capture_output=True).stdout)


def png_write(pic, path):
    body = b"".join(bytes(c for px in row for c in px) for row in pic.rows)
    ppm = b"P6\n%d %d\n255\n" % (pic.width, pic.height) + body
    png = subprocess.run(["pnmtopng", "-compression", "9"], input=ppm, check=True,
                         capture_output=True).stdout
    with open(path, "wb") as f:
        f.write(png)


def crop(pic, left, top, width, height):
    out = Picture(width, height)
    for y in range(height):
        out.rows[y] = list(pic.rows[top + y][left:left + width])
    return out


def key_to_white(shot, face):
    """The window shows the root window where the face holds its key colour (top-left pixel);
    columns added to reach a multiple of four are key colour as well."""
    key = face.get(0, 0)
    for y in range(shot.height):
        for x in range(shot.width):
            if y >= face.height or x >= face.width or face.get(x, y) == key:
                shot.put(x, y, WHITE)


# --- running the player -----------------------------------------------------------------------

def settings_write(folder, skin_file=None):
    # auto play on; the title line moves one pixel a second, so its beginning shows
    lines = ["[QRVMAIN]", "MIDIxx=1", "JSPD=1000"]
    if skin_file:
        lines += ["CGxx=1", "[Skin]", "File=" + skin_file]
    with open(os.path.join(folder, "QRVPlay.ini"), "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("ascii"))


def window_geometry(window, env):
    info = subprocess.run(["xwininfo", "-id", window], env=env, check=True, capture_output=True,
                          text=True).stdout
    geometry = {}
    for line in info.splitlines():
        name, _, value = line.strip().partition(":")
        geometry[name] = value.strip()
    return (int(geometry["Absolute upper-left X"]), int(geometry["Absolute upper-left Y"]),
            int(geometry["Width"]), int(geometry["Height"]))


def screen_grab(env, geometry):
    xwd = subprocess.run(["xwd", "-root", "-silent"], env=env, check=True,
                         capture_output=True).stdout
    pnm = subprocess.run(["xwdtopnm"], input=xwd, check=True, capture_output=True).stdout
    ppm = subprocess.run(["pnmdepth", "255"], input=pnm, check=True, capture_output=True).stdout
    return crop(ppm_read(ppm), *geometry)


def glyph_pixels(shot, face, box):
    left, top, width, height = box
    return sum(shot.get(x, y) != face.get(x, y)
               for y in range(top, top + height) for x in range(left, left + width))


def window_grab(program_folder, display, seconds, args, face, glyph_box):
    """The main window about `seconds` after it appears, at a moment the status glyph shows."""
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy",
               XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="qrvshot-run-"))
    env.pop("QRVPLAY_HOME", None)
    os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
    player = subprocess.Popen([os.path.join(program_folder, "qrvplay")] + args, env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ids = []
        for _ in range(100):
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                  "^RUREzavazLite$"], env=env, capture_output=True,
                                 text=True).stdout.split()
            if ids:
                break
            time.sleep(0.2)
        if not ids:
            raise RuntimeError("the main window did not appear")
        time.sleep(seconds)
        geometry = window_geometry(ids[0], env)
        shots = []
        for _ in range(2):  # the glyph blinks about once a second
            shots.append(screen_grab(env, geometry))
            time.sleep(0.5)
        return max(shots, key=lambda shot: glyph_pixels(shot, face, glyph_box))
    finally:
        player.terminate()
        try:
            player.wait(5)
        except subprocess.TimeoutExpired:
            player.kill()
            player.wait()
        shutil.rmtree(env["XDG_RUNTIME_DIR"], ignore_errors=True)


# --- numbered markers -------------------------------------------------------------------------

DIGITS = {  # 3 x 5 pixel digits
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}
MARK = (200, 30, 30)
LINE = (230, 120, 0)

# Number, centre of the control on the built-in face (pixels), centre of its marker on the
# labelled picture (pixels of the picture: the face twice as large inside a 44-pixel margin).
CONTROLS = [
    (1, (66, 46), (22, 136)), (2, (151, 20), (330, 22)), (3, (173, 25), (390, 22)),
    (4, (250, 28), (642, 110)), (5, (151, 60), (250, 22)), (6, (199, 60), (460, 22)),
    (7, (251, 64), (642, 172)), (8, (121, 79), (22, 202)), (9, (142, 90), (22, 250)),
    (10, (29, 107), (102, 350)), (11, (58, 108), (160, 350)), (12, (84, 108), (212, 350)),
    (13, (111, 107), (266, 350)), (14, (140, 108), (324, 350)), (15, (168, 108), (380, 350)),
    (16, (194, 108), (432, 350)), (17, (245, 110), (642, 264)), (18, (267, 12), (578, 22)),
    (19, (274, 12), (642, 68)),
]


def line(pic, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        x = round(x0 + (x1 - x0) * i / steps)
        y = round(y0 + (y1 - y0) * i / steps)
        pic.put(x, y, colour)
        pic.put(x + 1, y, colour)


def badge(pic, cx, cy, number):
    text = str(number)
    scale = 2
    width = len(text) * 4 * scale - scale + 8
    height = 5 * scale + 8
    left, top = cx - width // 2, cy - height // 2
    for y in range(height):
        for x in range(width):
            corner = (x in (0, width - 1)) and (y in (0, height - 1))
            if not corner:
                pic.put(left + x, top + y, MARK)
    for i, ch in enumerate(text):
        for gy, row in enumerate(DIGITS[ch]):
            for gx, bit in enumerate(row):
                if bit == "1":
                    for sy in range(scale):
                        for sx in range(scale):
                            pic.put(left + 4 + (i * 4 + gx) * scale + sx, top + 4 + gy * scale + sy,
                                    WHITE)


def labelled(face_shot):
    scale, margin = 2, 44
    pic = Picture(face_shot.width * scale + 2 * margin, face_shot.height * scale + 2 * margin)
    for y in range(face_shot.height * scale):
        for x in range(face_shot.width * scale):
            pic.put(margin + x, margin + y, face_shot.get(x // scale, y // scale))
    for number, (cx, cy), (bx, by) in CONTROLS:
        px, py = margin + cx * scale, margin + cy * scale
        line(pic, px, py, bx, by, LINE)
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                pic.put(px + dx, py + dy, LINE)
    for number, _, (bx, by) in CONTROLS:
        badge(pic, bx, by, number)
    return pic


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    stage = os.path.abspath(sys.argv[1])
    display = ":" + (sys.argv[2] if len(sys.argv) > 2 else "78")
    os.makedirs(OUT, exist_ok=True)
    work = tempfile.mkdtemp(prefix="qrvshot-")
    # the title line shows the track's whole path: keep it short and plain
    music = "/tmp/qrvdemo"
    if os.path.exists(music):
        sys.exit(music + " is in the way: remove it first")
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.5)
        folder = os.path.join(work, "qrvplay")
        shutil.copytree(stage, folder)
        os.makedirs(music)  # refuses a folder that is already there, so cleaning up is safe
        track = os.path.join(music, "sunrise.mp3")
        shutil.copyfile(os.path.join(folder, "demo", "sunrise.mp3"), track)

        settings_write(folder)
        face = png_read(BUILTIN_FACE)
        builtin = window_grab(folder, display, 1.5, [track], face, (146, 17, 10, 7))
        key_to_white(builtin, face)
        png_write(builtin, os.path.join(OUT, "face-builtin.png"))
        png_write(labelled(builtin), os.path.join(OUT, "face-parts.png"))

        skin_folder = os.path.join(folder, "skins", "yuuyake")
        settings_write(folder, os.path.join(skin_folder, "yuuyake.qrk"))
        face = png_read(os.path.join(skin_folder, "face.png"))
        skinned = window_grab(folder, display, 1.5, [track], face, (142, 51, 10, 7))
        key_to_white(skinned, face)
        png_write(skinned, os.path.join(OUT, "face-yuuyake.png"))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(music, ignore_errors=True)


if __name__ == "__main__":
    main()
