#!/usr/bin/env python3
"""Kills the client or the local server with SIGKILL at random moments, and checks each time that
no setting and no acknowledged progress was lost.

A player (tests/journeys/kill/player.lua) keeps changing its settings and earning gold and
crystals, and writes down each change once it is acknowledged. At a random moment this script
kills the client, or the server and then the client; a quarter of the lives are killed while they
start, log in or check. The next life starts both again on the same profile and saves, and first
checks that everything written down is still there.

    scripts/kill-test.py                          # 50 kills, with the release build
    scripts/kill-test.py --kills 5 --seed 3 --build build/sanitize
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAYER = ROOT / "tests/journeys/kill/player.lua"
# The longest a life may take to log in and check the last one.
START_SECONDS = 120
# The share of lives that are killed before they have checked the last one.
EARLY_KILLS = 0.25


class Server:
    def __init__(self, build, folder):
        self.program = build / "bin/lodestep-devserver"
        self.folder = folder
        self.ports = (0, 0, 0)
        self.process = None

    def start(self):
        output = self.folder / "output"
        output.unlink(missing_ok=True)
        login, game, http = self.ports
        self.process = track(subprocess.Popen(
            [str(self.program), "--allow-console", "--seed=1", f"--content={ROOT / 'assets'}",
             f"--data-dir={self.folder}", f"--login-port={login}", f"--game-port={game}",
             f"--http-port={http}"],
            stdout=output.open("w"), stderr=subprocess.STDOUT))
        due = time.monotonic() + 30
        while time.monotonic() < due:
            found = re.match(r"ready login=(\d+) game=(\d+) http=(\d+)\n", output.read_text())
            if found:
                self.ports = tuple(int(port) for port in found.groups())
                return
            if self.process.poll() is not None:
                break
            time.sleep(0.01)
        sys.exit(f"the server did not start:\n{output.read_text()}")

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


# Whatever is still running when the test ends, also by a failure, is killed with it.
RUNNING = []


def start_client(build, folder, server, ledger, life):
    environment = dict(os.environ, LODESTEP_KILL_LEDGER=str(ledger), LODESTEP_KILL_LIFE=str(life))
    log = (folder / f"life-{life}.log").open("w")
    return track(subprocess.Popen(
        [str(build / "bin/lodestep-drive"), "--fast", f"--data-dir={folder / 'client'}",
         f"--content={ROOT / 'assets'}", f"--login-port={server.ports[0]}",
         f"--version-url=http://127.0.0.1:{server.ports[2]}/version", str(PLAYER)],
        stdout=log, stderr=subprocess.STDOUT, env=environment))


def track(process):
    RUNNING.append(process)
    return process


def ledger_entry(ledger, key):
    try:
        found = re.search(rf"^{key}=(-?\d+)$", ledger.read_text(), re.MULTILINE)
    except FileNotFoundError:
        return 0
    return int(found.group(1)) if found else 0


def verified_life(ledger):
    return ledger_entry(ledger, "verified")


def wait_for_check(client, ledger, life, folder):
    """Waits until the new life has checked the last one's, and fails if it found a loss."""
    due = time.monotonic() + START_SECONDS
    while verified_life(ledger) < life:
        if client.poll() is not None or time.monotonic() > due:
            client.kill()
            sys.exit(f"life {life} failed its check:\n{(folder / f'life-{life}.log').read_text()}")
        time.sleep(0.01)


def main():
    line = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    line.add_argument("--build", type=Path, default=ROOT / "build/release")
    line.add_argument("--kills", type=int, default=50)
    line.add_argument("--seed", type=int, default=1)
    line.add_argument("--longest", type=float, default=4.0,
                      help="the most seconds a life lasts after its check")
    options = line.parse_args()
    chance = random.Random(options.seed)

    with tempfile.TemporaryDirectory(prefix="lodestep-kill-") as name:
        folder = Path(name)
        ledger = folder / "ledger"
        server = Server(options.build.resolve(), folder / "server")
        server.folder.mkdir()
        server.start()
        kills = {"client": 0, "server": 0}
        total_steps = 0
        early_kills = 0
        for life in range(1, options.kills + 1):
            client = start_client(options.build.resolve(), folder, server, ledger, life)
            # Now and then while it is still starting, logging in or checking.
            early = chance.random() < EARLY_KILLS
            if early:
                time.sleep(chance.uniform(0.0, 1.5))
            else:
                wait_for_check(client, ledger, life, folder)
                time.sleep(chance.uniform(0.0, options.longest))
            if client.poll() is not None:
                log = (folder / f"life-{life}.log").read_text()
                sys.exit(f"life {life} ended by itself:\n{log}")
            victim = chance.choice(["client", "server"])
            kills[victim] += 1
            if victim == "server":
                server.kill()
                # The client lives on for a moment without its server, as it would.
                time.sleep(chance.uniform(0.0, 1.0))
            client.send_signal(signal.SIGKILL)
            client.wait()
            if victim == "server":
                server.start()
            if early:
                early_kills += 1
                print(f"life {life}: killed the {victim} early", flush=True)
                continue
            steps = ledger_entry(ledger, "steps")
            total_steps += steps
            print(f"life {life}: killed the {victim} after {steps} acknowledged changes",
                  flush=True)
        client = start_client(options.build.resolve(), folder, server, ledger, options.kills + 1)
        wait_for_check(client, ledger, options.kills + 1, folder)
        client.send_signal(signal.SIGKILL)
        client.wait()
        server.kill()
        print(f"{options.kills} kills ({kills['client']} of the client, {kills['server']} of the "
              f"server, each followed by the client's; {early_kills} while starting), "
              f"{total_steps} acknowledged changes: nothing acknowledged was lost")


if __name__ == "__main__":
    try:
        main()
    finally:
        for process in RUNNING:
            if process.poll() is None:
                process.kill()
                process.wait()
