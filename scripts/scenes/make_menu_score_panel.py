# Writes assets/templates/menu_score_panel.json: the score screen's slot in the menu: the
# texts of the manager's OBScore record (kills, head shots, time played, balances), filled by
# the score screen when it comes.
#   python3 scripts/scenes/make_menu_score_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *

ROWS = [("Kill", "KILLS"), ("Headshot", "HEAD SHOTS"), ("TotalTime", "TIME PLAYED"), ("Cash", "CASH"), ("Medal", "MEDALS")]
REFS = {"OBScore": {f"Txt{k}": f"Box/{k}/Value" for k, _ in ROWS}}


def build():
    rows = [obj(k, [rt((0.5, 1), None, (0.5, 1), (0, -30 - 60 * i), (700, 50))], [
        text("Label", label, (0, 0.5), (0, 0), (400, 50), fs=26, color=DIM, pivot=(0, 0.5)),
        text("Value", "-", (1, 0.5), (0, 0), (280, 50), fs=30, align="MiddleRight", pivot=(1, 0.5))]) for i, (k, label) in enumerate(ROWS)]
    box = image("Box", (0.5, 0.5), (0, -30), (800, 360), PANEL, children=rows)
    return panel("Score", "Right", [top_bar("SCORE", [call("MM_Animation.BackKey")], []), box])


def main(root):
    write_template(root, "menu_score_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
