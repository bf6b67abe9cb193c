# Writes assets/templates/menu_gun_tile.json (one gun of the shop's list: its name, lock,
# slot markers and price badge) and assets/templates/menu_shop_panel.json (the shop: the
# seven tiles placed from the tile template, the tabs for guns, grenades and armor, the stat
# bars, the level indicator, the buy / upgrade / slot buttons, the grenade and armor pages,
# the confirm dialogs, the not-enough-currency dialog and the two tutorial hints).
# CATALOGUE is the shop's gun list; the menu scene's generator copies it into the manager.
#   python3 scripts/scenes/make_menu_shop_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *

# Gun index = position (the kit's weapon number is index + 2; see src/kits/fps/GunCatalogue.h).
# Guns 0 and 1 are owned from the start; their prices are what the tutorial charges.
# Stats are points on bars of 0..100: base value, then the value at the top level (4).
CATALOGUE = [
    # name,     price, cash,  range,    damage,   accuracy
    ("M1911",    100, True,  (30, 45), (35, 56), (50, 65)),
    ("M4",       100, False, (55, 76), (45, 66), (55, 70)),
    ("MP5",      400, True,  (45, 60), (40, 58), (60, 75)),
    ("AK47",     600, True,  (60, 81), (60, 78), (45, 60)),
    ("Shotgun",  150, True,  (40, 70), (80, 95), (40, 50)),
    ("FNP",      300, False, (35, 50), (50, 68), (65, 80)),
    ("Sniper",   450, False, (90, 99), (85, 97), (80, 95)),
]
UPGRADE_PRICE = [50, 50, 100, 200, 300]     # cash, by the gun's level 0..4 (4 is only shown)
OTHER_ITEM_PRICE = [50, 50, 100, 150, 200]  # medals, by the item's level 0..4 (1..3 are charged)

TILE_W, TILE_H, TILE_STEP = 330, 62, 68
RIGHT_X = 880                               # left edge of the right column
DIALOGS = ["SWantoBuyGun", "SWantoBuyOtherItem", "SWantoUpgradeGun", "SWantoUpgradeItem", "LOfMondy"]

mm = lambda m, *a: call("MM_manager." + m, *a)


def chip(name, label, color, pos, amin=(1, 0.5), pivot=(1, 0.5), size=(120, 24), active=False):
    return image(name, amin, pos, size, color, pivot=pivot, active=active, children=[
        text("Label", label, (0, 0), (0, 0), (0, 0), fs=15, align="MiddleCenter", amax=(1, 1), color=[0.06, 0.05, 0.04, 1])])


def tile_template():
    return obj("Tile", [rt((0, 1), None, (0, 1), (14, -138), (TILE_W, TILE_H)), {"type": "Image", "color": TILE},
                        {"type": "Button", "onClick": [mm("SelectGun", 0)]}], [
        text("Name", "", (0, 0.5), (16, 0), (200, 44), fs=26, align="MiddleLeft", pivot=(0, 0.5)),
        chip("primary", "PRIMARY", ACCENT, (-10, 14)),
        chip("secondary", "SECONDARY", [0.62, 0.72, 0.86, 1], (-10, 14)),
        image("price", (1, 0.5), (-10, -12), (120, 28), [0.05, 0.05, 0.06, 0.9], pivot=(1, 0.5), children=[
            text("Icon", "$", (0, 0.5), (6, 0), (22, 26), fs=20, align="MiddleCenter", color=CASH, pivot=(0, 0.5)),
            text("Text", "0", (1, 0.5), (-8, 0), (84, 26), fs=20, align="MiddleRight", pivot=(1, 0.5))]),
        obj("lock", [rt((0, 0), (0, 1), (0, 0.5), (0, 0), (6, 0)), {"type": "Image", "color": [0.8, 0.35, 0.2, 1], "raycastTarget": False}],
            [text("Label", "LOCKED", (0, 0), (16, 2), (120, 18), fs=14, align="MiddleLeft", color=[0.85, 0.55, 0.4, 1], pivot=(0, 0))]),
    ])


def tiles():
    out = []
    for i, (name, price, cash, *_rest) in enumerate(CATALOGUE):
        out.append({"template": "#menu_gun_tile", "name": f"Gun{i}", "overrides": {
            "RectTransform.anchoredPosition": [14, -138 - i * TILE_STEP],
            "Button.onClick": [mm("SelectGun", i)],
            "Name/Text.text": name,
            "price/Icon/Text.text": "$" if cash else "*",
            "price/Icon/Text.color": CASH if cash else GOLD}})
    return out


def tabs():
    def tab(name, label, x, clicks):
        return button(name, label, (0, 1), (14 + x, -80), (106, 46), clicks, fs=20, pivot=(0, 1))
    return [tab("TabGuns", "GUNS", 0, [mm("BWeapon"), mm("SelectGun", 0)]),
            tab("TabGrenade", "GRENADE", 112, [mm("openOtherItem", "grenade")]),
            tab("TabArmor", "ARMOR", 224, [mm("openOtherItem", "armor")])]


def level_indicators():
    out = []
    for level in range(5):
        pips = [image(f"Pip{k}", (0, 0.5), (110 + k * 30, 0), (24, 12), ACCENT if k < level else [0.25, 0.25, 0.28, 1],
                      pivot=(0, 0.5)) for k in range(4)]
        out.append(obj(f"Level{level}", [rt((0, 1), None, (0, 1), (RIGHT_X, -92), (240, 30))],
                       [text("Label", f"LEVEL {level}", (0, 0.5), (0, 0), (104, 30), fs=20, color=DIM, pivot=(0, 0.5))] + pips,
                       active=False))
    return out


def stat_rows(prefix, y0, width, labels=("RANGE", "DAMAGE", "ACCURACY"), layers=(("Upg", [0.93, 0.55, 0.16, 0.28]), ("", ACCENT))):
    """Rows of a label and stacked bars: the bars named prefix + layer + stat, drawn in order."""
    rows = []
    for k, label in enumerate(labels):
        y = y0 - k * 62
        stat = label.capitalize()
        rows.append(text(f"{label.title()}Label", label, (0, 1), (0, y), (200, 24), fs=18, color=DIM, pivot=(0, 1)))
        for layer, color in layers:
            rows.append(bar(f"sl{prefix}{layer}{stat}", (0, 1), (0, y - 36), (width, 16), color,
                            back="none" if layer not in ("Upg",) else None, pivot=(0, 0.5)))
    return rows


def sliders():
    return obj("CSliders", [rt((0, 1), None, (0, 1), (RIGHT_X, -150), (380, 200))], stat_rows("", 0, 370))


def item_page(name, title, lines, icon, active=False):
    body = [text("Heading", title, (0, 1), (0, 0), (380, 36), fs=28, pivot=(0, 1)),
            text("Icon", icon, (0, 1), (300, 4), (80, 80), fs=64, align="MiddleCenter", color=ACCENT, pivot=(0, 1))]
    body += [text(f"Line{i}", s, (0, 1), (0, -48 - 30 * i), (380, 28), fs=18, color=DIM, pivot=(0, 1)) for i, s in enumerate(lines)]
    return obj(name, [rt((0, 1), None, (0, 1), (RIGHT_X, -150), (380, 200))], body, active)


def gun_buttons():
    buy = button("Buy", None, (1, 0), (-14, 16), (380, 78), [mm("Buy_Gun")], color=ACCENT, pivot=(1, 0), children=[
        text("Label", "BUY", (0, 0.5), (24, 0), (120, 60), fs=34, color=[0.08, 0.06, 0.04, 1], pivot=(0, 0.5)),
        text("CDoller", "$", (1, 0.5), (-150, 0), (30, 60), fs=32, align="MiddleCenter", color=[0.1, 0.3, 0.08, 1], pivot=(1, 0.5)),
        text("CMedal", "*", (1, 0.5), (-150, 0), (30, 60), fs=32, align="MiddleCenter", color=[0.35, 0.22, 0.02, 1], pivot=(1, 0.5), active=False),
        text("Price", "0", (1, 0.5), (-22, 0), (126, 60), fs=34, align="MiddleRight", color=[0.08, 0.06, 0.04, 1], pivot=(1, 0.5))],
        active=False)
    upgrade = button("upgrade", None, (1, 0), (-14, 16), (380, 78), [mm("WeaponUpgrade", 1)], pivot=(1, 0), children=[
        text("Label", "UPGRADE", (0, 0.5), (24, 0), (180, 60), fs=32, pivot=(0, 0.5)),
        text("Currency", "$", (1, 0.5), (-150, 0), (30, 60), fs=30, align="MiddleCenter", color=CASH, pivot=(1, 0.5)),
        text("Price", "0", (1, 0.5), (-22, 0), (126, 60), fs=32, align="MiddleRight", color=CASH, pivot=(1, 0.5)),
        text("MedalUpgrade", "", (0, 0), (0, 0), (0, 0), fs=1, active=False)])
    return obj("BtnGuns", [stretch()], [buy, upgrade])


def slot_buttons():
    return [button("primary", "PRIMARY", (0.5, 0), (-130, 24), (190, 56), [mm("Primary")], fs=22, color=[1, 1, 1, 1], pivot=(0.5, 0),
                   sprite="slot_unselected"),
            button("secondary", "SECONDARY", (0.5, 0), (70, 24), (190, 56), [mm("Secondary")], fs=22, color=[1, 1, 1, 1], pivot=(0.5, 0),
                   sprite="slot_unselected")]


def item_buttons():
    buy = button("BuyItem", None, (1, 0), (-14, 104), (380, 70), [mm("Buy_OtherItem")], color=ACCENT, pivot=(1, 0), children=[
        text("Label", "BUY ONE", (0, 0.5), (24, 0), (200, 56), fs=30, color=[0.08, 0.06, 0.04, 1], pivot=(0, 0.5)),
        text("Price", "$ 100", (1, 0.5), (-22, 0), (150, 56), fs=30, align="MiddleRight", color=[0.08, 0.06, 0.04, 1], pivot=(1, 0.5))])
    upgrade = button("ItemUpgrade", None, (1, 0), (-14, 16), (380, 70), [mm("ItemUpgrade")], pivot=(1, 0), children=[
        text("Label", "UPGRADE", (0, 0.5), (24, 0), (180, 56), fs=30, pivot=(0, 0.5)),
        text("Currency", "*", (1, 0.5), (-150, 0), (30, 56), fs=30, align="MiddleCenter", color=GOLD, pivot=(1, 0.5)),
        text("price", "0", (1, 0.5), (-22, 0), (126, 56), fs=30, align="MiddleRight", color=GOLD, pivot=(1, 0.5))])
    return obj("BtnOtherItem", [stretch()], [buy, upgrade], active=False)


def yes_no(yes_clicks, dialog_name, yes="YES", no="NO"):
    return [button("Yes", yes, (0.5, 0), (-110, 24), (200, 60), yes_clicks, fs=28, color=ACCENT, pivot=(0.5, 0),
                   label_color=[0.08, 0.06, 0.04, 1]),
            close_button("No", no, "@~/" + dialog_name, (110, 24))]


def video_button(name, active=True):
    return button(name, "WATCH A VIDEO", (0.5, 0), (0, 100), (300, 52),
                  [call("MM_Animation.CloseDialog", "@~/" + "SWantoBuyGun"), call("MM_Animation.CloseDialog", "@~/SWantoUpgradeItem"),
                   mm("ShoptoStores"), call("MM_Animation.ShopToStore")], fs=22, color=[0.2, 0.45, 0.75, 1], pivot=(0.5, 0),
                  active=active, children=[image("icon", (0, 0.5), (14, 0), (30, 30), [1, 1, 1, 1], pivot=(0, 0.5), sprite="video_icon")])


def message(name, s, active=False):
    return text(name, s, (0.5, 0.5), (0, 40), (560, 110), fs=22, align="MiddleCenter", color=INK, active=active)


def dialogs():
    need = {"Cash": "You need more cash for that.", "Medal": "You need more medals for that.",
            "Grenade": "A grenade costs more cash than you have.", "Armor": "An armor costs more cash than you have."}
    earn = {"Cash": "Finish missions to earn it", "Medal": "Complete quests to earn them",
            "Grenade": "Finish missions to earn it", "Armor": "Finish missions to earn it"}
    variants = [message(k, f"{need[k]}\n{earn[k]}, or watch a video in the store.") for k in need] + \
               [message(k + "_withoutnet", f"{need[k]}\n{earn[k]}. Videos need a connection.") for k in need]
    offline = "\nVideos are off while you are offline."
    not_enough = dialog("LOfMondy", "NOT ENOUGH", variants + [close_button("Close", "OK", "@~/LOfMondy", (0, 24))])
    buy_gun = dialog("SWantoBuyGun", "BUY THIS GUN?", [
        message("Body", "It joins your armory for good.\nPut it in a slot to take it into the next mission.", active=True),
        video_button("ADS")] + yes_no([mm("YesBuyGun")], "SWantoBuyGun"), size=(620, 380))
    item_text = {"Grenade": "One frag grenade for $100.", "Armor": "One armor for $100:\nno damage for a few seconds after the first hit."}
    buy_item = dialog("SWantoBuyOtherItem", "BUY ONE?",
                      [message(k, v) for k, v in item_text.items()] +
                      [message(k + "_withoutnet", v + offline) for k, v in item_text.items()] +
                      yes_no([mm("YesBuyOtherItem")], "SWantoBuyOtherItem"))
    upg_rows = stat_rows("B", -80, 540, layers=(("Upg", [0.93, 0.55, 0.16, 0.22]), ("Plus", [0.55, 0.86, 0.45, 1]), ("", ACCENT)))
    for r in upg_rows:
        r["components"][0]["anchoredPosition"][0] += 40
    upgrade_gun = dialog("SWantoUpgradeGun", "UPGRADE THIS GUN?", upg_rows + [
        text("Legend", "green: after this upgrade    faint: fully upgraded", (0.5, 0), (0, 92), (560, 24), fs=16,
             align="MiddleCenter", color=DIM, pivot=(0.5, 0))] + yes_no([mm("YesUpdrage", 1)], "SWantoUpgradeGun"), size=(640, 420))
    upgrade_item = dialog("SWantoUpgradeItem", "UPGRADE?", [
        message("Body", "One level up for medals.\nA grenade hits harder, an armor lasts longer.", active=True),
        video_button("ADS", active=False),
        text("ADS_withoutnet", "Videos need a connection.", (0.5, 0), (0, 108), (400, 36), fs=18, align="MiddleCenter",
             color=DIM, pivot=(0.5, 0), active=False)] + yes_no([mm("YesUpgradeItem")], "SWantoUpgradeItem"), size=(620, 380))
    return [buy_gun, buy_item, upgrade_gun, upgrade_item, not_enough]


def tutorial():
    def step(name, s, method):
        return image(name, (0, 1), (356, -138 - (0 if name == "Step1" else TILE_STEP)), (420, 62), [0.93, 0.55, 0.16, 0.96],
                     pivot=(0, 1), active=False, raycast=True, children=[
                         text("Text", s, (0, 0.5), (14, 0), (260, 56), fs=18, color=[0.08, 0.06, 0.04, 1], pivot=(0, 0.5)),
                         button("Take", "TAKE IT", (1, 0.5), (-8, 0), (120, 46), [call("ShopTutorial." + method)], fs=20, pivot=(1, 0.5))])
    return obj("Tutorial", [stretch()], [step("Step1", "< Your first pistol: take it for $100.", "Gun1"),
                                         step("Step2", "< And a rifle, for 100 medals.", "Gun2")])


def build():
    chips = [counter("Armor", "A", [0.62, 0.72, 0.86, 1], "Value", (-20, -14), width=110, anim=False),
             counter("Grenades", "G", [0.75, 0.8, 0.5, 1], "Value", (-140, -14), width=110, anim=False),
             counter("Medal", "*", GOLD, "Value", (-260, -14)),
             counter("Cash", "$", CASH, "Value", (-420, -14))]
    bar_ = top_bar("ARMORY", [mm("ShoptoMenu"), call("MM_Animation.ShopToMenu")], chips)
    bar_["children"][0] = text("Title", "ARMORY", (0, 1), (180, -8), (300, 56), fs=36, align="MiddleLeft", pivot=(0, 1))
    name = text("GunName", "", (0.5, 1), (-30, -84), (480, 50), fs=40, align="MiddleCenter", pivot=(0.5, 1))
    pages = [item_page("CGarnade", "Frag grenade", ["Throw it with G in a mission.", "Every level adds 10 % damage,", "force and range."], "G"),
             item_page("CArmor", "Body armor", ["Use it with the armor button.", "No damage for 5 s per level,", "from the first hit."], "A")]
    children = [bar_] + tabs() + tiles() + [name] + level_indicators() + [sliders()] + pages + \
        [gun_buttons()] + slot_buttons() + [item_buttons(), tutorial()] + dialogs()
    return panel("Shop", "Right", children)


def catalogue_fields():
    """The manager's catalogue lists, from CATALOGUE."""
    return {"GunName": [g[0] for g in CATALOGUE], "GunPrice": [g[1] for g in CATALOGUE],
            "IsBuyedByDoller": [g[2] for g in CATALOGUE],
            "range": [g[3][0] for g in CATALOGUE], "upgRange": [g[3][1] for g in CATALOGUE],
            "damage": [g[4][0] for g in CATALOGUE], "upgDamage": [g[4][1] for g in CATALOGUE],
            "accuracy": [g[5][0] for g in CATALOGUE], "upgAccuracy": [g[5][1] for g in CATALOGUE],
            "upgradePrice": UPGRADE_PRICE, "OtherItemPrice": OTHER_ITEM_PRICE, "grenadePrice": 100, "ArmorPrice": 100}


def weapon_refs(p):
    """The manager's Weapon record fields that point into this panel; `p` is the panel's path."""
    refs = {"GunPanel": [f"{p}/Gun{i}" for i in range(len(CATALOGUE))],
            "TxtTotalDaller": f"{p}/TopBar/Cash/Value", "TxtTotalMedal": f"{p}/TopBar/Medal/Value",
            "TxtTotalGarnade": f"{p}/TopBar/Grenades/Value", "TxtTotalArmor": f"{p}/TopBar/Armor/Value",
            "TxtGunName": f"{p}/GunName", "txtCDollerBuy": f"{p}/BtnGuns/Buy/Price",
            "TxtCMedalUpgrade": f"{p}/BtnGuns/upgrade/MedalUpgrade", "CTxtupgradePrice": f"{p}/BtnGuns/upgrade/Price",
            "Buy": f"{p}/BtnGuns/Buy", "upgrade": f"{p}/BtnGuns/upgrade", "ItemUpgrade": f"{p}/BtnOtherItem/ItemUpgrade",
            "primary": f"{p}/primary", "secondary": f"{p}/secondary",
            "CDoller": f"{p}/BtnGuns/Buy/CDoller", "CMedal": f"{p}/BtnGuns/Buy/CMedal",
            "CUpdrage": [f"{p}/Level{k}" for k in range(5)], "CSliders": f"{p}/CSliders",
            "CGarnade": f"{p}/CGarnade", "CArmor": f"{p}/CArmor", "BtnOtherItem": f"{p}/BtnOtherItem", "BtnGuns": f"{p}/BtnGuns"}
    for d in DIALOGS:
        refs[d] = f"{p}/{d}"
    for stat in ("Range", "Damage", "Accuracy"):
        refs[f"sl{stat}"] = f"{p}/CSliders/sl{stat}"
        refs[f"slUpg{stat}"] = f"{p}/CSliders/slUpg{stat}"
        for layer in ("", "Upg", "Plus"):
            refs[f"slB{layer}{stat}"] = f"{p}/SWantoUpgradeGun/Panel/slB{layer}{stat}"
    return refs


def main(root):
    write_template(root, "menu_gun_tile", tile_template())
    write_template(root, "menu_shop_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
