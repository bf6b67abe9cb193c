# Writes the level template of mission 7, assets/templates/mission_level7.json, and the blast
# its snowmen leave, assets/templates/snowman_blast.json: a cemetery on a snowed-in hill at
# night. A dog tears at a carcass by the gate while the camera flies in, then jumps at the
# camera, which ends the intro; the gravedigger at the gate follows the player when asked
# (the use action, facing him) and fights the undead that hunt; snowmen squat among the
# graves, rise when the player sees them and blow up when the player walks into them; a
# laughing figure waits at the crypt with its ring of kneeling dead; an ambusher lurks by the
# path on the way up.
#   python3 scripts/scenes/make_mission_level7.py .
import os, random, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelkit import box, ground, spawn_points, zombie_waves, player_position, final_zombie, flying_camera, other_object, level, write_template, atmosphere
root = sys.argv[1]
random.seed(77)

SNOW = [0.86, 0.88, 0.92, 1]
PATH = [0.52, 0.52, 0.55, 1]
STONE = [0.48, 0.48, 0.5, 1]
DARKSTONE = [0.3, 0.3, 0.33, 1]
WOOD = [0.24, 0.17, 0.12, 1]
L = "@/Level7"   # the level's root, for fields of templates placed in it


def shape(name, pos, scale, color, kind="box", collide=False, rot=None):
    o = box(name, pos, scale, color, collide, shape=kind)
    if rot:
        o["transform"]["rotation"] = rot
    return o


def grave(name, x, z):
    kind = random.choice(["stone", "stone", "cross", "tall"])
    parts = []
    if kind == "stone":
        h = random.uniform(0.8, 1.2)
        parts += [shape("Stone", [0, h / 2, 0], [0.75, h, 0.2], random.choice([STONE, DARKSTONE]), collide=True),
                  shape("Snow", [0, h + 0.03, 0], [0.78, 0.07, 0.24], SNOW)]
    elif kind == "cross":
        parts += [shape("Post", [0, 0.7, 0], [0.16, 1.4, 0.16], DARKSTONE, collide=True),
                  shape("Arm", [0, 1.05, 0], [0.7, 0.15, 0.15], DARKSTONE),
                  shape("Snow", [0, 1.43, 0], [0.18, 0.05, 0.18], SNOW)]
    else:
        parts += [shape("Obelisk", [0, 1.1, 0], [0.45, 2.2, 0.45], STONE, collide=True),
                  shape("Cap", [0, 2.3, 0], [0.55, 0.2, 0.55], SNOW, kind="sphere")]
    parts.append(shape("Mound", [0, 0.05, -1.0], [0.9, 0.16, 1.8], [0.8, 0.82, 0.87, 1]))
    return {"name": name, "transform": {"position": [x, 0, z], "rotation": [0, random.uniform(-6, 6), 0]}, "children": parts}


def tree(name, x, z, h):
    return {"name": name, "transform": {"position": [x, 0, z]}, "children": [
        shape("Trunk", [0, h / 2, 0], [0.35, h, 0.35], WOOD, kind="cylinder", collide=True),
        shape("BranchA", [0.6, h * 0.7, 0], [0.12, 1.8, 0.12], WOOD, kind="cylinder", rot=[0, 0, -50]),
        shape("BranchB", [-0.5, h * 0.8, 0.2], [0.1, 1.5, 0.1], WOOD, kind="cylinder", rot=[20, 0, 45]),
        shape("SnowTop", [0, h + 0.1, 0], [0.6, 0.3, 0.6], SNOW, kind="sphere")]}


def snowman(name, x, z):
    """A snowman trap: a low mound until the player sees it within 60 m, then it rises and
    turns to watch the player; walking into it (the player's "colSuspension" trigger
    touching its body) blows it up. It does not come back."""
    white = [0.93, 0.94, 0.97, 1]
    return {"name": name, "transform": {"position": [x, 0, z]}, "components": [
        {"type": "SphereCollider", "radius": 0.75, "center": [0, 0.75, 0]},
        {"type": "snowman", "targetObj": "@/FPS Player", "exploderObj": "#snowman_blast", "seeDistance": 60}],
        "children": [{"name": "Body", "components": [{"type": "Animator", "stateSet": "snowman"}], "children": [
            shape("Bottom", [0, 0.6, 0], [1.3, 1.2, 1.3], white, kind="sphere"),
            shape("Middle", [0, 1.45, 0], [0.9, 0.85, 0.9], white, kind="sphere"),
            shape("Head", [0, 2.05, 0], [0.6, 0.6, 0.6], white, kind="sphere"),
            shape("Hat", [0, 2.45, 0], [0.42, 0.35, 0.42], [0.08, 0.08, 0.1, 1], kind="cylinder"),
            shape("Brim", [0, 2.29, 0], [0.62, 0.04, 0.62], [0.08, 0.08, 0.1, 1], kind="cylinder"),
            shape("Nose", [0, 2.05, 0.36], [0.08, 0.24, 0.08], [0.95, 0.45, 0.1, 1], kind="cylinder", rot=[90, 0, 0]),
            shape("EyeL", [-0.12, 2.15, 0.27], [0.07, 0.07, 0.07], [0.05, 0.05, 0.05, 1], kind="sphere"),
            shape("EyeR", [0.12, 2.15, 0.27], [0.07, 0.07, 0.07], [0.05, 0.05, 0.05, 1], kind="sphere"),
            shape("Scarf", [0, 1.82, 0], [0.66, 0.12, 0.66], [0.7, 0.1, 0.12, 1], kind="cylinder"),
            shape("ArmL", [-0.7, 1.55, 0], [0.06, 0.9, 0.06], WOOD, kind="cylinder", rot=[0, 0, 60]),
            shape("ArmR", [0.7, 1.55, 0], [0.06, 0.9, 0.06], WOOD, kind="cylinder", rot=[0, 0, -60])]}]}


def figure(name, x, z, yaw, color, kneel=True):
    """A kneeling dead one of the crypt's ring: swaying in place, harmless, there to be seen."""
    torso_y = 0.75 if kneel else 1.1
    return {"name": name, "transform": {"position": [x, 0, z], "rotation": [0, yaw, 0]},
            "components": [{"type": "Animator", "stateSet": "zombie"}, {"type": "ZombieController", "animationName": "walk"}],
            "children": [shape("Torso", [0, torso_y, 0], [0.5, 0.5, 0.32], color, kind="capsule"),
                         shape("Skull", [0, torso_y + 0.68, 0.05], [0.3, 0.3, 0.3], [0.55, 0.6, 0.5, 1], kind="sphere"),
                         shape("Legs", [0, 0.22, 0.15], [0.45, 0.4, 0.6], [0.2, 0.2, 0.18, 1])]}


def dog_model(name, x, z, yaw, active=True):
    fur = [0.28, 0.22, 0.17, 1]
    o = {"name": name, "transform": {"position": [x, 0, z], "rotation": [0, yaw, 0]},
         "components": [{"type": "Animator", "stateSet": "zombie"}, {"type": "ZombieController", "animationName": "walk"}],
         "children": [shape("Body", [0, 0.55, 0], [0.4, 0.4, 1.0], fur, kind="capsule", rot=[90, 0, 0]),
                      shape("Head", [0, 0.75, 0.62], [0.28, 0.26, 0.36], fur, kind="sphere"),
                      shape("Legs", [0, 0.2, 0], [0.32, 0.4, 0.8], [0.2, 0.16, 0.12, 1])]}
    if not active:
        o["active"] = False
    return o


write_template(root, "snowman_blast", {"name": "SnowmanBlast", "components": [
    {"type": "Explosive", "damage": 45, "radius": 4.5, "force": 8, "fuseOnEnable": 0}]})

children = [ground(120, (0.74, 0.76, 0.8, 1))]
children.append(box("Path", [0, 0.01, 0], [5, 0.02, 100], PATH, collide=False))
children.append(box("CrossPath", [0, 0.011, 8], [70, 0.02, 4], PATH, collide=False))

# The cemetery wall: low stone with gates on the path, south and north.
for name, pos, scale in [("WallSouthW", [-21.5, 0.7, -30], [35, 1.4, 0.8]), ("WallSouthE", [21.5, 0.7, -30], [35, 1.4, 0.8]),
                         ("WallNorthW", [-21.5, 0.7, 46], [35, 1.4, 0.8]), ("WallNorthE", [21.5, 0.7, 46], [35, 1.4, 0.8]),
                         ("WallWest", [-39, 0.7, 8], [0.8, 1.4, 76.8]), ("WallEast", [39, 0.7, 8], [0.8, 1.4, 76.8])]:
    children.append(box(name, pos, scale, DARKSTONE))
    children.append(shape(name + "Snow", [pos[0], 1.43, pos[2]], [scale[0] + 0.05, 0.08, scale[2] + 0.05], SNOW))
for i, x in enumerate([-4, 4]):
    children.append(box(f"GatePillar{i}", [x, 1.3, -30], [0.9, 2.6, 0.9], STONE))
    children.append(shape(f"GateLamp{i}", [x, 2.8, -30], [0.35, 0.35, 0.35], [1, 0.75, 0.4, 1], kind="sphere")
                    | {"components": [{"type": "MeshRenderer", "shape": "sphere", "color": [1, 0.75, 0.4, 1],
                                       "floats": [{"name": "glow", "value": 1.8}]}]})

# Rows of graves either side of the path.
graves = []
for side in (-1, 1):
    for row, z in enumerate(range(-22, 42, 6)):
        if abs(z - 8) < 3:
            continue
        for col, x in enumerate(range(9, 35, 5)):
            if side == 1 and x < 16 and z > 18:
                continue  # room for the crypt
            if random.random() < 0.82:
                graves.append(grave(f"Grave{len(graves)}", side * x + random.uniform(-0.6, 0.6), z + random.uniform(-0.5, 0.5)))
children.append({"name": "Graves", "children": graves})

# The crypt east of the path, north, where the laughing figure waits.
children += [box("Crypt", [7, 2.5, 31], [8, 5, 7], STONE),
             shape("CryptRoof", [7, 5.3, 31], [9, 0.6, 8], SNOW, collide=False),
             shape("CryptDoor", [7, 1.4, 27.45], [2, 2.8, 0.1], [0.3, 0.16, 0.08, 1])
             | {"components": [{"type": "MeshRenderer", "shape": "box", "color": [0.3, 0.16, 0.08, 1],
                                "floats": [{"name": "glow", "value": 0.6}]}]},
             box("CryptPillarL", [5.4, 1.6, 27.1], [0.5, 3.2, 0.5], DARKSTONE),
             box("CryptPillarR", [8.6, 1.6, 27.1], [0.5, 3.2, 0.5], DARKSTONE)]
# The chapel, north-west, with its tower.
children += [box("Chapel", [-22, 3.5, 32], [12, 7, 16], [0.42, 0.4, 0.4, 1]),
             shape("ChapelRoof", [-22, 7.6, 32], [12.6, 1.2, 16.6], SNOW),
             box("ChapelTower", [-22, 8, 22.5], [4, 16, 4], [0.4, 0.38, 0.38, 1]),
             shape("Spire", [-22, 17.5, 22.5], [2.6, 3, 2.6], DARKSTONE, kind="cylinder"),
             shape("ChapelWindow", [-22, 11, 20.45], [1, 1.6, 0.1], [1, 0.8, 0.45, 1])
             | {"components": [{"type": "MeshRenderer", "shape": "box", "color": [1, 0.8, 0.45, 1], "floats": [{"name": "glow", "value": 1.5}]}]}]
# A shed of the gravedigger by the south gate.
children += [box("Shed", [-9, 1.4, -25.5], [4, 2.8, 3], WOOD), shape("ShedRoof", [-9, 2.95, -25.5], [4.4, 0.3, 3.4], SNOW)]
for i, (x, z, h) in enumerate([(-33, -24, 6), (33, -22, 7), (-34, 40, 8), (34, 40, 6), (-14, 14, 5), (15, -4, 6), (30, 22, 7), (-30, 0, 6)]):
    children.append(tree(f"Tree{i}", x, z, h))

# Snowmen among the graves; the first stands beside the path the player walks up.
children.append({"name": "Snowmen", "children": [snowman(f"Snowman{i}", x, z) for i, (x, z) in
                                                   enumerate([(4.5, -6), (-12, 2), (20, 13), (-5.5, 36), (26, -12)])]})

# The laughing figure at the crypt door and its ring of kneeling dead (its own children, in
# front of it), gone 10 s after it strikes. It laughs 4 s after the level is built and
# threatens 10 s after, as the camera flies past the crypt.
ring = [figure(f"Kneeling{i}", dx, dz, yaw, [0.3, 0.36, 0.3, 1]) for i, (dx, dz, yaw) in
        enumerate([(-2.6, 1.0, 120), (2.6, 1.0, -120), (-1.6, 2.8, 160), (1.6, 2.8, -160)])]
laugher = {"name": "CryptRing", "children": ring}
if os.path.exists(os.path.join(root, "assets/templates/attacker_laugher.json")):
    laugher = {"template": "#attacker_laugher", "name": "Laugher", "transform": {"position": [7, 0, 25.8], "rotation": [0, 180, 0]},
               "overrides": {"EvilLaughing3level.Target_": "@/FPS Player/FPS Camera/Main Camera",
                             "EvilLaughing3level.AllZombie": "@./CryptRing"},
               "children": [laugher]}
children.append(laugher)

# An ambusher lurks west of the path between the first snowman and the crypt: idle until the
# player comes within a few metres, it screams in the player's face and is gone 2 s later.
if os.path.exists(os.path.join(root, "assets/templates/attacker_ambusher.json")):
    children.append({"template": "#attacker_ambusher", "name": "Ambusher", "transform": {"position": [3, 0, 8], "rotation": [0, 120, 0]},
                     "overrides": {"AttackonCamera.Target_": "@/FPS Player/FPS Camera/Main Camera"}})

# The gravedigger waits at the gate, facing the player: the use action, looking at him
# within 3 m, has him follow (and stay, on the next use). He stands in the player's line of
# fire at the start, so a stray round does not turn him against the player.
children.append({"template": "#npc_companion", "name": "Gravedigger", "transform": {"position": [0, 0, -21.6], "rotation": [0, 180, 0]},
                 "overrides": {"AI.ignoreFriendlyFire": True}})

# The undead: simple zombies from all round, and from half a minute on hunters of the kit,
# which the gravedigger fights too.
spawns = [(0, 19), (-28, 8), (26, 6), (-30, -12), (30, -20), (-18, 12), (21, 8), (-36, -2)]
children.append(spawn_points(spawns))
hunters = {"name": "HunterSpawner", "components": [{"type": "NpcSpawner", "npcTemplates": ["#npc_zombie"],
           "spawnPoints": [f"@~/SpawnPoints/SpawnPoint{i}" for i in (0, 2, 5)], "firstDelay": 30, "spawnInterval": 15,
           "huntPlayer": True}]}
# Tuning: a simple zombie every SPAWN_EVERY seconds, each striking once for 10, and a hunter
# every 15 s from 30 s on. Measured with an idle player: the first blow 16 to 27 s after the
# intro, from a zombie in view; the player falls after 52 to 57 s (about 3 hit points a second).
SPAWN_EVERY = 3.5  # seconds
children.append(zombie_waves(len(spawns), timeinstantiate=SPAWN_EVERY, extra=[hunters]))
children.append(player_position([0, 0, -24]))
children.append(final_zombie([0, 0, 20], template="#zombie_runner"))

# The fly-through: from high over the chapel, across the crypt and down the path to behind
# the player, where the dog (it starts with the fly-through) ends it by jumping at the
# camera: it barks 7.2 s in, runs at the camera 2.5 s later, and its last step (1.5 s after
# that) hands over to the player, just before the slide would have ended by itself.
# The dog and the dog that joins it are part of the fly-through rig, so that they go with it.
fly = flying_camera([[-30, 24, 52], [-6, 16, 36], [16, 10, 20], [8, 6, -4], [0, 2.4, -29]],
                    [[-10, 0, 24], [6, 1, 26], [0, 0, 6], [1, 0.6, -14], [0, 1.2, -16]])
have_dog = os.path.exists(os.path.join(root, "assets/templates/attacker_dog.json"))
if have_dog:
    fly["children"] += [
        {"template": "#attacker_dog", "name": "Dog", "transform": {"position": [1.5, 0, -15], "rotation": [0, 200, 0]},
         "overrides": {"DogEating.Target_": "@../Camera", "DogEating.FlyingCAmera": "@../Camera",
                       "DogEating.OtherDog": "@../OtherDog", "DogEating.timestop": 7.2}},
        dog_model("OtherDog", -6, -11, 140, active=False)]
children.append(fly)
intro = other_object()
intro["children"] = [shape("Carcass", [1.2, 0.2, -16.2], [0.7, 0.35, 1.2], [0.35, 0.08, 0.07, 1], kind="capsule", rot=[90, 0, 30])]
intro["components"][0]["DeleteGameobject"] = ["@~/FlyingCamera/Dog"] if have_dog else []
intro["components"][0]["SkipSound"] = ["@~/FlyingCamera/Dog/Eating", "@~/FlyingCamera/Dog/Barking"] if have_dog else []
children.append(intro)
# Snowbound cemetery at midnight: cold blue light off the snow.
ATMOSPHERE = atmosphere([0.05, 0.07, 0.15], [0.42, 0.47, 0.58], [0.5, 0.54, 0.62], 0.024, [0.46, 0.5, 0.6], [0.3, 0.31, 0.35])
write_template(root, "mission_level7", level("Level7", children, components=[ATMOSPHERE]))
