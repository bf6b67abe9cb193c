# Writes the level template of mission 1, assets/templates/mission_level1.json: a street
# crossing in the old town, zombies coming from both streets.
#   python3 scripts/scenes/make_mission_level1.py .
import os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import box, ground, spawn_points, zombie_waves, player_position, final_zombie, flying_camera, other_object, level, write_template
root = sys.argv[1]
random.seed(7)
children = [ground()]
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
        children.append(box(f"Building{n}", [side * abs(x), h / 2, -4], [9, h, 10], random.choice(palette)))
        n += 1
for i, (x, z) in enumerate([(-3, -10), (3.2, -4), (-2.5, 4), (2.8, 18), (-3.4, 26), (14, 8), (-15, 12), (20, 12)]):
    children.append(box(f"Cover{i}", [x, 0.6, z], [1.8, 1.2, 0.9], [0.35, 0.3, 0.22, 1]))
for i, (x, z) in enumerate([(4, -28), (-4, -30), (-4, 30)]):
    children.append(box(f"Car{i}", [x, 0.75, z], [2, 1.5, 4.2], [0.25, 0.3, 0.4, 1]))
# Tuning. The spawner uses its points in turn from point 1 on, one zombie every SPAWN_EVERY
# seconds (a walker at 1.6 m/s or a runner at 2.6 m/s, at random), each striking once for 10.
# The first three come down the main street ahead of the player, 20 to 30 m out, so the
# first blow is always dealt by a zombie the player has watched walk up (the nearest arrives
# 11 s after the intro at the soonest); the flanks and the street behind follow, farther out,
# and arrive after them. An idle player takes the tenth blow after about 43 s (3.5 hit points
# a second from the first blow on). A zombie (100 hit points) falls to four body hits of the
# starting pistol (25 a round, assets/weapons/M1911.json).
SPAWN_EVERY = 3  # seconds
AHEAD = [(0, 40), (3, 30), (-3, 36)]
AROUND = [(25, 12), (0, -34), (-40, 10), (40, 10), (-3, -24), (-25, 8)]
children.append(spawn_points([AROUND[-1], *AHEAD, *AROUND[:-1]]))
children.append(zombie_waves(len(AHEAD) + len(AROUND), timeinstantiate=SPAWN_EVERY))
children.append(player_position([0, 0, 10]))
children.append(final_zombie([0, 0, 34]))
# The fly-through: high over the far end of the street, round the crossing, down behind the
# player's start, looking along the street to the player.
children.append(flying_camera([[0, 26, -42], [26, 16, -6], [14, 9, 24], [0, 2.6, 16]],
                              [[0, 0, -10], [0, 0, 4], [0, 1.6, 10]]))
children.append(other_object())
write_template(root, "mission_level1", level("Level1", children))
