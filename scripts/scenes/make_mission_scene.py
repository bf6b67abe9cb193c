# Writes assets/scenes/Mission.json and the HUD and window templates it uses.
#   python3 scripts/scenes/make_mission_scene.py .
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from missions import MISSIONS
root = sys.argv[1]
T = os.path.join(root, 'assets/templates')

def level_list():
    """One level template per mission; null where the template is not built yet."""
    out = []
    for n, m in enumerate(MISSIONS, 1):
        if os.path.exists(os.path.join(T, m["level"] + ".json")):
            out.append("#" + m["level"])
        else:
            print(f"mission {n}: no level template {m['level']} yet", file=sys.stderr)
            out.append(None)
    return out

def rt(amin, amax=None, pivot=None, pos=(0,0), size=(100,40)):
    amax = amax or amin
    pivot = pivot or amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}

def rtov(amin, amax=None, pivot=None, pos=(0,0), size=(100,40), prefix=""):
    r = rt(amin, amax, pivot, pos, size)
    return {prefix + "RectTransform." + k: v for k, v in r.items() if k != "type"}

FULL = dict(amin=(0,0), amax=(1,1), pivot=(0.5,0.5), pos=(0,0), size=(0,0))

# ---- templates ----
templates = {
 "hud_text": {"name": "Text", "components": [rt((0,1)), {"type": "Text", "text": "", "fontSize": 28, "alignment": "MiddleLeft"}]},
 "hud_button": {"name": "Button", "components": [rt((0.5,0.5), size=(200,64)), {"type": "Image", "color": [0.16,0.18,0.2,0.9]}, {"type": "Button"}, {"type": "KeyButton"}],
   "children": [{"name": "Label", "components": [rt(**FULL), {"type": "Text", "text": "", "fontSize": 26, "alignment": "MiddleCenter"}]}]},
 "mission_notice": {"name": "Notice", "active": False, "components": [rt((1,0.5), pivot=(1,0.5), pos=(-20,0), size=(380,64)),
     {"type": "Image", "color": [0,0,0,0.7]}, {"type": "CanvasGroup"},
     {"type": "PanelAnimation", "edge": "Right", "playOnStart": False, "inSeconds": 0.3, "outSeconds": 0.3}],
   "children": [{"name": "Label", "components": [rt(**FULL), {"type": "Text", "text": "", "fontSize": 26, "alignment": "MiddleCenter"}]}]},
 "mission_window": {"name": "Window", "active": False, "components": [rt((0.5,0.5), size=(640,440)),
     {"type": "Image", "color": [0.05,0.06,0.08,1]}, {"type": "CanvasGroup"}, {"type": "ModalWindow"},
     {"type": "PanelAnimation", "edge": "Center", "playOnStart": False, "inSeconds": 0.3, "outSeconds": 0.3}],
   "children": [{"name": "Title", "components": [rt((0,1),(1,1),(0.5,1),(0,-16),(0,60)), {"type": "Text", "text": "", "fontSize": 40, "alignment": "MiddleCenter"}]}]},
}
os.makedirs(T, exist_ok=True)
for name, obj in templates.items():
    with open(os.path.join(T, name + ".json"), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")

def text(name, s, amin, pos, size, fs=28, align="MiddleLeft", amax=None, pivot=None, active=True, color=None):
    o = {"template": "#hud_text", "name": name, "overrides": {**rtov(amin, amax, pivot, pos, size), "Text.text": s, "Text.fontSize": fs, "Text.alignment": align}}
    if color: o["overrides"]["Text.color"] = color
    if not active: o["active"] = False
    return o

def button(name, label, amin, pos, size, clicks, pivot=None, color=None, fs=26, navigable=True, key=None):
    o = {"template": "#hud_button", "name": name, "overrides": {**rtov(amin, None, pivot, pos, size), "Label/Text.text": label, "Label/Text.fontSize": fs,
         "Button.onClick": [{"target": t, "method": m, **({"args": a} if a is not None else {})} for (t, m, a) in clicks]}}
    if color: o["overrides"]["Image.color"] = color
    # HUD buttons of the running mission have keys of their own: the keyboard focus (whose
    # arrows are also movement keys) passes over them and serves the windows
    if not navigable: o["overrides"]["Button.navigable"] = False
    # the buttons a player with a captured mouse cannot click get a key: the key bound to the
    # action (settings.json "keys") is shown after the label
    if key: o["overrides"]["KeyButton.action"] = key
    return o

M = "@/GP_Manager"
H = "@/HUD"
def gp(m, a=None): return (M, "GP_manager." + m, a)
def ads(m, a=None): return (M, "ExtraItemADs." + m, a)
def panel(path, m): return (path, "PanelAnimation." + m, None)

def notice(name, label, edge="Right", pos=(-20,0), amin=(1,0.62), pivot=(1,0.5)):
    return {"template": "#mission_notice", "name": name, "overrides": {**rtov(amin, None, pivot, pos, (400,64)), "Label/Text.text": label, "PanelAnimation.edge": edge}}

def window(name, title, children, size=(640,440), color=None):
    o = {"template": "#mission_window", "name": name, "overrides": {"RectTransform.sizeDelta": list(size), "Title/Text.text": title}, "children": children}
    if color: o["overrides"]["Image.color"] = color
    return o

B = H + "/Briefing"
def briefing_line(name, flag, y, first=False, next_line=None):
    tw = {"type": "Typewriter", "MissionDetailsTextField": "@.", "ads": B + "/TypingSound", "info": B,
          "ObAllmissoninfo": "@/AllMissionInfo", "skipFlayCameraButton": H + "/SkipButton", flag: True, "doStart": first}
    if next_line: tw["nextTypewriter"] = B + "/" + next_line
    return {"name": name, "components": [rt((0,0.5), pivot=(0,0.5), pos=(120,y), size=(1040,56)),
            {"type": "Text", "text": "", "fontSize": 34, "alignment": "MiddleLeft", "color": [0.55,1,0.6,1]}, tw]}

def briefing():
    # modal: nothing of the player acts, and the mouse stays free, while it is typed
    return {"name": "Briefing", "active": False, "components": [rt(**FULL), {"type": "Image", "color": [0.02,0.03,0.03,1]}, {"type": "ModalWindow"}], "children": [
      briefing_line("Name", "IsName", 120, first=True, next_line="Date"),
      briefing_line("Date", "IsDate", 50, next_line="Location"),
      briefing_line("Location", "IsLocation", -20, next_line="Initialize"),
      briefing_line("Initialize", "IsInitialize", -110),
      {"name": "TypingSound", "components": [{"type": "AudioSource", "clip": "typing", "loop": True, "playOnAwake": False}]}]}

# ---- the pause window and its settings panel ----
# RESUME, SETTINGS and HOME in a column. The two bottom rows stay in the window for the
# manager's Pause(), which hides them both; they start hidden, so the back key's pause (which
# only shows the window) looks the same.
def pause_window():
    return window("PauseWindow", "PAUSED", [
     text("Hint", "", (0.5,1), (0,-80), (580,60), fs=22, align="MiddleCenter", pivot=(0.5,1)),
     button("Resume", "RESUME", (0.5,0.5), (0,30), (280,70), [gp("Resume"), panel("@/HUD/PauseWindow", "MoveOut")], key="pause"),
     button("Settings", "SETTINGS", (0.5,0.5), (0,-55), (280,70), [panel("@/HUD/SettingsWindow", "MoveIn")]),
     button("Home", "HOME", (0.5,0.5), (0,-140), (280,70), [gp("Home")]),
     {"name": "Panel", "components": [rt((0.5,0), pivot=(0.5,0), pos=(0,20), size=(600,70))], "children": [
        {"name": "BOTTOM", "active": False, "components": [rt(**FULL)], "children": [
           button("Replay", "REPLAY", (0.5,0.5), (-150,0), (240,64), [gp("Replay")]),
           button("Settings", "SETTINGS", (0.5,0.5), (150,0), (240,64), [gp("setting")])]},
        {"name": "BOTTOM_withoutnet", "active": False, "components": [rt(**FULL)], "children": [
           button("Replay", "REPLAY", (0.5,0.5), (0,0), (240,64), [gp("Replay")])]}]}], size=(640,520))

def toggle(name, label, y):
    return {"name": name, "components": [rt((0.5,0.5), pivot=(0.5,0.5), pos=(0,y), size=(420,56)), {"type": "Image", "color": [0.16,0.18,0.2,0.9]},
              {"type": "Toggle", "graphic": "@./Box/Check"}],
            "children": [
              {"name": "Label", "components": [rt((0,0),(1,1),(0,0.5),(24,0),(-100,0)), {"type": "Text", "text": label, "fontSize": 26, "alignment": "MiddleLeft"}]},
              {"name": "Box", "components": [rt((1,0.5), pivot=(1,0.5), pos=(-14,0), size=(40,40)), {"type": "Image", "color": [0,0,0,0.6], "raycastTarget": False}],
               "children": [{"name": "Check", "components": [rt((0.5,0.5), size=(26,26)), {"type": "Image", "color": [0.55,1,0.6,1], "raycastTarget": False}]}]}]}

# Opens over the pause window (the game stays frozen); BACK returns to it.
def settings_window():
    return window("SettingsWindow", "SETTINGS", [
     toggle("Sound", "SOUND", 110),
     toggle("Music", "MUSIC", 40),
     text("SensitivityLabel", "LOOK SENSITIVITY", (0.5,0.5), (0,-25), (420,36), fs=22, align="MiddleLeft", pivot=(0.5,0.5)),
     {"name": "Sensitivity", "components": [rt((0.5,0.5), pivot=(0.5,0.5), pos=(0,-70), size=(420,34)), {"type": "Image", "color": [0.2,0.2,0.2,0.9]},
        {"type": "Slider", "minValue": 0, "maxValue": 3, "value": 1, "fillRect": "@./Fill"}],
      "children": [{"name": "Fill", "components": [rt(**FULL), {"type": "Image", "color": [0.55,1,0.6,1], "raycastTarget": False}]}]},
     button("Back", "BACK", (0.5,0), (0,70), (240,64), [panel("@/HUD/SettingsWindow", "MoveOut")], pivot=(0.5,0))], size=(640,520))

settings_holder = {"name": "MissionSettings", "components": [{"type": "MissionSettings", "sound": "@/HUD/SettingsWindow/Sound",
  "music": "@/HUD/SettingsWindow/Music", "sensitivity": "@/HUD/SettingsWindow/Sensitivity", "missionMusic": "@/GP_Manager/Music"}]}

# ---- fight feedback (HitFeedback on the HUD): hit marker, hurt flash, kill pulse ----
def hit_marker():
    """Four short ticks around the crosshair, shown a moment when a round lands on an enemy."""
    ticks = [{"name": f"Tick{i}", "components": [rt((0.5,0.5), pos=(x*15, y*15), size=(9,9)), {"type": "Image", "color": [1,0.95,0.9,1], "raycastTarget": False}]}
             for i, (x, y) in enumerate(((-1,1), (1,1), (-1,-1), (1,-1)))]
    return {"name": "HitMarker", "components": [rt((0.5,0.5), size=(48,48)), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], "children": ticks}

def hurt_edge(name, amin, amax, pivot, across):
    """One red screen edge: three bands, strongest at the edge, for a soft inner fade."""
    bands = []
    for i, (depth, alpha) in enumerate(((0.26, 0.1), (0.15, 0.22), (0.06, 0.45))):
        size = (0, 720*depth) if across == "y" else (720*depth, 0)
        bands.append({"name": f"Band{i}", "components": [rt(amin, amax, pivot, (0,0), size), {"type": "Image", "color": [0.8,0.03,0.02,alpha], "raycastTarget": False}]})
    return {"name": name, "components": [rt(**FULL), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], "children": bands}

def hit_feedback():
    return {"name": "HitFeedback", "components": [rt(**FULL),
              {"type": "HitFeedback", "hitMarker": H+"/Menu/HitMarker", "edgeFront": "@./Front", "edgeBack": "@./Back",
               "edgeLeft": "@./Left", "edgeRight": "@./Right", "killText": H+"/Menu/TxtKill"}], "children": [
        hurt_edge("Front", (0,1), (1,1), (0.5,1), "y"), hurt_edge("Back", (0,0), (1,0), (0.5,0), "y"),
        hurt_edge("Left", (0,0), (0,1), (0,0.5), "x"), hurt_edge("Right", (1,0), (1,1), (1,0.5), "x")]}

def end_cue(clip):
    """The end window's music cue: plays as the window opens, heard although the game turns
    its own sound down for the window."""
    return {"name": "Cue", "components": [{"type": "AudioSource", "clip": clip, "playOnAwake": True, "ignoreListenerVolume": True, "volume": 0.9}]}

hud = {"name": "HUD", "components": [{"type": "Canvas", "sortOrder": 1}], "children": [
  hit_feedback(),
  # the in-mission HUD row: off through the briefing and the fly-through, switched on by the
  # level builder when the intro ends
  {"name": "Menu", "active": False, "components": [rt(**FULL)], "children": [
    # scope
    {"name": "Zoomimage", "active": False, "components": [rt(**FULL), {"type": "Image", "color": [0,0,0,0.55], "raycastTarget": False}], "children": [
        {"name": "Reticle", "components": [rt((0.5,0.5), size=(2,600)), {"type": "Image", "color": [0,0,0,1], "raycastTarget": False}]},
        {"name": "ReticleH", "components": [rt((0.5,0.5), size=(600,2)), {"type": "Image", "color": [0,0,0,1], "raycastTarget": False}]},
      {"name": "ZoomSlider", "components": [rt((1,0.5), pivot=(1,0.5), pos=(-24,120), size=(260,30)), {"type": "Image", "color": [0.2,0.2,0.2,0.8]},
        {"type": "Slider", "minValue": 5, "maxValue": 25, "wholeNumbers": True, "value": 15, "fillRect": "@./Fill", "navigable": False}],
      "children": [{"name": "Fill", "components": [rt(**FULL), {"type": "Image", "color": [0.9,0.8,0.3,1], "raycastTarget": False}]}]}]},
    # health (top left)
    {"name": "HealthLabel", "template": "#hud_text", "overrides": {**rtov((0,1), pos=(24,-18), size=(120,30)), "Text.text": "HEALTH", "Text.fontSize": 20}},
    {"name": "powerbar", "components": [rt((0,1), pos=(24,-50), size=(320,26)), {"type": "Image", "color": [0,0,0,0.55]}], "children": [
      {"name": "bar_simple", "components": [rt(**FULL), {"type": "Image", "color": [0.2,0.85,0.3,1], "imageType": "Filled", "fillMethod": "Horizontal", "raycastTarget": False}]},
      {"name": "bar_glow", "active": False, "components": [rt(**FULL), {"type": "Image", "color": [0.95,0.2,0.15,1], "imageType": "Filled", "fillMethod": "Horizontal", "raycastTarget": False}]}]},
    text("TxtHealth", "", (0,1), (352,-50), (90,26), fs=22),
    text("healthanimation", "LOW HEALTH", (0,1), (24,-80), (320,30), fs=24, align="MiddleCenter", active=False, color=[1,0.25,0.2,1]),
    # armor gauge under the health bar
    {"name": "GlowArmor", "active": False, "components": [rt((0,1), pos=(18,-108), size=(84,84)), {"type": "Image", "color": [0.3,0.7,1,0.45], "raycastTarget": False}]},
    {"name": "ArmorBack", "components": [rt((0,1), pos=(28,-118), size=(64,64)), {"type": "Image", "color": [0,0,0,0.5], "raycastTarget": False}],
       "children": [{"name": "Label", "components": [rt(**FULL), {"type": "Text", "text": "ARMOR", "fontSize": 12, "alignment": "MiddleCenter"}]}]},
    {"name": "ImgArmor", "components": [rt((0,1), pos=(28,-118), size=(64,64)), {"type": "Image", "color": [0.35,0.75,1,1], "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0, "raycastTarget": False}]},
    # clock and kills (top centre)
    text("TxtTime", "0:00", (0.5,1), (0,-14), (200,48), fs=42, align="MiddleCenter", pivot=(0.5,1)),
    text("KillLabel", "KILLS", (0.5,1), (-56,-66), (100,30), fs=20, align="MiddleRight", pivot=(0.5,1)),
    text("TxtKill", "0/10", (0.5,1), (56,-66), (100,30), fs=26, align="MiddleLeft", pivot=(0.5,1)),
    # cash and medals (top right)
    text("CashLabel", "$", (1,1), (-254,-18), (30,36), fs=28, align="MiddleRight", pivot=(1,1), color=[1,0.85,0.2,1]),
    text("TxtCash", "0", (1,1), (-140,-18), (110,36), fs=28, pivot=(1,1)),
    text("MedalLabel", "MEDALS", (1,1), (-258,-58), (100,30), fs=18, align="MiddleRight", pivot=(1,1)),
    text("TxtMedal", "0", (1,1), (-140,-58), (110,30), fs=24, pivot=(1,1)),
    button("PauseButton", "II", (1,1), (-24,-18), (110,64), [gp("Pause"), panel("@/HUD/PauseWindow", "MoveIn")], pivot=(1,1), fs=28, navigable=False, key="pause"),
    # ammunition, grenades, armor (bottom right, above the touch buttons)
    text("TxtAmmo", "0/0", (1,1), (-24,-140), (220,48), fs=40, align="MiddleRight", pivot=(1,1)),
    text("TxtBulletLeft", "", (1,1), (-250,-150), (120,30), fs=20, align="MiddleRight", pivot=(1,1)),
    text("GrenadeLabel", "GRENADES", (1,1), (-340,-100), (130,30), fs=18, align="MiddleRight", pivot=(1,1)),
    text("TxtGarnade", "00", (1,1), (-280,-100), (50,30), fs=24, pivot=(1,1)),
    text("ArmorLabel", "ARMOR", (1,1), (-160,-100), (90,30), fs=18, align="MiddleRight", pivot=(1,1)),
    text("TxtArmor", "00", (1,1), (-100,-100), (50,30), fs=24, pivot=(1,1)),
    button("ArmorButton", "USE ARMOR", (0,1), (110,-130), (170,48), [gp("usearmor")], pivot=(0,1), fs=20, navigable=False, key="armor"),
    button("HealthButton", "+HEALTH", (0,1), (290,-130), (150,48), [ads("healthAnimate_in")], pivot=(0,1), fs=20, navigable=False, key="health"),
    button("BulletButton", "+AMMO", (0,1), (450,-130), (140,48), [ads("BulletAnimate_in")], pivot=(0,1), fs=20, navigable=False, key="ammo"),
    {"name": "ArmorAds", "active": False, "components": [rt((0,1), pos=(110,-184), size=(150,30))]},
    # crosshair
    {"name": "crossHair1", "components": [rt((0.5,0.5), size=(44,44)), {"type": "Image", "color": [1,1,1,0.35], "raycastTarget": False}]},
    {"name": "crossCentre", "components": [rt((0.5,0.5), size=(6,6)), {"type": "Image", "color": [1,0.2,0.2,1], "raycastTarget": False}]},
    hit_marker(),
  ]},
  {"template": "#hud_button", "name": "SkipButton", "active": False, "overrides": {**rtov((1,0), pivot=(1,0), pos=(-24,24), size=(160,56)), "Label/Text.text": "SKIP",
     "Button.onClick": [{"target": M, "method": "LevelZombieInfo.skipFlyCamera"}]}},
  # the mission briefing, typed line by line when the mission is entered from the menu
  briefing(),
  # banners
  {"template": "#mission_notice", "name": "TargetTask", "overrides": {**rtov((0.5,1), pivot=(0.5,1), pos=(0,-200), size=(760,64)), "PanelAnimation.edge": "Top", "Label/Text.fontSize": 28},
     "children": []},
  {"template": "#mission_notice", "name": "ExtraTaskComplete", "overrides": {**rtov((0.5,1), pivot=(0.5,1), pos=(0,-272), size=(760,64)), "PanelAnimation.edge": "Top", "Label/Text.fontSize": 28}},
  # notices
  notice("AmmoEquiped", "AMMO +6", pos=(-20,0), amin=(1,0.62)),
  notice("armorEquiped", "ARMOR EQUIPPED"),
  notice("healthEquiped", "HEALTH +10"),
  notice("healthFull", "HEALTH IS FULL"),
  notice("HeadShoot", "HEAD SHOT!", edge="Center", pos=(0,0), amin=(0.5,0.7), pivot=(0.5,0.5)),
  notice("MagazineFull", "AMMUNITION IS FULL"),
  notice("FreeGrenade", "FREE GRENADE"),
  notice("FreeArmor", "FREE ARMOR"),
  notice("TextMinesNearby", "MINES NEARBY!", edge="Center", pos=(0,0), amin=(0.5,0.55), pivot=(0.5,0.5)),
  notice("TextExtraWarning", "A BOMBER IS COMING!", edge="Center", pos=(0,0), amin=(0.5,0.55), pivot=(0.5,0.5)),
  {"template": "#mission_notice", "name": "CashCounter", "overrides": {**rtov((1,1), pivot=(1,1), pos=(-140,-18), size=(120,36)), "Image.color": [0,0,0,0], "PanelAnimation.edge": "None", "PanelAnimation.fade": False, "Label/Text.text": ""},
     "children": []},
  # quick purchases
  window("HealthWindow", "HEALTH", [
     text("Offer", "Heal 10 hit points for 100 cash", (0.5,0.5), (0,40), (560,40), fs=26, align="MiddleCenter", pivot=(0.5,0.5)),
     button("Buy", "BUY  $100", (0.5,0), (-130,40), (220,70), [ads("useButon_health")], pivot=(0.5,0)),
     button("Close", "CLOSE", (0.5,0), (130,40), (220,70), [ads("healthAnimate_out")], pivot=(0.5,0))], size=(640,320)),
  window("BulletWindow", "AMMUNITION", [
     text("Offer", "6 rounds for 100 cash", (0.5,0.5), (0,40), (560,40), fs=26, align="MiddleCenter", pivot=(0.5,0.5)),
     button("Buy", "BUY  $100", (0.5,0), (-130,40), (220,70), [ads("useButon_Bullet")], pivot=(0.5,0)),
     button("Close", "CLOSE", (0.5,0), (130,40), (220,70), [ads("bulletAnimate_out")], pivot=(0.5,0))], size=(640,320)),
  window("LackOfCashWindow", "NOT ENOUGH CASH", [
     text("LackoffCash_Health", "Watch a video for 10 hit points", (0.5,0.5), (0,30), (560,40), fs=24, align="MiddleCenter", pivot=(0.5,0.5)),
     text("LackoffCash_Bullet", "Watch a video for 6 rounds", (0.5,0.5), (0,30), (560,40), fs=24, align="MiddleCenter", pivot=(0.5,0.5), active=False),
     button("Close", "CLOSE", (0.5,0), (0,40), (220,70), [ads("lackofcash_out")], pivot=(0.5,0))], size=(640,320)),
  window("EnjoyingWindow", "ENJOYING THE GAME?", [], size=(560,260)),
  window("RateusWindow", "RATE US", [
     button("Rate", "RATE", (0.5,0), (0,40), (220,70), [gp("RateUs", [""])], pivot=(0.5,0))], size=(560,260)),
  # pause
  pause_window(),
  settings_window(),
  # mission end
  window("GameCompleted", "MISSION COMPLETE", [
     text("CashLabel", "CASH", (0.5,1), (-120,-100), (200,44), fs=28, align="MiddleRight", pivot=(0.5,1)),
     text("TxtCash", "+0", (0.5,1), (100,-100), (200,44), fs=34, pivot=(0.5,1), color=[1,0.85,0.2,1]),
     text("QuestLabel", "QUESTS TO CLAIM", (0.5,1), (-120,-150), (200,40), fs=24, align="MiddleRight", pivot=(0.5,1)),
     text("TxtQuest", "0", (0.5,1), (100,-150), (200,40), fs=28, pivot=(0.5,1)),
     text("Hint", "", (0.5,1), (0,-200), (640,60), fs=22, align="MiddleCenter", pivot=(0.5,1)),
     # first of the window's buttons: the keyboard focus starts here
     button("NextMission", "NEXT MISSION", (0.5,0), (0,30), (230,70), [gp("NextMission")], pivot=(0.5,0), color=[0.15,0.45,0.2,0.95]),
     button("MedalButton", "VIDEO: +MEDALS", (0.5,0), (-170,120), (300,60), [], pivot=(0.5,0), fs=22),
     button("CoinsButton", "VIDEO: +CASH", (0.5,0), (170,120), (300,60), [], pivot=(0.5,0), fs=22),
     button("Replay", "REPLAY", (0.5,0), (-230,30), (210,70), [gp("Replay")], pivot=(0.5,0)),
     button("Home", "HOME", (0.5,0), (230,30), (210,70), [gp("Home")], pivot=(0.5,0)), end_cue("mission_complete")], size=(760,520)),
  window("GameOver", "MISSION FAILED", [
     text("CashLabel", "CASH", (0.5,1), (-120,-100), (200,44), fs=28, align="MiddleRight", pivot=(0.5,1)),
     text("Cash", "+0", (0.5,1), (100,-100), (200,44), fs=34, pivot=(0.5,1), color=[1,0.85,0.2,1]),
     text("QuestLabel", "QUESTS TO CLAIM", (0.5,1), (-120,-150), (200,40), fs=24, align="MiddleRight", pivot=(0.5,1)),
     text("Quest", "0", (0.5,1), (100,-150), (200,40), fs=28, pivot=(0.5,1)),
     text("Hint", "", (0.5,1), (0,-200), (640,60), fs=22, align="MiddleCenter", pivot=(0.5,1)),
     button("Replay", "REPLAY", (0.5,0), (-130,30), (230,70), [gp("Replay")], pivot=(0.5,0), color=[0.5,0.15,0.12,0.95]),
     button("Home", "HOME", (0.5,0), (130,30), (230,70), [gp("Home")], pivot=(0.5,0)), end_cue("mission_failed")], size=(700,420), color=[0.12,0.03,0.03,1]),
]}

def tbutton(name, label, action, pos, size=(110,110)):
    return {"name": name, "components": [rt((1,0), pivot=(0.5,0.5), pos=pos, size=size), {"type": "Image", "color": [1,1,1,0.22]}, {"type": "TouchButton", "action": action}],
            "children": [{"name": "Label", "components": [rt(**FULL), {"type": "Text", "text": label, "fontSize": 20, "alignment": "MiddleCenter"}]}]}

# The touch controls are hidden while mouse and keys play, drawn while fingers do.
touch = {"name": "FPSMenu", "components": [{"type": "Canvas", "sortOrder": 0}, {"type": "CanvasGroup"}, {"type": "TouchControls", "alphaWithoutTouch": 0}], "children": [
  {"name": "LookArea", "components": [rt((0.4,0), (1,1), (0.5,0.5), (0,0), (0,0)), {"type": "Image", "color": [1,1,1,0]}, {"type": "TouchLookArea", "sensitivity": 1}]},
  {"name": "MoveInput", "components": [rt((0,0), pivot=(0.5,0.5), pos=(170,170), size=(220,220)), {"type": "Image", "color": [1,1,1,0.15]}, {"type": "TouchStick", "radius": 90, "knob": "@./Knob"}],
     "children": [{"name": "Knob", "components": [rt((0.5,0.5), size=(90,90)), {"type": "Image", "color": [1,1,1,0.35], "raycastTarget": False}]}]},
  tbutton("Gun", "FIRE", "fire", (-120,150), (150,150)),
  tbutton("Aim", "AIM", "aim", (-280,110)),
  tbutton("Jump", "JUMP", "jump", (-120,330)),
  tbutton("garnade", "GRENADE", "grenade", (-280,260)),
  tbutton("Reload", "RELOAD", "reload", (-420,90), (100,100)),
  tbutton("Switch", "SWITCH", "switch", (-420,210), (100,100)),
  # the use action: orders a companion standing in front of the player to follow or to stay
  tbutton("Use", "USE", "use", (-560,90), (100,100)),
]}

hud_refs = {
 "TxtCash": H+"/Menu/TxtCash", "TxtMedal": H+"/Menu/TxtMedal", "TxtHealth": H+"/Menu/TxtHealth", "TxtBulletLeft": H+"/Menu/TxtBulletLeft",
 "TxtTime": H+"/Menu/TxtTime", "TxtKill": H+"/Menu/TxtKill", "TxtAmmo": H+"/Menu/TxtAmmo", "TxtGarnade": H+"/Menu/TxtGarnade", "TxtArmor": H+"/Menu/TxtArmor",
 "ImgArmor": H+"/Menu/ImgArmor", "PowerBar": H+"/Menu/powerbar", "crossHair1": H+"/Menu/crossHair1", "crossCentre": H+"/Menu/crossCentre",
 "Menu": H+"/Menu", "Pause": H+"/PauseWindow", "FPSMenu": "@/FPSMenu", "GlowArmor": H+"/Menu/GlowArmor", "powerbar": H+"/Menu/powerbar",
 "ArmorAds": H+"/Menu/ArmorAds", "healthanimation": H+"/Menu/healthanimation"}

hints = ["Aim for the head: a head shot counts on the score screen.",
         "Armor stops every hit from the moment you put it on.",
         "Out of rounds? Buy 6 more for 100 cash from the HUD.",
         "Every mission pays 2 cash per kill plus 12, win or lose.",
         "Raise the sniper scope and slide to zoom closer."]

manager = {"name": "GP_Manager", "tag": "manager", "components": [
  {"type": "GP_manager", "is_apply_change": True, "MedalButton": H+"/GameCompleted/MedalButton", "CoinsButton": H+"/GameCompleted/CoinsButton",
   "GPMain": hud_refs,
   "GPZoom": {"Zoomimage": H+"/Menu/Zoomimage", "MainMenu": H+"/Menu/PauseButton", "Jump": "@/FPSMenu/Jump", "garnade": "@/FPSMenu/garnade", "Gun": "@/FPSMenu/Gun",
              "MoveInput": "@/FPSMenu/MoveInput", "ZoomSlider": H+"/Menu/Zoomimage/ZoomSlider", "WeaponCamera": "@/FPS Player/FPS Camera/Main Camera/Weapon Camera"},
   "GPGameCompleted": {"TxtCash": H+"/GameCompleted/TxtCash", "TxtQuest": H+"/GameCompleted/TxtQuest", "Hint": H+"/GameCompleted/Hint", "Gamecompleted": H+"/GameCompleted"},
   "GPGamePause": {"hint": H+"/PauseWindow/Hint", "Pause": H+"/PauseWindow", "music": "@./Music"},
   "GPGameOver": {"GameOver": H+"/GameOver", "Cash": H+"/GameOver/Cash", "Quest": H+"/GameOver/Quest", "Hint": H+"/GameOver/Hint"},
   "GPMissionInfo": {"TotalExtraItemTime": 0, "IsExtraItemPick": False, "TotalExtraItemPick": 0},
   "armortime": 1, "info": "@/AllMissionInfo", "hints": hints},
  {"type": "ExtraItemADs", "m_Canvas": H, "health": H+"/HealthWindow", "bullets": H+"/BulletWindow", "Lackofcash": H+"/LackOfCashWindow", "Cash": H+"/CashCounter",
   "LackoffCash_Health": H+"/LackOfCashWindow/LackoffCash_Health", "LackoffCash_Bullet": H+"/LackOfCashWindow/LackoffCash_Bullet",
   "AmmoEquiped": H+"/AmmoEquiped", "armorEquiped": H+"/armorEquiped", "healthEquiped": H+"/healthEquiped", "healthFull": H+"/healthFull",
   "HeadShoot": H+"/HeadShoot", "MagazineFull": H+"/MagazineFull", "FreeGrenade": H+"/FreeGrenade", "TextMinesNearby": H+"/TextMinesNearby",
   "TextExtraWarning": H+"/TextExtraWarning", "FreeArmor": H+"/FreeArmor", "EnjoyingWindow": H+"/EnjoyingWindow", "RateusWindow": H+"/RateusWindow",
   "TxtCash": H+"/Menu/TxtCash", "TxtAmo": H+"/Menu/TxtAmmo", "counting": "@./Counting", "AudioHeadShoot": "@./AudioHeadShoot", "AudioSwipe": "@./AudioSwipe"},
  {"type": "GP_animation", "m_Canvas": H, "TargetTask": H+"/TargetTask", "ExtraTaskComplete": H+"/ExtraTaskComplete",
   "TxtTargetTask": H+"/TargetTask/Label", "TxtExtraTaskComple": H+"/ExtraTaskComplete/Label"},
  {"type": "Snipercontroller"},
  {"type": "LevelZombieInfo", "GOLevel": level_list(), "menu": H+"/Menu", "fire": "@/FPSMenu/Gun"}],
 "children": [
  {"name": "Music", "components": [{"type": "AudioSource", "clip": "mission_music", "loop": True, "playOnAwake": True, "volume": 0.6}]},
  {"name": "Counting", "components": [{"type": "AudioSource", "clip": "cash_count", "loop": True, "playOnAwake": False}]},
  {"name": "AudioHeadShoot", "components": [{"type": "AudioSource", "clip": "headshot", "playOnAwake": False}]},
  {"name": "AudioSwipe", "components": [{"type": "AudioSource", "clip": "notice_swipe", "playOnAwake": False}]}]}

# The HUD's cash text is the cash counter's: ExtraItemADs counts down the HUD cash text.
# The mission table is one template, placed in the menu and the mission scene alike: one entry
# per mission whose level exists.
mission_table = {"name": "AllMissionInfo", "components": [{"type": "AllMissionInfo",
  "MissionName": [m["name"] for m in MISSIONS], "MissionTask": [m["task"] for m in MISSIONS],
  "MissionDate": [m["date"] for m in MISSIONS], "MissionLocation": [m["location"] for m in MISSIONS],
  "TotalKillInMission": [m["kills"] for m in MISSIONS]}]}
with open(os.path.join(T, "mission_table.json"), "w") as f:
    json.dump(mission_table, f, indent=1)
    f.write("\n")
info = {"template": "#mission_table", "name": "AllMissionInfo"}

def player_rig():
    level = json.load(open(os.path.join(root, "assets/scenes/FpsTestLevel.json")))
    rig = [o for o in level["objects"] if o["name"] == "FPS Player"][0]
    rig["transform"] = {"position": [0, 0, 10]}
    # The player's feet, a trigger a little wider than the capsule: what sets off the levels'
    # snowman traps (they go off when a collider of this name touches them).
    rig["children"].append({"name": "colSuspension", "layer": 8, "transform": {"position": [0, -0.6, 0]},
                            "components": [{"type": "SphereCollider", "radius": 0.6, "isTrigger": True}]})
    return rig

scene = {"objects": [
  manager, info,
  # The character kit's player rig: the weapon in hand is on layer 8, drawn by the weapon
  # camera only; raised to the scope it moves to layer 22, which no camera draws.
  player_rig(), {"name": "NPC Manager", "components": [{"type": "NpcRegistry"}]},
  {"name": "TimeManager", "components": [{"type": "TimeManager"}]},
  {"name": "StartLevel_info", "components": [{"type": "StartLevel_info", "SkipButton": H+"/SkipButton", "other_level_info": B}]},
  {"name": "Moon Light", "transform": {"rotation": [40, -30, 0]}, "components": [{"type": "Light", "color": [0.8, 0.82, 0.95, 1], "intensity": 0.95}]},
  {"name": "Atmosphere", "components": [{"type": "RenderSettings", "ambientSky": [0.34, 0.35, 0.42], "ambientGround": [0.17, 0.16, 0.15],
     "skyTop": [0.1, 0.11, 0.16], "skyHorizon": [0.44, 0.38, 0.35], "fogColor": [0.36, 0.34, 0.33], "fog": True, "fogDensity": 0.02}]},
  touch, hud, settings_holder]}
with open(os.path.join(root, "assets/scenes/Mission.json"), "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
