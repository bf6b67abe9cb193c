# Writes assets/templates/menu_quest_panel.json: the quest panel's slot in the menu, with its
# balances (the manager's OBQuest texts; the medal chip pulses on a claim). The quest list
# itself comes with the quests.
#   python3 scripts/scenes/make_menu_quest_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *

REFS = {"OBQuest": {"TxtCash": "TopBar/Cash/Value", "TxtMedal": "TopBar/Medal/Value"}}


def build():
    chips = [counter("Medal", "*", GOLD, "Value", (-20, -14)), counter("Cash", "$", CASH, "Value", (-180, -14), anim=False)]
    return placeholder_panel("Quest", "QUESTS", [call("MM_Animation.BackKey")],
                             ["A hundred tasks that pay medals.", "The quest list opens here in a coming update."], chips)


def main(root):
    write_template(root, "menu_quest_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
