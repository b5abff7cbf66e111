#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the pictures of the lesson "Търсене - алгоритми".

Writes Grafika_G.1.jpg ... Grafika_G.12.jpg (G.4 is a GIF, there is no
G.5) and Grafika_W.2.jpg into content/lesson/Vesno_Gra/ of this repository.
The output is deterministic: no randomness, no timestamps, no EXIF, fixed
JPEG settings, so running the script again gives the same bytes.

Needs the Debian packages python3-pil and fonts-dejavu-core; run it with
/usr/bin/python3:  /usr/bin/python3 tools/make_pictures.py
"""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
OUT_DIR = ROOT / "content" / "lesson" / "Vesno_Gra"
FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")
FONT_FILES = {
    (False, False): "DejaVuSans.ttf",
    (True, False): "DejaVuSans-Bold.ttf",
    (False, True): "DejaVuSansMono.ttf",
    (True, True): "DejaVuSansMono-Bold.ttf",
}

# Colours: light background, dark ink, a few soft fills for highlights.
BG = (255, 255, 255)
INK = (30, 36, 48)
GREY_INK = (120, 126, 136)
CAPTION_INK = (62, 68, 80)      # captions that must hold on a projector
TITLE_INK = (24, 54, 104)
TITLE_BAND = (228, 237, 248)
TITLE_RULE = (150, 174, 206)
CELL_LINE = (52, 72, 96)
HEADER_FILL = (214, 228, 245)
ROW_ALT = (246, 248, 252)
MID_FILL = (255, 217, 102)      # the element being compared
FOUND_FILL = (168, 222, 160)    # the element that was found
FOUND_INK = (22, 110, 40)
OFF_FILL = (226, 226, 226)      # discarded part
OFF_INK = (160, 160, 160)
SEEN_FILL = (238, 240, 244)     # already compared, not equal
TINT_FILL = (226, 238, 252)     # row/column tint
LOW_HIGH_INK = (30, 90, 170)
MID_INK = (200, 80, 0)
YES_INK = (22, 110, 40)
NO_INK = (180, 30, 30)
CODE_FILL = (245, 246, 240)


class Picture:
    """A canvas in logical pixels; drawn `scale` times larger, then reduced."""

    def __init__(self, width, height, title=None, scale=1):
        self.w, self.h, self.s = width, height, scale
        self.img = Image.new("RGB", (width * scale, height * scale), BG)
        self.d = ImageDraw.Draw(self.img)
        self._fonts = {}
        if title:
            self.title(title)

    # --- basics ---------------------------------------------------------
    def font(self, size, bold=False, mono=False):
        key = (size, bold, mono)
        if key not in self._fonts:
            path = FONT_DIR / FONT_FILES[(bold, mono)]
            self._fonts[key] = ImageFont.truetype(str(path), round(size * self.s))
        return self._fonts[key]

    def p(self, x, y):
        return (round(x * self.s), round(y * self.s))

    def text_width(self, s, size=14, bold=False, mono=False):
        return self.font(size, bold, mono).getlength(s) / self.s

    def text(self, x, y, s, size=14, bold=False, mono=False, fill=INK, anchor="mm"):
        self.d.text(self.p(x, y), s, font=self.font(size, bold, mono), fill=fill,
                    anchor=anchor)

    def lines(self, x, y, rows, size=14, bold=False, mono=False, fill=INK,
              anchor="mm", gap=None):
        """Several lines centred (vertically) on y."""
        step = gap if gap is not None else size * 1.35
        top = y - step * (len(rows) - 1) / 2
        for i, row in enumerate(rows):
            self.text(x, top + i * step, row, size, bold, mono, fill, anchor)

    def rect(self, x0, y0, x1, y1, fill=None, outline=CELL_LINE, width=1, radius=0):
        box = [self.p(x0, y0), self.p(x1, y1)]
        w = max(1, round(width * self.s)) if outline else 0
        if radius:
            self.d.rounded_rectangle(box, radius=round(radius * self.s), fill=fill,
                                     outline=outline, width=w)
        else:
            self.d.rectangle(box, fill=fill, outline=outline, width=w)

    def ellipse(self, x0, y0, x1, y1, fill=None, outline=CELL_LINE, width=1):
        self.d.ellipse([self.p(x0, y0), self.p(x1, y1)], fill=fill, outline=outline,
                       width=max(1, round(width * self.s)))

    def polygon(self, pts, fill=None, outline=CELL_LINE, width=1):
        scaled = [self.p(x, y) for x, y in pts]
        if fill:
            self.d.polygon(scaled, fill=fill)
        if outline:
            self.d.line(scaled + [scaled[0]], fill=outline,
                        width=max(1, round(width * self.s)), joint="curve")

    def line(self, pts, fill=CELL_LINE, width=1):
        self.d.line([self.p(x, y) for x, y in pts], fill=fill,
                    width=max(1, round(width * self.s)), joint="curve")

    def arrow(self, pts, fill=CELL_LINE, width=1.5, head=9):
        """A polyline with an arrow head at its last point."""
        (x0, y0), (x1, y1) = pts[-2], pts[-1]
        length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        bx, by = x1 - ux * head, y1 - uy * head
        self.line(list(pts[:-1]) + [(bx, by)], fill, width)
        half = head * 0.45
        self.polygon([(x1, y1), (bx - uy * half, by + ux * half),
                      (bx + uy * half, by - ux * half)], fill=fill, outline=None)

    def title(self, s):
        self.rect(0, 0, self.w, 32, fill=TITLE_BAND, outline=None)
        self.line([(0, 32), (self.w, 32)], fill=TITLE_RULE, width=1)
        self.text(self.w / 2, 16.5, s, size=16, bold=True, fill=TITLE_INK)

    def image(self):
        if self.s == 1:
            return self.img
        return self.img.resize((self.w, self.h), Image.LANCZOS)

    # --- flowchart shapes ------------------------------------------------
    # Each returns its connection points: top, bottom, left, right.
    def terminal(self, cx, cy, s, w=None, h=32):
        w = w or self.text_width(s) + 44
        self.ellipse(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, fill=(234, 244, 234),
                     width=1.5)
        self.text(cx, cy, s)
        return _ports(cx, cy, w / 2, h / 2)

    def process(self, cx, cy, s, w=None, h=30):
        w = w or self.text_width(s) + 26
        self.rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, fill=(255, 250, 232),
                  width=1.5)
        self.text(cx, cy, s)
        return _ports(cx, cy, w / 2, h / 2)

    def decision(self, cx, cy, s, hh=27):
        hw = self.text_width(s) * 0.72 + 26
        self.polygon([(cx, cy - hh), (cx + hw, cy), (cx, cy + hh), (cx - hw, cy)],
                     fill=(232, 240, 252), width=1.5)
        self.text(cx, cy, s)
        return _ports(cx, cy, hw, hh)

    def output(self, cx, cy, s, h=30):
        """Parallelogram: output of a result."""
        w = self.text_width(s) + 30
        k = 8
        self.polygon([(cx - w / 2 + k, cy - h / 2), (cx + w / 2 + k, cy - h / 2),
                      (cx + w / 2 - k, cy + h / 2), (cx - w / 2 - k, cy + h / 2)],
                     fill=(250, 236, 236), width=1.5)
        self.text(cx, cy, s)
        return _ports(cx, cy, w / 2, h / 2)

    def yes_no(self, x, y, s, anchor="mm"):
        self.text(x, y, s, size=12, bold=True, fill=YES_INK if s == "да" else NO_INK,
                  anchor=anchor)


def _ports(cx, cy, hw, hh):
    return {"top": (cx, cy - hh), "bottom": (cx, cy + hh),
            "left": (cx - hw, cy), "right": (cx + hw, cy), "c": (cx, cy)}


def cell(pic, x0, y0, w, h, value, fill=BG, ink=INK, size=15, bold=True, width=1):
    pic.rect(x0, y0, x0 + w, y0 + h, fill=fill, width=width)
    pic.text(x0 + w / 2, y0 + h / 2, str(value), size=size, bold=bold, fill=ink)


def table(pic, x0, y0, widths, row_h, header, rows, fills=None, fonts=None):
    """A simple grid. fonts[c] = (size, bold, mono) per column."""
    fonts = fonts or [(14, False, False)] * len(widths)
    xs = [x0]
    for w in widths:
        xs.append(xs[-1] + w)
    total_h = row_h * (len(rows) + 1)
    pic.rect(x0, y0, xs[-1], y0 + row_h, fill=HEADER_FILL, outline=None)
    for r in range(len(rows)):
        fill = (fills[r] if fills and fills[r] else (ROW_ALT if r % 2 else BG))
        y = y0 + row_h * (r + 1)
        pic.rect(x0, y, xs[-1], y + row_h, fill=fill, outline=None)
    for c, s in enumerate(header):
        pic.text((xs[c] + xs[c + 1]) / 2, y0 + row_h / 2, s, size=13, bold=True,
                 fill=TITLE_INK)
    for r, row in enumerate(rows):
        y = y0 + row_h * (r + 1) + row_h / 2
        for c, s in enumerate(row):
            size, bold, mono = fonts[c]
            pic.text((xs[c] + xs[c + 1]) / 2, y, s, size=size, bold=bold, mono=mono)
    for r in range(len(rows) + 2):
        y = y0 + row_h * r
        pic.line([(x0, y), (xs[-1], y)], width=2 if r in (0, 1, len(rows) + 1) else 1)
    for c, x in enumerate(xs):
        pic.line([(x, y0), (x, y0 + total_h)], width=2 if c in (0, len(xs) - 1) else 1)
    return xs


# --------------------------------------------------------------------------
# The pictures
# --------------------------------------------------------------------------

def picture_1():
    """Подреден масив: values in cells, indices under them."""
    values = [3, 7, 12, 18, 25, 31, 40, 46, 52, 60]
    pic = Picture(606, 180, "Подреден масив")
    cw, ch = 48, 44
    x0, y0 = 102, 56
    pic.text(92, y0 + ch / 2, "стойност", size=12, fill=CAPTION_INK, anchor="rm")
    pic.text(92, y0 + ch + 16, "индекс", size=12, fill=CAPTION_INK, anchor="rm")
    for i, v in enumerate(values):
        cell(pic, x0 + i * cw, y0, cw, ch, v, fill=BG, size=17, width=2)
        pic.text(x0 + i * cw + cw / 2, y0 + ch + 16, str(i), size=14, fill=LOW_HIGH_INK)
    pic.text(pic.w / 2, 146, "a[0] ≤ a[1] ≤ a[2] ≤ … ≤ a[9]", size=14, mono=True)
    pic.text(pic.w / 2, 166, "всеки следващ елемент е по-голям или равен на предишния",
             size=12, fill=CAPTION_INK)
    return pic.image()


def picture_2():
    """Търсене в матрица: the saddle point of a 4x4 matrix, its row and column tinted."""
    m = [[5, 3, 7, 9],
         [8, 1, 14, 6],
         [12, 11, 13, 15],
         [10, 4, 16, 2]]
    fr, fc = 2, 1
    pic = Picture(260, 330, "Търсене в матрица")
    cw, ch = 44, 38
    x0, y0 = 62, 92
    pic.text(x0 + 2 * cw, 52, "колона", size=12, fill=GREY_INK)
    pic.text(36, 74, "ред", size=12, fill=GREY_INK)
    for c in range(4):
        pic.text(x0 + c * cw + cw / 2, 74, str(c), size=14, bold=(c == fc),
                 fill=MID_INK if c == fc else LOW_HIGH_INK)
    for r in range(4):
        pic.text(36, y0 + r * ch + ch / 2, str(r), size=14, bold=(r == fr),
                 fill=MID_INK if r == fr else LOW_HIGH_INK)
        for c in range(4):
            if (r, c) == (fr, fc):
                fill = MID_FILL
            elif r == fr or c == fc:
                fill = TINT_FILL
            else:
                fill = BG
            cell(pic, x0 + c * cw, y0 + r * ch, cw, ch, m[r][c], fill=fill, size=16,
                 bold=(r, c) == (fr, fc))
    pic.rect(x0, y0, x0 + 4 * cw, y0 + 4 * ch, outline=CELL_LINE, width=2)
    pic.rect(x0 + fc * cw, y0 + fr * ch, x0 + (fc + 1) * cw, y0 + (fr + 1) * ch,
             outline=MID_INK, width=2.5)
    assert min(m[fr]) == m[fr][fc] and max(row[fc] for row in m) == m[fr][fc]
    pic.text(pic.w / 2, 264, "Седлова точка: a[2][1] = 11", size=14, bold=True,
             fill=FOUND_INK)
    pic.text(pic.w / 2, 286, "най-малкото число в ред 2", size=13, fill=INK)
    pic.text(pic.w / 2, 306, "и най-голямото в колона 1", size=13, fill=INK)
    return pic.image()


def picture_3():
    """Двоично търсене – разполовяване: three steps, searching for 23."""
    a = [2, 5, 8, 12, 16, 23, 38, 56, 72, 91]
    x = 23
    steps = [(0, 9, 4), (5, 9, 7), (5, 6, 5)]
    pic = Picture(606, 436, "Двоично търсене – разполовяване")
    pic.text(pic.w / 2, 47, "Търсим x = 23 в подредения масив a (10 елемента).", size=13)
    cw, ch = 50, 36
    x0 = (606 - 10 * cw) / 2
    top = 62
    block = 124
    for n, (left, right, mid) in enumerate(steps):
        y = top + n * block
        if n:
            pic.line([(14, y - 4), (pic.w - 14, y - 4)], fill=(210, 216, 226))
        pic.text(16, y + 12, f"Стъпка {n + 1}: left = {left}, right = {right}, mid = {mid}",
                 size=13, bold=True, anchor="lm")
        v = a[mid]
        if v < x:
            cmp_text, ink = f"a[{mid}] = {v} < {x} → търсим вдясно", NO_INK
        elif v > x:
            cmp_text, ink = f"a[{mid}] = {v} > {x} → търсим вляво", NO_INK
        else:
            cmp_text, ink = f"a[{mid}] = {v} = {x} → намерен на индекс {mid}", FOUND_INK
        pic.text(pic.w - 16, y + 12, cmp_text, size=13, bold=True, fill=ink, anchor="rm")
        cy = y + 26
        for i, value in enumerate(a):
            if i < left or i > right:
                fill, tint = OFF_FILL, OFF_INK
            elif i == mid:
                fill, tint = (FOUND_FILL if value == x else MID_FILL), INK
            else:
                fill, tint = BG, INK
            cell(pic, x0 + i * cw, cy, cw, ch, value, fill=fill, ink=tint, size=16)
            pic.text(x0 + i * cw + cw / 2, cy + ch + 10, str(i), size=11, fill=CAPTION_INK)
        pic.rect(x0, cy, x0 + 10 * cw, cy + ch, width=2)
        pic.rect(x0 + mid * cw, cy, x0 + (mid + 1) * cw, cy + ch,
                 outline=FOUND_INK if a[mid] == x else MID_INK, width=2.5)
        marks = {}
        for name, idx in (("left", left), ("mid", mid), ("right", right)):
            marks.setdefault(idx, []).append(name)
        for idx, names in marks.items():
            mx = x0 + idx * cw + cw / 2
            ty = cy + ch + 18
            pic.polygon([(mx, ty), (mx - 5, ty + 7), (mx + 5, ty + 7)], fill=INK,
                        outline=None)
            for k, name in enumerate(names):
                pic.text(mx, ty + 16 + k * 15, name, size=13, bold=True,
                         fill=MID_INK if name == "mid" else LOW_HIGH_INK)
    return pic.image()


def picture_4():
    """Проследяване на двоичното търсене: a trace table (GIF)."""
    pic = Picture(540, 200, "Проследяване на двоичното търсене")
    pic.text(pic.w / 2, 48, "a = {2, 5, 8, 12, 16, 23, 38, 56, 72, 91},  x = 23",
             size=13, mono=True)
    rows = [("1", "0", "9", "4", "16", "16 < 23 → left = 5"),
            ("2", "5", "9", "7", "56", "56 > 23 → right = 6"),
            ("3", "5", "6", "5", "23", "намерен, индекс 5")]
    widths = [66, 54, 54, 54, 70, 222]
    table(pic, (540 - sum(widths)) / 2, 64, widths, 32,
          ["стъпка", "left", "right", "mid", "a[mid]", "сравнение"], rows,
          fills=[None, None, FOUND_FILL],
          fonts=[(14, True, False)] + [(14, False, True)] * 4 + [(14, False, False)])
    img = pic.image()
    return img.quantize(colors=64, method=Image.Quantize.MEDIANCUT,
                        dither=Image.Dither.NONE)


def picture_6():
    """Линейно търсене стъпка по стъпка: the lesson's {7, 3, 9, 4, 8, 1}, key 4."""
    a = [7, 3, 9, 4, 8, 1]
    x = 4
    pic = Picture(500, 306, "Линейно търсене стъпка по стъпка")
    pic.text(pic.w / 2, 48, "a = {7, 3, 9, 4, 8, 1},  търсим x = 4", size=14, mono=True)
    cw, ch = 38, 36
    x0 = 74
    pic.text(x0 - 12, 74, "индекс", size=11, fill=CAPTION_INK, anchor="rm")
    for i in range(len(a)):
        pic.text(x0 + i * cw + cw / 2, 74, str(i), size=12, fill=LOW_HIGH_INK)
    for step in range(a.index(x) + 1):
        y = 86 + step * 54
        pic.text(14, y + ch / 2, f"i = {step}", size=14, bold=True, mono=True, anchor="lm")
        for i, v in enumerate(a):
            if i == step:
                fill = FOUND_FILL if v == x else MID_FILL
            elif i < step:
                fill = SEEN_FILL
            else:
                fill = BG
            cell(pic, x0 + i * cw, y, cw, ch, v, fill=fill,
                 ink=OFF_INK if i < step else INK, size=16)
        pic.rect(x0, y, x0 + len(a) * cw, y + ch, width=2)
        pic.rect(x0 + step * cw, y, x0 + (step + 1) * cw, y + ch,
                 outline=FOUND_INK if a[step] == x else MID_INK, width=2.5)
        tx = x0 + len(a) * cw + 14
        if a[step] == x:
            pic.text(tx, y + 9, f"a[{step}] = {a[step]} = {x}", size=14, bold=True,
                     fill=FOUND_INK, anchor="lm")
            pic.text(tx, y + 28, f"намерен на индекс {step}", size=14, bold=True,
                     fill=FOUND_INK, anchor="lm")
        else:
            pic.text(tx, y + ch / 2, f"a[{step}] = {a[step]} ≠ {x}", size=14,
                     fill=NO_INK, anchor="lm")
    return pic.image()


def picture_7():
    """Flowchart: Линейно търсене."""
    pic = Picture(560, 440, "Линейно търсене", scale=3)
    mx = 180
    start = pic.terminal(mx, 64, "начало")
    init = pic.process(mx, 116, "i = 0")
    d1 = pic.decision(mx, 190, "i < n?")
    d2 = pic.decision(mx, 282, "a[i] == x?")
    step = pic.process(mx, 362, "i = i + 1")
    found = pic.output(d2["right"][0] + 108, 282, "намерен на i")
    none = pic.output(found["right"][0] + 72, 190, "няма го")
    end_y = 402
    join_y = 350
    end_x = (found["c"][0] + none["c"][0]) / 2
    end = pic.terminal(end_x, end_y, "край")

    pic.arrow([start["bottom"], init["top"]])
    pic.arrow([init["bottom"], d1["top"]])
    pic.arrow([d1["bottom"], d2["top"]])
    pic.yes_no(mx + 12, d1["bottom"][1] + 10, "да", anchor="lm")
    pic.arrow([d2["bottom"], step["top"]])
    pic.yes_no(mx + 12, d2["bottom"][1] + 10, "не", anchor="lm")
    # back to the check i < n
    loop_y = 152
    pic.arrow([step["left"], (40, step["left"][1]), (40, loop_y), (mx, loop_y)])
    # exits
    pic.arrow([d1["right"], (none["left"][0] - 4, 190)])
    pic.yes_no(d1["right"][0] + 14, 180, "не", anchor="lm")
    pic.arrow([d2["right"], (found["left"][0] - 4, 282)])
    pic.yes_no(d2["right"][0] + 12, 272, "да", anchor="lm")
    pic.line([found["bottom"], (found["c"][0], join_y)], width=1.5)
    pic.line([none["bottom"], (none["c"][0], join_y)], width=1.5)
    pic.line([(found["c"][0], join_y), (none["c"][0], join_y)], width=1.5)
    pic.arrow([(end_x, join_y), end["top"]])
    return pic.image()


def picture_8():
    """Flowchart: Двоично търсене."""
    pic = Picture(606, 440, "Двоично търсене", scale=3)
    mx = 214
    start = pic.terminal(mx, 52, "начало", h=28)
    init = pic.process(mx, 94, "left = 0, right = n − 1")
    d1 = pic.decision(mx, 150, "left <= right?", hh=24)
    calc = pic.process(mx, 206, "mid = left + (right − left) / 2")
    d2 = pic.decision(mx, 260, "a[mid] == x?", hh=24)
    d3 = pic.decision(mx, 326, "a[mid] < x?", hh=24)
    left_x, right_x = 96, 334
    go_right = pic.process(left_x, 390, "left = mid + 1")
    go_left = pic.process(right_x, 390, "right = mid − 1")
    found = pic.output(d2["right"][0] + 110, 260, "намерен на mid")
    none = pic.output(538, 150, "няма го")
    join_y = 326
    end_x = (found["c"][0] + none["c"][0]) / 2
    end = pic.terminal(end_x, 384, "край")

    pic.arrow([start["bottom"], init["top"]])
    pic.arrow([init["bottom"], d1["top"]])
    pic.arrow([d1["bottom"], calc["top"]])
    pic.yes_no(mx + 12, d1["bottom"][1] + 8, "да", anchor="lm")
    pic.arrow([calc["bottom"], d2["top"]])
    pic.arrow([d2["bottom"], d3["top"]])
    pic.yes_no(mx + 12, d2["bottom"][1] + 6, "не", anchor="lm")
    pic.arrow([d3["left"], (left_x, 326), go_right["top"]])
    pic.yes_no(d3["left"][0] - 12, 316, "да", anchor="rm")
    pic.arrow([d3["right"], (right_x, 326), go_left["top"]])
    pic.yes_no(d3["right"][0] + 12, 316, "не", anchor="lm")
    # both changes lead back to the check left <= right
    back_y, side_x, loop_y = 424, 16, 120
    pic.line([go_right["bottom"], (left_x, back_y)], width=1.5)
    pic.line([go_left["bottom"], (right_x, back_y), (side_x, back_y), (side_x, loop_y)],
             width=1.5)
    pic.arrow([(side_x, loop_y), (mx, loop_y)])
    # exits
    pic.arrow([d1["right"], (none["left"][0] - 4, 150)])
    pic.yes_no(d1["right"][0] + 12, 140, "не", anchor="lm")
    pic.arrow([d2["right"], (found["left"][0] - 4, 260)])
    pic.yes_no(d2["right"][0] + 12, 250, "да", anchor="lm")
    pic.line([found["bottom"], (found["c"][0], join_y)], width=1.5)
    pic.line([none["bottom"], (none["c"][0], join_y)], width=1.5)
    pic.line([(found["c"][0], join_y), (none["c"][0], join_y)], width=1.5)
    pic.arrow([(end_x, join_y), end["top"]])
    return pic.image()


def picture_9():
    """Аритметични операции в C++."""
    pic = Picture(470, 270, "Аритметични операции в C++")
    rows = [("+", "събиране", "7 + 2", "9"),
            ("-", "изваждане", "7 - 2", "5"),
            ("*", "умножение", "7 * 2", "14"),
            ("/", "деление (цели числа)", "7 / 2", "3"),
            ("%", "остатък", "7 % 2", "1")]
    widths = [90, 176, 96, 84]
    table(pic, (470 - sum(widths)) / 2, 46, widths, 31,
          ["оператор", "действие", "пример", "резултат"], rows,
          fonts=[(18, True, True), (14, False, False), (15, False, True),
                 (15, True, True)])
    pic.text(pic.w / 2, 240, "При цели числа / дава цялата част от делението,",
             size=12, fill=GREY_INK)
    pic.text(pic.w / 2, 257, "а % дава остатъка: 7 = 3 · 2 + 1.", size=12, fill=GREY_INK)
    return pic.image()


def picture_10():
    """Кръвни групи (система AB0)."""
    pic = Picture(440, 344, "Кръвни групи (система AB0)")
    rows = [("0", "00"), ("A", "A0, AA"), ("B", "B0, BB"), ("AB", "AB")]
    widths = [130, 190]
    table(pic, (440 - sum(widths)) / 2, 46, widths, 30, ["кръвна група", "генотипове"],
          rows, fonts=[(16, True, False), (15, False, False)])
    pic.line([(20, 208), (pic.w - 20, 208)], fill=(210, 216, 226))
    pic.text(pic.w / 2, 226, "Пример: родители A (A0) и B (B0)", size=14, bold=True)
    # crossing square: gametes of the first parent on top, of the second on the left
    cw, ch = 58, 34
    gx, gy = 70, 260
    top = ["A", "0"]
    side = ["B", "0"]
    for c, g in enumerate(top):
        pic.text(gx + c * cw + cw / 2, gy - 12, g, size=14, bold=True, fill=LOW_HIGH_INK)
    for r, g in enumerate(side):
        pic.text(gx - 16, gy + r * ch + ch / 2, g, size=14, bold=True, fill=MID_INK)
        for c, t in enumerate(top):
            geno = "".join(sorted([t, g], key=lambda s: (s == "0", s)))
            group = {"AB": "AB", "A0": "A", "B0": "B", "00": "0"}[geno]
            pic.rect(gx + c * cw, gy + r * ch, gx + (c + 1) * cw, gy + (r + 1) * ch,
                     fill=ROW_ALT)
            pic.text(gx + c * cw + cw / 2, gy + r * ch + ch / 2, f"{geno} → {group}",
                     size=12)
    pic.rect(gx, gy, gx + 2 * cw, gy + 2 * ch, width=2)
    tx = gx + 2 * cw + 30
    pic.text(tx, 270, "дете:", size=14, anchor="lm")
    pic.text(tx, 292, "0, A, B или AB", size=15, bold=True, fill=FOUND_INK, anchor="lm")
    pic.text(tx, 314, "всяка с вероятност 1/4", size=12, fill=GREY_INK, anchor="lm")
    return pic.image()


def picture_11():
    """Масив в паметта."""
    a = [4, 8, 15, 16, 23, 42]
    pic = Picture(420, 230, "Масив в паметта")
    pic.rect(70, 44, 350, 70, fill=CODE_FILL, outline=(200, 204, 196), radius=4)
    pic.text(210, 57, "int a[6] = {4, 8, 15, 16, 23, 42};", size=14, mono=True)
    cw, ch = 56, 44
    x0, y0 = (420 - 6 * cw) / 2, 86
    for i, v in enumerate(a):
        cell(pic, x0 + i * cw, y0, cw, ch, v, fill=MID_FILL if i == 3 else BG, size=17)
        pic.text(x0 + i * cw + cw / 2, y0 + ch + 14, f"a[{i}]", size=13, mono=True,
                 bold=(i == 3), fill=MID_INK if i == 3 else LOW_HIGH_INK)
    pic.rect(x0, y0, x0 + 6 * cw, y0 + ch, width=2)
    pic.rect(x0 + 3 * cw, y0, x0 + 4 * cw, y0 + ch, outline=MID_INK, width=3)
    ax = x0 + 3 * cw + cw / 2
    pic.arrow([(ax, 186), (ax, y0 + ch + 25)], fill=MID_INK, width=2)
    pic.text(ax, 200, "елемент a[3] = 16", size=14, bold=True, fill=MID_INK)
    pic.text(pic.w / 2, 220, "индексите започват от 0 и стигат до 5", size=12,
             fill=GREY_INK)
    return pic.image()


def picture_12():
    """Flowchart: Цикъл do-while, with the C++ form beside it."""
    pic = Picture(470, 320, "Цикъл do-while", scale=3)
    mx = 120
    start = pic.terminal(mx, 64, "начало")
    body = pic.process(mx, 134, "тяло на цикъла")
    cond = pic.decision(mx, 212, "условие?")
    end = pic.terminal(mx, 286, "край")
    loop_y = 102
    pic.arrow([start["bottom"], body["top"]])
    pic.arrow([body["bottom"], cond["top"]])
    pic.arrow([cond["left"], (18, 212), (18, loop_y), (mx, loop_y)])
    pic.yes_no(cond["left"][0] - 8, 202, "да", anchor="rm")
    pic.arrow([cond["bottom"], end["top"]])
    pic.yes_no(mx + 12, cond["bottom"][1] + 10, "не", anchor="lm")

    code = ["do {", "    ...  // тяло на цикъла", "} while (условие);"]
    cx0 = 238
    width = max(pic.text_width(s, 13, mono=True) for s in code) + 24
    pic.text(cx0, 102, "Запис на C++:", size=13, bold=True, fill=TITLE_INK, anchor="lm")
    pic.rect(cx0, 116, cx0 + width, 190, fill=CODE_FILL, outline=(190, 196, 186),
             radius=4)
    for i, s in enumerate(code):
        pic.text(cx0 + 12, 134 + i * 20, s, size=13, mono=True, anchor="lm")
    pic.text(cx0, 216, "Тялото се изпълнява поне", size=13, anchor="lm")
    pic.text(cx0, 234, "веднъж; после се проверява", size=13, anchor="lm")
    pic.text(cx0, 252, "условието.", size=13, anchor="lm")
    return pic.image()


def picture_w2():
    """Emblem, exactly 181 x 194: an open book, a magnifying glass, "Весно"."""
    s = 4
    pic = Picture(181, 194, None, scale=s)
    navy = (36, 74, 128)
    pic.rect(3, 3, 178, 191, fill=(242, 247, 253), outline=navy, width=2, radius=16)

    def page(side):
        # one page of the open book, from the spine outwards, top edge slightly curved
        pts_top, pts_bottom = [], []
        for k in range(11):
            t = k / 10
            x = 90.5 + side * 70 * t
            pts_top.append((x, 50 - 12 * t + 6 * t * (1 - t)))
            pts_bottom.append((x, 118 - 12 * t + 6 * t * (1 - t)))
        return pts_top + pts_bottom[::-1]

    cover = [(90.5, 58), (14, 46), (14, 116), (90.5, 128), (167, 116), (167, 46)]
    pic.polygon(cover, fill=navy, outline=navy, width=1)
    for side in (-1, 1):
        pic.polygon(page(side), fill=(255, 255, 252), outline=navy, width=1.5)
        for row in range(6):
            y0 = 62 + row * 9
            pic.line([(90.5 + side * 10, y0 - 1.2), (90.5 + side * 60, y0 - 8 - 1)],
                     fill=(150, 166, 190), width=1.5)
    pic.line([(90.5, 50), (90.5, 118)], fill=navy, width=1.5)

    # magnifying glass over the right page
    gx, gy, r = 120, 96, 24
    glass = Image.new("RGBA", pic.img.size, (0, 0, 0, 0))
    gd = ImageDraw.Draw(glass)
    gd.ellipse([pic.p(gx - r, gy - r), pic.p(gx + r, gy + r)], fill=(150, 200, 240, 110))
    pic.img = Image.alpha_composite(pic.img.convert("RGBA"), glass).convert("RGB")
    pic.d = ImageDraw.Draw(pic.img)
    pic.line([(gx + 17, gy + 17), (gx + 38, gy + 38)], fill=(92, 60, 36), width=9)
    pic.ellipse(gx - r, gy - r, gx + r, gy + r, outline=(214, 120, 30), width=5)
    pic.text(90.5, 164, "Весно", size=27, bold=True, fill=navy)
    return pic.image()


PICTURES = [
    ("Grafika_G.1.jpg", picture_1),
    ("Grafika_G.2.jpg", picture_2),
    ("Grafika_G.3.jpg", picture_3),
    ("Grafika_G.4.gif", picture_4),
    ("Grafika_G.6.jpg", picture_6),
    ("Grafika_G.7.jpg", picture_7),
    ("Grafika_G.8.jpg", picture_8),
    ("Grafika_G.9.jpg", picture_9),
    ("Grafika_G.10.jpg", picture_10),
    ("Grafika_G.11.jpg", picture_11),
    ("Grafika_G.12.jpg", picture_12),
    ("Grafika_W.2.jpg", picture_w2),
]


def save(img, path):
    if path.suffix == ".gif":
        img.save(path, "GIF")
    else:
        img.save(path, "JPEG", quality=92, subsampling=0, optimize=True)


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES:
        img = draw()
        path = OUT_DIR / name
        save(img, path)
        print(f"{path.relative_to(ROOT)}  {img.width}x{img.height}")


if __name__ == "__main__":
    main()
