"""Orca, the screen reader, as the acceptance tests run it.

    orca_for_test.py SPEECH_FILE

Orca runs with its preferences where XDG_DATA_HOME says (every release
keeps them in its orca folder) and, in place of a speech synthesizer, writes
each utterance it speaks to SPEECH_FILE, one a line, as it speaks it: no
sound device is needed. Orca refuses to start beside any other Orca of the
same user on the machine, and names its process "orca" for the others to
find; tests run beside each other and beside a user's own screen reader, so
this one does neither.

Orca's internals that this needs differ between releases: 43 (Debian 12)
and 48 (Debian 13) spell their helpers in camel case and choose the speech
factory in orca.settings; 51 (Debian testing) has no orca.settings, spells
them in snake case and chooses the factory by --speech-system.
"""

import importlib
import sys

from orca import speechserver

ORCA = "/usr/bin/orca"
FACTORY = "orca_for_test"
_spoken = None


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


def main(argv):
    global _spoken
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    _spoken = open(argv[1], "w", buffering=1, encoding="utf-8")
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

    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), launcher)
    _replace(launcher, ("otherOrcas", "other_orcas"), lambda: [])
    _replace(launcher, ("setProcessName", "set_process_name"), lambda name: True)
    sys.argv = arguments
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
