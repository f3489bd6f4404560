"""Orca, the screen reader, as the acceptance tests run it.

    orca_for_test.py SPEECH_FILE FOCUS_FILE

Orca runs with its preferences where XDG_DATA_HOME says (every release
keeps them in its orca folder) and, in place of a speech synthesizer, writes
each utterance it speaks to SPEECH_FILE, one a line, as it speaks it: no
sound device is needed. Each object it takes as the focus (its locus of
focus), it writes to FOCUS_FILE as its role and name, a tab between them,
one a line: a focus that it takes without a word is seen there. Orca refuses to start beside any other Orca of the
same user on the machine, and names its process "orca" for the others to
find; tests run beside each other and beside a user's own screen reader, so
this one does neither.

Orca's internals that this needs differ between releases: 43 (Debian 12)
and 48 (Debian 13) spell their helpers in camel case and choose the speech
factory in orca.settings; 51 (Debian testing) has no orca.settings, spells
them in snake case and chooses the factory by --speech-system. 43 keeps the
focus in orca.orca and orca_state, 48 and 51 in a focus manager.
"""

import importlib
import sys

from orca import speechserver

ORCA = "/usr/bin/orca"
FACTORY = "orca_for_test"
_spoken = None
_focus = None


class SpeechServer(speechserver.SpeechServer):
    """The synthesizer, with the methods by both spellings."""

    _server = None

    @staticmethod
    def get_factory_name():
        return FACTORY

    getFactoryName = get_factory_name

    @staticmethod
    def get_speech_server(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    getSpeechServer = get_speech_server

    @staticmethod
    def get_speech_servers():
        return [SpeechServer.get_speech_server()]

    getSpeechServers = get_speech_servers

    @staticmethod
    def shutdown_active_servers():
        pass

    shutdownActiveServers = shutdown_active_servers

    def get_info(self):
        return [FACTORY, FACTORY]

    getInfo = get_info

    def get_voice_families(self):
        return []

    getVoiceFamilies = get_voice_families

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _spoken.write(" ".join(text.split()) + "\n")


def _replace(launcher, names, stand_in):
    """Puts stand_in in place of the launcher's helper by whichever name it has."""
    found = [name for name in names if name in launcher]
    if not found:
        raise RuntimeError(f"{ORCA} has none of {', '.join(names)}")
    for name in found:
        launcher[name] = stand_in


def _write_focus(obj):
    try:
        role, name = (obj.get_role_name(), obj.get_name()) if obj is not None else ("", "")
    except Exception:  # noqa: BLE001 - an object already gone is no focus to write
        return
    _focus.write(f"{role}\t{' '.join((name or '').split())}\n")


def _record_focus():
    """Wraps Orca's setting of its locus of focus to write the locus after each."""
    try:
        manager = importlib.import_module("orca.focus_manager").FocusManager
    except ImportError:
        manager = None
    if manager is not None:
        original = manager.set_locus_of_focus

        def set_locus_of_focus(self, *args, **kwargs):
            result = original(self, *args, **kwargs)
            _write_focus(self.get_locus_of_focus())
            return result

        manager.set_locus_of_focus = set_locus_of_focus
        return
    orca, state = importlib.import_module("orca.orca"), importlib.import_module("orca.orca_state")
    original = orca.setLocusOfFocus

    def set_locus_of_focus(*args, **kwargs):
        result = original(*args, **kwargs)
        _write_focus(state.locusOfFocus)
        return result

    orca.setLocusOfFocus = set_locus_of_focus


def main(argv):
    global _spoken, _focus
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    _spoken = open(argv[1], "w", buffering=1, encoding="utf-8")
    _focus = open(argv[2], "w", buffering=1, encoding="utf-8")
    # Orca imports its synthesizer as orca.NAME, or as NAME.
    sys.modules[FACTORY] = sys.modules[__name__]
    sys.modules[f"orca.{FACTORY}"] = sys.modules[__name__]
    arguments = [ORCA]
    try:
        settings = importlib.import_module("orca.settings")
    except ImportError:
        settings = None
    if settings is not None:
        settings.speechServerFactory = FACTORY
        settings.speechFactoryModules = [FACTORY]
    else:
        importlib.import_module("orca.speech_manager").SPEECH_FACTORY_MODULES.insert(0, FACTORY)
        arguments += ["--speech-system", FACTORY]

    _record_focus()

    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), launcher)
    _replace(launcher, ("otherOrcas", "other_orcas"), lambda: [])
    _replace(launcher, ("setProcessName", "set_process_name"), lambda name: True)
    sys.argv = arguments
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
