#!/usr/bin/python3
# A desktop's settings portal on the session bus that knows two settings,
# GNOME's text size and the colour scheme the desktop prefers (0 none,
# 1 dark, 2 light): settings_portal.py FACTOR [SCHEME]. Prints "ready" once
# the bus knows it by the portal's name, and answers until it is ended.
import sys

from gi.repository import Gio, GLib

SETTINGS = {
    "org.gnome.desktop.interface": {"text-scaling-factor": GLib.Variant("d", float(sys.argv[1]))},
    "org.freedesktop.appearance": {
        "color-scheme": GLib.Variant("u", int(sys.argv[2]) if len(sys.argv) > 2 else 0)
    },
}

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


def call(connection, sender, path, interface, method, parameters, invocation):
    if method == "ReadAll":
        (wanted,) = parameters.unpack()
        found = {n: keys for n, keys in SETTINGS.items() if not wanted or n in wanted}
        invocation.return_value(GLib.Variant("(a{sa{sv}})", (found,)))
        return
    namespace, key = parameters.unpack()
    value = SETTINGS.get(namespace, {}).get(key)
    if value is None:
        invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                     "Requested setting not found")
        return
    # Read, the first version's, gives the value in one variant more.
    if method == "Read":
        value = GLib.Variant("v", value)
    invocation.return_value(GLib.Variant("(v)", (value,)))


def get_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 2)


def named(connection, name):
    print("ready", flush=True)


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
bus.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], call, get_property,
                    None)
Gio.bus_own_name_on_connection(bus, "org.freedesktop.portal.Desktop",
                               Gio.BusNameOwnerFlags.NONE, named, None)
GLib.MainLoop().run()
