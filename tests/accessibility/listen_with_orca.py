#!/usr/bin/python3
"""Listens to Tessaly with the Orca screen reader and prints what Orca said after each key.

Not part of the suite: a tool for hearing the program as a blind user does. Orca runs with a
silent speech server that writes every utterance, with its time, to a file, and without key
echo; the keys go through the AT-SPI registry, so Orca sees them as a user's. The keys start
once Orca has said its first words, however long it takes to start. Needs `orca` (apt-get install orca)
besides what the screen reader test needs. Run it under a display and a private D-Bus session:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 listen_with_orca.py PROGRAM EXAMPLES \\
        "Tab Tab Down Tab space pause Return"

The keys are X key names (Tab, Down, Up, space, Return, KP_Enter: Orca's "where am I"); "pause"
waits three seconds; "activate" gives the main window the keyboard, as a window manager does when
a dialog of it closes (none runs here). Any other key or combination (ctrl+o, F2, Right, 5) is typed by xdotool, whose
keys also pass the AT-SPI registry.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

KEYS = {
    "Tab": 0xFF09,
    "Return": 0xFF0D,
    "space": 0x20,
    "Up": 0xFF52,
    "Down": 0xFF54,
    "KP_Enter": 0xFF8D,
}
KEY_INTERVAL = 1.6  # Orca takes up to a second to present a focus change on a busy machine.
START_TIMEOUT = 60  # Orca starts in seconds, on a busy machine in tens of them.

SILENT_SPEECH = '''
import json
import os
import time

from orca import speechserver

SAID = os.path.join(os.path.dirname(os.path.abspath(__file__)), "said.jsonl")


def note(text):
    if text:
        with open(SAID, "a", encoding="utf-8") as said:
            said.write(json.dumps([time.time(), text]) + "\\n")


class SpeechServer(speechserver.SpeechServer):
    """Says nothing; writes what it would have said, one JSON line [time, text] each."""

    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        note(text)

    def speakCharacter(self, character, acss=None):
        note(character)
'''


def orca_preferences(folder):
    os.makedirs(folder)
    with open(os.path.join(folder, "silent_speech.py"), "w") as module:
        module.write(SILENT_SPEECH)
    profile = {
        "profile": ["Default", "default"],
        "enableSpeech": True,
        "speechServerFactory": "silent_speech",
        "speechServerInfo": None,
        "enableKeyEcho": False,
    }
    settings = {
        "general": dict(profile, startingProfile=["Default", "default"]),
        "profiles": {"default": profile},
        "pronunciations": {},
        "keybindings": {},
    }
    with open(os.path.join(folder, "user-settings.conf"), "w") as conf:
        json.dump(settings, conf)


def spoken(folder):
    """What Orca has said so far, as (time, text) pairs."""
    try:
        with open(os.path.join(folder, "said.jsonl"), encoding="utf-8") as said:
            return [tuple(json.loads(line)) for line in said if line.endswith("\n")]
    except FileNotFoundError:
        return []


def focus_main():
    subprocess.run(
        ["xdotool", "search", "--sync", "--name", "^Tessaly$", "windowfocus", "--sync"],
        check=True,
        timeout=10,
    )


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, examples, keys = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3].split()
    folder = tempfile.mkdtemp(prefix="tessaly-orca-")
    for name in os.listdir(examples):
        shutil.copy(os.path.join(examples, name), folder)
    preferences = os.path.join(folder, "orca")
    orca_preferences(preferences)
    # The windows' remembered views live in the run's folder, not the user's.
    environment = dict(
        os.environ,
        QT_QPA_PLATFORM="xcb",
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
        XDG_CONFIG_HOME=folder,
    )
    tessaly = subprocess.Popen([program], cwd=folder, env=environment)
    orca = None
    try:
        focus_main()
        orca = subprocess.Popen(
            ["orca", "-u", preferences], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
        )
        deadline = time.monotonic() + START_TIMEOUT
        while not spoken(preferences):
            if orca.poll() is not None or time.monotonic() > deadline:
                sys.exit("Orca did not start")
            time.sleep(0.1)
        # Orca goes on to present the focused window after its greeting.
        time.sleep(KEY_INTERVAL)
        steps = [("start", 0.0)]
        for key in keys:
            steps.append((key, time.time()))
            if key == "pause":
                time.sleep(3)
                continue
            if key == "activate":
                focus_main()
            elif key in KEYS:
                pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
            else:
                subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=5)
            time.sleep(KEY_INTERVAL)
    finally:
        for process in (orca, tessaly):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
    said = spoken(preferences)
    for (key, start), (_, end) in zip(steps, steps[1:] + [("", float("inf"))]):
        texts = [re.sub(r"\s*\n\s*", " / ", s) for t, s in said if start <= t < end]
        print(f"[{key}] " + " | ".join(s for s in texts if s.strip()))
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
