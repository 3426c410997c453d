#!/usr/bin/python3
"""Has the autoplayer play whole games, and fails unless each meets the pacing goals of its style."""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean

from games import Year, parse, play

YEARS = 14
BUSY_YEARS = 12
MOST_MONEY = 999_999_999
FULL_SIZE = (10, 18)
NEVER = YEARS + 1

Goals = dict[str, bool]


def year_of_star(years: list[Year], star: int) -> int:
    return next((year.year for year in years if year.stars >= star), NEVER)


def steady_goals(years: list[Year]) -> Goals:
    busy, last = years[:BUSY_YEARS], years[-1]
    return {
        "the first star comes in year 1 or 2": year_of_star(years, 1) <= 2,
        "the fifth star comes in years 9 to 13": 9 <= year_of_star(years, 5) <= 13,
        "the building reaches its full size": (last.floors, last.width) == FULL_SIZE,
        "fans pass 50": last.fans > 50,
        "every year to the 12th opens something": all(year.opened for year in busy),
        "no year to the 12th is mere waiting": all(year.bought >= 2 for year in busy),
        "every year to the 12th has something to save for": all(year.saving >= 10 for year in busy),
        # With room to spare for a better player than this one.
        "money stays well under the cap": all(year.money < 0.75 * MOST_MONEY for year in years),
        "fever comes in the first two years": any(year.fever > 0 for year in years[:2]),
        "fever takes about a quarter of the game at most": mean(year.fever for year in years) < 27,
        "fever takes about a third of any year at most": all(year.fever <= 35 for year in years),
    }


def casual_goals(years: list[Year]) -> Goals:
    return {
        "the first star comes in year 1 or 2": year_of_star(years, 1) <= 2,
        "the fourth star comes by year 11": year_of_star(years, 4) <= 11,
        "every year to the 12th opens something": all(year.opened for year in years[:BUSY_YEARS]),
    }


def hoarder_goals(years: list[Year]) -> Goals:
    return {"the center earns its keep": years[-1].money > years[-2].money}


def builds_nothing_goals(years: list[Year]) -> Goals:
    return {
        "no star comes": year_of_star(years, 1) == NEVER,
        "there is always money to begin with": all(year.money > 0 for year in years),
    } | hoarder_goals(years)


GOALS = {
    "steady": steady_goals,
    "casual": casual_goals,
    "three-stars": hoarder_goals,
    "four-stars": hoarder_goals,
    "no-building": builds_nothing_goals,
    "idle": builds_nothing_goals,
}

# Growing wins: over the same seeds, the steady player ends with at least this many times the money.
STEADY_LEADS = {"three-stars": 2, "four-stars": 1.5, "no-building": 4}


def find_misses(table: str, style: str) -> list[str]:
    years = parse(table)
    if len(years) != YEARS:
        return [f"the game lasts {YEARS} years"]
    return [goal for goal, is_met in GOALS[style](years).items() if not is_met]


def mean_score(tables: list[str]) -> float:
    return mean(parse(table)[-1].money for table in tables)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", type=Path, help="kelvaro-autoplay")
    parser.add_argument("--style", choices=GOALS, default="steady")
    parser.add_argument("--speed", choices=("1", "2"), default="1")
    parser.add_argument("--seeds", type=int, default=1, help="how many games to play")
    parser.add_argument("--jobs", type=int, default=4, help="how many at once")
    args = parser.parse_args()

    seeds = range(1, args.seeds + 1)

    def play_seeds(style: str) -> list[str]:
        options = ("--style", style, "--speed", args.speed)
        with ThreadPoolExecutor(args.jobs) as pool:
            return list(pool.map(lambda seed: play(args.program, "--seed", str(seed), *options), seeds))

    tables = play_seeds(args.style)
    has_missed = False
    for seed, table in zip(seeds, tables):
        print(f"Seed {seed}\n{table}")
        for goal in find_misses(table, args.style):
            print(f"Seed {seed} misses: {goal}")
            has_missed = True
    if needed := STEADY_LEADS.get(args.style):
        lead = mean_score(play_seeds("steady")) / mean_score(tables)
        print(f"The steady player ends with {lead:.2f} times as much, and needs {needed}")
        has_missed |= lead < needed
    return int(has_missed)


if __name__ == "__main__":
    sys.exit(main())
