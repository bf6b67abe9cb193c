# Writes the level template of mission 6, assets/templates/mission_level6.json: a chemical
# plant at night. Zombies come through the yards; suicide bombers walk in from the far gates
# (they cannot be stopped: a shot sets them off as surely as their reaching the player, so
# the player wins by finishing the kills while keeping away from them); a minefield guards
# the east yard; red barrels blow up whatever stands near them and the plant's generator
# brings barrels back one by one.
#   python3 scripts/scenes/make_mission_level6.py .
import os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import box, ground, spawn_points, zombie_waves, player_position, final_zombie, flying_camera, other_object, level, write_template, atmosphere
root = sys.argv[1]
random.seed(6)

CONCRETE = [0.24, 0.25, 0.24, 1]
ROAD = [0.2, 0.2, 0.21, 1]
STEEL = [0.42, 0.45, 0.47, 1]
RUST = [0.45, 0.28, 0.18, 1]
TANK = [0.62, 0.64, 0.6, 1]
BRICK = [0.4, 0.27, 0.22, 1]
HAZARD = [0.85, 0.62, 0.12, 1]
BARREL = [0.72, 0.12, 0.08, 1]


def cylinder(name, pos, scale, color, collide=True):
    return box(name, pos, scale, color, collide, shape="cylinder")


def lamp(name, x, z, h=6):
    """A yard lamp: a post with a glowing head (the plant's only light at night)."""
    return {"name": name, "transform": {"position": [x, 0, z]}, "children": [
        box("Post", [0, h / 2, 0], [0.25, h, 0.25], STEEL),
        {"name": "Head", "transform": {"position": [0, h + 0.15, 0], "scale": [0.7, 0.3, 0.7]},
         "components": [{"type": "MeshRenderer", "shape": "sphere", "color": [1, 0.85, 0.55, 1],
                         "floats": [{"name": "glow", "value": 1.6}]}]}]}


def barrel(name, x, z, active=True):
    """A red barrel of the kit: 20 hit points of shots set it off, it blows up what is near,
    and (repeatable) asks the plant's generator for another one."""
    o = {"name": name, "transform": {"position": [x, 0.6, z]}, "components": [
        {"type": "CapsuleCollider", "radius": 0.4, "height": 1.2},
        {"type": "MeshRenderer", "shape": "cylinder", "color": BARREL, "shadow": True},
        {"type": "Explosive", "damage": 150, "radius": 5.5, "hitPoints": 20, "repeatable": True,
         "deactivateOnExplode": True}],
        "children": [box("Band", [0, 0.25, 0], [1.03, 0.06, 1.03], HAZARD, collide=False, shape="cylinder")]}
    if not active:
        o["active"] = False
    return o


def mine(name, x, z):
    """A land mine: its light pulses (MineLight) and warns the player once per mission; it
    goes off under the player's feet, or when shot."""
    return {"name": name, "transform": {"position": [x, 0.06, z]}, "components": [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.7},
        {"type": "Explosive", "damage": 70, "radius": 3.5, "hitPoints": 1, "explodeOnTouch": True}],
        "children": [
            {"name": "Plate", "transform": {"scale": [0.6, 0.1, 0.6]}, "components": [
                {"type": "MeshRenderer", "shape": "cylinder", "color": [0.2, 0.22, 0.18, 1]},
                {"type": "BoxCollider", "size": [1, 1, 1]}]},
            {"name": "Light", "transform": {"position": [0, 0.09, 0], "scale": [0.26, 0.12, 0.26]},
             "components": [{"type": "MeshRenderer", "shape": "sphere", "color": [1, 0.15, 0.1, 1]},
                            {"type": "MineLight"}]}]}


children = [ground(120, (0.2, 0.21, 0.2, 1))]
# The plant's roads: the long north-south yard the player stands in and the cross road.
children.append(box("YardRoad", [0, 0.01, 5], [14, 0.02, 96], ROAD, collide=False))
children.append(box("CrossRoad", [0, 0.011, -6], [96, 0.02, 10], ROAD, collide=False))
for i, z in enumerate(range(-40, 50, 8)):
    children.append(box(f"LaneMark{i}", [0, 0.02, z], [0.25, 0.02, 3], [0.75, 0.7, 0.5, 1], collide=False))

# The perimeter: a concrete wall with gates north and west, where the bombers come in.
for name, pos, scale in [("WallNorthW", [-31, 2, 55], [50, 4, 1]), ("WallNorthE", [31, 2, 55], [50, 4, 1]),
                         ("WallSouth", [0, 2, -55], [112, 4, 1]), ("WallEast", [55, 2, 0], [1, 4, 112]),
                         ("WallWestN", [-55, 2, 31], [1, 4, 50]), ("WallWestS", [-55, 2, -31], [1, 4, 50])]:
    children.append(box(name, pos, scale, [0.33, 0.33, 0.31, 1]))

# Storage tanks (north-west and north-east) with their catwalk rings.
for i, (x, z, r, h) in enumerate([(-30, 32, 11, 12), (-16, 40, 7, 9), (28, 36, 12, 13), (40, 18, 7, 8)]):
    children.append(cylinder(f"Tank{i}", [x, h / 2, z], [r, h, r], TANK))
    children.append(cylinder(f"TankRing{i}", [x, h * 0.66, z], [r + 0.5, 0.25, r + 0.5], HAZARD, collide=False))
    children.append(cylinder(f"TankTop{i}", [x, h + 0.2, z], [r * 0.35, 0.4, r * 0.35], STEEL, collide=False))

# Process halls east and west of the yard, a control room south of the player.
children.append(box("HallEast", [33, 5, -22], [22, 10, 26], BRICK))
children.append(box("HallEastRoof", [33, 10.3, -22], [23, 0.6, 27], [0.22, 0.22, 0.24, 1], collide=False))
children.append(box("HallWest", [-32, 4.5, -14], [20, 9, 30], [0.36, 0.34, 0.3, 1]))
children.append(box("HallWestDoor", [-21.95, 2, -14], [0.1, 4, 5], [0.16, 0.15, 0.14, 1], collide=False))
children.append(box("ControlRoom", [0, 2.2, -40], [16, 4.4, 8], [0.45, 0.44, 0.4, 1]))
children.append(box("ControlWindows", [0, 2.8, -35.95], [12, 1.2, 0.1], [0.5, 0.8, 0.75, 1], collide=False))
children.append(box("Chimney", [-40, 14, -40], [3, 28, 3], BRICK))
children.append(box("ChimneyBand", [-40, 24, -40], [3.2, 0.8, 3.2], [0.8, 0.15, 0.1, 1], collide=False))

# A pipe rack crosses the yard high over the road; its posts are cover.
for i, x in enumerate([-16, -6, 6, 16]):
    children.append(box(f"RackPost{i}", [x, 3, 12], [0.5, 6, 0.5], STEEL))
for i, y in enumerate([5.6, 6.2]):
    pipe = cylinder(f"Pipe{i}", [0, y, 12 + i * 0.7], [0.5, 34, 0.5], RUST, collide=False)
    pipe["transform"]["rotation"] = [0, 0, 90]
    children.append(pipe)

# Containers and crates: cover along the yard.
palette = [[0.2, 0.35, 0.5, 1], [0.55, 0.2, 0.15, 1], [0.25, 0.42, 0.25, 1], [0.6, 0.5, 0.2, 1]]
for i, (x, z, turn) in enumerate([(-10, 22, 0), (11, 30, 0), (-12, -2, 90), (14, -16, 90), (-9, 38, 90), (14, 40, 0)]):
    c = box(f"Container{i}", [x, 1.3, z], [2.4, 2.6, 6], random.choice(palette))
    c["transform"]["rotation"] = [0, turn, 0]
    children.append(c)
for i, (x, z) in enumerate([(-4, 2), (4.5, 8), (-3, 18), (3.5, 26), (-5, -12), (6, -24), (-14, -24)]):
    children.append(box(f"Crate{i}", [x, 0.55, z], [1.4, 1.1, 1.4], [0.45, 0.36, 0.22, 1]))
for i, z in enumerate([-30, -20]):
    children.append(box(f"Barrier{i}", [7, 0.5, z], [3, 1, 0.5], [0.75, 0.75, 0.72, 1]))

for i, (x, z) in enumerate([(-7, -16), (7, 0), (-7, 16), (7, 32), (24, -6), (-24, -6), (4, 46)]):
    children.append(lamp(f"Lamp{i}", x, z))

# The minefield of the east yard, between the east hall and the tanks: warning posts around
# it, eight mines inside.
for i, (x, z) in enumerate([(17, 10), (17, 20), (32, 10), (32, 20)]):
    children.append(box(f"MinePost{i}", [x, 0.7, z], [0.15, 1.4, 0.15], HAZARD))
    children.append(box(f"MineSign{i}", [x, 1.3, z], [0.7, 0.45, 0.05], [0.85, 0.1, 0.1, 1], collide=False))
mines = [(19.5, 12), (23, 15.5), (26.5, 12.5), (29.5, 16), (21, 18.5), (25, 19), (28.5, 11), (30.5, 19)]
children.append({"name": "Minefield", "children": [mine(f"Mine{i}", x, z) for i, (x, z) in enumerate(mines)]})

# Barrels: four stand by the lanes the zombies take; each that goes off asks the generator for
# the next of its list, 10 s later (the list's first stands from the start, the rest wait).
loose = [(-6, 28), (8, 20), (-16, 6), (12, -8)]
kept = [(-6, 36), (-8, 10), (9, 14), (-10, -8), (10, 38), (-3, 44)]
children.append({"name": "Barrels", "children": [barrel(f"Barrel{chr(65 + i)}", x, z) for i, (x, z) in enumerate(loose)]})
children.append({"name": "BarrelGenerator", "tag": "generator",
                 "components": [{"type": "explosivesgenerator",
                                 "Allbarrels": [f"@~/BarrelGenerator/Barrel{i}" for i in range(len(kept))]}],
                 "children": [barrel(f"Barrel{i}", x, z, active=(i == 0)) for i, (x, z) in enumerate(kept)]})

# Zombies come from the yards, 20 to 45 m from the player's start.
spawns = [(0, 20), (-20, 14), (-12, 2), (-30, 4), (38, -2), (-18, -36), (16, -42), (4, 20)]
children.append(spawn_points(spawns))


def bomber(name, x, z, speed):
    return {"template": "#attacker_bomber", "name": name, "transform": {"position": [x, 0, z]},
            "overrides": {"Suicide.Target_": "@/FPS Player", "NavMeshAgent.speed": speed}}


# The bombers walk in once the intro is over: one straight down the yard from its north end,
# one through the west gate, a third from behind the north-east tanks. They walk at a fifth of the player's
# running pace, the nearest a minute's walk away, and the warning comes when one is within 30 m.
bombers = {"name": "Bombers", "children": [bomber("BomberNorth", 0, 40, 1.0), bomber("BomberWest", -58, 0, 1.0),
                                           bomber("BomberEast", 48, 48, 1.0)]}
have_bomber = os.path.exists(os.path.join(root, "assets/templates/attacker_bomber.json"))
# Tuning: a zombie every SPAWN_EVERY seconds, each striking once for 10. Measured with an
# idle player: the first blow 14 to 22 s after the intro, from a zombie in view; the player
# falls after 50 to 53 s (about 3 hit points a second), before the bombers arrive.
SPAWN_EVERY = 3.5  # seconds
children.append(zombie_waves(len(spawns), timeinstantiate=SPAWN_EVERY, extra=[bombers] if have_bomber else []))
children.append(player_position([0, 0, -22]))
children.append(final_zombie([0, 0, 22], template="#zombie_runner"))
# The fly-through: in over the north gate, along the tanks, over the minefield and down the
# yard to behind the player, looking north up the yard as the player does.
children.append(flying_camera([[0, 34, 74], [-8, 26, 44], [14, 18, 26], [24, 11, 6], [8, 5, -16], [0, 2.4, -29]],
                              [[0, 0, 30], [-20, 0, 30], [24, 0, 15], [12, 0, 2], [0, 1.6, -10], [0, 1.6, -14]]))
children.append(other_object())
# Chemical plant at night: a sick green haze under the floodlights.
ATMOSPHERE = atmosphere([0.05, 0.07, 0.08], [0.3, 0.36, 0.26], [0.27, 0.32, 0.24], 0.022, [0.32, 0.36, 0.32], [0.15, 0.16, 0.13])
write_template(root, "mission_level6", level("Level6", children, components=[ATMOSPHERE]))
