#!/usr/bin/env bash
# Times the whole process `talvenor BIG` (keys from a pipe) for a 50-field
# database against an exec of /bin/true and against `cp` of a file as large as
# the BIG.PRG it writes, all three started the same way and interleaved; counts
# its system calls and measures its peak memory; then the same with a 100 MB
# database, to show that neither grows with the records (only the header is
# read); then runs where BIG.PRG is there already, as written and changed
# by its user (merged).
#
# Usage: bench/whole_run.sh [talvenor_binary] [runs]
#   talvenor_binary  defaults to build-bench/talvenor (a Release build)
#   runs             runs of each command, interleaved; default 100 (or $RUNS)
# The work directory is on /dev/shm (tmpfs) when there is one, so that the
# disk does not hide the program's own time; $BENCH_DIR chooses another.
# Needs python3 (standard library only); uses /usr/bin/time -v for the peak
# memory, strace for the system call counts and hyperfine for a cross-check
# when they are installed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build-bench/talvenor}
runs=${2:-${RUNS:-100}}
if [[ ! -x $bin ]]; then
  echo "whole_run.sh: no talvenor binary at $bin (build it first, see README \"Speed\")" >&2
  exit 2
fi
bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")

if [[ -n ${BENCH_DIR:-} ]]; then base=$BENCH_DIR
elif [[ -d /dev/shm && -w /dev/shm ]]; then base=/dev/shm
else base=${TMPDIR:-/tmp}
fi
work=$(mktemp -d "$base/talvenor-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$here/../tools" PYTHONDONTWRITEBYTECODE=1 python3 - "$bin" "$runs" "$work" <<'PY'
import fcntl, json, os, pty, re, select, shutil, statistics, struct, subprocess, sys
import termios, time
import dbf_header

binary, runs, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
KEYS = b"01"            # the index field number; two digits end the field
RSS_RUNS = 10           # /usr/bin/time runs; the largest peak is reported
RSS_GOAL_KB = 4 * 1024
RATIO_GOAL = 1.5       # against cp
FLOOR_RATIO_GOAL = 1.3  # against /bin/true
BIG_RECORDS_AREA = 100 * 1024 * 1024
# A process that does nothing, timed the same way: the floor under both.
FLOOR = ["/bin/true" if os.access("/bin/true", os.X_OK) else shutil.which("true")]

# 50 fields of every dBASE III type, numerics with and without decimals.
SHAPES = [("C", 20, 0), ("N", 10, 2), ("D", 8, 0), ("L", 1, 0),
          ("C", 30, 0), ("N", 6, 0), ("M", 10, 0), ("N", 12, 4)]
FIELDS = [("FIELD%02d" % (i + 1),) + SHAPES[i % len(SHAPES)] for i in range(50)]


def make_dbf(path, records_area):
    """A dBASE III header for FIELDS; the records area is left to ftruncate,
    which makes it a hole: talvenor must not read it, so it need not be real."""
    record_length = dbf_header.record_length(FIELDS)
    count = records_area // record_length
    with open(path, "wb") as f:
        f.write(dbf_header.header(FIELDS, dbf_header.DBASE_III_MEMO, count))
        if records_area:
            f.truncate(dbf_header.header_length(FIELDS) + count * record_length)
    return os.path.getsize(path), count


def run_piped(command, cwd):
    """One run as the benchmark starts every command: keys on a pipe, output
    thrown away."""
    subprocess.run(command, cwd=cwd, input=KEYS, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)


def run_talvenor(cwd):
    run_piped([binary, "BIG"], cwd)


def strace_counts(summary):
    """The calls column of `strace -c` for write and read."""
    counts = {}
    for line in summary.splitlines():
        fields = line.split()
        if len(fields) >= 5 and fields[-1] in ("write", "read") and fields[3].isdigit():
            counts[fields[-1]] = int(fields[3])
    return counts.get("write", 0), counts.get("read", 0)


def syscalls_from_pipe(cwd):
    out = os.path.join(cwd, "strace.pipe")
    subprocess.run(["strace", "-f", "-c", "-e", "trace=write,read", "-o", out, binary, "BIG"],
                   cwd=cwd, input=KEYS, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=True)
    with open(out) as f:
        return strace_counts(f.read())


def syscalls_in_terminal(cwd):
    """The same run on an 80x25 pseudo-terminal, the keys typed one by one
    after the screen has settled, as a user would."""
    out = os.path.join(cwd, "strace.tty")
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    p = subprocess.Popen(["strace", "-f", "-c", "-e", "trace=write,read", "-o", out, binary,
                          "BIG"], cwd=cwd, stdin=slave, stdout=slave, stderr=slave,
                         start_new_session=True)
    os.close(slave)

    def drain(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select([master], [], [], 0.05)
            if ready:
                try:
                    os.read(master, 65536)
                except OSError:
                    return

    drain(0.5)
    for key in KEYS:
        os.write(master, bytes([key]))
        drain(0.3)
    p.wait(timeout=10)
    drain(0.1)
    os.close(master)
    with open(out) as f:
        return strace_counts(f.read())


def peak_rss_kb(cwd):
    if not os.access("/usr/bin/time", os.X_OK):
        return None
    peaks = []
    for _ in range(RSS_RUNS):
        p = subprocess.run(["/usr/bin/time", "-v", binary, "BIG"], cwd=cwd, input=KEYS,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
        m = re.search(rb"Maximum resident set size \(kbytes\): (\d+)", p.stderr)
        peaks.append(int(m.group(1)))
    return max(peaks)


def measure(label, dbf_records_area):
    cwd = os.path.join(work, label)
    os.mkdir(cwd)
    dbf_size, records = make_dbf(os.path.join(cwd, "BIG.DBF"), dbf_records_area)
    run_talvenor(cwd)
    prg = os.path.join(cwd, "BIG.PRG")
    prg_size = os.path.getsize(prg)
    source, target = os.path.join(cwd, "COPY.SRC"), os.path.join(cwd, "COPY.DST")
    shutil.copyfile(prg, source)  # a file of the very size talvenor writes
    cp = ["cp", source, target]

    for _ in range(10):  # warm the page cache and the dynamic loader's files
        run_talvenor(cwd)
        run_piped(cp, cwd)
        run_piped(FLOOR, cwd)
    t_times, c_times, f_times = [], [], []
    for _ in range(runs):  # interleaved, so that drifts in load hit all alike
        os.unlink(prg)  # each run writes the program, as a first run does
        t0 = time.perf_counter()
        run_talvenor(cwd)
        t1 = time.perf_counter()
        run_piped(cp, cwd)
        t2 = time.perf_counter()
        run_piped(FLOOR, cwd)
        t3 = time.perf_counter()
        t_times.append(t1 - t0)
        c_times.append(t2 - t1)
        f_times.append(t3 - t2)
    ratios = [t / c for t, c in zip(t_times, c_times)]
    floor_ratios = [t / f for t, f in zip(t_times, f_times)]
    rss = peak_rss_kb(cwd)

    t_med, c_med, f_med, r_med, fr_med = (statistics.median(x) for x in
                                          (t_times, c_times, f_times, ratios, floor_ratios))
    print(f"== {label}: BIG.DBF {dbf_size} bytes ({records} records), "
          f"BIG.PRG {prg_size} bytes, {runs} runs each")
    print(f"   talvenor  median {t_med * 1e3:7.3f} ms")
    print(f"   cp        median {c_med * 1e3:7.3f} ms")
    print(f"   {FLOOR[0]} median {f_med * 1e3:7.3f} ms (the cost of starting any process "
          f"here; above it: talvenor {(t_med - f_med) * 1e3:.3f} ms, "
          f"cp {(c_med - f_med) * 1e3:.3f} ms)")
    print(f"   ratio talvenor/{os.path.basename(FLOOR[0])}, median of the run triples: "
          f"{fr_med:.2f} (goal <= {FLOOR_RATIO_GOAL}: "
          f"{'met' if fr_med <= FLOOR_RATIO_GOAL else 'NOT met'})")
    print(f"   ratio talvenor/cp, median of the run triples: {r_med:.2f} "
          f"(goal <= {RATIO_GOAL}: {'met' if r_med <= RATIO_GOAL else 'NOT met'})")
    if shutil.which("strace"):
        pw, pr = syscalls_from_pipe(cwd)
        tw, tr = syscalls_in_terminal(cwd)
        print(f"   strace -c: from a pipe {pw} write and {pr} read calls; "
              f"in an 80x25 terminal {tw} write and {tr} read calls "
              f"(one write of each is BIG.PRG)")
    else:
        print("   system calls: strace is missing (apt-get install strace)")
    if rss is None:
        print("   peak RSS: /usr/bin/time is missing (apt-get install time)")
    else:
        print(f"   talvenor peak RSS (max of {RSS_RUNS}): {rss} kB "
              f"(goal < {RSS_GOAL_KB} kB: {'met' if rss < RSS_GOAL_KB else 'NOT met'})")

    if shutil.which("hyperfine"):
        # A cross-check only: hyperfine runs both through a shell (the pipe
        # needs one) and subtracts its start-up, so its figures differ from
        # the ones above. Its warning about commands under 5 ms is expected.
        out = os.path.join(cwd, "hyperfine.json")
        p = subprocess.run(["hyperfine", "--style", "none", "--warmup", "10",
                            "--runs", str(runs), "--export-json", out,
                            f"printf {KEYS.decode()} | '{binary}' BIG > /dev/null",
                            f"cp '{source}' '{target}'"],
                           cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if p.returncode != 0:
            sys.exit("hyperfine failed:\n" + p.stderr.decode(errors="replace"))
        with open(out) as f:
            results = json.load(f)["results"]
        h_t, h_c = (r["median"] for r in results)
        print(f"   hyperfine: talvenor {h_t * 1e3:.3f} ms, cp {h_c * 1e3:.3f} ms, "
              f"ratio of medians {h_t / h_c:.2f}")
    return t_med, rss


def file_system_type(path):
    p = subprocess.run(["stat", "-f", "-c", "%T", path], stdout=subprocess.PIPE,
                       stderr=subprocess.DEVNULL, text=True)
    return p.stdout.strip() or "unknown"


print(f"machine: {os.cpu_count()} CPUs (nproc {len(os.sched_getaffinity(0))}), "
      f"binary {binary}")
print(f"work directory: {work} ({file_system_type(work)})")
def measure_regeneration(label):
    """Runs where BIG.PRG is there already: as Talvenor writes it (nothing is
    written), and changed by its user since Talvenor wrote another text (the
    table changed): a three-way merge with diff3."""
    cwd = os.path.join(work, label)
    os.mkdir(cwd)
    make_dbf(os.path.join(cwd, "BIG.DBF"), 0)
    run_talvenor(cwd)
    prg, record = os.path.join(cwd, "BIG.PRG"), os.path.join(cwd, ".BIG.PRG.talvenor")
    with open(prg, "rb") as f:
        written = f.read()
    before = written.replace(b"RE-INDEXING", b"INDEXING", 1)      # Talvenor's text before
    mine = before.replace(b"Nothing was saved", b"Nichts wurde gespeichert", 1)
    merged = written.replace(b"Nothing was saved", b"Nichts wurde gespeichert", 1)
    times = {"unchanged": [], "merged": [], "floor": []}
    for n in range(runs + 10):
        for kind in ("unchanged", "merged", "floor"):
            for path, text in ((prg, mine if kind == "merged" else written),
                               (record, before if kind == "merged" else written)):
                with open(path, "wb") as f:
                    f.write(text)
            t0 = time.perf_counter()
            run_piped(FLOOR, cwd) if kind == "floor" else run_talvenor(cwd)
            if n >= 10:  # the first ten warm the caches
                times[kind].append(time.perf_counter() - t0)
            if kind == "merged":
                with open(prg, "rb") as f:
                    if f.read() != merged:
                        sys.exit("the merge did not carry the edit into the new program")
    u, m, f_ = (statistics.median(times[k]) for k in ("unchanged", "merged", "floor"))
    print(f"== {label}: BIG.PRG there already, {runs} runs each")
    print(f"   as Talvenor writes it (nothing written): median {u * 1e3:.3f} ms, "
          f"{u / f_:.2f} x {FLOOR[0]}")
    print(f"   changed by its user (merged by diff3):   median {m * 1e3:.3f} ms, "
          f"{m / f_:.2f} x {FLOOR[0]}")


small = measure("50 fields", 0)
big = measure("50 fields, 100 MB", BIG_RECORDS_AREA)
rss_change = f", peak RSS {small[1]} kB -> {big[1]} kB" if big[1] is not None else ""
print(f"== 100 MB against header only: time x{big[0] / small[0]:.2f}{rss_change}")
measure_regeneration("50 fields, generated again")
PY
