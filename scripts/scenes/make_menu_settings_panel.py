# Writes assets/templates/menu_settings_panel.json: the settings panel's slot in the menu.
# The switches (sound, music, automatic fire, quality, look sensitivity) come with the
# settings.
#   python3 scripts/scenes/make_menu_settings_panel.py .
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menukit import *


def build():
    return placeholder_panel("Setting", "SETTINGS", [call("MM_Animation.BackKey")],
                             ["Sound, music, automatic fire, quality and look speed.", "The switches arrive here in a coming update."])


def main(root):
    write_template(root, "menu_settings_panel", build())


if __name__ == "__main__":
    main(sys.argv[1])
