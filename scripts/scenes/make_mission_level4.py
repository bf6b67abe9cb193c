# Writes the level template of mission 4, assets/templates/mission_level4.json: the harbour
# warehouses at night. A hostage is held on the quay between the container stacks by four
# guards standing watch; two more soldiers walk the warehouse fronts. The four guards are
# linked to the hostage: when they are dead it runs back to the player's start.
#   python3 scripts/scenes/make_mission_level4.py .
import os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import box, player_position, flying_camera, other_object, level, write_template, atmosphere
root = sys.argv[1]
random.seed(44)

ASPHALT = [0.2, 0.21, 0.22, 1]
CONCRETE = [0.38, 0.37, 0.35, 1]
WATER = [0.08, 0.16, 0.24, 1]
RUST = [0.48, 0.24, 0.16, 1]
CONTAINERS = [[0.62, 0.2, 0.16, 1], [0.16, 0.34, 0.52, 1], [0.2, 0.44, 0.3, 1], [0.7, 0.52, 0.16, 1], [0.5, 0.5, 0.52, 1]]
WALLS = [[0.44, 0.42, 0.38, 1], [0.36, 0.38, 0.4, 1], [0.46, 0.36, 0.3, 1]]

HOSTAGE_AT = [0, 0, 31]
HOSTAGE_RUNS_TO = [0, 0, 2]
PLAYER_AT = [0, 0, -4]


# Every soldier fires about once a second and lands SOLDIER_ACCURACY of its rounds at
# SOLDIER_DAMAGE hit points (about 2 hit points a second each).
SOLDIER_ACCURACY = 0.35
SOLDIER_DAMAGE = 5


def soldier(name, pos, yaw, overrides=None, hostage=False):
    """A soldier from the npc_soldier template with its minimap icon; a guard of the hostage
    is linked to it (its death counts toward the hostage's release). References inside a
    template copy's overrides name the level from its root ("@/Level4/..."): "@~" there would
    be the soldier's own copy."""
    o = {"AI.huntPlayer": False, "NpcAttack.accuracy": SOLDIER_ACCURACY, "NpcAttack.damage": SOLDIER_DAMAGE}
    if hostage:
        o["NpcDamage.hostage"] = "@/Level4/Hostage"
    o.update(overrides or {})
    return {"template": "#npc_soldier", "name": name, "transform": {"position": pos, "rotation": [0, yaw, 0]},
            "overrides": o,
            "children": [{"name": "Icon", "components": [{"type": "MinimapItem", "kind": "enemy", "color": [0.9, 0.2, 0.15, 1]}]}]}


def route(name, points):
    return {"name": name, "components": [{"type": "WaypointGroup"}],
            "children": [{"name": f"Waypoint{i + 1}", "transform": {"position": p}} for i, p in enumerate(points)]}


def hostage():
    """The captive: a civilian in a white shirt with tied hands, its own navigation agent and
    the hostage animation set. Any shot on its body fails the mission."""
    return {"name": "Hostage", "layer": 13, "transform": {"position": HOSTAGE_AT, "rotation": [0, 180, 0]},
            "components": [{"type": "NavMeshAgent", "speed": 3.5, "radius": 0.35, "height": 1.75},
                           {"type": "Animator", "stateSet": "hostage"},
                           {"type": "Hostage", "Target": "@~/HostageTarget", "Player": "@/FPS Player",
                            "RescueAfterKillEnemies": 4}],
            "children": [
                {"name": "Body", "layer": 13, "transform": {"position": [0, 0.9, 0], "scale": [0.5, 1.8, 0.5]},
                 "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
                {"name": "Shirt", "transform": {"position": [0, 1.1, 0], "scale": [0.5, 0.7, 0.32]},
                 "components": [{"type": "MeshRenderer", "shape": "capsule", "color": [0.9, 0.88, 0.82, 1]}]},
                {"name": "Trousers", "transform": {"position": [0, 0.45, 0], "scale": [0.4, 0.9, 0.28]},
                 "components": [{"type": "MeshRenderer", "shape": "box", "color": [0.22, 0.24, 0.36, 1]}]},
                {"name": "HeadModel", "transform": {"position": [0, 1.62, 0], "scale": [0.28, 0.3, 0.28]},
                 "components": [{"type": "MeshRenderer", "shape": "sphere", "color": [0.86, 0.7, 0.56, 1]}]},
                {"name": "Blindfold", "transform": {"position": [0, 1.66, -0.02], "scale": [0.3, 0.07, 0.3]},
                 "components": [{"type": "MeshRenderer", "shape": "box", "color": [0.1, 0.1, 0.1, 1]}]},
                {"name": "Icon", "components": [{"type": "MinimapItem", "kind": "hostage", "color": [0.2, 0.8, 0.95, 1]}]}]}


children = []
# The yard, the quay and the water beyond it.
children.append({"name": "Ground", "transform": {"position": [0, -0.5, -3], "scale": [96, 1, 90]},
                 "components": [{"type": "MeshRenderer", "shape": "box", "color": ASPHALT},
                                {"type": "BoxCollider", "size": [1, 1, 1]}]})
children.append(box("Water", [0, -1.2, 62], [140, 0.2, 40], WATER, collide=False))
children.append(box("QuayEdge", [0, 0.1, 41.7], [96, 0.2, 0.6], CONCRETE, collide=False))
children.append(box("QuayWall", [0, 0.45, 42.2], [96, 0.9, 0.4], CONCRETE))
for i, x in enumerate(range(-44, 45, 8)):
    children.append(box(f"Bollard{i}", [x, 0.35, 41.2], [0.4, 0.35, 0.4], [0.16, 0.16, 0.16, 1], collide=False, shape="cylinder"))
children.append(box("LoadingLane", [0, 0.01, 10], [14, 0.02, 70], [0.25, 0.25, 0.26, 1], collide=False))
for i, z in enumerate(range(-20, 40, 6)):
    children.append(box(f"LaneMark{i}", [0, 0.02, z], [0.25, 0.02, 2.4], [0.75, 0.66, 0.2, 1], collide=False))

# Two rows of warehouses along the lane; dark doors face the yard.
n = 0
for side in (-1, 1):
    for z in (-26, -6, 14):
        w, d, h = random.uniform(14, 18), 16, random.uniform(8, 11)
        x = side * (9 + w / 2)
        children.append(box(f"Warehouse{n}", [x, h / 2, z], [w, h, d], random.choice(WALLS)))
        children.append(box(f"Roof{n}", [x, h + 0.3, z], [w + 0.6, 0.6, d + 0.6], RUST, collide=False))
        children.append(box(f"Door{n}", [side * 8.95, 2.2, z + 2], [0.1, 4.4, 5], [0.12, 0.12, 0.13, 1], collide=False))
        children.append(box(f"Lamp{n}", [side * 8.6, 5.5, z - 5], [0.5, 0.25, 0.5], [1, 0.86, 0.5, 1], collide=False))
        n += 1

# Container stacks on the quay; the lane between them stays open toward the hostage.
stacks = [(-6, 24, 2), (-12, 27, 1), (6.5, 24, 2), (12, 28, 1), (-7, 36, 1), (7.5, 36, 2), (-20, 33, 3), (20, 33, 2),
          (-26, 26, 1), (27, 27, 2)]
for i, (x, z, high) in enumerate(stacks):
    color = random.choice(CONTAINERS)
    for k in range(high):
        children.append(box(f"Container{i}_{k}", [x, 1.3 + 2.6 * k, z], [2.4, 2.6, 6], color if k == 0 else random.choice(CONTAINERS)))
for i, (x, z) in enumerate([(-3.5, 4), (3.6, 10), (-4, 16), (3, -12), (-3.8, -16), (4.2, 18)]):
    children.append(box(f"Crates{i}", [x, 0.55, z], [1.6, 1.1, 1.2], [0.45, 0.34, 0.2, 1]))
for i, (x, z) in enumerate([(-2.6, 29), (2.8, 33)]):
    children.append(box(f"Pallet{i}", [x, 0.5, z], [1.2, 1.0, 1.2], [0.52, 0.4, 0.24, 1]))
# A gantry crane over the quay.
for i, x in enumerate((-16, 16)):
    for j, z in enumerate((37, 44)):
        children.append(box(f"CraneLeg{i}{j}", [x, 9, z], [0.8, 18, 0.8], [0.78, 0.55, 0.12, 1], collide=(z < 42)))
children.append(box("CraneBeam", [0, 18.4, 40.5], [34, 1.2, 1.4], [0.78, 0.55, 0.12, 1], collide=False))
children.append(box("CraneHook", [3, 12, 40.5], [0.3, 12, 0.3], [0.2, 0.2, 0.2, 1], collide=False))

# The hostage and where it runs once free (behind the crates by the player's start).
children.append(hostage())
children.append({"name": "HostageTarget", "transform": {"position": HOSTAGE_RUNS_TO}})
children.append(route("RouteWest", [[-6.5, 0, -22], [-6.5, 0, 0], [-6.5, 0, 18], [-3, 0, 20]]))
children.append(route("RouteEast", [[6.5, 0, 18], [6.5, 0, -2], [6.5, 0, -24], [2, 0, -24]]))
# The guards stand on the quay from the start (the fly-through shows them; the player's start
# is beyond their sight); the patrols wake with the end of the intro.
# Tuning: both patrols start up the lane, ahead of the player's start, and walk toward it
# first, so they are in the player's view before they notice the player, PATROL_SIGHT metres
# out. The first round lands about 7 s after the intro and an idle player falls after 30 s or
# more; the four guards together, all woken at once, need some 13 s to kill a player.
PATROL_SIGHT = 16
PATROL = {"AI.attackRange": PATROL_SIGHT}
guards = [soldier("Guard0", [-3.2, 0, 28.5], 180, {"AI.standWatch": True}, hostage=True),
          soldier("Guard1", [3.4, 0, 29.5], 190, {"AI.standWatch": True}, hostage=True),
          soldier("Guard2", [-4.5, 0, 34], 160, {"AI.standWatch": True}, hostage=True),
          soldier("Guard3", [4.5, 0, 34.5], 200, {"AI.standWatch": True}, hostage=True)]
patrols = [soldier("PatrolWest", [-6.5, 0, 18], 180, {"AI.waypointGroup": "@/Level4/RouteWest", "AI.firstWaypoint": 2, **PATROL}),
           soldier("PatrolEast", [6.5, 0, 18], 180, {"AI.waypointGroup": "@/Level4/RouteEast", "AI.firstWaypoint": 2, **PATROL})]
children.append({"name": "Guards", "children": guards})
children.append({"name": "WaveManager", "active": False, "components": [{"type": "WaveManager"}], "children": patrols})
children.append(player_position(PLAYER_AT))
# The fly-through: in from over the water, along the quay past the hostage, back up the lane
# and down behind the player's start, looking up the lane to the quay.
children.append(flying_camera([[-30, 22, 70], [-18, 9, 38], [2.5, 3, 22], [8, 8, 2], [0, 2.6, -10]],
                              [[0, 0, 32], [0, 1, 31], [0, 1.2, 31], [0, 1.4, 20], [0, 1.6, 4]]))
children.append(other_object())
# Harbour before midnight: sea fog rolling in off the water.
ATMOSPHERE = atmosphere([0.07, 0.09, 0.13], [0.32, 0.36, 0.4], [0.34, 0.38, 0.42], 0.028, [0.32, 0.35, 0.4], [0.16, 0.16, 0.17])
write_template(root, "mission_level4", level("Level4", children, components=[ATMOSPHERE]))
