#!/usr/bin/env python3
"""Runs a command on an X server of its own. The server picks a free display itself and names it
(-displayfd), so that commands run side by side never share one, as two that guessed a number each
could; it ends with the command, or with this script when that is killed.

    tests/scripts/with-display.py [SERVER ARGUMENT...] -- COMMAND [ARGUMENT...]
"""

import ctypes
import os
import select
import signal
import subprocess
import sys
import time

READY_SECONDS = 30
PR_SET_PDEATHSIG = 1


def end_with_this_script():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start_server(arguments):
    """The running server and its display, such as ":3"."""
    reading, writing = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(writing), *arguments],
                              pass_fds=[writing], preexec_fn=end_with_this_script)
    os.close(writing)
    named = b""
    until = time.monotonic() + READY_SECONDS
    while not named.endswith(b"\n"):
        left = until - time.monotonic()
        if left <= 0 or server.poll() is not None:
            server.kill()
            sys.exit(f"with-display: Xvfb {'gave no display in time' if left <= 0 else 'ended'}")
        if select.select([reading], [], [], left)[0]:
            chunk = os.read(reading, 64)
            if not chunk:
                server.wait(READY_SECONDS)
                sys.exit(f"with-display: Xvfb ended with {server.returncode} naming no display")
            named += chunk
    os.close(reading)
    return server, ":" + named.decode().strip()


def main():
    if "--" not in sys.argv[1:] or sys.argv[-1] == "--":
        sys.exit(__doc__.strip())
    split = sys.argv.index("--")
    server, display = start_server(sys.argv[1:split])
    try:
        command = subprocess.Popen(sys.argv[split + 1:], env=dict(os.environ, DISPLAY=display))
        signal.signal(signal.SIGTERM, lambda *_: command.terminate())
        return command.wait()
    finally:
        server.terminate()
        server.wait(READY_SECONDS)


if __name__ == "__main__":
    sys.exit(main())
