#!/usr/bin/env python3
"""Resident memory of one run of a program: its peak (the kernel's maximum
RSS of the process) and its RSS over time, read from /proc/PID/smaps every
interval and split by kind of mapping.

    scripts/memory.py [--interval S] [--table] [--label NAME] -- PROGRAM [ARGUMENTS...]

Prints one line per sample (seconds since start, total RSS, then each kind),
then the peak and the steady RSS (the median of the second half of the
samples). With --table only one summary line is printed, for scripts/bench.sh.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import time

KINDS = ["llvm", "driver", "libraries", "program", "heap", "anonymous", "shared", "stacks"]


def kind_of(path, program):
    if path == "[heap]":
        return "heap"
    if path.startswith("[stack"):
        return "stacks"
    if path == "" or path.startswith("[anon"):
        return "anonymous"
    if path.startswith("["):
        return "libraries"  # vdso, vvar: the kernel's own small pages
    if "libLLVM" in path:
        return "llvm"
    if "/dri/" in path or "gallium" in path or "swrast" in path or "libglapi" in path:
        return "driver"
    if path.startswith("/memfd:") or path.startswith("/dev/shm") or path.startswith("/SYSV") or "(deleted)" in path:
        return "shared"
    if os.path.realpath(path) == program:
        return "program"
    return "libraries"


HEADER = re.compile(r"^[0-9a-f]+-[0-9a-f]+ ")


def sample(pid, program):
    """RSS in kB by kind, and the anonymous regions' RSS one by one (largest first)."""
    totals = dict.fromkeys(KINDS, 0)
    regions = []
    path = None
    span = None
    try:
        with open(f"/proc/{pid}/smaps") as smaps:
            for line in smaps:
                if HEADER.match(line):
                    fields = line.split(None, 5)
                    path = fields[5].strip() if len(fields) > 5 else ""
                    start, end = (int(x, 16) for x in fields[0].split("-"))
                    span = (end - start) // 1024
                elif line.startswith("Rss:"):
                    kb = int(line.split()[1])
                    kind = kind_of(path, program)
                    totals[kind] += kb
                    if kind == "anonymous" and kb > 0:
                        regions.append((kb, span))
    except (FileNotFoundError, ProcessLookupError):
        return None
    regions.sort(reverse=True)
    return totals, regions


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--interval", type=float, default=0.2)
    parser.add_argument("--table", action="store_true")
    parser.add_argument("--label", default="")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    arguments = parser.parse_args()
    command = arguments.command[1:] if arguments.command[:1] == ["--"] else arguments.command
    if not command:
        parser.error("no program to run")
    program = os.path.realpath(command[0])
    started = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    samples = []
    status = None
    while status is None:
        taken = sample(child.pid, program)
        if taken is not None:
            samples.append((time.monotonic() - started, *taken))
        deadline = time.monotonic() + arguments.interval
        while status is None and time.monotonic() < deadline:
            waited, code, usage = os.wait4(child.pid, os.WNOHANG)
            if waited == child.pid:
                status = code
                peak = usage.ru_maxrss
            else:
                time.sleep(0.02)
    child.returncode = os.waitstatus_to_exitcode(status)
    totals = [sum(s[1].values()) for s in samples]
    steady = statistics.median(totals[len(totals) // 2:]) if totals else 0
    if arguments.table:
        print(f"{'memory':<22} {arguments.label:<36} {peak / 1024:11.1f} MB {steady / 1024:11.1f} MB")
        return child.returncode
    print("   s   total  " + "  ".join(f"{k:>9}" for k in KINDS) + "  largest anonymous regions (RSS/size)")
    for (seconds, kinds, regions), total in zip(samples, totals):
        largest = " ".join(f"{kb / 1024:.1f}/{span / 1024:.0f}" for kb, span in regions[:5])
        print(f"{seconds:5.1f} {total / 1024:6.1f}  " + "  ".join(f"{kinds[k] / 1024:9.1f}" for k in KINDS)
              + f"  {largest}")
    later = [s[1] for s in samples[len(samples) // 2:]]
    if later:
        print("steady " + "  ".join(f"{k} {statistics.median(kinds[k] for kinds in later) / 1024:.1f}" for k in KINDS))
    print(f"peak (maximum RSS) {peak / 1024:.1f} MB, steady (median of the later half) {steady / 1024:.1f} MB, "
          f"exit code {child.returncode}")
    return child.returncode


if __name__ == "__main__":
    sys.exit(main())
