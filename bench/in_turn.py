"""Runs programs in turn, round after round, each round in another order, so that a machine
that slows down or speeds up over the run weighs on all alike. Each run's time goes from its
spawn to its end, and its peak memory is the kernel's count for that process and its
children. Used by the benches' scripts."""
import os
import subprocess
import sys
import time


def run_once(name, argv, env=None, prepare=None):
    """One run: (seconds, peak memory in KB). prepare, a shell command, runs first, untimed."""
    if prepare:
        subprocess.run(["sh", "-c", prepare], check=True)
    began = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, dict(os.environ, **(env or {})), file_actions=[
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    took = time.perf_counter() - began
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{os.path.basename(sys.argv[0])}: {name} failed")
    return took, usage.ru_maxrss


def run_in_turn(commands, rounds, warmups=1):
    """commands: (name, argv, env, prepare) each. Returns the times (seconds) and the peak
    memories (KB) of each name's runs, round by round, so that the rounds' own ratios can be
    taken."""
    for _ in range(warmups):
        for name, argv, env, prepare in commands:
            run_once(name, argv, env, prepare)
    times = {name: [] for name, _, _, _ in commands}
    memory = {name: [] for name, _, _, _ in commands}
    for round in range(rounds):
        shift = round % len(commands)
        for name, argv, env, prepare in commands[shift:] + commands[:shift]:
            took, kb = run_once(name, argv, env, prepare)
            times[name].append(took)
            memory[name].append(kb)
    return times, memory
