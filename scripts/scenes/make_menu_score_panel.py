# Writes assets/templates/menu_score_panel.json: the score screen: the lifetime statistics
# (kills, head shots, time played as minutes:seconds, cash and medals) in the texts of the
# manager's OBScore record, filled each time the screen opens, and a button that shares the
# game (on a desktop the text goes to the clipboard).
#   python3 scripts/scenes/make_menu_score_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *

ROWS = [("Kill", "ZOMBIES KILLED", INK), ("Headshot", "HEAD SHOTS", INK), ("TotalTime", "TIME PLAYED", INK),
        ("Cash", "CASH", CASH), ("Medal", "MEDALS", GOLD)]
REFS = {"OBScore": {f"Txt{k}": f"Box/{k}/Value" for k, _, _ in ROWS}}
SHARE_TEXT = "I'm holding the line against the dead in Gravewatch. Can you last the night?"


def build():
    rows = [obj(k, [rt((0.5, 1), None, (0.5, 1), (0, -30 - 62 * i), (700, 52))], [
        image("Rule", (0, 0), (0, 0), (0, 2), [1, 1, 1, 0.06], amax=(1, 0), pivot=(0.5, 0)),
        text("Label", label, (0, 0.5), (0, 0), (400, 50), fs=26, color=DIM, pivot=(0, 0.5)),
        text("Value", "-", (1, 0.5), (0, 0), (280, 50), fs=32, align="MiddleRight", color=color, pivot=(1, 0.5))])
        for i, (k, label, color) in enumerate(ROWS)]
    share = button("Share", "SHARE", (0.5, 0), (0, 24), (260, 62), [call("MM_manager.ShareLink", SHARE_TEXT)], fs=28,
                   color=ACCENT, pivot=(0.5, 0), label_color=[0.08, 0.06, 0.04, 1])
    box = image("Box", (0.5, 0.5), (0, -36), (800, 460), PANEL, children=rows + [share])
    return panel("Score", "Right", [top_bar("SCORE", [call("MM_Animation.BackKey")], []), box])


def main(root):
    write_template(root, "menu_score_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
