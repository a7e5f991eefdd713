#!/usr/bin/env python3
"""Runs every benchmark of a Release build and prints one table.

  tools/bench/bench.py BUILD_DIR [--rounds N] [--batch-files N] [--batch-cases N]

Five parts, measured in one run:
  * per call: the median real time of every Google Benchmark in the tree
    (BUILD_DIR/bin/*_bench, JSON output, five repetitions each);
  * batch: `kilnar batch` over generated data files (files per second);
  * batch throughput: `steam|tensa|massel|enthalpy batch` over a generated CSV
    of cases (1,000,000 by default), CSV in and CSV out to a file, the whole
    process timed (cases per second, median of 3 runs), with the processor
    time per case and the share of the two cores the process kept busy;
  * start: each text command of TEXT_COMMANDS against a bare core
    application (bench_bare_core), and each program's first window up to its
    first paint against a bare widget window (bench_bare_window), run
    alternately so that both see the same machine load; the ratios are
    program / reference, of the wall time and of the processor time (user +
    system, which a loaded machine disturbs less).

Windows run on Qt's offscreen platform; a program ends right after its first
paint when SUITE_QUIT_AFTER_FIRST_PAINT is set (see common/ui/windows_main.cpp).
"""

import argparse
import json
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import time

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]
SAMPLE = SOURCE_DIR / "examples" / "worked_sample.IN"

PROGRAMS = ["kilnar", "tensa", "steam", "massel", "enthalpy"]

# The text commands whose start-up is measured, each on a small typical case:
# (program, arguments). "{cases}" stands for a folder holding the files of
# CASE_FILES. A command that the built program does not know, or that fails,
# is listed as not measured with its message, so commands can be named here
# before every program has them.
TEXT_COMMANDS = [
    ("kilnar", ["calc", str(SAMPLE)]),
    ("kilnar", ["report", str(SAMPLE)]),
    ("kilnar", ["batch", "--csv", str(SAMPLE), str(SAMPLE)]),
    ("tensa", ["list"]),
    ("tensa", ["calc", "1", "1500", "2000"]),
    ("tensa", ["batch", "{cases}/tensa.csv"]),
    ("steam", ["calc", "--pressure", "10", "--steam-temp", "500", "--feed-temp", "200"]),
    ("steam", ["saturation", "--temperature", "100"]),
    ("steam", ["batch", "{cases}/steam.csv"]),
    ("steam", ["table", "--pressure", "5:10:5", "--steam-temp", "400:500:50", "--feed-temp", "200"]),
    ("massel", ["calc", "C6H12O6"]),
    ("massel", ["batch", "{cases}/massel.csv"]),
    ("enthalpy", ["calc", "--upper", "1000", "CO2=12", "H2O=8", "N2=75", "O2=5"]),
    ("enthalpy", ["batch", "{cases}/enthalpy.csv"]),
]

CASE_FILES = {
    "tensa.csv": "element,temperature\n1,1500\n1,2000\n",
    "steam.csv": "pressure,steam-temp,feed-temp\n10,500,200\n20,600,200\n",
    "massel.csv": "formula\nC6H12O6\nH2O\n",
    "enthalpy.csv": "upper,CO2,H2O,N2,O2\n1000,12,8,75,5\n",
}


def run_benchmarks(bin_dir):
    rows = []
    for bench in sorted(bin_dir.glob("*_bench")):
        result = subprocess.run(
            [str(bench), "--benchmark_format=json", "--benchmark_repetitions=5",
             "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.05"],
            check=True, capture_output=True, text=True)
        for entry in json.loads(result.stdout)["benchmarks"]:
            if entry.get("aggregate_name") != "median":
                continue
            scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[entry.get("time_unit", "ns")]
            rows.append((bench.name, entry["run_name"], entry["real_time"] * scale))
    return rows


def write_batch_files(folder, count):
    lines = SAMPLE.read_bytes().split(b"\r\n")
    files = []
    for i in range(count):
        varied = list(lines)
        # Silica and alumina vary a little so that no two files are alike.
        varied[1] = b"%.2f" % (40 + (i % 2000) * 0.01)
        varied[2] = b"%.2f" % (20 + (i // 2000) * 0.5)
        path = folder / ("ash%05d.IN" % i)
        path.write_bytes(b"\r\n".join(varied))
        files.append(str(path))
    return files


def time_batch(kilnar, files, rounds):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        subprocess.run([str(kilnar), "batch", "--csv", *files], check=True,
                       stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return statistics.median(times)


# The targets of the batch commands, cases (tensa: rows) per second.
BATCH_TARGETS = {"steam": 500_000, "tensa": 1_000_000, "massel": 500_000, "enthalpy": 500_000}
KILNAR_BATCH_TARGET = 50_000


def write_batch_cases(path, program, count):
    """A CSV of `count` varied cases that `program batch` reads, all valid."""
    rng = random.Random(18)
    with open(path, "w") as out:
        if program == "steam":
            out.write("pressure,steam-temp,feed-temp,units\n")
            for i in range(count):
                if i % 3 == 0:
                    out.write(f"{rng.uniform(1, 100):.3f},{rng.uniform(400, 1000):.2f},{rng.uniform(60, 300):.1f},btu\n")
                else:
                    units = "kcal" if i % 3 == 1 else "kj"
                    out.write(f"{rng.uniform(1, 100):.3f},{rng.uniform(200, 550):.2f},{rng.uniform(15, 150):.1f},{units}\n")
        elif program == "tensa":
            elements = ["26", "Iron", "80", "Mercury", "0", "12", "Copper", "29", "5", "Zinc"]
            out.write("element,temperature,pressure-unit\n")
            for _ in range(count):
                out.write(f"{rng.choice(elements)},{rng.uniform(-50, 2500):.1f},{rng.choice(['mmHg', 'atm', 'psi'])}\n")
        elif program == "massel":
            formulas = ["H2O", "C6H12O6", "Fe2O3", "NaCl", "CH4", "C2H5OH", "H2SO4", "CaCO3", "KMnO4", "Al2O3"]
            out.write("formula\n")
            for _ in range(count):
                out.write(rng.choice(formulas) + "\n")
        else:
            gases = ["H2", "O2", "N2", "Air", "CO", "CO2", "H2O", "NO", "SO2", "HCl", "CH4", "HBr"]
            out.write("upper,lower,units,latent,compound,CO2,H2O,N2,O2,SO2\n")
            for _ in range(count):
                out.write(f"{rng.uniform(100, 2000):.0f},{rng.uniform(0, 100):.0f},{rng.choice(['metric', 'english'])},"
                          f"{rng.choice(['', 'true'])},{rng.choice(gases)},{rng.uniform(0, 20):.2f},"
                          f"{rng.uniform(0, 20):.2f},{rng.uniform(50, 80):.2f},{rng.uniform(0, 10):.2f},"
                          f"{rng.uniform(0, 1):.3f}\n")


def time_batch_cases(bin_dir, programs, count, rounds, env):
    """{program: (median wall seconds, median processor seconds)} of `program
    batch` over `count` generated cases, the output written to a file."""
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        for program in programs:
            cases = pathlib.Path(folder) / f"{program}.csv"
            output = pathlib.Path(folder) / "out.csv"
            write_batch_cases(cases, program, count)
            runs = []
            for _ in range(rounds):
                with open(output, "wb") as out:
                    runs.append(timed_run([str(bin_dir / program), "batch", str(cases)], env, stdout=out))
            results[program] = (statistics.median(w for w, _ in runs), statistics.median(c for _, c in runs))
            cases.unlink()
    return results


def timed_run(command, env, stdout=subprocess.DEVNULL):
    """Wall time and processor time (user + system) of one run, in seconds."""
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=stdout, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise subprocess.CalledProcessError(process.returncode, command)
    return wall, usage.ru_utime + usage.ru_stime


def text_commands(bin_dir, programs, cases, env):
    """The runnable TEXT_COMMANDS of the built programs, as (label, command
    line), and the others as (label, reason)."""
    runnable, skipped = [], []
    for program, arguments in TEXT_COMMANDS:
        if program not in programs:
            continue
        label = f"{program} {arguments[0]}"
        command = [str(bin_dir / program), *(a.format(cases=cases) for a in arguments)]
        trial = subprocess.run(command, env=env, capture_output=True, text=True)
        if trial.returncode == 0:
            runnable.append((label, command))
        else:
            reason = (trial.stderr.strip().splitlines() or [f"status {trial.returncode}"])[0]
            skipped.append((label, reason))
    return runnable, skipped


def median_pair(runs):
    return statistics.median(w for w, _ in runs), statistics.median(c for _, c in runs)


def time_starts(bin_dir, programs, commands, rounds, env):
    """Median start times, wall and processor, of each text command and each
    program's first paint, each paired with its reference run next to it:
    [(caption, (wall, cpu), (reference wall, reference cpu))]."""
    window_env = dict(env, QT_QPA_PLATFORM="offscreen", SUITE_QUIT_AFTER_FIRST_PAINT="1")
    core = [str(bin_dir / "bench_bare_core")]
    bare_window = [str(bin_dir / "bench_bare_window")]
    measured = [(f"{label} / bare QCoreApplication", command, core, env) for label, command in commands]
    measured += [(f"{program} first paint / bare QWidget", [str(bin_dir / program)], bare_window, window_env)
                 for program in programs]
    samples = [([], []) for _ in measured]
    # A run right after a window's is slower (its caches and page tables
    # are the window's), so the pair's order alternates from round to round:
    # program first, then reference first.
    for round_number in range(rounds):
        for (_, command, reference, run_env), (runs, reference_runs) in zip(measured, samples):
            pair = [(command, runs), (reference, reference_runs)]
            for run_command, into in pair if round_number % 2 == 0 else reversed(pair):
                into.append(timed_run(run_command, run_env))
    return [(caption, median_pair(runs), median_pair(reference_runs))
            for (caption, *_), (runs, reference_runs) in zip(measured, samples)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=pathlib.Path)
    parser.add_argument("--rounds", type=int, default=15, help="start-up runs per program")
    parser.add_argument("--batch-files", type=int, default=10000)
    parser.add_argument("--batch-cases", type=int, default=1_000_000, help="cases of each batch throughput run")
    args = parser.parse_args()
    bin_dir = args.build_dir.resolve() / "bin"

    env = dict(os.environ)
    runtime = tempfile.TemporaryDirectory()
    env.setdefault("XDG_RUNTIME_DIR", runtime.name)
    programs = [p for p in PROGRAMS if (bin_dir / p).exists()]

    benchmarks = run_benchmarks(bin_dir)
    batch = None
    if "kilnar" in programs:
        with tempfile.TemporaryDirectory() as folder:
            files = write_batch_files(pathlib.Path(folder), args.batch_files)
            batch = time_batch(bin_dir / "kilnar", files, 3)
    batch_cases = time_batch_cases(bin_dir, [p for p in BATCH_TARGETS if p in programs], args.batch_cases, 3, env)
    with tempfile.TemporaryDirectory() as cases:
        for name, text in CASE_FILES.items():
            (pathlib.Path(cases) / name).write_text(text)
        commands, skipped = text_commands(bin_dir, programs, cases, env)
        starts = time_starts(bin_dir, programs, commands, args.rounds, env)

    width = max([len(f"{b}: {n}") for b, n, _ in benchmarks] + [len(caption) for caption, *_ in starts] + [40])
    rule = "-" * (width + 30)
    print(rule)
    print(f"{'per call (Google Benchmark, median of 5)':<{width}}  {'ns':>12}")
    print(rule)
    for bench, name, ns in benchmarks:
        print(f"{bench + ': ' + name:<{width}}  {ns:>12.1f}")
    if batch is not None:
        print(rule)
        print(f"{'kilnar batch':<{width}}  {'files/s':>12}  {'us/file':>10}")
        print(rule)
        print(f"{f'{args.batch_files} files, median of 3 runs':<{width}}  "
              f"{args.batch_files / batch:>12.0f}  {batch / args.batch_files * 1e6:>10.1f}  "
              f"target {KILNAR_BATCH_TARGET}")
    if batch_cases:
        print(rule)
        # "cores": how many cores the run kept busy; "if idle": the rate with
        # every core of the machine at the same processor time per case, an
        # estimate for a machine that others load.
        print(f"{f'batch, {args.batch_cases} cases, CSV to a file, median of 3':<{width}}  {'cases/s':>12}  "
              f"{'cpu us/case':>11}  {'cores':>5}  {'if idle':>9}  target")
        print(rule)
        for program, (wall, cpu) in batch_cases.items():
            rate = args.batch_cases / wall
            idle = args.batch_cases / cpu * (os.cpu_count() or 1)
            target = BATCH_TARGETS[program]
            print(f"{program + ' batch':<{width}}  {rate:>12.0f}  {cpu / args.batch_cases * 1e6:>11.2f}  "
                  f"{cpu / wall:>5.2f}  {idle:>9.0f}  {target} {'met' if rate >= target else 'NOT MET'}")
    print(rule)
    print(f"{'start, median of ' + str(args.rounds) + ' (ms)':<{width}}  {'program':>12}  {'reference':>10}  "
          f"{'ratio':>6}  {'cpu ratio':>9}")
    print(rule)
    for caption, (wall, cpu), (reference_wall, reference_cpu) in starts:
        print(f"{caption:<{width}}  {wall * 1e3:>12.1f}  {reference_wall * 1e3:>10.1f}  "
              f"{wall / reference_wall:>6.2f}  {cpu / reference_cpu if reference_cpu else 0:>9.2f}")
    for label, reason in skipped:
        print(f"{label + ' / bare QCoreApplication':<{width}}  not measured: {reason}")
    print(rule)
    return 0


if __name__ == "__main__":
    sys.exit(main())
