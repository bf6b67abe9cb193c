# Writes assets/scenes/Menu.json, the menu scene (build number 0): the street backdrop that
# is already in the file (camera, moon light, atmosphere, street) stays; everything else is
# written here: the menu manager (MM_manager, MM_Animation, the mission loader, the shop
# tutorial, the count-up's ticking, the music), the shop's stage with the seven gun models
# turning under a lamp, and the canvas with the seven panels placed from their templates,
# the ember glow and the exit window.
# Run the panel generators first when a panel changed (make_menu_*_panel.py), and
# make_menu_pictures.py for the pictures; this script only places them.
#   python3 scripts/scenes/make_menu_scene.py .
import copy, json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *
from missions import MISSIONS
import make_menu_main_panel as main_panel
import make_menu_quest_panel as quest_panel
import make_menu_score_panel as score_panel
import make_menu_shop_panel as shop_panel
import make_menu_store_panel as store_panel
from make_player_weapons import MODELS

root = sys.argv[1]
path = os.path.join(root, "assets/scenes/Menu.json")
old = json.load(open(path))
KEEP = ("Main Camera", "Moon Light", "Atmosphere", "Street")
backdrop = [o for o in old["objects"] if o["name"] in KEEP]

C = "@/Canvas"
PANELS = [("MainMenu", "menu_main_panel"), ("LevelSelection", "menu_level_panel"), ("Shop", "menu_shop_panel"),
          ("Score", "menu_score_panel"), ("Store", "menu_store_panel"), ("Quest", "menu_quest_panel"),
          ("Setting", "menu_settings_panel")]
SHOP = f"{C}/Shop"

# ---- the shop's stage: in front of the camera (0, 1.7, -6), left of the stat column ----
STAGE_POS = [-0.2, 1.22, -3.7]
HANDS = ("Hand", "Forearm", "SupportHand")


def stage_gun(i, name):
    parts = [copy.deepcopy(p) for p in MODELS[name] if p["name"] not in HANDS]
    for p in parts:
        p.pop("layer", None)  # drawn by the main camera, not the weapon camera
    scale = 1.5 if name not in ("M1911", "FNP") else 2.4
    model = {"name": "Model", "transform": {"position": [0, 0.2, 0], "rotation": [0, 90, 0], "scale": [scale] * 3},
             "components": [{"type": "ShopStageTurn", "degreesPerSecond": 24}], "children": parts}
    return {"name": f"Gun{i}", "active": False, "children": [model]}


stage = {"name": "ShopStage", "transform": {"position": STAGE_POS}, "children": [
    {"name": "Pedestal", "active": False, "transform": {"position": [0, -0.14, 0], "scale": [0.58, 0.04, 0.58]},
     "components": [{"type": "MeshRenderer", "shape": "cylinder", "color": [0.16, 0.16, 0.18, 1]}]},
    {"name": "Lamp", "transform": {"position": [0, 1.15, 0.35], "scale": [0.22, 0.05, 0.22]},
     "components": [{"type": "MeshRenderer", "shape": "sphere", "color": [1, 0.93, 0.8, 1], "floats": [{"name": "glow", "value": 2.2}]}]},
] + [stage_gun(i, g[0]) for i, g in enumerate(shop_panel.CATALOGUE)]}
# The pedestal and lamp show with the gun models: each gun holds a copy of the pedestal.
for g in stage["children"][2:]:
    ped = copy.deepcopy(stage["children"][0])
    ped["active"] = True
    g["children"].insert(0, ped)
stage["children"] = stage["children"][2:]
for g in stage["children"]:
    # A glowing ring on the pedestal's rim: the lamp's light falling on the stage.
    g["children"].insert(1, {"name": "Glow", "transform": {"position": [0, -0.11, 0], "scale": [0.62, 0.012, 0.62]},
                             "components": [{"type": "MeshRenderer", "shape": "cylinder", "color": [0.85, 0.55, 0.28, 1],
                                             "floats": [{"name": "glow", "value": 0.45}]}]})

# A warmer light for the stage; directional lights only, so it comes from the lamp's side.
stage_light = {"name": "Stage Light", "transform": {"rotation": [50, 160, 0]},
               "components": [{"type": "Light", "color": [1.0, 0.86, 0.68, 1], "intensity": 0.55}]}


def refs(prefix, table):
    return {k: f"{prefix}/{v}" for k, v in table.items()}


weapon = shop_panel.catalogue_fields()
weapon.update(shop_panel.weapon_refs(SHOP))
weapon["Gun"] = [f"@/ShopStage/Gun{i}" for i in range(len(shop_panel.CATALOGUE))]
weapon["Select_Pr_Sec"] = "slot_selected"
weapon["UnSelect_Pr_Sec"] = "slot_unselected"

level_rows = [f"{C}/LevelSelection/Mission{i + 1}" for i in range(len(MISSIONS))]
manager = {"type": "MM_manager",
           "OBMenu": refs(f"{C}/MainMenu", main_panel.REFS["OBMenu"]),
           "OBQuest": refs(f"{C}/Quest", quest_panel.REFS["OBQuest"]),
           "OBStore": refs(f"{C}/Store", store_panel.REFS["OBStore"]),
           "OBScore": refs(f"{C}/Score", score_panel.REFS["OBScore"]),
           "OBLevelselection": {"LevelSelectionO": level_rows, "Star": [f"star_{k}" for k in range(4)], "info": "@/AllMissionInfo"},
           "OBWeapon": weapon,
           "counting": "@/Menu/Counting",
           "TextTotalQuest": f"{C}/Quest/{quest_panel.REFS['TextTotalQuest']}",
           "ColorDark": [0.3, 0.3, 0.32, 1], "ColorLowAlpha": [1, 1, 1, 0.3]}
animation = {"type": "MM_Animation", "m_Canvas": C,
             **{field: f"{C}/{field}" for field, _ in PANELS},
             "QuestMedal": f"{C}/Quest/TopBar/Medal", "ShopMedal": f"{SHOP}/TopBar/Medal", "ShopCash": f"{SHOP}/TopBar/Cash",
             "Fire": f"{C}/Fire", "Exit_window": f"{C}/Exit_window",
             "dialogs": [f"{SHOP}/{d}" for d in shop_panel.DIALOGS] + [f"{C}/Exit_window"]}
loading = {"type": "Loading", "info": "@/AllMissionInfo", "LoadingSlder": [f"{r}/Slider" for r in level_rows]}
tutorial = {"type": "ShopTutorial", "manager": "@/Menu", "Step1": f"{SHOP}/Tutorial/Step1", "Step2": f"{SHOP}/Tutorial/Step2"}
quests = {"type": "QuestMenuStart", "quest": quest_panel.ROWS}
menu = {"name": "Menu", "tag": "manager", "components": [manager, animation, loading, tutorial, quests], "children": [
    {"name": "Counting", "components": [{"type": "AudioSource", "clip": "cash_count", "loop": True, "playOnAwake": False}]},
    {"name": "Music", "components": [{"type": "AudioSource", "clip": "menu_music", "loop": True, "playOnAwake": True, "volume": 0.5}]},
]}

fire = image("Fire", (0, 0), (0, 0), (0, 26), [0.95, 0.42, 0.1, 0.10], amax=(1, 0), pivot=(0.5, 0), children=[
    image("Core", (0, 0), (0, 0), (0, 8), [1.0, 0.55, 0.15, 0.25], amax=(1, 0), pivot=(0.5, 0))])
exit_window = dialog("Exit_window", "LEAVE THE GAME?", [
    text("Body", "The dead will still be here tomorrow.", (0.5, 0.5), (0, 20), (540, 60), fs=24, align="MiddleCenter"),
    button("Yes", "QUIT", (0.5, 0), (-110, 24), (200, 60), [call("MM_manager.exitGame")], fs=28, color=ACCENT, pivot=(0.5, 0),
           label_color=[0.08, 0.06, 0.04, 1]),
    close_button("No", "STAY", "@/Canvas/Exit_window", (110, 24))], size=(600, 300))
canvas = {"name": "Canvas", "components": [{"type": "Canvas"}],
          "children": [fire] + [{"template": "#" + t, "name": name} for name, t in PANELS] + [exit_window]}

scene = {"objects": [menu, {"template": "#mission_table", "name": "AllMissionInfo"}] + backdrop + [stage_light, stage, canvas]}
with open(path, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
