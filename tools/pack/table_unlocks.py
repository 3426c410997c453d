"""Proves that one game can reach everything, by playing the unlocks through star by star.

The walk has all the money and time it wants. Level-ups raise a machine's fun without end and any team that is
large enough has a chance at a recipe, so needs, abilities and sales goals only delay: they never block.
"""

import table_rules as rules
from table_layouts import NEVER, Content, Row


class Game:
    """The ids of all that a player has opened so far."""

    def __init__(self, content: Content) -> None:
        self.content = content
        self.star = 0
        self.machines = self._from_start("arcadeGame") | rules.STARTING_MACHINE_WIDTHS.keys()
        self.visitors = self._from_start("client")  # Only those who come for good.
        self.fans: set[int] = set()
        self.staff: set[int] = set()
        self.recipes: set[int] = set()
        self.investments: set[int] = set()
        self.actions = {event["action"] for event in self._rows("event")}

    @property
    def floors(self) -> int:
        return rules.STARTING_FLOORS + sum(rules.FLOORS_ADDED.get(action, 0) for action in self.actions)

    @property
    def width(self) -> int:
        return rules.STARTING_WIDTH + sum(rules.WIDTH_ADDED.get(action, 0) for action in self.actions)

    def open_all(self) -> None:
        """Opens everything that the present star level allows."""
        opened = (self.machines, self.visitors, self.fans, self.staff, self.recipes, self.investments)
        before = -1
        while (now := sum(map(len, opened))) > before:
            before = now
            self._invest()
            self._welcome_visitors()
            self._win_fans()
            self._hire()
            self._develop()

    def upgrade(self, goals: Row) -> None:
        cells = self.floors * self.width - rules.DOORS
        if goals["machine"] not in self.machines:
            raise goals.error(f"machine {goals['machine']} cannot be opened at star level {self.star}")
        if goals["fans"] > len(self.fans):
            raise goals.error(f"only {len(self.fans)} fans can be won at star level {self.star}")
        if goals["machines"] > (room := cells - self.content["arcadeGame"][goals["machine"]]["width"] + 1):
            raise goals.error(f"only {room} machines fit at star level {self.star}")
        self.star += 1

    def _rows(self, table: str) -> list[Row]:
        return list(self.content[table].values())

    def _from_start(self, table: str) -> set[int]:
        return {row["id"] for row in self._rows(table) if row["from_start"]}

    def _invest(self) -> None:
        if self.star == 0:  # The Invest menu comes with the first star.
            return
        for investment in self._rows("invest"):
            prepared = self.investments.issuperset(investment.named("prerequisite"))
            if investment["star"] == 0 or (investment["star"] <= self.star and prepared):
                self.investments.add(investment["id"])
                self.actions.add(investment["action"])
                self.visitors.update(investment.named("visitor1", "visitor2"))

    def _welcome_visitors(self) -> None:
        self.visitors.update(visitor for action, visitor in rules.VISITOR_FOR_GOOD.items() if action in self.actions)
        words = [word for action in self.actions for word in rules.JOBS_FOR_GOOD.get(action, ())]
        for visitor in self._rows("client"):
            if visitor["awaits"] in self.machines or any(word in visitor["job_english"] for word in words):
                self.visitors.add(visitor["id"])

    def _win_fans(self) -> None:
        genres = {self.content["arcadeGame"][machine]["genre"] for machine in self.machines}
        for visitor in self._rows("client"):
            if visitor["awaits"]:
                pleased = visitor["awaits"] in self.machines
            else:
                pleased = not genres.isdisjoint(visitor.named("like1", "like2", "like3"))
            if pleased and visitor["id"] in self.visitors:
                self.fans.add(visitor["id"])
                self.visitors.update(visitor.named("reward_visitor"))
                self.machines.update(visitor.named("reward_machine"))

    def _hire(self) -> None:
        self.staff.update(staff["id"] for staff in self._rows("staff") if NEVER < staff["star"] <= self.star)
        self.staff.update(fan - rules.SPECIAL_TO_STAFF for fan in self.fans if fan in rules.SPECIAL_VISITORS)

    def _develop(self) -> None:
        team = min(len(self.staff), self.floors // rules.FLOORS_PER_STAFF)
        for recipe in self._rows("develop"):
            inspired = self.fans.issuperset(recipe.named("fan"))
            if inspired and recipe["source"] in self.machines and recipe["staff"] <= team:
                self.recipes.add(recipe["id"])
                self.machines.add(recipe["product"])


def walk(content: Content) -> None:
    """Raises ContentError for the first thing that no game can reach."""
    game = Game(content)
    game.open_all()
    for star in rules.STARS:
        game.upgrade(content["upgrade"][star])
        game.open_all()

    for table, reached, reason in (
        ("invest", game.investments, "this investment never comes on sale"),
        ("client", game.visitors, "nothing brings this visitor for good"),
        ("develop", game.recipes, "this recipe can never be developed"),
        ("arcadeGame", game.machines, "nothing opens this machine"),
        ("client", game.fans, "this visitor can never become a fan"),
        ("staff", game.staff, "this staff member can never be hired"),
    ):
        for row_id, row in content[table].items():
            if row_id not in reached:
                raise row.error(reason)
    # That covers the combos: every machine is open, and four of the widest fit on one floor.
