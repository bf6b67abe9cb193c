# Writes assets/templates/menu_settings_panel.json: the settings panel of the menu. Four
# switches (sound effects, music, automatic fire, low quality) and the look-sensitivity
# slider, read and saved by the MM_Setting component on the menu object (its fields point
# here through REFS), and the choice between the mission and the endless mode.
# A switch is a Toggle: its "Knob" is the toggle's graphic (shown while on) and its
# "Background" is the off look, shown while off by MM_Setting.
#   python3 scripts/scenes/make_menu_settings_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *

SWITCHES = [("Sound", "SOUND EFFECTS", "Shots, zombies and button clicks."),
            ("Music", "MUSIC", "The menu's and the missions' music."),
            ("AutoShoot", "AUTOMATIC FIRE", "The gun fires by itself on an enemy in range."),
            ("Quality", "LOW QUALITY", "Graphics level 3 or 4: shadows, particles, sharpness, view distance.")]
ROW_H = 70
# MM_Setting fields that point into this panel, relative to the panel.
REFS = {"MM_Setting": {"sound": "Box/Sound/Switch", "music": "Box/Music/Switch", "auto_shoot": "Box/AutoShoot/Switch",
                       "quality": "Box/Quality/Switch", "sensitivity": "Box/Sensitivity/Slider",
                       "sensitivityText": "Box/Sensitivity/Value"},
        "MM_manager": {"TxtMode": "Box/Mode/Value"}}
OFF = [0.22, 0.22, 0.25, 1]


def switch():
    knob_on = image("Knob", (1, 0.5), (-4, 0), (44, 44), INK, pivot=(1, 0.5))
    off = image("Background", (0, 0), (0, 0), (0, 0), OFF, amax=(1, 1), active=False, children=[
        image("KnobOff", (0, 0.5), (4, 0), (44, 44), DIM, pivot=(0, 0.5)),
        text("Label", "OFF", (1, 0.5), (-12, 0), (60, 40), fs=22, align="MiddleRight", color=DIM, pivot=(1, 0.5))])
    on_label = text("OnLabel", "ON", (0, 0.5), (14, 0), (60, 40), fs=22, color=[0.08, 0.06, 0.04, 1], pivot=(0, 0.5))
    return obj("Switch", [rt((1, 0.5), None, (1, 0.5), (0, 0), (120, 52)), {"type": "Image", "color": ACCENT},
                          {"type": "Toggle", "isOn": True, "graphic": "@./Knob"}], [on_label, knob_on, off])


def row(name, label, hint, i):
    return obj(name, [rt((0.5, 1), None, (0.5, 1), (0, -24 - ROW_H * i), (820, ROW_H - 10))], [
        text("Label", label, (0, 0.5), (0, 10), (520, 34), fs=28, pivot=(0, 0.5)),
        text("Hint", hint, (0, 0.5), (0, -18), (620, 26), fs=19, color=DIM, pivot=(0, 0.5)),
        switch()])


def sensitivity(i):
    slider = obj("Slider", [rt((1, 0.5), None, (1, 0.5), (-90, 0), (360, 22)), {"type": "Image", "color": OFF},
                            {"type": "Slider", "minValue": 0, "maxValue": 2, "wholeNumbers": False, "value": 1,
                             "fillRect": "@./Fill", "handleRect": "@./Handle"}], [
        obj("Fill", [stretch(), {"type": "Image", "color": ACCENT, "raycastTarget": False}]),
        image("Handle", (0, 0.5), (0, 0), (30, 40), INK)])
    return obj("Sensitivity", [rt((0.5, 1), None, (0.5, 1), (0, -24 - ROW_H * i), (820, ROW_H - 10))], [
        text("Label", "LOOK SENSITIVITY", (0, 0.5), (0, 10), (360, 34), fs=28, pivot=(0, 0.5)),
        text("Hint", "Mouse, touch and pad alike.", (0, 0.5), (0, -18), (420, 26), fs=19, color=DIM,
             pivot=(0, 0.5)),
        slider,
        text("Value", "1.0", (1, 0.5), (0, 0), (70, 40), fs=28, align="MiddleRight", pivot=(1, 0.5))])


def mode(i):
    return obj("Mode", [rt((0.5, 1), None, (0.5, 1), (0, -24 - ROW_H * i), (820, ROW_H - 10))], [
        text("Label", "GAME MODE", (0, 0.5), (0, 10), (300, 34), fs=28, pivot=(0, 0.5)),
        text("Value", "MISSIONS", (0, 0.5), (0, -18), (300, 26), fs=19, color=ACCENT, pivot=(0, 0.5)),
        button("Missions", "MISSIONS", (1, 0.5), (-150, 0), (150, 50), [call("MM_manager.notEndlessRun")], fs=22,
               pivot=(1, 0.5)),
        button("Endless", "ENDLESS", (1, 0.5), (0, 0), (140, 50), [call("MM_manager.isEndlessRun")], fs=22,
               pivot=(1, 0.5))])


def build():
    rows = [row(n, l, h, i) for i, (n, l, h) in enumerate(SWITCHES)]
    rows += [sensitivity(len(SWITCHES)), mode(len(SWITCHES) + 1)]
    box = image("Box", (0.5, 0.5), (0, -36), (900, 40 + ROW_H * len(rows)), PANEL, children=rows)
    return panel("Setting", "Right", [top_bar("SETTINGS", [call("MM_Animation.BackKey")], []), box])


def main(root):
    write_template(root, "menu_settings_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
