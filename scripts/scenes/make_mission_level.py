# Writes the level template of mission 1, assets/templates/mission_level1.json.
#   python3 scripts/scenes/make_mission_level.py .
import json, os, sys, random
root = sys.argv[1]
random.seed(7)
def box(name, pos, scale, color, collide=True, shape="box"):
    comps = [{"type": "MeshRenderer", "shape": shape, "color": color}]
    if collide: comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    return {"name": name, "transform": {"position": pos, "scale": scale}, "components": comps}
children = []
children.append({"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [90, 1, 90]},
                 "components": [{"type": "MeshRenderer", "shape": "box", "color": [0.22, 0.22, 0.2, 1]}, {"type": "BoxCollider", "size": [1, 1, 1]}]})
children.append(box("MainStreet", [0, 0.01, 0], [10, 0.02, 90], [0.27, 0.27, 0.28, 1], collide=False))
children.append(box("CrossStreet", [0, 0.011, 10], [90, 0.02, 8], [0.27, 0.27, 0.28, 1], collide=False))
palette = [[0.42, 0.3, 0.26, 1], [0.36, 0.36, 0.38, 1], [0.5, 0.34, 0.28, 1], [0.46, 0.4, 0.33, 1], [0.3, 0.28, 0.3, 1]]
n = 0
for side in (-1, 1):
    for z in (-35, -22, 24, 36):
        h = random.uniform(8, 20)
        w = random.uniform(9, 13)
        children.append(box(f"Building{n}", [side * (5 + 4 + w / 2), h / 2, z], [w, h, random.uniform(8, 11)], random.choice(palette)))
        n += 1
    for x in (-34, -22):
        h = random.uniform(8, 16)
        children.append(box(f"Building{n}", [side * -x * 1.0 if False else side * abs(x), h / 2, -4], [9, h, 10], random.choice(palette)))
        n += 1
for i, (x, z) in enumerate([(-3, -10), (3.2, -4), (-2.5, 4), (2.8, 18), (-3.4, 26), (14, 8), (-15, 12), (20, 12)]):
    children.append(box(f"Cover{i}", [x, 0.6, z], [1.8, 1.2, 0.9], [0.35, 0.3, 0.22, 1]))
for i, (x, z) in enumerate([(4, -28), (-4, -30), (-4, 30)]):
    children.append(box(f"Car{i}", [x, 0.75, z], [2, 1.5, 4.2], [0.25, 0.3, 0.4, 1]))
points = []
import math
# Around the crossing, on open street, 20 to 44 m from the player's start.
for i, (x, z) in enumerate([(0, 40), (25, 12), (0, -34), (-25, 8), (3, 30), (40, 10), (-3, -20), (-40, 10)]):
    points.append({"name": f"SpawnPoint{i}", "transform": {"position": [x, 0, z]}})
children.append({"name": "SpawnPoints", "children": points})
# The level's waves: switched on by the end of the intro, so nothing comes while the camera flies.
children.append({"name": "WaveManager", "active": False, "components": [{"type": "WaveManager"}], "children": [
    {"name": "ZombieSpawner", "components": [{"type": "ZombieInstantiate",
    "Point": [f"@~/SpawnPoints/SpawnPoint{i}" for i in range(8)], "Zombie": ["#zombie_walker", "#zombie_runner"],
    "Target_": "@/FPS Player", "timeinstantiate": 3}]}]})
children.append({"name": "PlayerPosition", "transform": {"position": [0, 0, 10]},
                 "components": [{"type": "PlayerAngle", "minimumX": -60, "maximumX": 60, "PlayerLookRation": [0, 0, 0]}]})
children.append({"template": "#zombie_walker", "name": "FinalZombie", "active": False, "transform": {"position": [0, 0, 34]},
                 "overrides": {"AI_For_Zombie.Target_": "@/FPS Player"}})
# The fly-through: high over the far end of the street, round the crossing, down behind the
# player's start, looking along the street to the player.
fly_points = [[0, 26, -42], [26, 16, -6], [14, 9, 24], [0, 2.6, 16]]
look_points = [[0, 0, -10], [0, 0, 4], [0, 1.6, 10]]
children.append({"name": "FlyingCamera", "active": False, "children": [
    {"name": "Camera", "transform": {"position": fly_points[0]}, "components": [
        {"type": "Camera", "depth": 5, "nearClipPlane": 0.1, "farClipPlane": 400},
        {"type": "FlythroughCameraController", "movePath": [f"@~/FlyingCamera/MovePath/P{i}" for i in range(len(fly_points))],
         "lookPath": [f"@~/FlyingCamera/LookPath/P{i}" for i in range(len(look_points))], "lookTarget": "@~/FlyingCamera/LookTarget",
         "WaveManger": "@~/WaveManager", "FlayingCamera": "@~/FlyingCamera", "skipButton": "@/HUD/SkipButton"}]},
    {"name": "MovePath", "children": [{"name": f"P{i}", "transform": {"position": p}} for i, p in enumerate(fly_points)]},
    {"name": "LookPath", "children": [{"name": f"P{i}", "transform": {"position": p}} for i, p in enumerate(look_points)]},
    {"name": "LookTarget", "transform": {"position": look_points[0]}}]})
children.append({"name": "otherobject", "active": False, "components": [{"type": "Skip"}]})
level = {"name": "Level1", "components": [{"type": "NavMeshSurface"},
         {"type": "LevelMissionInfo", "GPMissionInfo": {"TotalExtraItemTime": 0, "IsExtraItemPick": False, "TotalExtraItemPick": 0}}],
         "children": children}
with open(os.path.join(root, "assets/templates/mission_level1.json"), "w") as f:
    json.dump(level, f, indent=1)
    f.write("\n")
