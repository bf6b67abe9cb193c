# Writes assets/templates/menu_store_panel.json: the store panel's slot in the menu, with its
# balances (the manager's OBStore texts). The video offers come with the advertising.
#   python3 scripts/scenes/make_menu_store_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *

REFS = {"OBStore": {"TxtCash": "TopBar/Cash/Value", "TxtMedal": "TopBar/Medal/Value"}}


def build():
    chips = [counter("Medal", "*", GOLD, "Value", (-20, -14), anim=False), counter("Cash", "$", CASH, "Value", (-180, -14), anim=False)]
    return placeholder_panel("Store", "STORE", [call("MM_Animation.BackKey")],
                             ["Watch a short video for cash, medals, grenades or armor.", "The offers appear here in a coming update."], chips)


def main(root):
    write_template(root, "menu_store_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
