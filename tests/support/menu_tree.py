#!/usr/bin/python3
# menu_tree.py <menu file>: prints the application menu as a desktop builds it from the
# freedesktop.org menu files (pyxdg's reading of the rules), one line per submenu and item,
# indented by depth: "Name/" for a submenu, "Name: desktop file id" for an item.
import sys

import xdg.Menu


def walk(menu, depth):
    for entry in menu.getEntries():
        if isinstance(entry, xdg.Menu.Menu):
            print("  " * depth + entry.getName() + "/")
            walk(entry, depth + 1)
        elif isinstance(entry, xdg.Menu.MenuEntry):
            print("  " * depth + entry.DesktopEntry.getName() + ": " + entry.DesktopFileID)


walk(xdg.Menu.parse(sys.argv[1]), 0)
