# Shared pieces of the menu's generators: rectangles, texts, images, buttons, bars, panels,
# the top bar of balances and the look of the menu (colours, sizes). Canvas units are those
# of the 1280 x 720 reference resolution; the canvas scales them to the window.
import json, os, struct, zlib

INK = [0.93, 0.9, 0.84, 1]          # main text
DIM = [0.66, 0.63, 0.58, 1]         # secondary text
ACCENT = [0.93, 0.55, 0.16, 1]      # orange: play, selected, prices
GOLD = [0.98, 0.8, 0.3, 1]          # medals
CASH = [0.55, 0.86, 0.45, 1]        # cash
PANEL = [0.07, 0.08, 0.1, 0.86]     # panel background
BAR = [0.05, 0.055, 0.07, 0.94]     # top bar
TILE = [0.13, 0.14, 0.17, 0.92]
BUTTON = [0.19, 0.2, 0.24, 0.96]
VEIL = [0.0, 0.0, 0.0, 0.62]        # behind a dialog: blocks clicks on the panel below

MANAGER = "@/Menu"                  # the object with MM_manager and MM_Animation


def rt(amin, amax=None, pivot=None, pos=(0, 0), size=(100, 40)):
    amax = amax or amin
    pivot = pivot or [0.5, 0.5]
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(pad=0):
    return rt((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * pad, -2 * pad))


def obj(name, components, children=None, active=True):
    o = {"name": name, "components": components}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def text(name, s, amin, pos, size, fs=24, align="MiddleLeft", color=None, amax=None, pivot=None, active=True):
    return obj(name, [rt(amin, amax, pivot, pos, size), {"type": "Text", "text": s, "fontSize": fs, "alignment": align,
                                                         "color": color or INK}], active=active)


def image(name, amin, pos, size, color, children=None, amax=None, pivot=None, active=True, sprite=None, raycast=False):
    comp = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        comp["sprite"] = sprite
    return obj(name, [rt(amin, amax, pivot, pos, size), comp], children, active)


def call(method, *args, target=MANAGER):
    return {"target": target, "method": method, "args": list(args)}


def button(name, label, amin, pos, size, clicks, fs=26, color=None, pivot=None, children=None, active=True,
           label_color=None, sprite=None):
    img = {"type": "Image", "color": color or BUTTON}
    if sprite:
        img["sprite"] = sprite
    kids = []
    if label is not None:
        kids.append(text("Label", label, (0, 0), (0, 0), (0, 0), fs=fs, align="MiddleCenter", amax=(1, 1),
                         color=label_color or INK))
    return obj(name, [rt(amin, None, pivot, pos, size), img, {"type": "Button", "onClick": clicks}],
               kids + (children or []), active)


def bar(name, amin, pos, size, fill, back=None, maximum=100, active=True, pivot=None):
    """A stat bar: a slider drawn as a track with a fill from the left, whole numbers 0..maximum."""
    track = {"type": "Image", "color": back or [0.2, 0.21, 0.24, 0.9], "raycastTarget": False}
    if back == "none":
        track["color"] = [0, 0, 0, 0]
    return obj(name, [rt(amin, None, pivot or [0, 0.5], pos, size), track,
                      {"type": "Slider", "minValue": 0, "maxValue": maximum, "wholeNumbers": True, "value": 0,
                       "fillRect": "@./Fill", "interactable": False}],
               [obj("Fill", [stretch(), {"type": "Image", "color": fill, "raycastTarget": False}])], active)


def panel(name, edge, children, color=None, active=False):
    """A full-screen panel the panel kit moves in from `edge`; hidden until a transition shows it."""
    comps = [stretch(), {"type": "Image", "color": color or [0, 0, 0, 0], "raycastTarget": False},
             {"type": "CanvasGroup"},
             {"type": "PanelAnimation", "edge": edge, "playOnStart": False, "inSeconds": 0.3, "outSeconds": 0.25}]
    return obj(name, comps, children, active)


def counter(name, icon, icon_color, value_name, pos, width=150, anim=True):
    """A balance chip of a top bar: an icon and a number. With `anim` it is a panel of its own
    (grows in from its centre) so that a count-up can pulse it."""
    comps = [rt((1, 1), None, (1, 1), pos, (width, 44)), {"type": "Image", "color": [0.12, 0.13, 0.16, 0.95], "raycastTarget": False}]
    if anim:
        comps += [{"type": "CanvasGroup"}, {"type": "PanelAnimation", "edge": "Center", "fade": False,
                                            "playOnStart": False, "inSeconds": 0.12, "outSeconds": 0.12}]
    return obj(name, comps, [
        text("Icon", icon, (0, 0.5), (10, 0), (34, 40), fs=26, align="MiddleCenter", color=icon_color, pivot=(0, 0.5)),
        text(value_name, "0", (0, 0.5), (46, 0), (width - 54, 40), fs=26, align="MiddleRight", color=INK, pivot=(0, 0.5)),
    ])


def top_bar(title, back_clicks, chips):
    kids = [text("Title", title, (0.5, 1), (0, -8), (520, 56), fs=38, align="MiddleCenter", pivot=(0.5, 1))]
    if back_clicks is not None:
        kids.append(button("Back", "< BACK", (0, 1), (14, -10), (150, 52), back_clicks, fs=24, pivot=(0, 1)))
    kids += chips
    return obj("TopBar", [rt((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 72)), {"type": "Image", "color": BAR, "raycastTarget": False}], kids)


def dialog(name, title, body, size=(620, 360)):
    """A modal dialog: a veil over the whole screen that takes every click, and a box in the
    middle. `body` are the children of the box (its "Panel")."""
    box = obj("Panel", [rt((0.5, 0.5), None, (0.5, 0.5), (0, 0), size), {"type": "Image", "color": [0.09, 0.1, 0.12, 0.98]}],
              [image("Edge", (0, 1), (0, 0), (0, 4), ACCENT, amax=(1, 1), pivot=(0.5, 1)),
               text("Title", title, (0.5, 1), (0, -18), (size[0] - 40, 50), fs=32, align="MiddleCenter", pivot=(0.5, 1))] + body)
    return obj(name, [stretch(), {"type": "Image", "color": VEIL, "raycastTarget": True}], [box], active=False)


def close_button(name, label, dialog_path, pos, size=(200, 60), amin=(0.5, 0)):
    return button(name, label, amin, pos, size, [call("MM_Animation.CloseDialog", dialog_path)], pivot=(0.5, 0))


def placeholder_panel(name, title, back, lines, chips=None):
    body = [text(f"Line{i}", s, (0.5, 0.5), (0, 60 - 44 * i), (900, 40), fs=26 if i == 0 else 22, align="MiddleCenter",
                 color=INK if i == 0 else DIM) for i, s in enumerate(lines)]
    box = image("Box", (0.5, 0.5), (0, -20), (980, 360), PANEL, children=body)
    return panel(name, "Right", [top_bar(title, back, chips or []), box])


def write_template(root, name, data):
    path = os.path.join(root, "assets/templates", name + ".json")
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    return path


def png(path, w, h, pixel):
    """Writes a w x h RGBA PNG; pixel(x, y) gives each pixel's four bytes. No image library."""
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
