"""Checks that span rows and tables. Each raises ContentError at the first fault it finds."""

from collections.abc import Iterable, Iterator
from itertools import pairwise
from pathlib import Path

import table_rules as rules
from table_layouts import TABLES, Content, ContentError, Number, Row


def check(content: Content) -> None:
    _check_links(content)  # First: the others follow links without looking.
    _check_required_rows(content)
    _check_capacities(content)
    _check_starting_machines(content)
    _check_special_visitors(content)
    _check_recipes(content)
    _check_combos(content)
    _check_growth(content)
    _check_job_words(content)


def check_images(content: Content, art_dir: Path) -> None:
    pictures = {path.name for path in art_dir.rglob("*.png")}
    for rows in content.values():
        for row in rows.values():
            if "image" in row.cells and row["image"] not in pictures:
                raise row.error(f"image {row['image']} is nowhere under art/")


def _check_links(content: Content) -> None:
    for table in TABLES:
        links = [column for column in table.columns if isinstance(column, Number) and column.refers_to]
        for row in content[table.name].values():
            for link in links:
                if row[link.name] and row[link.name] not in content[link.refers_to]:
                    raise row.error(f"{link.name} {row[link.name]} is not in {link.refers_to}.csv")


def _check_required_rows(content: Content) -> None:
    required = {
        "gameType": rules.GENRES,
        "post": rules.POSTS,
        "upgrade": rules.STARS,
        "arcadeGame": rules.STARTING_MACHINE_WIDTHS,
        "client": rules.VISITOR_FOR_GOOD.values(),
    }
    for table, ids in required.items():
        for wanted in ids:
            if wanted not in content[table]:
                raise ContentError(f"{table}.csv: the game needs a row for {wanted}")


def _check_capacities(content: Content) -> None:
    for what, tables, room in rules.CAPACITIES:
        rows = [row for table in tables for row in content[table].values()]
        if len(rows) > room:
            raise rows[room].error(f"{len(rows)} {what} ({', '.join(tables)}), but a save holds {room}")


def _check_starting_machines(content: Content) -> None:
    for machine_id, room in rules.STARTING_MACHINE_WIDTHS.items():
        machine = content["arcadeGame"][machine_id]
        if machine["width"] > room:
            raise machine.error(f"this starting machine has room for a width of {room}")


def _check_distinct(rows: Iterable[Row], column: str) -> None:
    first: dict[int, Row] = {}
    for row in rows:
        if (earlier := first.setdefault(row[column], row)) is not row:
            raise row.error(f"{column} {row[column]} is already used in row {earlier.number}")


def _check_special_visitors(content: Content) -> None:
    specials: list[Row] = []
    for visitor in content["client"].values():
        if visitor["id"] == rules.RESERVED_VISITOR:
            raise visitor.error(f"id {rules.RESERVED_VISITOR} is reserved")
        if visitor["id"] in rules.SPECIAL_VISITORS:
            specials.append(visitor)
            if not visitor["awaits"]:
                raise visitor.error("a special visitor must await a machine")
            if (staff_id := visitor["id"] - rules.SPECIAL_TO_STAFF) not in content["staff"]:
                raise visitor.error(f"this special visitor becomes staff {staff_id}, who is not in staff.csv")
        elif visitor["awaits"]:
            raise visitor.error("only a special visitor can await a machine")
        elif specials:
            raise visitor.error("the special visitors must be the last rows")
    _check_distinct(specials, "awaits")


def _check_recipes(content: Content) -> None:
    """A machine names one product, and a recipe is looked up by its product."""
    _check_distinct(content["develop"].values(), "source")
    _check_distinct(content["develop"].values(), "product")


def _check_combos(content: Content) -> None:
    for combo in content["gameCombo"].values():
        if combo["machine4"] and not combo["machine3"]:
            raise combo.error("machine3 must be filled before machine4")


def _prerequisites(investment: Row, content: Content) -> Iterator[Row]:
    """Everything that must be bought first. Star-0 investments are on sale whatever they name."""
    for _ in content["invest"]:  # Bounded, as the chain may be a circle.
        if investment["star"] == 0 or not investment["prerequisite"]:
            return
        investment = content["invest"][investment["prerequisite"]]
        yield investment


def _check_growth(content: Content) -> None:
    """The building grows properly only if each step comes once, and in its order."""
    steps = set(rules.Growth)
    for event in content["event"].values():
        if event["action"] in steps:
            raise event.error(f"action {event['action']} enlarges the building, which only an investment may do")

    builders = [investment for investment in content["invest"].values() if investment["action"] in steps]
    _check_distinct(builders, "action")
    by_action = {investment["action"]: investment for investment in builders}
    if missing := steps - by_action.keys():
        raise ContentError(f"invest.csv: no investment has action {min(missing)}")

    for order in rules.GROWTH_ORDERS:
        for earlier, later in pairwise(order):
            if by_action[earlier] not in _prerequisites(by_action[later], content):
                raise by_action[later].error(
                    f"action {later} must follow action {earlier} through prerequisites (which star 0 ignores)"
                )


def _check_job_words(content: Content) -> None:
    jobs = [visitor["job_english"] for visitor in content["client"].values()]
    words = rules.JOBS_FOR_ONE_STAY | rules.JOBS_FOR_GOOD
    for row in (*content["invest"].values(), *content["event"].values()):
        for word in words.get(row["action"], ()):
            if not any(word in job for job in jobs):
                raise row.error(f'action {row["action"]} finds no visitor with "{word}" in job_english')
