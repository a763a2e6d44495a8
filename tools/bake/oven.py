"""Runs jobs in parallel, leaving out those whose results the cache still holds."""

import json
import multiprocessing
import sys
from concurrent.futures import ProcessPoolExecutor, as_completed

from bake import cache, sources
from bake.errors import BakeError, blame

# Checkouts that share a cache may each have another version of what a job reads.
RUNS_REMEMBERED = 6


class Oven:
    def __init__(self, workers):
        self.workers = workers
        self.jobs_run = 0

    def bake(self, jobs):
        """Returns {output path: cache key of its content} for all the jobs."""
        results = [_recall(job) for job in jobs]
        due = [index for index, outputs in enumerate(results) if outputs is None]
        for index, outputs in self._run({index: jobs[index] for index in due}):
            results[index] = outputs
        return _gather(jobs, results)

    def _run(self, jobs):
        if not jobs:
            return
        pool = ProcessPoolExecutor(min(self.workers, len(jobs)), multiprocessing.get_context("fork"))
        try:
            running = {pool.submit(_make, job): index for index, job in jobs.items()}
            for done, future in enumerate(as_completed(running), 1):
                yield running[future], future.result()
                self.jobs_run += 1
                _show_progress(f"baking {done}/{len(jobs)} {jobs[running[future]].name}")
        finally:
            pool.shutdown(cancel_futures=True)
            _show_progress("")


def _show_progress(line):
    if sys.stderr.isatty():
        print(f"\r\033[K{line[:79]}", end="", file=sys.stderr, flush=True)


def _gather(jobs, results):
    files, makers = {}, {}
    for job, outputs in zip(jobs, results):
        for path, key in outputs.items():
            if path in files:
                raise BakeError(f"art/{job.source}: {path} is also made by art/{makers[path].source}")
            files[path], makers[path] = key, job
    return files


def _key(job):
    code = sources.fingerprint("code", job.make.__module__)
    return sources.digest(repr((code, job.make.__qualname__, job.name, job.source, job.args)))


def _past_runs(job):
    return json.loads(cache.load(_key(job)) or "[]")


def _recall(job):
    for run in _past_runs(job):
        unchanged = all(sources.fingerprint(kind, subject) == state for kind, subject, state in run["read"])
        if unchanged and all(map(cache.has, run["made"].values())):
            return run["made"]
    return None


def _make(job):
    with blame(f"art/{job.source}"), sources.recording() as reads:
        outputs = job.make(*job.args)
    made = {path: cache.keep(data.encode() if isinstance(data, str) else data) for path, data in outputs.items()}
    run = {"read": [(*read, sources.fingerprint(*read)) for read in sorted(reads)], "made": made}
    cache.store(_key(job), json.dumps([run, *_past_runs(job)][:RUNS_REMEMBERED]).encode())
    return made
