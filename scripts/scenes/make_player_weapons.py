# Rewrites the models of the seven guns in hand (children of each Weapon under the player
# rig's "Weapons") in every scene that carries the rig, from primitive parts: a pistol, three
# rifles, a pump shotgun and a scoped rifle, each with the hands that hold it. Parts only
# draw; the weapon's behaviour is in its Weapon component and assets/weapons/*.json.
#   python3 scripts/scenes/make_player_weapons.py .
# (then make_mission_scene.py, which copies the rig from FpsTestLevel.json)
# Weapon space: +z forward along the barrel, +y up, metres; the origin is where the
# firing hand grips.
import json, os, sys

STEEL, BLUED, POLY, WOOD, DARKWOOD = [0.34, 0.35, 0.37, 1], [0.16, 0.17, 0.19, 1], [0.1, 0.1, 0.11, 1], [0.42, 0.25, 0.13, 1], [0.3, 0.18, 0.1, 1]
SKIN, GLOVE, SLEEVE, GLASS = [0.62, 0.47, 0.37, 1], [0.12, 0.12, 0.11, 1], [0.24, 0.27, 0.2, 1], [0.2, 0.35, 0.45, 1]


def part(name, shape, pos, scale, color, rot=None):
    t = {"position": pos, "scale": scale}
    if rot:
        t["rotation"] = rot
    return {"name": name, "layer": 8, "transform": t, "components": [{"type": "MeshRenderer", "shape": shape, "color": color}]}


def tube(name, z0, z1, y, d, color):
    """A cylinder along +z from z0 to z1 at height y, d across."""
    return part(name, "cylinder", [0, y, (z0 + z1) / 2], [d, (z1 - z0) / 2, d], color, rot=[90, 0, 0])


def firing_hand():
    return [part("Hand", "box", [0, -0.07, -0.035], [0.06, 0.085, 0.07], GLOVE, rot=[-12, 0, 0]),
            part("Forearm", "box", [0.015, -0.13, -0.2], [0.075, 0.08, 0.26], SLEEVE, rot=[-18, 0, 0])]


def support_hand(z, y=-0.05):
    return [part("SupportHand", "box", [-0.005, y, z], [0.065, 0.06, 0.085], GLOVE)]


def pistol(frame, grip):
    return [part("Slide", "box", [0, 0.035, 0.05], [0.04, 0.045, 0.2], STEEL),
            part("Frame", "box", [0, 0.0, 0.04], [0.038, 0.03, 0.17], frame),
            tube("Muzzle", 0.15, 0.16, 0.035, 0.018, POLY),
            part("Grip", "box", [0, -0.055, -0.03], [0.036, 0.1, 0.052], grip, rot=[-14, 0, 0]),
            part("TriggerGuard", "box", [0, -0.028, 0.035], [0.012, 0.026, 0.045], frame),
            part("RearSight", "box", [0, 0.062, -0.035], [0.028, 0.01, 0.01], POLY),
            part("FrontSight", "box", [0, 0.062, 0.14], [0.007, 0.012, 0.008], POLY),
            *firing_hand()]


def rifle(body, furniture, barrel, mag_angle, sight):
    parts = [part("Receiver", "box", [0, 0.01, 0.08], [0.05, 0.07, 0.28], body),
             part("Handguard", "box", [0, 0.005, 0.3], [0.055, 0.058, 0.16], furniture),
             tube("Barrel", 0.38, 0.38 + barrel, 0.015, 0.018, POLY),
             part("Magazine", "box", [0, -0.075, 0.14], [0.03, 0.12, 0.05], body, rot=[mag_angle, 0, 0]),
             part("Grip", "box", [0, -0.055, -0.02], [0.034, 0.09, 0.045], furniture, rot=[-16, 0, 0]),
             part("Stock", "box", [0, -0.005, -0.16], [0.04, 0.075, 0.2], furniture),
             part("ButtPad", "box", [0, -0.01, -0.265], [0.042, 0.09, 0.012], POLY),
             *firing_hand(), *support_hand(0.3)]
    if sight == "handle":
        parts += [part("CarryHandle", "box", [0, 0.06, 0.06], [0.018, 0.03, 0.14], body),
                  part("FrontPost", "box", [0, 0.06, 0.37], [0.008, 0.045, 0.008], POLY)]
    else:
        parts += [part("RearSight", "box", [0, 0.052, 0.16], [0.024, 0.014, 0.02], POLY),
                  part("FrontPost", "box", [0, 0.045, 0.37 + barrel * 0.8], [0.008, 0.03, 0.008], POLY)]
    return parts


def shotgun():
    return [part("Receiver", "box", [0, 0.01, 0.06], [0.05, 0.065, 0.22], BLUED),
            tube("Barrel", 0.17, 0.72, 0.025, 0.024, BLUED),
            tube("TubeMagazine", 0.17, 0.62, -0.008, 0.02, BLUED),
            part("Pump", "box", [0, -0.004, 0.36], [0.046, 0.045, 0.17], WOOD),
            part("Grip", "box", [0, -0.05, -0.03], [0.034, 0.085, 0.05], WOOD, rot=[-22, 0, 0]),
            part("Stock", "box", [0, -0.03, -0.2], [0.042, 0.08, 0.26], WOOD, rot=[-5, 0, 0]),
            part("Bead", "sphere", [0, 0.042, 0.71], [0.008, 0.008, 0.008], STEEL),
            *firing_hand(), *support_hand(0.36, y=-0.055)]


def sniper():
    return [part("Receiver", "box", [0, 0.01, 0.06], [0.048, 0.06, 0.26], BLUED),
            tube("Barrel", 0.19, 0.82, 0.02, 0.02, BLUED),
            part("Stock", "box", [0, -0.02, 0.02], [0.055, 0.07, 0.44], DARKWOOD),
            part("Cheek", "box", [0, 0.025, -0.12], [0.048, 0.03, 0.12], DARKWOOD),
            part("Magazine", "box", [0, -0.065, 0.08], [0.03, 0.06, 0.06], BLUED),
            tube("Scope", -0.06, 0.24, 0.085, 0.038, POLY),
            tube("ScopeBell", 0.2, 0.26, 0.085, 0.05, POLY),
            tube("Lens", 0.26, 0.262, 0.085, 0.042, GLASS),
            part("ScopeRing", "box", [0, 0.055, 0.02], [0.02, 0.03, 0.02], POLY),
            part("ScopeRing2", "box", [0, 0.055, 0.16], [0.02, 0.03, 0.02], POLY),
            part("Bolt", "sphere", [0.04, 0.02, -0.02], [0.022, 0.022, 0.022], STEEL),
            *firing_hand(), *support_hand(0.3, y=-0.07)]


MODELS = {
    "M1911": pistol(BLUED, WOOD),
    "FNP": pistol(POLY, POLY),
    "M4": rifle(POLY, POLY, 0.2, 8, "handle"),
    "AK47": rifle(BLUED, WOOD, 0.22, 22, "post"),
    "MP5": rifle(POLY, POLY, 0.06, 12, "post"),
    "Shotgun": shotgun(),
    "Sniper": sniper(),
}


def rewrite(objects):
    """Replaces the children of every Weapon found below `objects`; returns how many."""
    count = 0
    for o in objects:
        weapon = next((c for c in o.get("components", []) if c.get("type") == "Weapon"), None)
        if weapon and weapon.get("stats") in MODELS:
            o["children"] = json.loads(json.dumps(MODELS[weapon["stats"]]))
            count += 1
        count += rewrite(o.get("children", []))
    return count


def main(root):
    for scene in ("FpsTestLevel", "NpcTest", "NpcTestAttack"):
        path = os.path.join(root, "assets/scenes", scene + ".json")
        data = json.load(open(path))
        n = rewrite(data["objects"])
        if n == 0:
            sys.exit(f"{path}: no gun found below a Weapon component")
        with open(path, "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1])
