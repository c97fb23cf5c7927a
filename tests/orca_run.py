#!/usr/bin/python3
"""Runs the screen reader Orca for a test, with its debug log, on the
display and buses of the caller's environment.

Orca's own launcher refuses to start while any other process named orca runs
for this user anywhere on the machine (a screen reader the user relies on, or
another test), and its --replace ends every one of them. A test must do
neither: this runs Orca's own main loop, the same code the launcher starts,
under this script's name, with its settings in a directory of the test's
own and no speech server (what Orca would say is written to the log only).

Usage: orca_run.py settings-dir debug-log
"""
import sys

settings_dir, log = sys.argv[1], sys.argv[2]
sys.argv = [sys.argv[0]]

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1)

from orca import orca

manager = orca.getSettingsManager()
# No speech server: nothing is started to speak, and every utterance is
# still written to the log as SPEECH OUTPUT. No braille display either.
manager.activate(settings_dir, {"speechServerFactory": "", "enableBraille": False,
                                "enableSound": False})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
