# Writes tests/scenarios/mission1_input_win.gws: mission 1 won through the input path alone
# (a click takes the mouse, mouse motion turns, the left button fires, keys and clicks buy
# rounds), as a person would play it. The script is found by playing: each step runs the
# script so far headless (seed 1, as the tests do), reads where the zombies and the view are
# (`print`), and adds the mouse motion that turns onto the nearest zombie and a shot. The
# result holds only input commands; run this again when the mission's tuning changes.
#   python3 scripts/make_mission1_input_win.py . build/src/gravewatch
import json, math, os, shutil, subprocess, sys, tempfile

root, game = sys.argv[1], sys.argv[2]
out_path = os.path.join(root, "tests/scenarios/mission1_input_win.gws")
LOOK_SPEED = 0.15      # degrees per mouse pixel: the look's base speed, sensitivity 0
FIRE_RANGE = 14.0      # metres: nearer zombies are shot at, farther ones only followed
BUY = ["keydown 3", "keyup 3", "frames 30"] + ["mouse click 510 445", "frames 5"] * 3 + \
      ["mouse click 770 445", "frames 30", "mouse click 640 360", "frames 2"]
head = ["pref set TotalDoller int 2000", "load Mission", "wait 3.5",
        "mouse click 1176 668", "frames 2",   # SKIP the fly-through
        "mouse click 640 360", "frames 2"]     # take the mouse
work = tempfile.mkdtemp()

def run(lines):
    script = os.path.join(work, "try.gws")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    r = subprocess.run([game, "--headless", "--seed", "1", "--data-dir", data, "--script", script],
                       capture_output=True, text=True)
    objs = {}
    for line in r.stdout.splitlines():
        i = line.find(' {"active"')
        if i > 0 and not line.startswith("["):
            objs[line[:i]] = json.loads(line[i + 1:])
    return objs

def component(obj, type_name):
    return next(c for c in obj["components"] if c["type"] == type_name)

def text(objs, path):
    return component(objs[path], "Text")["text"]

body = []
probe = ['print "FPS Camera"', 'print "Weapon Camera"', "print /HUD/Menu/TxtKill", "print /HUD/Menu/TxtAmmo",
         "print /HUD/GameCompleted", "print /HUD/GameOver", "print /Level1/FinalZombie"] + [f"print Enemy[{k}]" for k in range(6)]
for step in range(600):
    o = run(head + body + probe)
    if o["/HUD/GameCompleted"]["activeInHierarchy"]:
        break
    if o["/HUD/GameOver"]["activeInHierarchy"]:
        sys.exit(f"mission 1 lost at step {step} with {text(o, '/HUD/Menu/TxtKill')} kills")
    if text(o, "/HUD/Menu/TxtAmmo") == "0/0":
        body += BUY
        continue
    look = component(o["FPS Camera"], "MouseLook")
    eye = o["Weapon Camera"]["position"]
    targets = [o[k] for k in o if k.startswith("Enemy[")]
    if o["/Level1/FinalZombie"]["activeInHierarchy"]:
        targets.append(o["/Level1/FinalZombie"])
    if not targets:
        body += ["frames 10"]
        continue
    def across(t):
        return math.hypot(t["position"][0] - eye[0], t["position"][2] - eye[2])
    t = min(targets, key=across)
    d = [t["position"][0] - eye[0], t["position"][1] + 1.1 - eye[1], t["position"][2] - eye[2]]
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = math.degrees(math.atan2(d[1], across(t)))
    turn = ((yaw - look["rotationY"] + 540) % 360 - 180) / LOOK_SPEED
    rise = (pitch - look["rotationX"]) / LOOK_SPEED
    body.append(f"mouse move {turn:.1f} {-rise:.1f}")
    if across(t) > FIRE_RANGE:
        body.append("frames 20")
    else:
        body += ["mouse down left 640 360", "frames 2", "mouse up left 640 360", "frames 14"]
else:
    sys.exit("mission 1 not won in 600 steps")
shutil.rmtree(work, ignore_errors=True)

header = ["# Mission 1 won with input commands only, written by scripts/make_mission1_input_win.py:",
          "# SKIP and the first click are mouse clicks at window points, the view turns by mouse",
          "# motion, the left button fires and +AMMO (key 3) buys rounds when they run out."]
tail = ["frames 1", "expect /HUD/Menu/TxtKill.text == \"10/10\"", "expect mouse free",
        "expect pref Total_unlock_levels == 2"]
with open(out_path, "w") as f:
    f.write("\n".join(header + head + body + tail) + "\n")
print(f"{out_path}: {len(body)} lines of play")
