#!/usr/bin/python3
"""The desk as a screen reader meets it on the AT-SPI bus.

Run inside a session of its own (tests/a11y/desk-on-the-bus.sh: Xvfb, a D-Bus session bus,
the AT-SPI bus and registry, openbox). Starts the desk, listens to the bus and checks, one
after the other:
  - the name and role of every stop in the tab order, Tab by Tab (xdotool);
  - three different clicks in a row (Question 1.1, 1.2, 1.3, pressed through their accessible
    action): the notice text each delivers, as a reader that keeps the names it has read
    hears it (Qt before 6.8: the notification's name, read again only after a name-changed
    event; Qt 6.8 and later: the polite announcement's text);
  - the till's notice after its three prompts answered by Enter, with the amount due;
  - an error box opened as a prompt closes (quantity 1.5): an alert named after the
    application, its message on the bus, active when the focus lands on its OK button.
Every wait has a time-out; a check that fails says what it waited for and what it saw.
    desk_on_the_bus.py APP QT_VERSION
"""

import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import Atspi, GLib
except ImportError as error:
    sys.exit(f"desk on the bus: {error} (Debian package python3-pyatspi)")

WAIT = 15.0  # seconds for anything the desk does after a key or a click

# The tab order: each stop's accessible name and role.
TEXT = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
BUTTON = {pyatspi.ROLE_PUSH_BUTTON}
TAB_STOPS = [
    ("First name", TEXT), ("Surname", TEXT), ("ID", TEXT),
    ("Name Tag frame", TEXT), ("Name Tag", TEXT), ("Background", TEXT),
    ("Question 1.1", BUTTON), ("Question 1.2", BUTTON), ("Question 1.3", BUTTON),
    ("Question 1.4", BUTTON), ("Quit", BUTTON), ("Purchases frame", TEXT), ("Purchases", TEXT),
]
CLICKS = [
    ("Question 1.1", "Heading: VU Zavuvaduz Urivarizaruzi"),
    ("Question 1.2", "Name Tag: Athlete: QWELO EP.\nFemale"),
    ("Question 1.3", "Name Tag: Athlete: QWELO EP.\nFemale\nAge group: u/15"),
]
TILL = ("Purchases: the table heading and 9 rows, then\nAmount Due: R 136.90\n"
        "Change : R 163.10\nRands : 163\n10c coins : 1")
ERROR_MESSAGE = "'1.5' is not a valid integer value."
ERROR_ROUNDS = 3
LIVE_POLITE = 1  # AT-SPI's politeness of a polite announcement (ATSPI_LIVE_POLITE)

EVENT_TYPES = [
    "object:state-changed:focused", "object:state-changed:showing",
    "object:property-change:accessible-name", "object:announcement",
    "window:activate", "window:deactivate",
]


class Failure(Exception):
    pass


def fresh(read, default=None):
    try:
        return read()
    except GLib.Error:
        return default


class Bus:
    """The events on the bus as they arrive, with what a reader hears; the desk is the one
    application on this private bus."""

    def __init__(self, application_name):
        self.application_name = application_name
        self.events = []
        # The names a reader has read, by object path: kept until a name-changed event says
        # the name changed (libatspi's cache does the same).
        self.kept_names = {}
        self.context = GLib.MainContext.default()
        self.desk = None  # the desk's process, once started: a wait ends when it ends
        pyatspi.Registry.registerEventListener(self.on_event, *EVENT_TYPES)

    def on_event(self, event):
        source = event.source
        data = event.any_data
        # An object that loses its focus, its showing state or its activation may be gone
        # already (a closed prompt): it is not asked for its role and name, which no check
        # needs, so the desk does not log a failed look-up for each.
        leaving = (event.type == "window:deactivate"
                   or (event.type.startswith("object:state-changed:") and event.detail1 == 0))
        record = {
            "type": event.type,
            "detail1": event.detail1,
            "source": source,
            "path": source.path,
            "role": None if leaving else fresh(source.getRole),
            "name": None if leaving else fresh(lambda: source.name),
            "data": data if isinstance(data, str) else None,
        }
        if event.type == "object:property-change:accessible-name":
            if isinstance(data, str):
                self.kept_names[source.path] = data
            else:
                self.kept_names.pop(source.path, None)
        notification = record["role"] == pyatspi.ROLE_NOTIFICATION
        if event.type == "object:state-changed:showing" and notification:
            if source.path not in self.kept_names:
                self.kept_names[source.path] = record["name"]
            record["heard"] = self.kept_names[source.path]
        if event.type == "object:announcement":
            record["heard"] = record["data"]
        self.events.append(record)

    def mark(self):
        return len(self.events)

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def wait_for(self, what, match, since, seconds=WAIT):
        """The first event from `since` on that `match` accepts, waiting at most `seconds`."""
        end = time.monotonic() + seconds
        index = since
        while True:
            self.pump()
            while index < len(self.events):
                if match(self.events[index]):
                    return index, self.events[index]
                index += 1
            if self.desk is not None and self.desk.poll() is not None:
                raise Failure(f"the desk ended with exit status {self.desk.returncode} while"
                              f" waiting for {what}")
            if time.monotonic() >= end:
                raise Failure(f"waited {seconds:.0f} s in vain for {what}; the events since:\n"
                              + self.describe(since))
            time.sleep(0.01)

    def describe(self, since):
        lines = []
        for record in self.events[since:][-60:]:
            lines.append(f"    {record['type']} ({record['detail1']})"
                         f" [{role_name(record['role'])} | {record['name']!r}]"
                         + (f" heard {record['heard']!r}" if "heard" in record else ""))
        return "\n".join(lines) if lines else "    (none)"


def report(text):
    print(text, flush=True)


def role_name(role):
    return Atspi.role_get_name(role) if role is not None else "?"


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True, timeout=10)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True, timeout=10)


def find(root, role, name):
    if fresh(root.getRole) == role and fresh(lambda: root.name) == name:
        return root
    for index in range(fresh(lambda: root.childCount, 0)):
        child = fresh(lambda: root.getChildAtIndex(index))
        found = find(child, role, name) if child is not None else None
        if found is not None:
            return found
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{button.name!r} has no Press action, only {names}")
    action.doAction(names.index("Press"))


def is_focus_gained(record):
    return record["type"] == "object:state-changed:focused" and record["detail1"] == 1


def is_activation(name, role=None):
    return lambda record: (record["type"] == "window:activate" and record["name"] == name
                           and (role is None or record["role"] == role))


def check_tab_stops(bus, since):
    """Tab through the window once, from the first stop back to it."""
    _, first = bus.wait_for("focus in the window", is_focus_gained, since)
    seen = [(first["name"], first["role"])]
    for _ in TAB_STOPS:
        since = bus.mark()
        key("Tab")
        _, focus = bus.wait_for("focus moving on after Tab", is_focus_gained, since)
        seen.append((focus["name"], focus["role"]))
    expected = [(name, roles) for name, roles in TAB_STOPS] + [TAB_STOPS[0]]
    wrong = [f"stop {index + 1}: {name!r} {role_name(role)}, expected {want!r} "
             + "/".join(role_name(r) for r in roles)
             for index, ((name, role), (want, roles)) in enumerate(zip(seen, expected))
             if name != want or role not in roles]
    if wrong:
        raise Failure("tab stops:\n    " + "\n    ".join(wrong))
    report(f"passed: {len(TAB_STOPS)} tab stops, names and roles, Tab back to the first")


def notice_of(qt_at_least_6_8):
    if qt_at_least_6_8:
        return lambda record: record["type"] == "object:announcement"
    return lambda record: ("heard" in record and record["type"] == "object:state-changed:showing"
                           and record["detail1"] == 1)


def check_notice(record, expected, qt_at_least_6_8, what):
    if record["heard"] != expected:
        raise Failure(f"{what}: a reader heard {record['heard']!r}, expected {expected!r}")
    if qt_at_least_6_8 and record["detail1"] != LIVE_POLITE:
        raise Failure(f"{what}: announced with politeness {record['detail1']}, expected polite")


def notice_events(bus, since, until):
    """The notice's own events in a range, as the listener saw them."""
    seen = []
    for record in bus.events[since:until + 1]:
        if record["role"] == pyatspi.ROLE_NOTIFICATION or record["type"] == "object:announcement":
            heard = f" heard {record['heard']!r}" if "heard" in record else ""
            seen.append(f"{record['type']} ({record['detail1']}){heard}")
    return seen


def check_clicks(bus, desk_app, qt_at_least_6_8):
    heard, seen = [], []
    for caption, _ in CLICKS:
        button = find(desk_app, pyatspi.ROLE_PUSH_BUTTON, caption)
        if button is None:
            raise Failure(f"no push button {caption!r} on the bus")
        since = bus.mark()
        press(button)
        index, record = bus.wait_for(f"notice after {caption}", notice_of(qt_at_least_6_8), since)
        heard.append(record)
        seen.append(f"  {caption}: " + ", ".join(notice_events(bus, since, index)))
    report("the notice's events for three clicks in a row:\n" + "\n".join(seen))
    for (caption, expected), record in zip(CLICKS, heard):
        check_notice(record, expected, qt_at_least_6_8, caption)
    report("passed: three clicks in a row, three different notices heard")


def answer_prompt(bus, caption, since, keys=()):
    index, _ = bus.wait_for(f"prompt {caption!r} active", is_activation(caption), since)
    # Keys go to the prompt once its edit box has the focus.
    bus.wait_for(f"focus in prompt {caption!r}", is_focus_gained, index)
    after = bus.mark()
    if keys:
        type_text(*keys)
    key("Return")
    return after


def check_till(bus, desk_app, qt_at_least_6_8):
    button = find(desk_app, pyatspi.ROLE_PUSH_BUTTON, "Question 1.4")
    since = bus.mark()
    press(button)
    since = answer_prompt(bus, "Price per unit", since)
    since = answer_prompt(bus, "Quantity", since)
    since = answer_prompt(bus, "Amount Tendered", since)
    _, record = bus.wait_for("the till's notice", notice_of(qt_at_least_6_8), since)
    check_notice(record, TILL, qt_at_least_6_8, "the till")
    report(f"passed: the till's notice: {record['heard']!r}")


def texts_under(root, depth=0):
    texts = [fresh(lambda: root.name, "")]
    if depth < 6:
        for index in range(fresh(lambda: root.childCount, 0)):
            child = fresh(lambda: root.getChildAtIndex(index))
            if child is not None:
                texts += texts_under(child, depth + 1)
    return texts


def check_error_box_after_prompt(bus, desk_app, round_number):
    button = find(desk_app, pyatspi.ROLE_PUSH_BUTTON, "Question 1.4")
    since = bus.mark()
    press(button)
    since = answer_prompt(bus, "Price per unit", since)
    since = answer_prompt(bus, "Quantity", since, keys=("1.5",))
    index, alert = bus.wait_for("an error box (alert) active after the prompt",
                                is_activation(bus.application_name, pyatspi.ROLE_ALERT), since)
    box = alert["source"]
    texts = texts_under(box)
    if ERROR_MESSAGE not in texts:
        raise Failure(f"error box {round_number}: its message {ERROR_MESSAGE!r} is not on the bus;"
                      f" its texts: {texts}")
    _, focus = bus.wait_for("the focus on the error box's OK button", is_focus_gained, index)
    if focus["name"] != "OK" or focus["role"] != pyatspi.ROLE_PUSH_BUTTON:
        raise Failure(f"error box {round_number}: the focus went to {focus['name']!r}"
                      f" {role_name(focus['role'])} instead of its OK button")
    # What a reader presents last is the window active then: still the box.
    states = fresh(box.getState)
    if states is None or not states.contains(pyatspi.STATE_ACTIVE):
        raise Failure(f"error box {round_number}: no longer active once its OK button has the"
                      " focus; events:\n" + bus.describe(since))
    later = [record for record in bus.events[index + 1:] if record["type"] == "window:activate"]
    if later:
        raise Failure(f"error box {round_number}: another window was activated after it: "
                      f"{later[0]['name']!r}")
    closed = bus.mark()
    key("Return")
    bus.wait_for("the desk active again after the error box",
                 is_activation(bus.application_name, pyatspi.ROLE_FILLER), closed)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    app, qt_version = sys.argv[1], sys.argv[2]
    qt_at_least_6_8 = tuple(int(part) for part in qt_version.split(".")[:2]) >= (6, 8)
    name = os.path.basename(app)
    bus = Bus(name)
    # C's numbers and money (the rand) with a UTF-8 character type, which Qt 6.8 asks for.
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       LC_ALL="C.UTF-8")
    environment.pop("QT_QPA_PLATFORM", None)
    since = bus.mark()
    desk = subprocess.Popen([app], env=environment)
    bus.desk = desk
    try:
        bus.wait_for("the desk's window active", is_activation(name, pyatspi.ROLE_FILLER), since,
                     seconds=30)
        desktop = pyatspi.Registry.getDesktop(0)
        desk_app = next((child for child in desktop if child is not None and child.name == name),
                        None)
        if desk_app is None:
            raise Failure(f"no application {name!r} on the bus")
        check_tab_stops(bus, since)
        check_clicks(bus, desk_app, qt_at_least_6_8)
        check_till(bus, desk_app, qt_at_least_6_8)
        for round_number in range(1, ERROR_ROUNDS + 1):
            check_error_box_after_prompt(bus, desk_app, round_number)
        report(f"passed: {ERROR_ROUNDS} error boxes after a prompt, each an active alert with"
               " its message and the focus on OK")
        bus.desk = None
        press(find(desk_app, pyatspi.ROLE_PUSH_BUTTON, "Quit"))
        status = desk.wait(timeout=WAIT)
        if status != 0:
            raise Failure(f"the desk ended with exit status {status} after Quit")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    except subprocess.TimeoutExpired as timeout:
        print(f"FAIL: {timeout}", file=sys.stderr)
        return 1
    finally:
        if desk.poll() is None:
            desk.terminate()
            try:
                desk.wait(timeout=10)
            except subprocess.TimeoutExpired:
                desk.kill()
                desk.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
