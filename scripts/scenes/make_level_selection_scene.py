# Writes assets/scenes/LevelSelection.json, the level screen (build number 2), and its
# pictures in assets/pictures (the vehicles' name and price plates and the play and buy
# buttons' two looks, drawn here with a small pixel font). The screen pages through the
# missions ten at a time with locks on the ones not open, and has a vehicle picker: six
# vehicles on a turning stage, three bars, coins ("total_coin") to buy them with, a master
# volume toggle and a MENU button back to the menu (behind the camera's fade).
#   python3 scripts/scenes/make_level_selection_scene.py .
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *
from missions import MISSIONS

SCREEN = "@/Screen"
PAGE = 10  # mission buttons on a page
# name, price in coins, power, speed, defence (bars 0..100), body colour
VEHICLES = [("JEEP", 0, 40, 55, 35, [0.32, 0.38, 0.22, 1]),
            ("PICKUP", 150, 55, 50, 45, [0.55, 0.15, 0.1, 1]),
            ("VAN", 300, 45, 40, 70, [0.7, 0.7, 0.66, 1]),
            ("BUGGY", 500, 50, 90, 25, [0.85, 0.6, 0.1, 1]),
            ("TRUCK", 800, 85, 35, 80, [0.2, 0.28, 0.45, 1]),
            ("HUMVEE", 1200, 90, 60, 95, [0.36, 0.34, 0.28, 1])]

# ---- pictures: a 3x5 pixel font on rounded plates ----
FONT = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"], "C": ["011", "100", "100", "100", "011"],
    "D": ["110", "101", "101", "101", "110"], "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"], "G": ["011", "100", "101", "101", "011"],
    "H": ["101", "101", "111", "101", "101"], "I": ["111", "010", "010", "010", "111"], "J": ["001", "001", "001", "101", "010"],
    "K": ["101", "110", "100", "110", "101"], "L": ["100", "100", "100", "100", "111"], "M": ["101", "111", "111", "101", "101"],
    "N": ["110", "101", "101", "101", "101"], "O": ["010", "101", "101", "101", "010"], "P": ["110", "101", "110", "100", "100"],
    "R": ["110", "101", "110", "101", "101"], "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "U": ["101", "101", "101", "101", "111"], "V": ["101", "101", "101", "101", "010"], "W": ["101", "101", "111", "111", "101"],
    "Y": ["101", "101", "010", "010", "010"], "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"], "3": ["110", "001", "010", "001", "110"], "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "110", "001", "110"], "6": ["011", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "110"], " ": ["000"] * 5,
    "o": ["000", "111", "101", "111", "000"],  # a coin
}


def plate(label, fill, ink, w=128, h=32, px=3):
    """A plate of w x h pixels with `label` centred in the pixel font, `px` pixels a dot."""
    cols = len(label) * 4 - 1
    x0, y0 = (w - cols * px) // 2, (h - 5 * px) // 2
    def pixel(x, y):
        corner = min(x, w - 1 - x) < 3 and min(y, h - 1 - y) < 3 and (min(x, w - 1 - x) + min(y, h - 1 - y)) < 3
        if corner:
            return (0, 0, 0, 0)
        gx, gy = (x - x0) // px, (y - y0) // px
        if 0 <= gy < 5 and 0 <= gx < cols and (x - x0) >= 0 and gx % 4 != 3:
            glyph = FONT[label[gx // 4]]
            if glyph[gy][gx % 4] == "1":
                return tuple(ink)
        return tuple(fill)
    return w, h, pixel


def write_pictures(root):
    out = os.path.join(root, "assets/pictures")
    dark, ink, orange, grey = (32, 34, 40, 235), (236, 228, 214, 255), (237, 140, 41, 255), (70, 72, 78, 235)
    for i, (name, price, *_rest) in enumerate(VEHICLES):
        png(os.path.join(out, f"car_name_{i}.png"), *plate(name, dark, ink))
        png(os.path.join(out, f"car_price_{i}.png"), *plate(("FREE" if price == 0 else f"{price} o"), dark, (250, 205, 77, 255)))
    png(os.path.join(out, "car_price_owned.png"), *plate("OWNED", dark, (140, 219, 115, 255)))
    png(os.path.join(out, "car_btn_play.png"), *plate("PLAY", orange, (20, 15, 10, 255)))
    png(os.path.join(out, "car_btn_play_locked.png"), *plate("LOCKED", grey, (150, 150, 150, 255)))
    png(os.path.join(out, "car_btn_buy.png"), *plate("BUY", orange, (20, 15, 10, 255)))
    png(os.path.join(out, "car_btn_bought.png"), *plate("BOUGHT", grey, (150, 150, 150, 255)))


# ---- the 3D stage: a garage yard under a lamp, the vehicles on a turning stage ----
def part(name, shape, pos, scale, color, rot=None, glow=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    r = {"type": "MeshRenderer", "shape": shape, "color": color}
    if glow:
        r["floats"] = [{"name": "glow", "value": glow}]
    return {"name": name, "transform": t, "components": [r]}


def vehicle(i, name, color):
    tall = name in ("VAN", "TRUCK")
    low = name == "BUGGY"
    body_h = 0.5 if low else 0.9 if tall else 0.7
    parts = [part("Body", "box", [0, 0.45 + body_h / 2, 0], [1.9, body_h, 4.0], color),
             part("Cabin", "box", [0, 0.45 + body_h + 0.27, -0.2 if not tall else 0.6], [1.7, 0.55, 1.8 if not tall else 2.6],
                  [0.14, 0.16, 0.2, 1]),
             part("LightL", "sphere", [-0.65, 0.45 + body_h * 0.6, 2.0], [0.28, 0.18, 0.08], [1, 0.92, 0.7, 1], glow=1.5),
             part("LightR", "sphere", [0.65, 0.45 + body_h * 0.6, 2.0], [0.28, 0.18, 0.08], [1, 0.92, 0.7, 1], glow=1.5)]
    parts += [part(f"Wheel{k}", "cylinder", [x, 0.38, z], [0.76, 0.25, 0.76], [0.06, 0.06, 0.07, 1], [0, 0, 90])
              for k, (x, z) in enumerate([(-0.95, 1.3), (0.95, 1.3), (-0.95, -1.3), (0.95, -1.3)])]
    return {"name": f"Car{i}", "active": i == 0,
            "components": [{"type": "ShopStageTurn", "degreesPerSecond": 18}], "children": parts}


def world():
    camera = {"name": "Main Camera", "transform": {"position": [0, 2.2, -8.0], "rotation": [5, 0, 0]},
              "components": [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 120},
                             {"type": "LoadingScreen", "image": "loading_screen", "fadeSpeed": 8}]}
    moon = {"name": "Moon Light", "transform": {"rotation": [38, -30, 0]},
            "components": [{"type": "Light", "color": [0.75, 0.8, 1.0, 1], "intensity": 0.8}]}
    lamp = {"name": "Lamp Light", "transform": {"rotation": [60, 160, 0]},
            "components": [{"type": "Light", "color": [1.0, 0.85, 0.65, 1], "intensity": 0.6}]}
    atmosphere = {"name": "Atmosphere", "components": [{"type": "RenderSettings", "ambientSky": [0.3, 0.32, 0.4],
                  "ambientGround": [0.15, 0.14, 0.13], "skyTop": [0.06, 0.07, 0.11], "skyHorizon": [0.36, 0.3, 0.28],
                  "fogColor": [0.3, 0.27, 0.27], "fog": True, "fogDensity": 0.03}]}
    yard = {"name": "Yard", "children": [
        part("Ground", "plane", [0, 0, 0], [6, 1, 6], [0.17, 0.17, 0.18, 1]),
        part("Stage", "cylinder", [1.6, 0.06, 0.5], [5.4, 0.06, 5.4], [0.22, 0.22, 0.24, 1]),
        part("Rim", "cylinder", [1.6, 0.04, 0.5], [5.7, 0.03, 5.7], [0.85, 0.55, 0.28, 1], glow=0.4),
        part("WallBack", "box", [0, 3, 9], [30, 6, 0.5], [0.24, 0.2, 0.19, 1]),
        part("Fence", "box", [-9, 1.2, 3], [0.2, 2.4, 14], [0.3, 0.3, 0.32, 1]),
        part("LampPost", "cylinder", [5.5, 2.2, 5], [0.14, 2.2, 0.14], [0.08, 0.08, 0.09, 1]),
        part("LampGlow", "sphere", [5.5, 4.5, 5], [0.5, 0.5, 0.5], [1, 0.93, 0.8, 1], glow=2.2)]}
    stage = {"name": "Vehicles", "transform": {"position": [1.6, 0.1, 0.5]},
             "children": [vehicle(i, v[0], v[5]) for i, v in enumerate(VEHICLES)]}
    return [camera, moon, lamp, atmosphere, yard, stage]


# ---- the canvas ----
def screen_call(method, *args):
    return call(method, *args, target=SCREEN)


def mission_button(i):
    col, row = i % 5, i // 5
    return button(f"Level{i}", None, (0, 1), (40 + col * 108, -150 - row * 120), (96, 96), [screen_call("LevelSelection.PlayLevel", i)],
                  pivot=(0, 1), children=[
                      text("Number", str(i + 1), (0, 0), (0, 6), (0, 0), fs=40, align="MiddleCenter", amax=(1, 1), color=ACCENT),
                      bar("Bar", (0, 0), (0, 0), (96, 6), ACCENT, active=False, pivot=(0, 0)),
                      image("Lock", (0, 0), (0, 0), (0, 0), [0.02, 0.02, 0.03, 0.72], amax=(1, 1), raycast=True, children=[
                          text("Label", "LOCKED", (0, 0), (0, 0), (0, 0), fs=16, align="MiddleCenter", amax=(1, 1),
                               color=[0.85, 0.62, 0.42, 1])])])


def fraction_bar(b):
    for c in b["components"]:
        if c["type"] == "Slider":
            c.update({"maxValue": 1, "wholeNumbers": False})
    return b


def stat_row(name, label, y):
    return [text(f"{name}Label", label, (1, 1), (-430, y), (120, 30), fs=20, align="MiddleLeft", color=DIM, pivot=(0, 1)),
            bar(name, (1, 1), (-300, y - 15), (260, 14), ACCENT)]


def canvas():
    top = obj("TopBar", [rt((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 72)), {"type": "Image", "color": BAR, "raycastTarget": False}], [
        button("Menu", "MENU", (0, 0.5), (20, 0), (150, 52), [call("LoadSceneButton.StartLoading", target="@/Canvas/TopBar/Menu")],
               fs=24, pivot=(0, 0.5)),
        text("Title", "LEVELS", (0, 0.5), (200, 0), (300, 52), fs=40, align="MiddleLeft", pivot=(0, 0.5)),
        text("CoinIcon", "o", (1, 0.5), (-250, 0), (40, 52), fs=34, align="MiddleCenter", color=GOLD, pivot=(1, 0.5)),
        text("Coins", "0", (1, 0.5), (-250, 0), (130, 52), fs=32, align="MiddleLeft", pivot=(0, 0.5)),
        {"name": "Sound", "components": [rt((1, 0.5), None, (1, 0.5), (-20, 0), (90, 52)), {"type": "Image", "color": BUTTON},
                                         {"type": "Toggle", "isOn": True, "graphic": "@./On",
                                          "onValueChanged": [screen_call("LevelSelection.soundonoff")]}],
         "children": [text("Label", "SND", (0, 0), (10, 0), (0, 0), fs=20, align="MiddleLeft", amax=(1, 1), color=DIM),
                      image("On", (1, 0.5), (-10, 0), (22, 22), CASH, pivot=(1, 0.5))]},
    ])
    top["children"][0]["components"].append({"type": "LoadSceneButton", "SceneID": 0})
    levels = [mission_button(i) for i in range(PAGE)]
    pages = [button("PagePrev", "<", (0, 1), (40, -400), (70, 50), [screen_call("LevelSelection.Btn_Back_level")], fs=30, pivot=(0, 1)),
             fraction_bar(bar("PageSlider", (0, 1), (126, -425), (332, 10), GOLD)),
             button("PageNext", ">", (0, 1), (474, -400), (70, 50), [screen_call("LevelSelection.Btn_Next_level")], fs=30, pivot=(0, 1))]
    picker = [image("Name", (1, 1), (-300, -136), (256, 64), [1, 1, 1, 1], sprite="car_name_0"),
              image("Price", (1, 1), (-300, -206), (256, 64), [1, 1, 1, 1], sprite="car_price_0"),
              button("CarPrev", "<", (1, 1), (-470, -170), (64, 64), [screen_call("LevelSelection.Btn_car_back")], fs=34),
              button("CarNext", ">", (1, 1), (-130, -170), (64, 64), [screen_call("LevelSelection.Btn_car_next")], fs=34)]
    picker += stat_row("Power", "POWER", -262) + stat_row("Speed", "SPEED", -302) + stat_row("Defence", "DEFENCE", -342)
    picker += [button("Buy", None, (1, 0), (-440, 40), (256, 64), [screen_call("LevelSelection.Btn_buy")], color=[1, 1, 1, 1],
                      sprite="car_btn_buy", pivot=(0, 0)),
               button("Play", None, (1, 0), (-170, 40), (150, 64), [screen_call("LevelSelection.Btn_m_play")], color=[1, 1, 1, 1],
                      sprite="car_btn_play", pivot=(0, 0)),
               text("VehicleLock", "NOT OWNED", (1, 0), (-300, 130), (300, 40), fs=26, align="MiddleCenter",
                    color=[0.85, 0.62, 0.42, 1], active=False),
               text("NotEnough", "NOT ENOUGH COINS", (1, 0), (-300, 175), (400, 40), fs=26, align="MiddleCenter",
                    color=[0.95, 0.35, 0.25, 1], active=False)]
    left = image("LevelsBack", (0, 1), (20, -90), (560, 390), PANEL, pivot=(0, 1))
    right = image("PickerBack", (1, 1), (-20, -90), (500, 300), PANEL, pivot=(1, 1))
    hint = text("Hint", "Esc quits    F toggles full screen", (0.5, 0), (0, 10), (700, 30), fs=18, align="MiddleCenter",
                color=[0.62, 0.62, 0.62, 1], pivot=(0.5, 0))
    return {"name": "Canvas", "components": [{"type": "Canvas"}],
            "children": [left, right, top] + levels + pages + picker + [hint]}


def screen():
    C = "@/Canvas"
    fields = {
        "Text_levelno": [f"{C}/Level{i}/Number" for i in range(PAGE)],
        "lock_": [f"{C}/Level{i}/Lock" for i in range(PAGE)],
        "level_slider": f"{C}/PageSlider",
        "Cars": [f"@/Vehicles/Car{i}" for i in range(len(VEHICLES))],
        "car_price": [v[1] for v in VEHICLES], "power": [v[2] for v in VEHICLES],
        "speed": [v[3] for v in VEHICLES], "defence": [v[4] for v in VEHICLES],
        "sliderPower": f"{C}/Power", "sliderspeed": f"{C}/Speed", "sliderdefence": f"{C}/Defence",
        "car_name_img": f"{C}/Name", "car_name_sprite": [f"car_name_{i}" for i in range(len(VEHICLES))],
        "car_price_img": f"{C}/Price",
        "car_price_sprite": [f"car_price_{i}" for i in range(len(VEHICLES))] + ["car_price_owned"],
        "btn_play_car": f"{C}/Play", "btn_buy_car": f"{C}/Buy",
        "btn_play_car_img": ["car_btn_play", "car_btn_play_locked"], "btn_buy_car_img": ["car_btn_buy", "car_btn_bought"],
        "locks": f"{C}/VehicleLock", "Total_coins": f"{C}/TopBar/Coins", "toggle_sound": f"{C}/TopBar/Sound",
        "lackofmoney_note": f"{C}/NotEnough",
    }
    # The mission buttons of the first page carry the loading bars of missions 1..PAGE.
    loading = {"type": "Loading", "info": "@/AllMissionInfo",
               "LoadingSlder": [f"{C}/Level{i}/Bar" for i in range(min(PAGE, len(MISSIONS)))]}
    return {"name": "Screen", "components": [{"type": "LevelSelection", **fields}, loading]}


def main(root):
    write_pictures(root)
    scene = {"objects": [screen(), {"template": "#mission_table", "name": "AllMissionInfo"}] + world() + [canvas()]}
    # the level buttons' bars show the load's progress, a fraction
    for o in scene["objects"][-1]["children"]:
        if o["name"].startswith("Level") and o["name"][5:].isdigit():
            for c in o["children"]:
                if c["name"] == "Bar":
                    fraction_bar(c)
    with open(os.path.join(root, "assets/scenes/LevelSelection.json"), "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1])
