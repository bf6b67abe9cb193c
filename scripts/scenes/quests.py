# The quest catalogue: the target value and the medal reward of each of the 100 quests, by
# quest number. What a quest measures comes from its column (number mod 10):
#   0 kills in all missions         5 shotgun kills (0-49), M4 kills (50-99)
#   1 minutes of play               6 AK-47 kills (0-49), M9 (M1911) kills (50-99)
#   2 clear mission n/10 + 1        7 MP5 kills (0-49), FNP-90 kills (50-99)
#   3 head shots                    8 clear mission n/10 + 11
#   4 sniper kills                  9 metres of killing shots, added up
# The mission quests take their task from the mission number; their target is not used (it is
# set to the mission number). Missions past the last one of the table stay at 0 % until
# they exist. The menu's quest panel generator writes these into the Quest component.
#   python3 scripts/scenes/make_menu_quest_panel.py . && python3 scripts/scenes/make_menu_scene.py .

# Targets by column, one per row of ten (row = n div 10). Mission 1 asks for ten kills, so
# quest 0 is done by finishing it.
_TARGETS = {
    0: [10, 25, 50, 100, 200, 350, 500, 750, 1000, 1500],         # kills
    1: [5, 10, 20, 30, 45, 60, 90, 120, 180, 240],                # minutes
    3: [5, 10, 25, 50, 75, 100, 150, 200, 300, 500],              # head shots
    4: [3, 10, 20, 35, 50, 75, 100, 150, 200, 300],               # sniper kills
    5: [5, 15, 30, 50, 100, 10, 25, 50, 100, 200],                # shotgun, then M4
    6: [10, 25, 50, 100, 200, 5, 15, 30, 50, 100],                # AK-47, then M9
    7: [10, 25, 50, 100, 200, 5, 15, 30, 60, 120],                # MP5, then FNP-90
    9: [100, 250, 500, 1000, 2000, 3500, 5000, 7500, 10000, 20000],  # metres
}
# Medals by row: the later quests of a column are the harder ones (columns 5 to 7 start
# again at row 5 with their second gun).
_ROW_MEDALS = [5, 10, 15, 20, 30, 40, 50, 75, 100, 150]


def _target(n):
    c, r = n % 10, n // 10
    if c == 2:
        return r + 1
    if c == 8:
        return r + 11
    return _TARGETS[c][r]


def _medal(n):
    c, r = n % 10, n // 10
    if c == 2:
        return 10 + 10 * r          # mission m pays 10 x m
    if c == 8:
        return 100 + 10 * r         # missions 11 to 20
    if c in (5, 6, 7):
        return _ROW_MEDALS[r % 5]   # two guns of five quests each share the column
    return _ROW_MEDALS[r]


TARGETS = [_target(n) for n in range(100)]
MEDALS = [_medal(n) for n in range(100)]
assert len(TARGETS) == 100 and len(MEDALS) == 100
