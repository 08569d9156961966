#!/usr/bin/python3
"""Listens to Tessaly with the Orca screen reader and prints what Orca said after each key.

Not part of the suite: a tool for hearing the program as a blind user does. Orca runs with a
silent speech server (its debug log keeps every utterance) and without key echo; the keys go
through the AT-SPI registry, so Orca sees them as a user's. Needs `orca` (apt-get install orca)
besides what the screen reader test needs. Run it under a display and a private D-Bus session:

    xvfb-run -a dbus-run-session -- /usr/bin/python3 listen_with_orca.py PROGRAM EXAMPLES \\
        "Tab Tab Down Tab space pause Return"

The keys are X key names (Tab, Down, Up, space, Return); "pause" waits three seconds.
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

KEYS = {"Tab": 0xFF09, "Return": 0xFF0D, "space": 0x20, "Up": 0xFF52, "Down": 0xFF54}
KEY_INTERVAL = 1.6  # Orca takes up to a second to present a focus change on a busy machine.

SILENT_SPEECH = '''
from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    """Says nothing; Orca's debug log keeps what it would have said."""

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


def seconds_of_day(moment):
    local = time.localtime(moment)
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + moment % 1


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, examples, keys = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3].split()
    folder = tempfile.mkdtemp(prefix="tessaly-orca-")
    for name in os.listdir(examples):
        shutil.copy(os.path.join(examples, name), folder)
    log = os.path.join(folder, "orca.log")
    orca_preferences(os.path.join(folder, "orca"))
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    tessaly = subprocess.Popen([program], cwd=folder, env=environment)
    orca = None
    try:
        time.sleep(2)
        subprocess.run(
            ["xdotool", "search", "--sync", "--name", "^Tessaly$", "windowfocus", "--sync"],
            check=True,
            timeout=10,
        )
        orca = subprocess.Popen(
            ["orca", "-u", os.path.join(folder, "orca"), "--debug-file", log],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        deadline = time.monotonic() + 30
        while b"Screen reader on" not in (open(log, "rb").read() if os.path.exists(log) else b""):
            if time.monotonic() > deadline:
                sys.exit("Orca did not start")
            time.sleep(0.1)
        time.sleep(1)
        steps = [("start", seconds_of_day(time.time()))]
        for key in keys:
            steps.append((key, seconds_of_day(time.time())))
            if key == "pause":
                time.sleep(3)
                continue
            pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
            time.sleep(KEY_INTERVAL)
        steps.append(("end", seconds_of_day(time.time())))
    finally:
        for process in (orca, tessaly):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
    with open(log, "rb") as debug:
        text = debug.read().decode("utf-8", "replace")
    said = [
        (int(m[1]) * 3600 + int(m[2]) * 60 + float(m[3]), re.sub(r"\s*\n\s*", " / ", m[4]))
        for m in re.finditer(
            r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\[?\{", text, re.M | re.S
        )
    ]
    for (key, start), (_, end) in zip(steps, steps[1:] + [("", float("inf"))]):
        print(f"[{key}] " + " | ".join(s for t, s in said if start <= t < end and s.strip()))
    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
