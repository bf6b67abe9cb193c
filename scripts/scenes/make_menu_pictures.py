# Writes the menu's pictures into assets/pictures: the star strips of the mission list
# (star_0 .. star_3: that many of three stars lit) and the two looks of the shop's slot
# buttons (slot_selected, slot_unselected). Plain RGBA PNGs drawn here, no image library.
#   python3 scripts/scenes/make_menu_pictures.py .
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import png



def star_inside(px, py, cx, cy, r):
    """Inside a five-pointed star of outer radius r centred at (cx, cy), point up."""
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    inside = False
    for i in range(10):
        (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % 10]
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def star_strip(lit):
    w, h = 150, 50
    def pixel(x, y):
        for k in range(3):
            # 3 x 3 samples per pixel for soft edges
            cover = sum(star_inside(x + (i + 0.5) / 3, y + (j + 0.5) / 3, 25 + 50 * k, 26, 22) for i in range(3) for j in range(3)) / 9
            if cover > 0:
                col = (250, 196, 64) if k < lit else (70, 70, 78)
                return (*col, int(255 * cover))
        return (0, 0, 0, 0)
    return w, h, pixel


def slot(selected):
    w, h = 96, 28
    def pixel(x, y):
        edge = x < 3 or y < 3 or x >= w - 3 or y >= h - 3
        if selected:
            return (250, 170, 70, 255) if edge else (150, 82, 22, 245)
        return (90, 92, 100, 255) if edge else (40, 42, 50, 235)
    return w, h, pixel


def video_icon():
    """A play triangle in a ring: the advert button's icon."""
    w = h = 32
    def pixel(x, y):
        cx, cy = x + 0.5 - 16, y + 0.5 - 16
        d = math.hypot(cx, cy)
        if 12.5 <= d <= 15:
            return (255, 255, 255, 255)
        if -5 <= cx <= 7 and abs(cy) <= (7 - cx) * 0.58:
            return (255, 255, 255, 255)
        return (0, 0, 0, 0)
    return w, h, pixel


def loading_screen():
    """The picture over a scene change: night falling to black at the edges, a red glow low
    in the middle like a fire down the street."""
    w, h = 96, 54
    def pixel(x, y):
        u, v = (x + 0.5) / w - 0.5, (y + 0.5) / h
        edge = max(0.0, 1.0 - (u * u * 2.2 + (v - 0.55) ** 2 * 1.6))
        glow = max(0.0, 1.0 - math.hypot(u * 1.4, (v - 0.78) * 2.4)) ** 2
        r = 14 + 40 * edge + 120 * glow
        g = 12 + 22 * edge + 40 * glow
        b = 18 + 26 * edge + 12 * glow
        return (int(min(r, 255)), int(min(g, 255)), int(min(b, 255)), 255)
    return w, h, pixel


root = sys.argv[1]
out = os.path.join(root, "assets/pictures")
os.makedirs(out, exist_ok=True)
for lit in range(4):
    png(os.path.join(out, f"star_{lit}.png"), *star_strip(lit))
png(os.path.join(out, "slot_selected.png"), *slot(True))
png(os.path.join(out, "slot_unselected.png"), *slot(False))
png(os.path.join(out, "video_icon.png"), *video_icon())
png(os.path.join(out, "loading_screen.png"), *loading_screen())
