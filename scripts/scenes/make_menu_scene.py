# Writes assets/scenes/Menu.json, the menu scene (build number 0): the street backdrop that
# is already in the file (camera, moon light, atmosphere, street) stays; everything else is
# written here: the menu manager (MM_manager, MM_Animation, the mission loader, the shop
# tutorial, the count-up's ticking, the music), the shop's stage with the seven gun models
# turning under a lamp, and the canvas with the seven panels placed from their templates,
# the ember glow and the exit window.
# The backdrop's little scene (MenuS: two dogs, a hurt zombie, the main zombie attacking a
# car) stands on the street right of the main panel, with its state sets in assets/anim.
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
import make_menu_settings_panel as settings_panel
import make_menu_shop_panel as shop_panel
import make_menu_store_panel as store_panel
from make_player_weapons import MODELS

root = sys.argv[1]
path = os.path.join(root, "assets/scenes/Menu.json")
old = json.load(open(path))
KEEP = ("Main Camera", "Moon Light", "Atmosphere", "Street")
backdrop = [o for o in old["objects"] if o["name"] in KEEP]

# The main camera fades its picture out when the menu opens and in before a scene is loaded
# by number (the level screen's button). No opening pause here: the menu is the game's
# first screen and the player should see it at once.
for o in backdrop:
    if o["name"] == "Main Camera":
        o["components"] = [c for c in o["components"] if c["type"] != "LoadingScreen"] + [
            {"type": "LoadingScreen", "image": "loading_screen", "fadeSpeed": 8, "isStart": False}]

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
           **refs(f"{C}/Setting", settings_panel.REFS["MM_manager"]),
           "counting": "@/Menu/Sounds/Counting",
           "TextTotalQuest": f"{C}/Quest/{quest_panel.REFS['TextTotalQuest']}",
           "ColorDark": [0.3, 0.3, 0.32, 1], "ColorLowAlpha": [1, 1, 1, 0.3]}
animation = {"type": "MM_Animation", "m_Canvas": C,
             **{field: f"{C}/{field}" for field, _ in PANELS},
             "QuestMedal": f"{C}/Quest/TopBar/Medal", "ShopMedal": f"{SHOP}/TopBar/Medal", "ShopCash": f"{SHOP}/TopBar/Cash",
             "Fire": f"{C}/Fire", "Exit_window": f"{C}/Exit_window",
             "dialogs": [f"{SHOP}/{d}" for d in shop_panel.DIALOGS] + [f"{C}/Exit_window"]}
# The loader's bars come from the manager's mission rows at menu start (SetLoadingBar).
loading = {"type": "Loading", "info": "@/AllMissionInfo"}
tutorial = {"type": "ShopTutorial", "manager": "@/Menu", "Step1": f"{SHOP}/Tutorial/Step1", "Step2": f"{SHOP}/Tutorial/Step2"}
quests = {"type": "QuestMenuStart", "quest": quest_panel.ROWS}
# The menu's sound effects sit under Sounds: the settings turn them down with the sound switch.
setting = {"type": "MM_Setting", **refs(f"{C}/Setting", settings_panel.REFS["MM_Setting"]),
           "bbmusic": "@/Menu/Music", "OBSound": "@/Menu/Sounds"}
menu = {"name": "Menu", "tag": "manager", "components": [manager, animation, loading, tutorial, setting, quests], "children": [
    {"name": "Sounds", "children": [
        {"name": "Counting", "components": [{"type": "AudioSource", "clip": "cash_count", "loop": True, "playOnAwake": False}]}]},
    {"name": "Music", "components": [{"type": "AudioSource", "clip": "menu_music", "loop": True, "playOnAwake": False, "volume": 0.5}]},
]}

# ---- the backdrop's scene: dogs, a hurt zombie and the main zombie hammering on a car ----
SKIN, RAGS, FUR = [0.42, 0.52, 0.36, 1], [0.22, 0.22, 0.26, 1], [0.33, 0.24, 0.15, 1]
ANIMS = {
    "menu_dog": {"layers": [{"name": "Base", "weight": 1, "default": "Idle_1", "states": [
        {"name": "attack", "length": 0.7, "loop": True}, {"name": "Idle_1", "length": 2.0, "loop": True},
        {"name": "Barking", "length": 1.2, "loop": True}, {"name": "Idlle2", "length": 2.4, "loop": True},
        {"name": "Idle2", "length": 2.4, "loop": True}]}]},
    "menu_zombie_hurt": {"layers": [{"name": "Base", "weight": 1, "default": "idle", "states": [
        {"name": "hurt", "length": 1.0, "loop": True}, {"name": "idle", "length": 3.0, "loop": True}]}]},
    "menu_zombie": {"layers": [{"name": "Base", "weight": 1, "default": "Idle", "states": [
        {"name": "Idle", "length": 2.0, "loop": True},
        {"name": "attackoncar1", "length": 1.6, "loop": False, "next": "Idle"},
        {"name": "attackoncar2", "length": 1.6, "loop": False, "next": "Idle"},
        {"name": "Scream", "length": 1.5, "loop": False, "next": "Idle"}]}]},
}


def part(name, shape, pos, scale, color, rot=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    return {"name": name, "transform": t, "components": [{"type": "MeshRenderer", "shape": shape, "color": color}]}


def zombie_model():
    return [part("LegL", "capsule", [-0.12, 0.44, 0], [0.17, 0.44, 0.17], RAGS),
            part("LegR", "capsule", [0.12, 0.44, 0.06], [0.17, 0.44, 0.17], RAGS, [-10, 0, 0]),
            part("Torso", "capsule", [0, 1.16, 0.04], [0.44, 0.36, 0.27], RAGS, [8, 0, 0]),
            part("Skull", "sphere", [0, 1.71, 0.06], [0.25, 0.29, 0.26], SKIN),
            part("ArmL", "capsule", [-0.27, 1.42, 0.3], [0.11, 0.3, 0.11], SKIN, [80, 0, 4]),
            part("ArmR", "capsule", [0.27, 1.38, 0.28], [0.11, 0.3, 0.11], SKIN, [88, 0, -4])]


def dog_model():
    return [part("Body", "capsule", [0, 0.5, 0], [0.35, 0.5, 0.35], FUR, [90, 0, 0]),
            part("Head", "sphere", [0, 0.7, 0.5], [0.28, 0.26, 0.34], FUR),
            part("Snout", "box", [0, 0.65, 0.72], [0.14, 0.12, 0.16], [0.15, 0.1, 0.08, 1])] + [
            part(f"Leg{k}", "cylinder", [x, 0.18, z], [0.1, 0.18, 0.1], FUR)
            for k, (x, z) in enumerate([(-0.14, 0.3), (0.14, 0.3), (-0.14, -0.3), (0.14, -0.3)])]


def actor(name, pos, yaw, anim, model, lying=False):
    body = {"name": "Model", "components": [{"type": "Animator", "stateSet": anim}], "children": model}
    if lying:  # on its back in the road, still stirring
        body["transform"] = {"position": [0, 0.25, 0], "rotation": [-84, 0, 0]}
    return {"name": name, "transform": {"position": pos, "rotation": [0, yaw, 0]}, "children": [body]}


car_model = [part("Body", "box", [0, 0.75, 0], [2.0, 0.7, 4.2], [0.45, 0.12, 0.1, 1]),
             part("Cabin", "box", [0, 1.35, -0.3], [1.8, 0.55, 2.0], [0.16, 0.18, 0.22, 1]),
             part("Light", "sphere", [-0.7, 0.8, 2.1], [0.3, 0.2, 0.1], [1, 0.9, 0.6, 1])] + [
             part(f"Wheel{k}", "cylinder", [x, 0.38, z], [0.76, 0.25, 0.76], [0.06, 0.06, 0.07, 1], [0, 0, 90])
             for k, (x, z) in enumerate([(-0.95, 1.35), (0.95, 1.35), (-0.95, -1.35), (0.95, -1.35)])]
car_model[2]["components"][0]["floats"] = [{"name": "glow", "value": 1.5}]
SOUNDS = [("DogIdle", "dog_eating", 0.5), ("DogBarking", "dog_bark", 0.6), ("ZombieAttack_1", "zombie_attack", 0.7),
          ("ZombieAttack_2", "zombie_growl", 0.7), ("ZombieScream", "scream", 0.6), ("Hitoncar", "car_clang", 0.8)]
B = "@/Backdrop"
menu_s = {"type": "MenuS", **{f"AS_{n}": f"{B}/Sounds/{n}" for n, _, _ in SOUNDS},
          "D_animtor1": f"{B}/Dog1/Model", "D_animtor2": f"{B}/Dog2/Model", "Zombie_hurt": f"{B}/HurtZombie/Model",
          "Zombie_Main": f"{B}/Zombie/Model", "Car": f"{B}/Car", "tempTime": 5}
ambience = {"name": "Backdrop", "components": [menu_s, {"type": "audiosourcehandler",
                                                       "Audiosinhere": [f"{B}/Sounds/{n}" for n, _, _ in SOUNDS]}],
            "children": [
                {"name": "Car", "transform": {"position": [3.7, 0, 3.6], "rotation": [0, -28, 0]}, "children": car_model},
                actor("Zombie", [2.15, 0, 2.3], 70, "menu_zombie", zombie_model()),
                actor("HurtZombie", [0.7, 0, 4.4], 200, "menu_zombie_hurt", zombie_model(), lying=True),
                actor("Dog1", [0.9, 0, 0.3], 40, "menu_dog", dog_model()),
                actor("Dog2", [0.2, 0, 0.9], 62, "menu_dog", dog_model()),
                {"name": "Sounds", "children": [
                    {"name": n, "components": [{"type": "AudioSource", "clip": clip, "volume": v, "playOnAwake": False,
                                                "loop": n == "DogBarking"}]} for n, clip, v in SOUNDS]},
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

scene = {"objects": [menu, {"template": "#mission_table", "name": "AllMissionInfo"}] + backdrop + [ambience, stage_light, stage, canvas]}
for anim_name, states in ANIMS.items():
    with open(os.path.join(root, "assets/anim", anim_name + ".json"), "w") as f:
        json.dump(states, f, indent=1)
        f.write("\n")
with open(path, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
