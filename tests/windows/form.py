#!/usr/bin/env python3
"""Reads the window description (ui/Question1Unit.ui) for the checks of the real window, so
that they take the controls' order and places from the form itself.

    form.py tabstops <form.ui>         the controls of the tab order, one a line, in order
    form.py geometry <form.ui> <name>  the control's left, top, width and height in the
                                       window's client area, in pixels at 96 dpi
"""
import sys
import xml.etree.ElementTree as ElementTree


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("tabstops", "geometry"):
        sys.exit(__doc__)
    root = ElementTree.parse(sys.argv[2]).getroot()
    if sys.argv[1] == "tabstops":
        for stop in root.iter("tabstop"):
            print(stop.text)
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    window = root.find("widget")

    def find(widget, name, left, top):
        # A child's place is relative to its parent's; the window's own is its frame's.
        rect = widget.find("property[@name='geometry']/rect")
        if widget is not window and rect is not None:
            left += int(rect.findtext("x"))
            top += int(rect.findtext("y"))
        if widget.get("name") == name:
            return left, top, int(rect.findtext("width")), int(rect.findtext("height"))
        for child in widget.findall("widget"):
            found = find(child, name, left, top)
            if found:
                return found
        return None

    found = find(window, sys.argv[3], 0, 0)
    if not found:
        sys.exit(f"the form has no control named {sys.argv[3]}")
    print(*found)


if __name__ == "__main__":
    main()
