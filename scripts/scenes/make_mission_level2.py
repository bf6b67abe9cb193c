# Writes the level template of mission 2, assets/templates/mission_level2.json: a market
# street cleared block by block. Three target areas, fought one after another: the stalls,
# the square with its fountain, and the covered hall at the far end. Each area's ghouls and
# gunmen wake when the area before it is cleared and hunt the player down; the last kill is
# the end enemy, released when one kill remains.
#   python3 scripts/scenes/make_mission_level2.py .
import os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import box, ground, player_position, flying_camera, other_object, level, write_template, atmosphere
root = sys.argv[1]
random.seed(21)

COBBLE = [0.33, 0.3, 0.27, 1]
PLAYER = (0, -30)


def stall(name, x, z, canopy, facing):
    """A market stall: a counter, four poles and a striped canopy leaning over the street."""
    parts = [box("Counter", [0, 0.5, 0], [2.4, 1.0, 1.0], [0.42, 0.3, 0.2, 1]),
             box("Crates", [0.7 * facing, 1.15, 0.1], [0.6, 0.3, 0.5], [0.55, 0.42, 0.25, 1], collide=False),
             box("Goods", [-0.5 * facing, 1.12, 0], [0.9, 0.24, 0.6], [0.75, 0.55, 0.2, 1], collide=False, shape="sphere")]
    for i, (px, pz) in enumerate([(-1.1, -0.5), (1.1, -0.5), (-1.1, 0.5), (1.1, 0.5)]):
        parts.append(box(f"Pole{i}", [px, 1.2, pz], [0.08, 1.2, 0.08], [0.25, 0.2, 0.16, 1], collide=False, shape="cylinder"))
    parts.append(box("Canopy", [0, 2.45, 0], [2.7, 0.08, 1.5], canopy, collide=False))
    parts.append(box("Stripe", [0, 2.5, 0], [2.7, 0.08, 0.5], [0.92, 0.9, 0.84, 1], collide=False))
    return {"name": name, "transform": {"position": [x, 0, z], "rotation": [0, 90 * facing, 0]}, "children": parts}


# Tuning. A ghoul's blow costs the player GHOUL_BLOW hit points, about one every 2.2 s while
# it stands at the player. The first area's ghouls run at the player at different paces
# (AREA0_PACE, m/s, in the order of `areas` below) so that they arrive one after another:
# the first about 11 s after the intro, the next about 8 s later, the third after 30 s. An
# idle player falls after about 31 s (5 hit points a second from the first blow on). Later areas wake only when the one before is cleared and keep the
# template's pace.
GHOUL_BLOW = 6
AREA0_PACE = [2.0, 1.5, 1.2, 1.0]


def hunter(name, template, pos, yaw=180, pace=None):
    """An enemy of a target area: it stays switched off until its area wakes, then hunts the
    player wherever the player is."""
    overrides = {"AI.huntPlayer": True}
    if template == "#npc_zombie":
        overrides["NpcAttack.damage"] = GHOUL_BLOW
    if pace is not None:
        overrides["AI.runSpeed"] = pace
    return {"template": template, "name": name, "transform": {"position": [pos[0], 0, pos[1]], "rotation": [0, yaw, 0]},
            "overrides": overrides}


children = [ground(96, (0.2, 0.21, 0.19, 1))]
# The market street, north to south, and the square halfway along it.
children.append(box("Street", [0, 0.01, 0], [12, 0.02, 92], COBBLE, collide=False))
children.append(box("Square", [0, 0.012, 5], [30, 0.02, 16], [0.37, 0.34, 0.3, 1], collide=False))
children.append(box("Kerb0", [-6.2, 0.06, -22], [0.3, 0.12, 40], [0.5, 0.48, 0.45, 1], collide=False))
children.append(box("Kerb1", [6.2, 0.06, -22], [0.3, 0.12, 40], [0.5, 0.48, 0.45, 1], collide=False))

# Houses along the street: south of the square and north of it, none in the square itself.
palette = [[0.55, 0.38, 0.3, 1], [0.48, 0.44, 0.38, 1], [0.62, 0.5, 0.36, 1], [0.4, 0.36, 0.4, 1], [0.52, 0.3, 0.26, 1]]
n = 0
for side in (-1, 1):
    for z in (-40, -31, -22, -13, 22, 31, 40):
        h = random.uniform(7, 14)
        w = random.uniform(8, 11)
        d = random.uniform(7, 8.5)
        x = side * (6.5 + w / 2)
        colour = random.choice(palette)
        children.append(box(f"House{n}", [x, h / 2, z], [w, h, d], colour))
        children.append(box(f"Roof{n}", [x, h + 0.3, z], [w + 0.6, 0.6, d + 0.6], [0.28, 0.18, 0.15, 1], collide=False))
        # Lit shop windows on the street side.
        children.append(box(f"Window{n}", [side * 6.45, 1.6, z], [0.05, 1.4, d * 0.55], [0.95, 0.78, 0.45, 1], collide=False))
        n += 1
# The square's edges: low walls with gaps, so the square reads as one place.
for i, (x, z, sx, sz) in enumerate([(-15, 5, 0.6, 12), (15, 5, 0.6, 12), (-11, -3, 8, 0.6), (11, -3, 8, 0.6), (-11, 13, 8, 0.6), (11, 13, 8, 0.6)]):
    children.append(box(f"SquareWall{i}", [x, 0.5, z], [sx, 1.0, sz], [0.5, 0.46, 0.4, 1]))

# Area 1 landmark: the fountain in the middle of the square.
children.append(box("FountainBasin", [0, 0.4, 5], [4.6, 0.4, 4.6], [0.55, 0.53, 0.5, 1], shape="cylinder"))
children.append(box("FountainWater", [0, 0.83, 5], [4.0, 0.02, 4.0], [0.25, 0.4, 0.55, 1], collide=False, shape="cylinder"))
children.append(box("FountainColumn", [0, 1.5, 5], [0.6, 1.1, 0.6], [0.6, 0.58, 0.55, 1], shape="cylinder"))
children.append(box("FountainTop", [0, 2.7, 5], [0.9, 0.9, 0.9], [0.62, 0.6, 0.56, 1], collide=False, shape="sphere"))

# Area 0: the stalls on both sides of the street, cover for both sides of the fight.
canopies = [[0.75, 0.2, 0.18, 1], [0.2, 0.45, 0.7, 1], [0.85, 0.65, 0.15, 1], [0.25, 0.55, 0.3, 1]]
for i, z in enumerate((-19, -14, -9)):
    children.append(stall(f"StallWest{i}", -4.2, z, canopies[i % 4], 1))
    children.append(stall(f"StallEast{i}", 4.2, z + 2.5, canopies[(i + 2) % 4], -1))
for i, (x, z) in enumerate([(-3.4, -22), (1.8, -16), (-0.8, -6)]):
    children.append(box(f"Cart{i}", [x, 0.55, z], [1.2, 1.1, 2.2], [0.45, 0.33, 0.22, 1]))

# Area 2: the covered hall at the north end, a roof on pillars over a row of counters.
for i, x in enumerate((-9, -3, 3, 9)):
    for j, z in enumerate((16, 26)):
        children.append(box(f"HallPillar{i}{j}", [x, 2.5, z], [0.6, 5.0, 0.6], [0.58, 0.54, 0.48, 1]))
children.append(box("HallRoof", [0, 5.3, 21], [20, 0.6, 12], [0.3, 0.22, 0.18, 1], collide=False))
children.append(box("HallBackWall", [0, 2.5, 27.5], [20, 5.0, 0.6], [0.5, 0.42, 0.36, 1]))
for i, x in enumerate((-6, 0, 6)):
    children.append(box(f"HallCounter{i}", [x, 0.5, 21], [3.2, 1.0, 1.0], [0.42, 0.3, 0.2, 1]))
    children.append(box(f"HallLamp{i}", [x, 4.6, 21], [0.4, 0.4, 0.4], [1.0, 0.85, 0.5, 1], collide=False, shape="sphere"))
for i, (x, z) in enumerate([(-4.8, 1), (4.8, 9), (-7.5, 10)]):
    children.append(box(f"Barrel{i}", [x, 0.55, z], [0.8, 0.55, 0.8], [0.36, 0.24, 0.14, 1], shape="cylinder"))

# The areas' enemies, under the wave manager: nothing moves until the intro ends. Distances
# from the player's start: area 0 about 22-26 m, area 1 32-38 m, area 2 40-45 m.
areas = [
    [("Ghoul0", "#npc_zombie", (-3, -8)), ("Ghoul1", "#npc_zombie", (3, -6)), ("Ghoul2", "#npc_zombie", (-1, -4)),
     ("Ghoul3", "#npc_zombie", (8, -8))],
    [("Ghoul4", "#npc_zombie", (-6, 3)), ("Gunman0", "#npc_soldier", (5, 6)), ("Ghoul5", "#npc_zombie", (-4, 8)),
     ("Gunman1", "#npc_soldier", (9, 2))],
    [("Ghoul6", "#npc_zombie", (-6, 14)), ("Gunman2", "#npc_soldier", (4, 13)), ("Ghoul7", "#npc_zombie", (8, 11))],
]
area_objects = []
for a, members in enumerate(areas):
    paces = AREA0_PACE if a == 0 else [None] * len(members)
    area_objects.append({"name": f"Area{a}", "children": [hunter(name, t, pos, pace=pace)
                                                          for (name, t, pos), pace in zip(members, paces)]})
children.append({"name": "WaveManager", "active": False, "components": [{"type": "WaveManager"}], "children": area_objects})
target_areas = [{"Enemyies": [f"@~/WaveManager/Area{a}/{name}" for name, _, _ in members], "killEnemy": 0}
                for a, members in enumerate(areas)]

children.append(player_position([PLAYER[0], 0, PLAYER[1]]))
# The last of the mission's kills: a ghoul from the hall, after the last area.
children.append({"template": "#npc_zombie", "name": "FinalZombie", "active": False,
                 "transform": {"position": [0, 0, 14], "rotation": [0, 180, 0]},
                 "overrides": {"AI.huntPlayer": True, "NpcAttack.damage": GHOUL_BLOW}})
# The fly-through: over the hall roof, down across the square and the fountain, along the
# stalls, ending behind the player and looking up the street as the player does.
children.append(flying_camera([[0, 24, 52], [0, 14, 27], [10, 8, 6], [4, 4, -10], [-2, 3.2, -22], [0, 2.6, -36]],
                              [[0, 0, 21], [0, 1, 5], [0, 1, -10], [0, 1.6, -30]]))
children.append(other_object())
# Evening market: the last light low and warm behind the hall.
ATMOSPHERE = atmosphere([0.09, 0.1, 0.18], [0.55, 0.38, 0.3], [0.42, 0.34, 0.3], 0.017, [0.38, 0.36, 0.42], [0.2, 0.17, 0.15])
write_template(root, "mission_level2", level("Level2", children, components=[ATMOSPHERE, {"type": "LevelTargetAreas", "GPTargetArea": target_areas}]))
