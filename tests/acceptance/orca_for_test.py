"""Orca, the screen reader, as the acceptance tests run it.

    orca_for_test.py PREFS_DIR SPEECH_FILE

Orca runs with its preferences in PREFS_DIR and, in place of a speech
synthesizer, writes each utterance it speaks to SPEECH_FILE, one a line, as
it speaks it: no sound device is needed. Orca refuses to start beside any
other Orca of the same user on the machine, and names its process "orca" for
the others to find; tests run beside each other and beside a user's own
screen reader, so this one does neither.
"""

import sys

from orca import settings, speechserver

ORCA = "/usr/bin/orca"
FACTORY = "orca_for_test"
_spoken = None


class SpeechServer(speechserver.SpeechServer):
    """The synthesizer: Orca's spelling of its methods differs between releases."""

    _server = None

    @staticmethod
    def getFactoryName():
        return FACTORY

    @staticmethod
    def get_speech_server(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    getSpeechServer = get_speech_server

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.get_speech_server()]

    @staticmethod
    def shutdownActiveServers():
        pass

    def get_info(self):
        return [FACTORY, FACTORY]

    getInfo = get_info

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _spoken.write(" ".join(text.split()) + "\n")


def main(argv):
    global _spoken
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    _spoken = open(argv[2], "w", buffering=1, encoding="utf-8")
    # Orca finds its synthesizer by module name.
    sys.modules[FACTORY] = sys.modules[__name__]
    settings.speechServerFactory = FACTORY
    settings.speechFactoryModules = [FACTORY]

    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    with open(ORCA, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA, "exec"), launcher)
    launcher["otherOrcas"] = lambda: []
    launcher["setProcessName"] = lambda name: None
    sys.argv = [ORCA, "--user-prefs", argv[1]]
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
