# Pieces shared by the level template scripts (scripts/scenes/make_mission_level*.py).
# A level template is one root object: its children are the level's geometry, spawn points,
# waves, the player's start ("PlayerPosition"), the end enemy ("FinalZombie"), the intro's
# fly-through ("FlyingCamera") and "otherobject"; its components carry the mission values.
import json, os


def box(name, pos, scale, color, collide=True, shape="box"):
    comps = [{"type": "MeshRenderer", "shape": shape, "color": color}]
    if collide:
        comps.append({"type": "BoxCollider", "size": [1, 1, 1]})
    return {"name": name, "transform": {"position": pos, "scale": scale}, "components": comps}


def ground(size=90, color=(0.22, 0.22, 0.2, 1)):
    return {"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [size, 1, size]},
            "components": [{"type": "MeshRenderer", "shape": "box", "color": list(color)},
                           {"type": "BoxCollider", "size": [1, 1, 1]}]}


def spawn_points(positions, name="SpawnPoints", prefix="SpawnPoint"):
    return {"name": name, "children": [{"name": f"{prefix}{i}", "transform": {"position": [x, 0, z]}}
                                       for i, (x, z) in enumerate(positions)]}


def zombie_waves(count, timeinstantiate=3, zombies=("#zombie_walker", "#zombie_runner"), extra=()):
    """The level's waves: switched on by the end of the intro, so nothing comes while the
    camera flies. `extra` adds more children (spawners, groups) under the wave manager."""
    spawner = {"name": "ZombieSpawner", "components": [{"type": "ZombieInstantiate",
               "Point": [f"@~/SpawnPoints/SpawnPoint{i}" for i in range(count)], "Zombie": list(zombies),
               "Target_": "@/FPS Player", "timeinstantiate": timeinstantiate}]}
    return {"name": "WaveManager", "active": False, "components": [{"type": "WaveManager"}],
            "children": [spawner, *extra]}


def player_position(pos, yaw=0, min_x=-60, max_x=60):
    return {"name": "PlayerPosition", "transform": {"position": pos},
            "components": [{"type": "PlayerAngle", "minimumX": min_x, "maximumX": max_x, "PlayerLookRation": [0, yaw, 0]}]}


def final_zombie(pos, template="#zombie_walker"):
    return {"template": template, "name": "FinalZombie", "active": False, "transform": {"position": pos},
            "overrides": {"AI_For_Zombie.Target_": "@/FPS Player"}}


def flying_camera(fly_points, look_points, wave_manager="@~/WaveManager"):
    """The intro's fly-through: the camera slides along fly_points while it looks along
    look_points (both Catmull-Rom paths); the last look point should be the player's head."""
    return {"name": "FlyingCamera", "active": False, "children": [
        {"name": "Camera", "transform": {"position": fly_points[0]}, "components": [
            {"type": "Camera", "depth": 5, "nearClipPlane": 0.1, "farClipPlane": 400},
            {"type": "FlythroughCameraController",
             "movePath": [f"@~/FlyingCamera/MovePath/P{i}" for i in range(len(fly_points))],
             "lookPath": [f"@~/FlyingCamera/LookPath/P{i}" for i in range(len(look_points))],
             "lookTarget": "@~/FlyingCamera/LookTarget",
             "WaveManger": wave_manager, "FlayingCamera": "@~/FlyingCamera", "skipButton": "@/HUD/SkipButton"}]},
        {"name": "MovePath", "children": [{"name": f"P{i}", "transform": {"position": p}} for i, p in enumerate(fly_points)]},
        {"name": "LookPath", "children": [{"name": f"P{i}", "transform": {"position": p}} for i, p in enumerate(look_points)]},
        {"name": "LookTarget", "transform": {"position": look_points[0]}}]}


def other_object():
    return {"name": "otherobject", "active": False, "components": [{"type": "Skip"}]}


def atmosphere(sky_top, horizon, fog, density, ambient_sky, ambient_ground):
    """The level's own sky, fog and ambient light (colours 0..1, fog per metre); while the
    level exists it overrides the mission scene's (priority 1 against the scene's 0)."""
    return {"type": "RenderSettings", "skyTop": list(sky_top), "skyHorizon": list(horizon), "fogColor": list(fog),
            "fog": True, "fogDensity": density, "priority": 1, "ambientSky": list(ambient_sky), "ambientGround": list(ambient_ground)}


def level(name, children, extra_time=0, extra_pick=False, extra_total=0, components=()):
    """The level root: navigation surface and the mission values the level builder applies."""
    return {"name": name, "components": [{"type": "NavMeshSurface"},
            {"type": "LevelMissionInfo", "GPMissionInfo": {"TotalExtraItemTime": extra_time, "IsExtraItemPick": extra_pick,
                                                           "TotalExtraItemPick": extra_total}}, *components],
            "children": children}


def write_template(root, name, obj):
    with open(os.path.join(root, "assets/templates", name + ".json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")
