# Writes assets/templates/menu_level_row.json (one mission of the list: its name, task, stars,
# lock and loading bar) and assets/templates/menu_level_panel.json (the mission list: one row
# per mission of scripts/scenes/missions.py, each placed from the row template with its own
# button argument).
#   python3 scripts/scenes/make_menu_level_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *
from missions import MISSIONS

ROW_W, ROW_H, GAP = 980, 74, 8


def loading_bar():
    """The row's loading bar: it shows the background load's progress, a fraction 0..1, so
    it takes fractions (a stat bar's whole numbers would jump from empty to full)."""
    b = bar("Slider", (0, 0), (0, 0), (ROW_W, 6), ACCENT, active=False)
    for c in b["components"]:
        if c["type"] == "Slider":
            c.update({"maxValue": 1, "wholeNumbers": False})
    return b


def row_template():
    """The row itself only holds its parts: the clickable face first, the lock veil last, so
    that a locked row's veil lies over the face and takes the click."""
    def quiet(o):
        for c in o["components"]:
            if c["type"] in ("Text", "Image"):
                c["raycastTarget"] = False
        return o
    return obj("Row", [rt((0.5, 1), None, (0.5, 1), (0, 0), (ROW_W, ROW_H)), {"type": "Image", "color": TILE, "raycastTarget": False}], [
        obj("Face", [stretch(), {"type": "Image", "color": [1, 1, 1, 0.02]}, {"type": "Button", "onClick": [call("Loading.LoadLevel", 1)]}]),
        quiet(text("Number", "1", (0, 0.5), (14, 0), (60, 60), fs=40, align="MiddleCenter", color=ACCENT, pivot=(0, 0.5))),
        quiet(text("LevelName", "", (0, 1), (92, -6), (600, 36), fs=28, align="MiddleLeft", pivot=(0, 1))),
        quiet(text("TargetTask", "", (0, 0), (92, 6), (700, 28), fs=18, align="MiddleLeft", color=DIM, pivot=(0, 0))),
        image("Stars", (1, 0.5), (-20, 0), (150, 50), [1, 1, 1, 1], pivot=(1, 0.5), sprite="star_0"),
        loading_bar(),
        obj("Lock", [stretch(), {"type": "Image", "color": [0.02, 0.02, 0.03, 0.7], "raycastTarget": True}],
            [quiet(text("Label", "LOCKED", (1, 0.5), (-190, 0), (160, 40), fs=22, align="MiddleRight",
                        color=[0.85, 0.62, 0.42, 1], pivot=(1, 0.5)))], active=False),
    ])


def rows():
    out = []
    for i, m in enumerate(MISSIONS):
        n = i + 1
        out.append({"template": "#menu_level_row", "name": f"Mission{n}",
                    "overrides": {"RectTransform.anchoredPosition": [0, -96 - i * (ROW_H + GAP)],
                                  "Face/Button.onClick": [call("Loading.LoadLevel", n)],
                                  "Number/Text.text": str(n)}})
    return out


def build():
    back = [call("MM_Animation.LevelSelectionToMenu")]
    return panel("LevelSelection", "Right", [top_bar("MISSIONS", back, [])] + rows())


def main(root):
    write_template(root, "menu_level_row", row_template())
    write_template(root, "menu_level_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
