"""The ids and limits that the game's code fixes, and that the content must therefore respect."""

from enum import IntEnum

GENRES = range(1, 16)
POSTS = range(1, 21)
STARS = range(1, 6)

SPECIAL_VISITORS = range(101, 111)
RESERVED_VISITOR = 111  # Counts as special, but no machine ever brings it.
SPECIAL_TO_STAFF = 82  # A special visitor who becomes a fan can be hired, under its id less this.

STARTING_MACHINE_WIDTHS = {3: 1, 9: 1, 12: 1, 13: 1, 34: 1, 44: 3}  # The room each has in a new center.
STARTING_FLOORS = 4
STARTING_WIDTH = 10
DOORS = 4
FLOORS_PER_STAFF = 2

# What the saved files have room for: (what, the tables that count towards it, how many).
CAPACITIES = (
    ("visitors and staff", ("client", "staff"), 128),
    ("progress items", ("staff", "arcadeGame", "client", "invest", "gameCombo", "event"), 300),
    ("combos and recipes", ("gameCombo", "develop"), 100),
)

COMBO_MEMBERS = ("machine1", "machine2", "machine3", "machine4")


class Growth(IntEnum):
    """The actions that enlarge the building."""

    BASEMENT = 9
    UPPER_FLOORS = 10
    TOP_FLOORS = 11
    WIDER = 12
    WIDEST = 13


GROWTH_ORDERS = ((Growth.UPPER_FLOORS, Growth.TOP_FLOORS, Growth.BASEMENT), (Growth.WIDER, Growth.WIDEST))
FLOORS_ADDED = {Growth.UPPER_FLOORS: 2, Growth.TOP_FLOORS: 2, Growth.BASEMENT: 2}
WIDTH_ADDED = {Growth.WIDER: 4, Growth.WIDEST: 4}

# Actions bring the visitors whose English job title contains one of these words.
JOBS_FOR_ONE_STAY = {2: ("student", "teacher"), 5: ("business",), 6: ("richman",)}
JOBS_FOR_GOOD = {
    15: ("student",),
    16: ("business", "OL"),
    17: ("flight attendants",),
    18: ("nurse",),
    19: ("unemployed",),
    20: ("rocker",),
    21: ("photographer",),
    23: ("richman",),
    24: ("agent",),
}
VISITOR_FOR_GOOD = {14: 1, 21: 1, 22: 1}  # Action -> the visitor it brings by id.
