# Plays mission 1 in the game's real window with xdotool (keys, mouse motion, clicks) and
# records it (--record), for tests/recordings. Its eyes are the recording itself: the part
# written so far is replayed headless to read where the zombies and the view are, then the
# mouse turns onto the nearest zombie and fires; +HEALTH (2) and +AMMO (3) buy with the
# 10000 cash saved before the run. Needs an X display (Xvfb :N) and xdotool.
#   python3 scripts/play_mission1_in_window.py build/src/gravewatch OUT.gws DATA_DIR :41
import json, math, os, shutil, subprocess, sys, tempfile, time
GAME, REC, DATA, DISPLAY = sys.argv[1:5]
env = dict(os.environ, DISPLAY=DISPLAY, SDL_AUDIODRIVER="dummy")
work = tempfile.mkdtemp()
SPEED = 0.15
def xdo(*a): subprocess.run(["xdotool", *a], env=env)
def sense():
    lines = open(REC).read().split("\n")[:-1]  # whole lines only
    probe = ['print "FPS Player"', 'print "FPS Camera"', 'print "Weapon Camera"', "print /HUD/Menu/TxtKill", "print /HUD/Menu/TxtAmmo",
             "print /HUD/GameCompleted", "print /HUD/GameOver", "print /Level1/FinalZombie"] + [f"print Enemy[{k}]" for k in range(6)]
    probe = probe[:7] + ["expect mouse captured"] + probe[7:]
    open(os.path.join(work, "eyes.gws"), "w").write("\n".join(["pref set TotalDoller int 10000", "pref set autoshoot int 0"] + lines + probe) + "\n")
    shutil.rmtree(os.path.join(work, "data"), ignore_errors=True)
    r = subprocess.run([GAME, "--headless", "--mission", "1", "--data-dir", os.path.join(work, "data"), "--script", os.path.join(work, "eyes.gws")], capture_output=True, text=True)
    o = {"captured": "expected the mouse captured" not in r.stderr}
    for line in r.stdout.splitlines():
        i = line.find(' {"active"')
        if i > 0 and not line.startswith("["): o[line[:i]] = json.loads(line[i + 1:])
    return o
def comp(obj, t): return next(c for c in obj["components"] if c["type"] == t)
shutil.rmtree(DATA, ignore_errors=True)
subprocess.run([GAME, "--data-dir", DATA, "prefs", "set", "TotalDoller", "int", "10000"], capture_output=True)
subprocess.run([GAME, "--data-dir", DATA, "prefs", "set", "autoshoot", "int", "0"], capture_output=True)  # the bot aims and fires itself
game = subprocess.Popen(["taskset", "-c", "0,1", GAME, "--mission", "1", "--seed", "5", "--data-dir", DATA, "--record", REC, "--screenshot", os.path.join(work, "end.png")], env=env,
                        stdout=open(os.path.join(work, "game.log"), "w"), stderr=subprocess.STDOUT)
wid = None
for _ in range(50):
    r = subprocess.run(["xdotool", "search", "--name", "Gravewatch"], env=env, capture_output=True, text=True)
    if r.stdout.strip(): wid = r.stdout.split()[0]; break
    time.sleep(0.2)
xdo("mousemove", "--window", wid, "640", "360")
time.sleep(5.0)                      # the briefing is typed
xdo("mousemove", "--window", wid, "1176", "668"); xdo("click", "1")   # SKIP
time.sleep(0.5)
xdo("mousemove", "--window", wid, "640", "360"); xdo("click", "1")    # take the mouse
time.sleep(0.5)
won = False
for step in range(2000):
    o = sense()
    if "FPS Camera" not in o: time.sleep(0.1); continue
    if o["/HUD/GameCompleted"]["activeInHierarchy"]: won = True; break
    if o["/HUD/GameOver"]["activeInHierarchy"]: break
    ammo = comp(o["/HUD/Menu/TxtAmmo"], "Text")["text"]
    hp = comp(o["FPS Player"], "FpsPlayer")["hitPoints"]
    if hp < 45:
        xdo("key", "2"); time.sleep(0.6)
        for _ in range(3): xdo("mousemove", "--window", wid, "510", "445"); xdo("click", "1"); time.sleep(0.15)
        xdo("mousemove", "--window", wid, "770", "445"); xdo("click", "1"); time.sleep(0.6)
        xdo("mousemove", "--window", wid, "640", "360"); xdo("click", "1"); time.sleep(0.3)
        print("health bought", flush=True)
        continue
    if ammo.endswith("/0"):
        xdo("key", "3"); time.sleep(0.6)
        for _ in range(3): xdo("mousemove", "--window", wid, "510", "445"); xdo("click", "1"); time.sleep(0.15)
        xdo("mousemove", "--window", wid, "770", "445"); xdo("click", "1"); time.sleep(0.6)
        xdo("mousemove", "--window", wid, "640", "360"); xdo("click", "1"); time.sleep(0.3)
        continue
    if not o["captured"]:
        xdo("mousemove", "--window", wid, "640", "360"); xdo("click", "1"); time.sleep(0.3)
        print("take the mouse again", flush=True)
        continue
    look = comp(o["FPS Camera"], "MouseLook"); eye = o["Weapon Camera"]["position"]
    cands = [o[k] for k in o if k.startswith("Enemy[")]
    if o["/Level1/FinalZombie"]["activeInHierarchy"]: cands.append(o["/Level1/FinalZombie"])
    if not cands: time.sleep(0.2); continue
    def across(t): return math.hypot(t["position"][0]-eye[0], t["position"][2]-eye[2])
    t = min(cands, key=across)
    d = [t["position"][0]-eye[0], t["position"][1]+1.1-eye[1], t["position"][2]-eye[2]]
    yaw = math.degrees(math.atan2(d[0], d[2])); pitch = math.degrees(math.atan2(d[1], across(t)))
    turn = ((yaw - look["rotationY"] + 540) % 360 - 180) / SPEED
    rise = (pitch - look["rotationX"]) / SPEED
    kills = comp(o["/HUD/Menu/TxtKill"], "Text")["text"]
    print(step, kills, ammo, "d=%.1f turn=%.0f rise=%.0f" % (across(t), turn, rise), flush=True)
    if abs(turn) >= 1 or abs(rise) >= 1:
        xdo("mousemove_relative", "--", str(int(round(turn))), str(int(round(-rise))))
    if across(t) < 16 and abs(turn) < 60:
        # walking straight at the player it stays in the crosshair: a few shots per look
        for _ in range(4 if across(t) < 12 else 2):
            time.sleep(0.05); xdo("click", "1"); time.sleep(0.2)
    time.sleep(0.05)
print("won" if won else "not won", flush=True)
time.sleep(3)
game.terminate(); game.wait()
print("the window's last frame:", os.path.join(work, "end.png"))
