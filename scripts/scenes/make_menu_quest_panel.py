# Writes assets/templates/menu_quest_row.json (one quest of the list: its task, progress bar,
# percentage, reward, the claim button and the claimed stamp) and
# assets/templates/menu_quest_panel.json (the quest panel: its balances, the count of quests
# ready to claim, and the scrolling list of all 100 rows). The targets and rewards are the
# catalogue in quests.py.
#   python3 scripts/scenes/make_menu_quest_panel.py . && python3 scripts/scenes/make_menu_scene.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *
from quests import TARGETS, MEDALS

PANEL = "@/Canvas/Quest"
ROWS = PANEL + "/List/Rows"          # the Quest component; its children are the rows
ROW_H, ROW_STEP, TOP_PAD = 70, 78, 8
COUNT = len(TARGETS)                 # every quest has a row
MAX_REWARD = 1000                    # the "Price" holder's range holds every reward
assert max(MEDALS) <= MAX_REWARD

REFS = {"OBQuest": {"TxtCash": "TopBar/Cash/Value", "TxtMedal": "TopBar/Medal/Value"},
        "TextTotalQuest": "TopBar/Ready/Value"}


def holder(name, maximum):
    """A number the claim reads back: a hidden slider with whole-number values."""
    return obj(name, [rt((0, 0), None, None, (0, 0), (0, 0)),
                      {"type": "Slider", "minValue": 0, "maxValue": maximum, "wholeNumbers": True, "value": 0,
                       "interactable": False}], active=False)


def row_template():
    dark = [0.08, 0.06, 0.04, 1]
    claim = button("Claim", "CLAIM", (1, 0.5), (-20, 0), (170, 50),
                   [call("MM_manager.QuestTaskComplete", "@~/Claim"), call("Quest.redrawRow", "@~/Claim", target=ROWS)],
                   fs=24, color=ACCENT, pivot=(1, 0.5), label_color=dark, active=False,
                   children=[holder("No", COUNT - 1), holder("Price", MAX_REWARD)])
    return obj("Row", [rt((0, 1), (1, 1), (0.5, 1), (0, -TOP_PAD), (-24, ROW_H)),
                       {"type": "Image", "color": TILE, "raycastTarget": False}], [
        text("Task", "", (0, 0.5), (24, 0), (450, 44), fs=26, pivot=(0, 0.5)),
        bar("slider_percentage", (0, 0.5), (490, 0), (230, 16), ACCENT),
        text("Txt_percent", "0%", (0, 0.5), (720, 0), (76, 40), fs=24, align="MiddleRight", color=DIM, pivot=(0, 0.5)),
        text("Text_medal", "+0", (1, 0.5), (-200, 0), (96, 40), fs=26, align="MiddleRight", color=GOLD, pivot=(1, 0.5)),
        text("Completed", "COMPLETED", (0, 0.5), (490, 0), (300, 40), fs=22, color=DIM, pivot=(0, 0.5), active=False),
        image("GOOD", (1, 0.5), (-20, 0), (170, 50), [0.2, 0.42, 0.2, 0.95], pivot=(1, 0.5), active=False, children=[
            text("Label", "GOOD", (0, 0), (0, 0), (0, 0), fs=24, align="MiddleCenter", amax=(1, 1), color=[0.75, 0.95, 0.7, 1])]),
        claim,
    ])


def rows():
    return [{"template": "#menu_quest_row", "name": f"quest1 ({k + 1})", "overrides": {
        "RectTransform.anchoredPosition": [0, -TOP_PAD - k * ROW_STEP]}} for k in range(COUNT)]


def quest_list():
    height = TOP_PAD * 2 + COUNT * ROW_STEP
    content = obj("Rows", [rt((0, 1), (1, 1), (0.5, 1), (0, 0), (0, height)),
                           {"type": "Quest", "Target": TARGETS, "medal": MEDALS, "TextTotalQuest": PANEL + "/TopBar/Ready/Value"}],
                  rows())
    viewport = [rt((0, 0), (1, 1), (0.5, 0.5), (0, -27), (-160, -130)),
                {"type": "Image", "color": PANEL_BG, "raycastTarget": False},
                {"type": "ScrollRect", "content": "@./Rows", "wheelStep": ROW_STEP}]
    return obj("List", viewport, [content])


PANEL_BG = [0.07, 0.08, 0.1, 0.86]


def build():
    ready = obj("Ready", [rt((0, 1), None, (0, 1), (180, -14), (300, 44)),
                          {"type": "Image", "color": [0.12, 0.13, 0.16, 0.95], "raycastTarget": False}], [
        text("Label", "READY TO CLAIM", (0, 0.5), (14, 0), (220, 40), fs=20, color=DIM, pivot=(0, 0.5)),
        text("Value", "00", (1, 0.5), (-14, 0), (60, 40), fs=28, align="MiddleRight", color=ACCENT, pivot=(1, 0.5))])
    chips = [counter("Medal", "*", GOLD, "Value", (-20, -14)), counter("Cash", "$", CASH, "Value", (-180, -14), anim=False), ready]
    hint = text("Hint", "Finish the tasks in missions, then claim their medals here. Drag or use the wheel to see them all.",
                (0.5, 0), (0, 10), (1100, 26), fs=18, align="MiddleCenter", color=DIM, pivot=(0.5, 0))
    bar_ = top_bar("QUESTS", [call("MM_Animation.BackKey")], chips)
    return panel("Quest", "Right", [bar_, quest_list(), hint])


def main(root):
    write_template(root, "menu_quest_row", row_template())
    write_template(root, "menu_quest_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
