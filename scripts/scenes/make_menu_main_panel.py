# Writes assets/templates/menu_main_panel.json: the menu's main panel. The title, the
# balances in the top bar (the menu manager's OBMenu texts) and the six ways on: play (the
# mission list), shop, quests, score, settings and store.
#   python3 scripts/scenes/make_menu_main_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *

# Manager fields that point into this panel, relative to the panel.
REFS = {"OBMenu": {"TxtCash": "TopBar/Cash/Value", "TxtMedal": "TopBar/Medal/Value"}}


def anim(method):
    return call("MM_Animation." + method)


def hide_fire():
    return call("MM_Animation.HideFire")


def build():
    chips = [counter("Cash", "$", CASH, "Value", (-186, -14), anim=False),
             counter("Medal", "*", GOLD, "Value", (-20, -14), anim=False)]
    bar = obj("TopBar", [rt((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 72)), {"type": "Image", "color": [0, 0, 0, 0.35], "raycastTarget": False}], chips)
    title = [text("Title", "GRAVEWATCH", (0, 1), (60, -96), (700, 100), fs=88, align="MiddleLeft", pivot=(0, 1)),
             text("Tagline", "Night falls. The dead walk. Hold the line.", (0, 1), (64, -190), (700, 40), fs=26,
                  align="MiddleLeft", color=[0.8, 0.72, 0.62, 1], pivot=(0, 1))]
    play = button("Play", "PLAY", (0, 1), (60, -262), (380, 96), [anim("MenuToLevelSelection")], fs=46,
                  color=ACCENT, pivot=(0, 1), label_color=[0.08, 0.06, 0.04, 1])
    shop = button("Shop", "SHOP", (0, 1), (60, -372), (380, 72),
                  [anim("MenuToShop"), call("MM_manager.MenutoShop"), call("MM_manager.Open_Waapon"),
                   call("ShopTutorial.Begin")], fs=32, pivot=(0, 1))
    side = []
    for i, (name, label, method) in enumerate([("Quests", "QUESTS", "MenuToQuest"), ("Score", "SCORE", "MenuToScore"),
                                                ("Settings", "SETTINGS", "MenuToSetting"), ("Store", "STORE", "MenuToStore")]):
        col, row = i % 2, i // 2
        side.append(button(name, label, (0, 1), (60 + col * 194, -456 - row * 72), (186, 62), [anim(method), hide_fire()],
                           fs=24, pivot=(0, 1)))
    # The level screen is a scene of its own: the button fades the camera's picture in and
    # then loads build scene 2.
    levels = button("Levels", "LEVELS & VEHICLES", (0, 1), (60, -600), (380, 62),
                    [call("LoadSceneButton.StartLoading", target="@/Canvas/MainMenu/Levels")], fs=24, pivot=(0, 1))
    levels["components"].append({"type": "LoadSceneButton", "SceneID": 2})
    hint = text("Hint", "Esc back    F11 full screen", (0.5, 0), (0, 18), (700, 30), fs=20, align="MiddleCenter",
                color=[0.62, 0.62, 0.62, 1], pivot=(0.5, 0))
    return panel("MainMenu", "Left", [bar] + title + [play, shop] + side + [levels, hint], active=True)


def main(root):
    write_template(root, "menu_main_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
