# Rewrites the mission buttons of assets/scenes/Menu.json from scripts/scenes/missions.py:
# one button per mission (at most four to a row), each calling Loading.LoadLevel with its
# number and carrying a lock marker for a mission not open yet (LevelListLocks on the panel),
# and the loader's list of progress bars in the same order.
#   python3 scripts/scenes/make_menu_missions.py .
import copy, json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from missions import MISSIONS
root = sys.argv[1]
path = os.path.join(root, "assets/scenes/Menu.json")
scene = json.load(open(path))

PER_ROW, W, H, GAP = 4, 280, 84, 16

def find(objects, name):
    return next(o for o in objects if o["name"] == name)

def rect(obj):
    return next(c for c in obj["components"] if c["type"] == "RectTransform")

canvas = find(scene["objects"], "Canvas")
panel = find(canvas["children"], "Missions")
pattern = copy.deepcopy(panel["children"][0])
cols = min(PER_ROW, len(MISSIONS))
rows = (len(MISSIONS) + PER_ROW - 1) // PER_ROW
rect(panel)["sizeDelta"] = [cols * W + (cols - 1) * GAP, rows * H + (rows - 1) * GAP]

def lock_marker():
    """A dark veil over the button with "LOCKED" in its corner; shown while the mission is shut."""
    def rect(amin, amax, pivot, pos, size):
        return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "pivot": pivot, "anchoredPosition": pos, "sizeDelta": size}
    return {"name": "Lock", "active": False, "components": [rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
            {"type": "Image", "color": [0.03, 0.03, 0.04, 0.62], "raycastTarget": False}],
            "children": [{"name": "Label", "components": [rect([1, 1], [1, 1], [1, 1], [-10, -6], [120, 24]),
                {"type": "Text", "text": "LOCKED", "fontSize": 16, "alignment": "MiddleRight", "color": [0.85, 0.62, 0.42, 1]}]}]}


buttons = []
for i, m in enumerate(MISSIONS):
    n = i + 1
    b = copy.deepcopy(pattern)
    b["name"] = f"Mission{n}"
    row, col = divmod(i, PER_ROW)
    in_row = min(PER_ROW, len(MISSIONS) - row * PER_ROW)
    r = rect(b)
    r["sizeDelta"] = [W, H]
    r["anchoredPosition"] = [(col - (in_row - 1) / 2) * (W + GAP), -row * (H + GAP)]
    next(c for c in b["components"] if c["type"] == "Button")["onClick"][0]["args"] = [n]
    labels = {c["name"]: c for c in b["children"]}
    next(c for c in labels["Label"]["components"] if c["type"] == "Text")["text"] = f"MISSION {n}"
    next(c for c in labels["Place"]["components"] if c["type"] == "Text")["text"] = m["location"]
    b["children"] = [c for c in b["children"] if c["name"] != "Lock"] + [lock_marker()]
    buttons.append(b)
panel["children"] = buttons
panel["components"] = [c for c in panel["components"] if c["type"] != "LevelListLocks"] + [{"type": "LevelListLocks",
    "buttons": [f"@./Mission{i + 1}" for i in range(len(MISSIONS))], "locks": [f"@./Mission{i + 1}/Lock" for i in range(len(MISSIONS))]}]

loading = next(c for c in find(scene["objects"], "Menu")["components"] if c["type"] == "Loading")
loading["LoadingSlder"] = [f"@/Canvas/Missions/Mission{i + 1}/Progress" for i in range(len(MISSIONS))]

with open(path, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
