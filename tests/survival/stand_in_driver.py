#!/usr/bin/env python3
"""Stands in for the driver in a test of the survival test: becomes the real one, named by
STAND_IN_DRIVER, so that the test's limits and signals reach the game itself, and passes it the
first STAND_IN_COMMANDS commands. Once it has had a moment for them, the game ends as STAND_IN_ENDS
says: SIGSEGV; AddressSanitizer, its report and then an abort, as the sanitizer does with
abort_on_error; or exit, as when its commands end."""

import ctypes
import os
import resource
import signal
import sys
import time

PR_SET_PDEATHSIG = 1
A_MOMENT = 0.02
SANITIZER_REPORT = """\
=={pid}==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000001f30
READ of size 8 at 0x602000001f30 thread T0
    #0 0x5634a1c2 in StandIn::Step() stand_in.cpp:17
    #1 0x5634a2d0 in main stand_in.cpp:40
SUMMARY: AddressSanitizer: heap-use-after-free stand_in.cpp:17 in StandIn::Step()
=={pid}==ABORTING
"""


def pass_commands(commands, game):
    """The last command passed, or None when the commands ended first."""
    command = None
    with open(0, "rb", buffering=0, closefd=False) as given:
        for _ in range(commands):
            # A byte at a time, so that no command after these is read from the test.
            line = bytearray()
            while (byte := given.read(1)) and byte != b"\n":
                line += byte
            if not byte:
                return None
            game.write(line + b"\n")
            game.flush()
            command = line.decode()
    return command


def end(game, how, command):
    time.sleep(A_MOMENT)
    print(f"stand-in: ends the game by {how} after {command}", file=sys.stderr, flush=True)
    if how == "SIGSEGV":
        resource.prlimit(game, resource.RLIMIT_CORE, (0, 0))
        os.kill(game, signal.SIGSEGV)
    elif how == "AddressSanitizer":
        print(SANITIZER_REPORT.format(pid=game), file=sys.stderr, end="", flush=True)
        resource.prlimit(game, resource.RLIMIT_CORE, (0, 0))
        os.kill(game, signal.SIGABRT)
    elif how != "exit":
        print(f"stand-in: no way to end called {how}", file=sys.stderr, flush=True)


def main():
    reading, writing = os.pipe()
    game = os.getpid()
    if os.fork() == 0:
        # The part that passes the commands goes when the game does, and holds none of its output.
        ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)
        os.close(reading)
        os.close(1)
        # Closed, the game's commands end, which is how it exits.
        with open(writing, "wb") as to_game:
            try:
                if command := pass_commands(int(os.environ["STAND_IN_COMMANDS"]), to_game):
                    end(game, os.environ["STAND_IN_ENDS"], command)
            except BrokenPipeError:
                pass
        os._exit(0)
    os.close(writing)
    os.dup2(reading, 0)
    os.close(reading)
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    if os.environ["STAND_IN_ENDS"] == "SIGSEGV":
        # A game built with a sanitizer would catch the signal and exit with the sanitizer's status.
        for name in ("ASAN_OPTIONS", "TSAN_OPTIONS", "UBSAN_OPTIONS"):
            os.environ[name] = ":".join(filter(None, [os.environ.get(name), "handle_segv=0"]))
    driver = os.environ["STAND_IN_DRIVER"]
    os.execv(driver, [driver, *sys.argv[1:]])


if __name__ == "__main__":
    main()
