"""What a screen reader sees of one program, read through AT-SPI.

    atspi_reader.py PID tree
    atspi_reader.py PID do ROLE NAME ACTION
    atspi_reader.py PID set-text ROLE NAME TEXT
    atspi_reader.py PID set-value ROLE NAME NUMBER

"tree" prints the program's accessible objects as one JSON list, each
object after its parent with its depth. The others act on the first object
of that role and name and print nothing. Anything not found, or a program
not on the accessibility bus yet, ends with exit code 1 and a message.
"""

import json
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


# The roles the tests name, by their number on the bus, which is the role
# itself: at-spi2-core's spelling of it changes between releases (2.46 says
# "push button", 2.56 "button"). Others go by that spelling.
ROLES = {
    Atspi.Role.ALERT: "alert",
    Atspi.Role.DIALOG: "dialog",
    Atspi.Role.FRAME: "frame",
    Atspi.Role.IMAGE: "image",
    Atspi.Role.LABEL: "label",
    Atspi.Role.LIST: "list",
    Atspi.Role.LIST_ITEM: "list item",
    Atspi.Role.PANEL: "panel",
    Atspi.Role.PUSH_BUTTON: "push button",
    Atspi.Role.RADIO_BUTTON: "radio button",
    Atspi.Role.SLIDER: "slider",
    Atspi.Role.TEXT: "text",
}


def role(node):
    number = node.get_role()
    return ROLES.get(number, Atspi.role_get_name(number))


def fail(message):
    print(message, file=sys.stderr)
    sys.exit(1)


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid and app.get_child_count() > 0:
            return app
    fail(f"no program {pid} on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def actions(node):
    if "Action" not in node.get_interfaces():
        return []
    with warnings.catch_warnings():
        # Deprecated, yet these bindings offer no other way to the plain name.
        warnings.simplefilter("ignore", DeprecationWarning)
        return [
            Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))
        ]


def describe(node, depth):
    states = node.get_state_set().get_states()
    valued = "Value" in node.get_interfaces()
    return {
        "depth": depth,
        "role": role(node),
        "name": node.get_name(),
        "description": node.get_description(),
        "states": sorted(Atspi.StateType(s).value_nick for s in states),
        "actions": actions(node),
        "value": {
            "current": Atspi.Value.get_current_value(node),
            "minimum": Atspi.Value.get_minimum_value(node),
            "maximum": Atspi.Value.get_maximum_value(node),
        } if valued else None,
    }


def find(app, wanted, name):
    for node, _ in walk(app):
        if role(node) == wanted and node.get_name() == name:
            return node
    fail(f"no {wanted} named {name!r}")


def main(argv):
    if len(argv) < 3:
        fail(__doc__)
    app = application(int(argv[1]))
    command, arguments = argv[2], argv[3:]
    if command == "tree":
        print(json.dumps([describe(node, depth) for node, depth in walk(app)]))
    elif command == "do" and len(arguments) == 3:
        node = find(app, arguments[0], arguments[1])
        names = actions(node)
        if arguments[2] not in names:
            fail(f"{arguments[1]!r} offers no action {arguments[2]!r}, only {names}")
        Atspi.Action.do_action(node, names.index(arguments[2]))
    elif command == "set-text" and len(arguments) == 3:
        node = find(app, arguments[0], arguments[1])
        if "EditableText" not in node.get_interfaces() or not Atspi.EditableText.set_text_contents(
            node, arguments[2]
        ):
            fail(f"{arguments[1]!r} takes no text")
    elif command == "set-value" and len(arguments) == 3:
        node = find(app, arguments[0], arguments[1])
        if "Value" not in node.get_interfaces() or not Atspi.Value.set_current_value(
            node, float(arguments[2])
        ):
            fail(f"{arguments[1]!r} takes no value")
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv)
