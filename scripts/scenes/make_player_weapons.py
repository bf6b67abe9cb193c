# Rewrites the models of the seven guns in hand (children of each Weapon under the player
# rig's "Weapons") in every scene that carries the rig, from primitive parts: a pistol, three
# rifles, a pump shotgun and a scoped rifle, each with the hands that hold it and a muzzle
# flash at the barrel's end. Parts only draw; the weapon's behaviour is in its Weapon
# component and assets/weapons/*.json. It also gives the rig its sounds and effects: each
# gun's fire, reload and dry-fire clips, the player's hurt, death and footstep sounds, the
# explosion sound, and the sparks and blood where a round lands.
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


FLASH, FLASH_CORE = [1.0, 0.78, 0.35, 0.85], [1.0, 0.95, 0.75, 1]


def flash_part(name, shape, pos, scale, color, rot=None):
    p = part(name, shape, pos, scale, color, rot)
    p["components"][0]["floats"] = [{"name": "glow", "value": 2}]
    return p


def muzzle_flash(z, y, size=1.0):
    """A star of fire at the muzzle (z, y): a bright core, a tongue along the barrel and two
    crossed blades; shown by the Weapon for a few hundredths of a second per round."""
    k = size
    return {"name": "MuzzleFlash", "layer": 8, "active": False, "transform": {"position": [0, y, z]}, "children": [
        flash_part("Core", "sphere", [0, 0, 0.02 * k], [0.08 * k, 0.08 * k, 0.09 * k], FLASH_CORE),
        flash_part("Tongue", "capsule", [0, 0, 0.07 * k], [0.035 * k, 0.06 * k, 0.035 * k], FLASH, rot=[90, 0, 0]),
        flash_part("BladeH", "box", [0, 0, 0.03 * k], [0.24 * k, 0.016 * k, 0.03 * k], FLASH),
        flash_part("BladeV", "box", [0, 0, 0.03 * k], [0.016 * k, 0.24 * k, 0.03 * k], FLASH)]}


MODELS = {
    "M1911": pistol(BLUED, WOOD),
    "FNP": pistol(POLY, POLY),
    "M4": rifle(POLY, POLY, 0.2, 8, "handle"),
    "AK47": rifle(BLUED, WOOD, 0.22, 22, "post"),
    "MP5": rifle(POLY, POLY, 0.06, 12, "post"),
    "Shotgun": shotgun(),
    "Sniper": sniper(),
}


# Where each gun's muzzle is (z, y in weapon space) and how big its flash is.
MUZZLES = {"M1911": (0.165, 0.035, 0.8), "FNP": (0.165, 0.035, 0.8), "M4": (0.6, 0.015, 1.1), "AK47": (0.62, 0.015, 1.2),
           "MP5": (0.46, 0.015, 0.9), "Shotgun": (0.73, 0.025, 1.5), "Sniper": (0.83, 0.02, 1.4)}

# Each gun's fire, reload and dry-fire clips (assets/audio, written by scripts/make_sounds.py).
SOUNDS = {"M1911": ("pistol_shot", "pistol_reload", "empty_click"), "FNP": ("fnp_shot", "pistol_reload", "empty_click"),
          "M4": ("m4_shot", "rifle_reload", "rifle_empty"), "AK47": ("ak47_shot", "rifle_reload", "rifle_empty"),
          "MP5": ("mp5_shot", "rifle_reload", "rifle_empty"), "Shotgun": ("shotgun_shot", "shotgun_reload", "rifle_empty"),
          "Sniper": ("sniper_shot", "sniper_reload", "rifle_empty")}


def component(o, kind):
    return next((c for c in o.get("components", []) if c.get("type") == kind), None)


def rewrite(objects):
    """Replaces the children of every Weapon found below `objects` and sets its sounds and
    muzzle flash; returns how many. The weapons play through the AudioSource on their parent."""
    count = 0
    for o in objects:
        weapon = component(o, "Weapon")
        if weapon and weapon.get("stats") in MODELS:
            gun = weapon["stats"]
            z, y, size = MUZZLES[gun]
            o["children"] = json.loads(json.dumps(MODELS[gun])) + [muzzle_flash(z, y, size)]
            weapon["audio"] = "@.."
            weapon["fireClip"], weapon["reloadClip"], weapon["emptyClip"] = SOUNDS[gun]
            weapon["muzzleFlash"] = "@./MuzzleFlash"
            count += 1
        count += rewrite(o.get("children", []))
    return count


def find(o, name):
    if o.get("name") == name:
        return o
    for c in o.get("children", []):
        hit = find(c, name)
        if hit:
            return hit
    return None


def set_component(o, kind, values):
    c = component(o, kind)
    if c is None:
        c = {"type": kind}
        o.setdefault("components", []).append(c)
    c.update(values)


def impact(name, color, end_color, count, speed, size, gravity, additive):
    return {"name": name, "components": [{"type": "ParticleBurst", "playOnEnable": False, "count": count, "speed": speed,
            "lifetime": 0.35, "size": size, "endSize": size * 0.3, "spread": 0.55, "gravity": gravity, "additive": additive,
            "color": color, "endColor": end_color}]}


def rig_sounds_and_effects(rig):
    """The player's own sounds (a 2-D source on the rig) and the impact effects."""
    quiet = {"playOnAwake": False, "spatialBlend": 0}
    set_component(rig, "AudioSource", quiet)
    set_component(rig, "FpsPlayer", {"audio": "@.", "hurtClip": "player_hurt", "dieClip": "player_death"})
    set_component(rig, "PlayerMovement", {"audio": "@.", "footSteps": ["footstep_1", "footstep_2", "footstep_3"]})
    set_component(rig, "WeaponEffects", {"audio": "@.", "explosionClip": "grenade_explosion",
                                         "sparks": "@./ImpactSparks", "blood": "@./ImpactBlood"})
    rig["children"] = [c for c in rig.get("children", []) if c.get("name") not in ("ImpactSparks", "ImpactBlood")]
    rig["children"] += [impact("ImpactSparks", [1, 0.8, 0.45, 1], [0.5, 0.45, 0.4, 0], 16, 4.5, 0.07, -9, 1),
                        impact("ImpactBlood", [0.55, 0.02, 0.02, 1], [0.3, 0.0, 0.0, 0], 18, 2.5, 0.08, -9, 0)]
    weapons = find(rig, "Weapons")
    set_component(weapons, "AudioSource", quiet)
    set_component(weapons, "WeaponSet", {"audio": "@.", "switchClip": "weapon_switch", "throwClip": "grenade_pin"})


def main(root):
    for scene in ("FpsTestLevel", "NpcTest", "NpcTestAttack"):
        path = os.path.join(root, "assets/scenes", scene + ".json")
        data = json.load(open(path))
        n = rewrite(data["objects"])
        if n == 0:
            sys.exit(f"{path}: no gun found below a Weapon component")
        for rig in (o for o in data["objects"] if o.get("name") == "FPS Player"):
            rig_sounds_and_effects(rig)
        with open(path, "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1])
