# The mission table: one entry per mission, in mission order. The mission scene's level list,
# the mission table template and the menu's mission buttons are all written from this list:
# after adding a mission, run
#   python3 scripts/scenes/make_mission_scene.py . && python3 scripts/scenes/make_menu_missions.py .
# "level" names the level template (assets/templates/NAME.json) the mission builds.
MISSIONS = [
    {"name": "Mission 1", "task": "Eleminate all Enemies in the first mission",
     "date": "12 October, 06:40", "location": "Old town, east gate", "kills": 10, "level": "mission_level1"},
]
