#!/usr/bin/env python3
"""Writes a database for the reference service in which the demo learner has 28 Listening and 28 Reading attempts,
half a year of slowly rising scores, for the Analytics pictures:

    docs/screenshots/seed-attempts.py /tmp/trend.db
    KOBALIN_SCREENSHOT_SERVICE_ARGS="--database /tmp/trend.db" scripts/screenshot --steps docs/screenshots/analytics.steps

The service itself creates the tables and the learner (it signs the demo learner in once); the attempts are then
added straight into the file, with a fixed random seed so that the pictures come out the same every time."""
import json
import random
import sqlite3
import subprocess
import sys
from pathlib import Path

SERVICE = Path(__file__).resolve().parents[2] / "build/service/kobalin-reference-service"
LEARNER = "kobalin-demo-001"
DAY_MS = 86_400_000
FIRST_DAY_MS = 1_780_272_000_000  # 1 Jun 2026


def create(database):
    service = subprocess.Popen([SERVICE, "--port", "0", "--no-prepare", "--database", database],
                               stdout=subprocess.PIPE, text=True)
    try:
        line = next(line for line in service.stdout if " listening on " in line)
        port = line.rstrip().rsplit(":", 1)[1]
        subprocess.run([SERVICE, "sign-in", LEARNER, "--port", port], check=True, stdout=subprocess.DEVNULL)
    finally:
        service.terminate()
        service.wait()


def attempt(rng, part, number):
    correct = max(0, min(100, round((42 if part == "Reading" else 50) + number * 1.3 + rng.gauss(0, 6))))
    right = set(rng.sample(range(1, 101), correct))
    answers = [{"choiceIndex": 0, "title": f"Question {n}"} for n in range(1, 101)]
    scores = [{"score": int(n in right), "title": f"Question {n}"} for n in range(1, 101)]
    if part == "Reading":
        time_use = {"expectedTime": "01:15:00", "timeUse": f"01:0{rng.randint(0, 9)}:00",
                    "userOnTime": "UserOnTimeReading.yes"}
    else:
        time_use = {"userOnTime": ""}
    saved_ms = FIRST_DAY_MS + number * 6 * DAY_MS + rng.randint(0, DAY_MS) + (3_600_000 if part == "Listening" else 0)
    test_id = f"{'RC' if part == 'Reading' else 'LC'}-Test-0{number % 2 + 1}"
    return (LEARNER, test_id, part, saved_ms, json.dumps(answers), json.dumps(scores), json.dumps(time_use))


def main():
    database = sys.argv[1]
    Path(database).unlink(missing_ok=True)
    create(database)
    rng = random.Random(7)
    with sqlite3.connect(database) as db:
        db.executemany("insert into attempts values (?,?,?,?,?,?,?)",
                       [attempt(rng, part, n) for part in ("Reading", "Listening") for n in range(28)])
    print(f"{database}: 56 attempts of {LEARNER}")


if __name__ == "__main__":
    main()
