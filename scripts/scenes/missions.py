# The mission table: one entry per mission, in mission order. The mission scene's level list,
# the mission table template and the menu's mission list are all written from this list:
# after changing it, run
#   python3 scripts/scenes/make_mission_scene.py . && python3 scripts/scenes/make_menu_level_panel.py . && python3 scripts/scenes/make_menu_scene.py .
# "level" names the level template (assets/templates/NAME.json) the mission builds; a mission
# whose template is not there yet gets no level (the level builder refuses it by name and
# returns to the menu).
MISSIONS = [
    {"name": "Mission 1", "task": "Eleminate all Enemies in the first mission",
     "date": "12 October, 06:40", "location": "Old town, east gate", "kills": 10, "level": "mission_level1"},
    {"name": "Market Sweep", "task": "Clear the market, one block after another",
     "date": "14 October, 21:10", "location": "Market square", "kills": 12, "level": "mission_level2"},
    {"name": "Rail Yard Countdown", "task": "Defuse both bombs and destroy the relay computer",
     "date": "16 October, 02:30", "location": "North rail yard", "kills": 12, "level": "mission_level3"},
    {"name": "Harbour Hostage", "task": "Take out the guards and free the hostage",
     "date": "19 October, 23:50", "location": "Harbour warehouses", "kills": 6, "level": "mission_level4"},
    {"name": "Bridge Stand", "task": "Hold the bridge: eliminate 35 enemies",
     "date": "22 October, 05:15", "location": "River bridge", "kills": 35, "level": "mission_level5"},
    {"name": "Plant Lockdown", "task": "Kill 15 infected. Outrun the bombers: a shot sets them off",
     "date": "25 October, 20:00", "location": "Chemical plant", "kills": 15, "level": "mission_level6"},
    {"name": "Snowbound Cemetery", "task": "Kill 20 undead. The gravedigger follows you if you ask",
     "date": "24 December, 23:30", "location": "Hillside cemetery", "kills": 20, "level": "mission_level7"},
]
