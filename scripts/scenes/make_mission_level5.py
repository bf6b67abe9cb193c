# Writes the level template of mission 5, assets/templates/mission_level5.json: a road bridge
# over the river at dawn. The player holds the south end; soldiers guard a checkpoint at the
# north end and patrol both banks, zombies come over the bridge and up from the south bank,
# and a car full of zombies races down the bridge, crashes into the barricade in the middle
# and rolls on toward the player.
#   python3 scripts/scenes/make_mission_level5.py .
import os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import box, spawn_points, zombie_waves, player_position, final_zombie, flying_camera, other_object, level, write_template, atmosphere
root = sys.argv[1]
random.seed(55)

ROAD = [0.24, 0.24, 0.25, 1]
BANK = [0.27, 0.3, 0.22, 1]
STONE = [0.5, 0.48, 0.44, 1]
WATER = [0.14, 0.24, 0.3, 1]
RAIL = [0.36, 0.38, 0.4, 1]
WALLS = [[0.5, 0.42, 0.36, 1], [0.42, 0.42, 0.44, 1], [0.56, 0.48, 0.36, 1], [0.38, 0.34, 0.32, 1]]
CARS = [[0.5, 0.14, 0.12, 1], [0.2, 0.28, 0.42, 1], [0.6, 0.6, 0.58, 1], [0.22, 0.36, 0.26, 1]]

PLAYER_AT = [0, 0, -16]
DECK_HALF_WIDTH = 9
BANK_EDGE = 24  # the banks start 24 m either side of the river's middle


# Tuning of the soldiers. Each fires about once a second and lands SOLDIER_ACCURACY of its
# rounds at SOLDIER_DAMAGE hit points (about 1.5 hit points a second): a player who walks up
# the bridge firing wakes the whole checkpoint at once, and six of them together still leave
# the player about 10 s to take them on (it was about 3 s, at 0.6 of 6 hit points each).
SOLDIER_ACCURACY = 0.3
SOLDIER_DAMAGE = 5


def soldier(name, pos, yaw, overrides):
    """A soldier from the npc_soldier template with its minimap icon. References inside a
    template copy's overrides name the level from its root ("@/Level5/...")."""
    return {"template": "#npc_soldier", "name": name, "transform": {"position": pos, "rotation": [0, yaw, 0]},
            "overrides": {"AI.huntPlayer": False, "NpcAttack.accuracy": SOLDIER_ACCURACY,
                          "NpcAttack.damage": SOLDIER_DAMAGE, **overrides},
            "children": [{"name": "Icon", "components": [{"type": "MinimapItem", "kind": "enemy", "color": [0.9, 0.2, 0.15, 1]}]}]}


def route(name, points):
    return {"name": name, "components": [{"type": "WaypointGroup"}],
            "children": [{"name": f"Waypoint{i + 1}", "transform": {"position": p}} for i, p in enumerate(points)]}


def car_attack():
    """The car with its zombie riders: to the crash point P1 at the barricade, then to P2 a few
    metres from the player's start, where the riders get off and the car stays as a wreck."""
    return {"template": "#attacker_car", "name": "AttackCar", "transform": {"position": [-1.5, 0, 40], "rotation": [0, 180, 0]},
            "overrides": {"CarMovement.P1": "@/Level5/CarPath/P1", "CarMovement.P2": "@/Level5/CarPath/P2"}}


children = []
# The banks and the deck between them; the river runs along x under the bridge.
for name, z in (("SouthBank", -BANK_EDGE - 22), ("NorthBank", BANK_EDGE + 22)):
    children.append({"name": name, "transform": {"position": [0, -0.5, z], "scale": [100, 1, 44]},
                     "components": [{"type": "MeshRenderer", "shape": "box", "color": BANK},
                                    {"type": "BoxCollider", "size": [1, 1, 1]}]})
children.append({"name": "Deck", "transform": {"position": [0, -0.5, 0], "scale": [2 * DECK_HALF_WIDTH, 1, 2 * BANK_EDGE + 2]},
                 "components": [{"type": "MeshRenderer", "shape": "box", "color": STONE},
                                {"type": "BoxCollider", "size": [1, 1, 1]}]})
children.append(box("River", [0, -5, 0], [160, 0.2, 2 * BANK_EDGE], WATER, collide=False))
for side in (-1, 1):
    children.append(box(f"Embankment{side}", [0, -2.6, side * (BANK_EDGE + 0.5)], [100, 5, 1], STONE, collide=False))
    children.append(box(f"Railing{side}", [side * (DECK_HALF_WIDTH - 0.2), 0.55, 0], [0.4, 1.1, 2 * BANK_EDGE], RAIL))
    for i, z in enumerate((-14, 0, 14)):
        # A unit cylinder is 2 m tall: the piers reach from the river bed up under the deck.
        children.append(box(f"Pier{side}_{i}", [side * 5, -5, z], [3, 4, 3], STONE, collide=False, shape="cylinder"))
    for i, z in enumerate(range(-20, 21, 10)):
        children.append(box(f"BridgeLamp{side}_{i}", [side * (DECK_HALF_WIDTH - 0.4), 3, z], [0.18, 6, 0.18], [0.2, 0.2, 0.2, 1], collide=False))
        children.append(box(f"BridgeLampHead{side}_{i}", [side * (DECK_HALF_WIDTH - 1), 6, z], [1.2, 0.2, 0.4], [1, 0.85, 0.55, 1], collide=False))
# Road markings and the road on both banks.
children.append(box("Road", [0, 0.01, 0], [10, 0.02, 96], ROAD, collide=False))
for i, z in enumerate(range(-44, 45, 6)):
    children.append(box(f"RoadMark{i}", [0, 0.02, z], [0.25, 0.02, 2.6], [0.85, 0.85, 0.8, 1], collide=False))
children.append(box("RiverRoadSouth", [0, 0.011, -30], [100, 0.02, 8], ROAD, collide=False))
children.append(box("RiverRoadNorth", [0, 0.011, 30], [100, 0.02, 8], ROAD, collide=False))

# Houses along both river roads.
n = 0
for bank in (-1, 1):
    for x in (-38, -24, 24, 38):
        w, d, h = random.uniform(9, 12), random.uniform(8, 11), random.uniform(6, 14)
        children.append(box(f"House{n}", [x, h / 2, bank * (40 + d / 2)], [w, h, d], random.choice(WALLS)))
        children.append(box(f"HouseRoof{n}", [x, h + 0.25, bank * (40 + d / 2)], [w + 0.5, 0.5, d + 0.5], [0.3, 0.2, 0.18, 1], collide=False))
        n += 1

# The checkpoint at the north end: sandbags and a booth.
children.append(box("Booth", [6, 1.4, 27], [2.4, 2.8, 2.4], [0.62, 0.6, 0.52, 1]))
children.append(box("BoothRoof", [6, 2.95, 27], [3, 0.3, 3], [0.7, 0.2, 0.16, 1], collide=False))
# The lane between the sandbags stays open: the car comes through it.
for i, (x, z, w) in enumerate([(-6, 23.5, 3.5), (-5.5, 26.5, 2), (5, 23.5, 3)]):
    children.append(box(f"Sandbags{i}", [x, 0.5, z], [w, 1.0, 1.0], [0.55, 0.5, 0.36, 1]))
children.append(box("BoomGate", [0, 1.0, 26], [7, 0.15, 0.15], [0.85, 0.2, 0.2, 1], collide=False))
# The barricade in the middle of the deck, where the car crashes, and wrecks for cover.
for i, (x, z) in enumerate([(-5.5, 6), (5, 7), (-1.5, 7.5)]):
    children.append(box(f"Barricade{i}", [x, 0.5, z], [2.2, 1.0, 0.8], [0.7, 0.66, 0.6, 1]))
for i, (x, z, yaw) in enumerate([(4.6, -6, 15), (-5, 14, -10), (5.5, 18, 80), (-6, -2, 5)]):
    color = CARS[i % len(CARS)]
    children.append({"name": f"Wreck{i}", "transform": {"position": [x, 0.5, z], "rotation": [0, yaw, 0], "scale": [2, 1, 4.2]},
                     "components": [{"type": "MeshRenderer", "shape": "box", "color": color}, {"type": "BoxCollider", "size": [1, 1, 1]}]})
    children.append({"name": f"WreckCabin{i}", "transform": {"position": [x, 1.3, z], "rotation": [0, yaw, 0], "scale": [1.8, 0.6, 2.2]},
                     "components": [{"type": "MeshRenderer", "shape": "box", "color": [0.16, 0.18, 0.2, 1]}]})
for i, (x, z) in enumerate([(-2.5, -12), (3, -20), (-20, -28), (18, -32), (-14, 33), (16, 34)]):
    children.append(box(f"Crates{i}", [x, 0.5, z], [1.4, 1.0, 1.2], [0.45, 0.34, 0.2, 1]))

# Routes of the patrols on both banks.
children.append(route("RouteNorth", [[-30, 0, 30], [-8, 0, 31], [12, 0, 31], [30, 0, 30]]))
children.append(route("RouteSouth", [[30, 0, -31], [10, 0, -32], [-10, 0, -32], [-30, 0, -31]]))
children.append(route("RouteDeck", [[-3, 0, 20], [-3, 0, 10], [3, 0, 10], [3, 0, 20]]))
# The checkpoint's watch and the north bank's patrols are there from the start, out of sight of
# the player's start; the south patrol and the deck patrol come with the end of the intro.
checkpoint = [soldier("Watch0", [-5.5, 0, 25], 180, {"AI.standWatch": True}),
              soldier("Watch1", [-3.8, 0, 27.5], 170, {"AI.standWatch": True}),
              soldier("Watch2", [4.5, 0, 25.2], 185, {"AI.standWatch": True}),
              soldier("Watch3", [8, 0, 29], 200, {"AI.standWatch": True}),
              soldier("PatrolNorth0", [-28, 0, 30], 90, {"AI.waypointGroup": "@/Level5/RouteNorth"}),
              soldier("PatrolNorth1", [28, 0, 30], 270, {"AI.waypointGroup": "@/Level5/RouteNorth", "AI.firstWaypoint": 3})]
children.append({"name": "Checkpoint", "children": checkpoint})
# The south bank's patrol walks the river road behind the player's start, 15 m and more
# away: it notices the player only within BANK_SIGHT metres (seen or heard firing), so it
# never shoots at a player who holds the bridge facing north; the one who walks back to the
# bank meets it. The deck patrol comes down the bridge in the player's view.
BANK_SIGHT = 12
soldiers = [soldier("PatrolSouth", [28, 0, -31], 270, {"AI.waypointGroup": "@/Level5/RouteSouth",
                                                       "AI.attackRange": BANK_SIGHT, "AI.listenRange": BANK_SIGHT}),
            soldier("PatrolDeck", [-3, 0, 19], 180, {"AI.waypointGroup": "@/Level5/RouteDeck"})]
car = [car_attack()] if os.path.exists(os.path.join(root, "assets/templates/attacker_car.json")) else []
children.append({"name": "CarPath", "children": [{"name": "P1", "transform": {"position": [-1.5, 0, 9]}},
                                                 {"name": "P2", "transform": {"position": [-1.5, 0, -9]}}]})
# Zombies over the bridge from the north bank and up the south bank's road, 20 to 44 m away,
# one every SPAWN_EVERY seconds, each striking once for 10. The spawner uses its points in
# turn from point 1 on: the first five are on the bridge and the north bank, ahead of the
# player, so the first zombies to arrive come down the bridge in view (the first about 20 s
# after the intro); those from the south bank behind the player follow. With the deck
# patrol's rounds from about 15 s on, an idle player falls after about 38 s.
SPAWN_EVERY = 2.5  # seconds
AHEAD = [(-12, 26), (12, 26), (0, 16), (-16, 25), (6, 20)]
BEHIND = [(-24, -30), (24, -31), (30, -32), (-3, -40)]
points = [(0, 27), *AHEAD, *BEHIND]
children.append(spawn_points(points))
children.append(zombie_waves(len(points), timeinstantiate=SPAWN_EVERY, extra=soldiers + car))
children.append(player_position(PLAYER_AT))
children.append(final_zombie([0, 0, 20], template="#zombie_runner"))
# The fly-through: up the river from the west, over the checkpoint, down the bridge over the
# barricade and into place behind the player, looking north along the deck.
children.append(flying_camera([[-60, 14, -10], [-26, 10, 18], [-7, 4, 34], [6, 5, 14], [0, 2.6, -22]],
                              [[0, 0, 0], [0, 1, 26], [0, 1.2, 26], [0, 1, 6], [0, 1.6, -10]]))
children.append(other_object())
# Bridge at first light: a pale dawn over the river.
ATMOSPHERE = atmosphere([0.28, 0.33, 0.48], [0.82, 0.6, 0.46], [0.62, 0.54, 0.5], 0.014, [0.46, 0.44, 0.48], [0.24, 0.21, 0.19])
write_template(root, "mission_level5", level("Level5", children, components=[ATMOSPHERE]))
