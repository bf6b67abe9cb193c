# Writes the level template of mission 3, assets/templates/mission_level3.json: a rail yard
# at night against the clock. Two time bombs (one under a tank wagon, one at the fuel
# depot) are defused by looking at them from close by; the relay computer in the signal box
# is destroyed by a shot. Ghouls keep coming from the yard's edges, hunting the player.
#   python3 scripts/scenes/make_mission_level3.py .
import math, os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import box, ground, spawn_points, player_position, flying_camera, other_object, level, write_template, atmosphere
root = sys.argv[1]
random.seed(33)

MINUTES = 4
PLAYER = (0, -26)
NPC_LAYER = 13  # shots of the player reach what sits on the NPC layer


def text(name, pos, s, size, colour, active=True):
    o = {"name": name, "transform": {"position": pos},
         "components": [{"type": "TextMesh", "text": s, "characterSize": size, "color": colour, "faceCamera": True}]}
    if not active:
        o["active"] = False
    return o


def sparks(name):
    """The spark burst shown for 2 s after a defuse: bright specks around the bomb."""
    specks = []
    for i in range(7):
        a = random.uniform(0, 6.28)
        r = random.uniform(0.2, 0.45)
        specks.append(box(f"Speck{i}", [r * math.cos(a), random.uniform(0.1, 0.5), r * math.sin(a)],
                          [0.07, 0.07, 0.07], [1.0, 0.85, 0.3, 1], collide=False, shape="sphere"))
    return {"name": name, "active": False, "children": specks}


def time_bomb(name, pos, yaw=0):
    """A time bomb: a charge with its countdown and defusing bar above it. The root's position
    is the middle of the tagged charge, so looking at the bomb means looking at its charge."""
    return {"name": name, "transform": {"position": pos, "rotation": [0, yaw, 0]}, "components": [
        {"type": "AudioSource", "clip": "bomb_tick", "loop": True, "playOnAwake": True, "spatialBlend": 1, "minDistance": 2,
         "maxDistance": 18, "rolloffMode": 1, "volume": 0.8},
        {"type": "TimeBomb", "TxtTimeBump": "@./Clock", "Bar": "@./Bar", "AsBombDifuse": "@./DefusedSound", "aSource": "@.",
         "SparkEffect": "@./Sparks", "TxtDiffuse": "@./Defused", "MMIcon": "@./Icon"}],
        "children": [
            {"name": "Charge", "tag": "timeBomb", "transform": {"scale": [0.6, 0.36, 0.4]},
             "components": [{"type": "MeshRenderer", "shape": "box", "color": [0.42, 0.08, 0.06, 1]},
                            {"type": "BoxCollider", "size": [1, 1, 1]}]},
            box("Tape", [0, 0, 0], [0.62, 0.1, 0.42], [0.12, 0.12, 0.1, 1], collide=False),
            box("WireRed", [0.12, 0.2, 0], [0.03, 0.05, 0.3], [0.95, 0.15, 0.1, 1], collide=False),
            box("WireBlue", [-0.12, 0.2, 0], [0.03, 0.05, 0.3], [0.15, 0.35, 0.95, 1], collide=False),
            box("Timer", [0, 0.22, -0.05], [0.26, 0.08, 0.16], [0.08, 0.08, 0.08, 1], collide=False),
            text("Clock", [0, 0.75, 0], "", 0.22, [1.0, 0.3, 0.2, 1]),
            text("Bar", [0, 0.45, 0], "", 0.3, [1.0, 0.9, 0.25, 1]),
            text("Defused", [0, 0.75, 0], "DEFUSED", 0.2, [0.4, 1.0, 0.45, 1], active=False),
            sparks("Sparks"),
            {"name": "Icon", "components": [{"type": "MinimapItem", "kind": "bomb", "color": [1, 0.25, 0.2, 1]}]},
            {"name": "DefusedSound", "components": [{"type": "AudioSource", "clip": "bomb_defused", "playOnAwake": False}]}]}


def relay_computer(name, pos, yaw=0):
    """The relay computer: a cabinet on the NPC layer (so the player's shots reach it) whose
    screen flickers out when it is shot."""
    return {"name": name, "layer": NPC_LAYER, "transform": {"position": pos, "rotation": [0, yaw, 0]}, "components": [
        {"type": "BoxCollider", "size": [1.0, 0.8, 0.7]},
        {"type": "ComputerDestroy", "lcd": "@./Screen", "MMIcon": "@./Icon"}],
        "children": [
            box("Case", [0, 0, 0], [1.0, 0.8, 0.7], [0.32, 0.34, 0.36, 1], collide=False),
            box("Screen", [0, 0.05, -0.36], [0.8, 0.55, 0.03], [0.3, 0.95, 0.85, 1], collide=False),
            box("Lights", [0.38, -0.3, -0.36], [0.12, 0.05, 0.03], [1.0, 0.3, 0.2, 1], collide=False),
            {"name": "Icon", "components": [{"type": "MinimapItem", "kind": "computer", "color": [0.3, 0.9, 1, 1]}]}]}


def track(name, z, x0=-44, x1=44):
    parts = [box("RailA", [0, 0.08, -0.72], [x1 - x0, 0.12, 0.1], [0.55, 0.52, 0.5, 1], collide=False),
             box("RailB", [0, 0.08, 0.72], [x1 - x0, 0.12, 0.1], [0.55, 0.52, 0.5, 1], collide=False)]
    for i, x in enumerate(range(x0 + 1, x1, 2)):
        parts.append(box(f"Sleeper{i}", [x - (x0 + x1) / 2, 0.03, 0], [0.3, 0.06, 2.2], [0.3, 0.22, 0.15, 1], collide=False))
    return {"name": name, "transform": {"position": [(x0 + x1) / 2, 0, z]}, "children": parts}


def wagon(name, x, z, colour, tank=False):
    if tank:
        body = box("Tank", [0, 2.0, 0], [2.4, 4.6, 2.4], colour, collide=False, shape="cylinder")
        body["transform"]["rotation"] = [0, 0, 90]
        solid = {"name": "TankSolid", "transform": {"position": [0, 2.0, 0], "scale": [9.2, 2.3, 2.3]},
                 "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}
        return {"name": name, "transform": {"position": [x, 0, z]}, "children": [
            box("Frame", [0, 0.75, 0], [10, 0.4, 2.4], [0.15, 0.15, 0.15, 1]), body, solid]}
    return {"name": name, "transform": {"position": [x, 0, z]}, "children": [
        box("Frame", [0, 0.75, 0], [12, 0.4, 2.6], [0.15, 0.15, 0.15, 1]),
        box("Body", [0, 2.3, 0], [12, 2.7, 2.7], colour),
        box("Door", [0, 2.1, -1.37], [2.2, 2.2, 0.04], [c * 0.8 for c in colour[:3]] + [1], collide=False)]}


children = [ground(96, (0.25, 0.24, 0.22, 1))]
# Four tracks across the yard, wagons standing on three of them.
for i, z in enumerate((-14, -4, 6, 16)):
    children.append(track(f"Track{i}", z))
children.append(wagon("BoxWagon0", -20, -14, [0.45, 0.2, 0.15, 1]))
children.append(wagon("BoxWagon1", 18, -14, [0.2, 0.3, 0.42, 1]))
children.append(wagon("TankWagon", -6, -4, [0.22, 0.22, 0.24, 1], tank=True))
children.append(wagon("BoxWagon2", 24, 6, [0.35, 0.32, 0.2, 1]))
children.append(wagon("BoxWagon3", -26, 16, [0.3, 0.18, 0.16, 1]))
children.append(wagon("BoxWagon4", 8, 16, [0.22, 0.35, 0.25, 1]))

# The signal box on the far side, its door facing the yard, the relay computer inside it.
children.append(box("SignalBoxBack", [0, 2.0, 29], [8, 4, 0.4], [0.45, 0.3, 0.22, 1]))
children.append(box("SignalBoxWest", [-3.8, 2.0, 26], [0.4, 4, 6], [0.45, 0.3, 0.22, 1]))
children.append(box("SignalBoxEast", [3.8, 2.0, 26], [0.4, 4, 6], [0.45, 0.3, 0.22, 1]))
children.append(box("SignalBoxFrontWest", [-2.6, 2.0, 23.2], [2.4, 4, 0.4], [0.45, 0.3, 0.22, 1]))
children.append(box("SignalBoxFrontEast", [2.6, 2.0, 23.2], [2.4, 4, 0.4], [0.45, 0.3, 0.22, 1]))
children.append(box("SignalBoxLintel", [0, 3.5, 23.2], [2.8, 1.0, 0.4], [0.45, 0.3, 0.22, 1], collide=False))
children.append(box("SignalBoxRoof", [0, 4.2, 26], [8.8, 0.4, 6.8], [0.2, 0.16, 0.14, 1], collide=False))
children.append(box("SignalBoxSign", [0, 4.7, 23.0], [3.4, 0.6, 0.1], [0.85, 0.8, 0.65, 1], collide=False))
children.append(box("RelayDesk", [0, 0.45, 27], [2.4, 0.9, 1.0], [0.35, 0.28, 0.2, 1]))
children.append(relay_computer("RelayComputer", [0, 1.3, 27]))

# The fuel depot on the east side: tanks behind a low wall.
for i, (x, z) in enumerate([(30, -26), (36, -26), (33, -32)]):
    children.append(box(f"FuelTank{i}", [x, 2.5, z], [4.5, 2.5, 4.5], [0.6, 0.58, 0.5, 1], shape="cylinder"))
children.append(box("DepotWall", [33, 0.6, -21], [14, 1.2, 0.5], [0.5, 0.48, 0.45, 1]))
children.append(box("DepotCrate", [26, 0.4, -22.5], [1.0, 0.8, 1.0], [0.45, 0.35, 0.2, 1]))
# The water tower on the west side.
children.append(box("WaterTowerLeg0", [-32, 3, -28], [0.5, 6, 0.5], [0.3, 0.25, 0.2, 1]))
children.append(box("WaterTowerLeg1", [-28, 3, -28], [0.5, 6, 0.5], [0.3, 0.25, 0.2, 1]))
children.append(box("WaterTowerLeg2", [-30, 3, -32], [0.5, 6, 0.5], [0.3, 0.25, 0.2, 1]))
children.append(box("WaterTowerTank", [-30, 8, -29.5], [5, 2, 5], [0.4, 0.32, 0.24, 1], collide=False, shape="cylinder"))
# Lamp posts and crates for cover along the tracks.
for i, (x, z) in enumerate([(-12, -20), (12, -20), (-12, 0), (12, 0), (-12, 21), (12, 21)]):
    children.append(box(f"LampPost{i}", [x, 3, z], [0.2, 3, 0.2], [0.2, 0.2, 0.22, 1], shape="cylinder"))
    children.append(box(f"Lamp{i}", [x, 6.1, z], [0.5, 0.3, 0.5], [1.0, 0.88, 0.6, 1], collide=False, shape="sphere"))
for i, (x, z) in enumerate([(-3, -20), (4, -9), (-14, -9), (14, 1), (-5, 11), (3, 21)]):
    children.append(box(f"Crate{i}", [x, 0.6, z], [1.4, 1.2, 1.4], [0.45, 0.35, 0.2, 1]))

# The tasks: a bomb on the ground beside the tank wagon, one against the depot crate.
children.append({"name": "Bombs", "children": [time_bomb("BombTankWagon", [-6, 0.18, -5.9]),
                                                 time_bomb("BombFuelDepot", [26, 0.98, -22.5])]})

# Ghouls from the yard's edges, 22-44 m from the player's start; they hunt the player.
# Tuning: one every SPAWN_EVERY seconds from FIRST_SPAWN on, each a copy of the yard's ghoul
# (a blow of GHOUL_BLOW hit points about every 2.2 s while it stands at the player). The
# first arrives about 13 s after the intro; an idle player falls after about 30 s.
FIRST_SPAWN = 1.0  # seconds after the intro
SPAWN_EVERY = 4.0  # seconds
GHOUL_BLOW = 6
points = [(-22, 2), (22, -2), (-28, 8), (28, 0), (0, 12), (-14, 14), (16, 14), (-38, -10)]
children.append(spawn_points(points))
ghoul = {"template": "#npc_zombie", "name": "Zombie", "active": False, "transform": {"position": [0, 0, 12]},
         "overrides": {"NpcAttack.damage": GHOUL_BLOW}}
spawner = {"name": "GhoulSpawner", "components": [{"type": "NpcSpawner", "npcObjects": ["@~/WaveManager/GhoulSpawner/Zombie"],
           "spawnPoints": [f"@~/SpawnPoints/SpawnPoint{i}" for i in range(len(points))], "firstDelay": FIRST_SPAWN,
           "spawnInterval": SPAWN_EVERY, "huntPlayer": True}], "children": [ghoul]}
children.append({"name": "WaveManager", "active": False, "components": [{"type": "WaveManager"}], "children": [spawner]})

children.append(player_position([PLAYER[0], 0, PLAYER[1]]))
children.append({"template": "#npc_zombie", "name": "FinalZombie", "active": False,
                 "transform": {"position": [-2, 0, 18], "rotation": [0, 180, 0]},
                 "overrides": {"AI.huntPlayer": True, "NpcAttack.damage": GHOUL_BLOW}})
# The fly-through: from behind the signal box over the yard, down to the bomb at the tank
# wagon, across to the fuel depot, and behind the player looking across the yard.
children.append(flying_camera([[0, 20, 48], [-18, 11, 14], [-11, 4.5, -13], [14, 7.5, -10], [0, 2.6, -32]],
                              [[0, 1, 8], [-6, 1, -2], [-6, 0.5, -6], [26, 1, -22], [0, 1.6, -26]]))
children.append(other_object())
# Rail yard at half past two: cold night, sodium haze low over the tracks.
ATMOSPHERE = atmosphere([0.04, 0.05, 0.1], [0.3, 0.27, 0.26], [0.25, 0.24, 0.25], 0.02, [0.3, 0.31, 0.38], [0.15, 0.14, 0.14])
write_template(root, "mission_level3",
               level("Level3", children, components=[ATMOSPHERE], extra_time=MINUTES, extra_pick=True, extra_total=3))
