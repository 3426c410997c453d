"""The columns of the twelve tables, and where each lies in its binary record."""

import struct
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from typing import Any

MAX_MONEY = 999_999_999
MAX_ABILITY = 9999  # The game adds up a team's abilities in 16 bits.
TOP_STAR = 5
NEVER = -1  # The star level of staff whom no star level brings.
POSTS_PER_TRACK = 4
TRACKS = 4


class ContentError(Exception):
    """Bad content. The text names the file, the row if there is one, and the reason."""


@dataclass(frozen=True, eq=False)
class Row:
    table: str
    number: int  # As a spreadsheet counts: the header is row 1.
    cells: dict[str, Any]

    def __getitem__(self, column: str) -> Any:
        return self.cells[column]

    def named(self, *columns: str) -> list[int]:
        """The ids in these columns, without the blanks."""
        return [self[column] for column in columns if self[column]]

    def error(self, reason: str) -> ContentError:
        return ContentError(f"{self.table}.csv, row {self.number}: {reason}")


Content = dict[str, dict[int, Row]]  # Table name -> id -> row, in file order.


@dataclass(frozen=True)
class Text:
    name: str
    offset: int
    width: int

    def parse(self, cell: str) -> str:
        if not cell:
            raise ValueError("is missing")
        if (size := len(cell.encode())) >= self.width:
            raise ValueError(f"is {size} bytes long, but only {self.width - 1} fit")
        return cell

    def encode(self, value: str) -> bytes:
        return value.encode()


@dataclass(frozen=True)
class Number:
    name: str
    offset: int | None  # None for a column that is stored only through the table's derived fields.
    low: int = 0
    high: int = MAX_MONEY
    blank: int | None = None  # What an empty cell stands for, where one is allowed.
    refers_to: str | None = None

    def parse(self, cell: str) -> int:
        if not cell.strip():
            if self.blank is None:
                raise ValueError("is missing")
            return self.blank
        try:
            value = int(cell)
        except ValueError:
            raise ValueError(f'must be a whole number, not "{cell}"') from None
        if not self.low <= value <= self.high:
            raise ValueError(f"must be from {self.low} to {self.high}, not {value}")
        return value

    def encode(self, value: int) -> bytes:
        return struct.pack("<i", value)


@dataclass(frozen=True)
class Flag:
    name: str
    offset: int
    words: tuple[str, str] = ("no", "yes")

    def parse(self, cell: str) -> bool:
        if cell not in self.words:
            raise ValueError(f'must be {" or ".join(self.words)}, not "{cell}"')
        return cell == self.words[1]

    def encode(self, value: bool) -> bytes:
        return bytes([value])


Column = Text | Number | Flag
Fields = Iterator[tuple[int, int]]  # (offset, 32-bit value)


@dataclass(frozen=True)
class Table:
    name: str
    record_size: int
    columns: tuple[Column, ...]  # The first is the row's id.
    derived: Callable[[Row, Content], Fields] | None = None
    spare_record: bool = False  # The game reads one record fewer than this file's header announces.

    def pack(self, content: Content) -> bytes:
        records = [self._record(row, content) for row in content[self.name].values()]
        if self.spare_record:
            records.append(bytes(self.record_size))
        return struct.pack("<i", len(records)) + b"".join(records)

    def _record(self, row: Row, content: Content) -> bytes:
        record = bytearray(self.record_size)
        for column in self.columns:
            if column.offset is not None:
                data = column.encode(row[column.name])
                record[column.offset : column.offset + len(data)] = data
        if self.derived:
            for offset, value in self.derived(row, content):
                struct.pack_into("<i", record, offset, value)
        return bytes(record)


def _id(offset: int) -> Number:
    return Number("id", offset, low=1)


def _link(name: str, offset: int | None, table: str) -> Number:
    return Number(name, offset, low=1, refers_to=table)


def _optional_link(name: str, offset: int | None, table: str) -> Number:
    return Number(name, offset, low=1, blank=0, refers_to=table)


def _gender(offset: int) -> Flag:
    return Flag("gender", offset, ("male", "female"))


def _abilities(offset: int) -> Iterator[Number]:
    for index, name in enumerate(("develop", "creative", "effective", "service")):
        yield Number(name, offset + 4 * index, high=MAX_ABILITY)


def _career(staff: Row, _: Content) -> Fields:
    """Each track stands at its first post, but for the one of the starting post; every level is 1."""
    for track in range(TRACKS):
        posts = range(track * POSTS_PER_TRACK + 1, (track + 1) * POSTS_PER_TRACK + 1)
        yield 540 + 8 * track, staff["post"] if staff["post"] in posts else posts[0]
        yield 544 + 8 * track, 1
    for special_post_level in (572, 576, 580, 584):
        yield special_post_level, 1


def _fan_targets(client: Row, _: Content) -> Fields:
    """A visitor is won by the genres it likes, a special visitor by the machine it awaits."""
    yield 532, client["awaits"] or client["like1"]
    yield 540, client["like2"]
    yield 548, client["like3"]


def _development_key(machine: Row, content: Content) -> Fields:
    products = (recipe["product"] for recipe in content["develop"].values() if recipe["source"] == machine["id"])
    yield 132, next(products, -1)


TABLES = (
    Table(
        "gameType",
        44,
        (_id(40), Text("english", 0, 20), Text("chinese", 20, 20)),
        spare_record=True,
    ),
    Table(
        "arcadeGame",
        140,
        (
            _id(92),
            Text("english", 0, 30),
            Text("chinese", 30, 30),
            Text("image", 60, 16),
            _link("genre", 96, "gameType"),
            Number("width", 100, low=1, high=4),
            Number("price", 104),
            Number("plays", 108, low=1),
            Number("popularity", 112),
            Number("fun", 116),
            Number("upkeep", 120),
            Number("cost", 124),
            Flag("from_start", 137),
        ),
        derived=_development_key,
    ),
    Table(
        "client",
        592,
        (
            _id(528),
            Text("english", 0, 20),
            Text("chinese", 20, 100),
            Text("job_english", 120, 30),
            Text("job_chinese", 150, 100),
            Text("image", 506, 22),
            _gender(589),
            Flag("from_start", 588),
            _optional_link("awaits", None, "arcadeGame"),
            _link("like1", 576, "gameType"),
            Number("need1", 536),
            _optional_link("like2", 580, "gameType"),
            Number("need2", 544),
            _optional_link("like3", 584, "gameType"),
            Number("need3", 552),
            _optional_link("reward_visitor", 564, "client"),
            _optional_link("reward_machine", 568, "arcadeGame"),
            Number("reward_money", 572, blank=0),
            Text("about_english", 250, 128),
            Text("about_chinese", 378, 128),
        ),
        derived=_fan_targets,
        spare_record=True,
    ),
    Table(
        "staff",
        588,
        (
            _id(500),
            Text("english", 0, 20),
            Text("chinese", 20, 50),
            Text("image", 70, 30),
            _gender(536),
            Number("star", 528, high=TOP_STAR, blank=NEVER),
            _link("post", 524, "post"),
            *_abilities(504),
            Number("salary", 520),
            Number("cost", 532),
            Text("about_english", 100, 200),
            Text("about_chinese", 300, 200),
        ),
        derived=_career,
    ),
    Table(
        "post",
        156,
        (
            _id(120),
            Text("english", 0, 20),
            Text("chinese", 20, 100),
            *(Number(f"exp{level}", 120 + 4 * level, low=1) for level in (1, 2, 3, 4)),
            *_abilities(140),
        ),
        spare_record=True,
    ),
    Table(
        "develop",
        48,
        (
            _id(0),
            _link("source", 8, "arcadeGame"),
            _link("product", 4, "arcadeGame"),
            Number("staff", 12, low=1, high=4),
            *_abilities(16),
            Number("days", 32, low=1),
            Number("cost", 36),
            _optional_link("fan", 40, "client"),
            Flag("listed", 44),
        ),
    ),
    Table(
        "gameCombo",
        132,
        (
            _id(100),
            Text("english", 0, 50),
            Text("chinese", 50, 50),
            _link("machine1", 104, "arcadeGame"),
            _link("machine2", 108, "arcadeGame"),
            _optional_link("machine3", 112, "arcadeGame"),
            _optional_link("machine4", 116, "arcadeGame"),
            Number("price", 120),
            Number("popularity", 124),
            Flag("listed", 128),
        ),
        spare_record=True,
    ),
    Table(
        "invest",
        984,
        (
            _id(952),
            Text("english", 0, 50),
            Text("chinese", 50, 50),
            Text("image", 100, 50),
            Number("star", 968, high=TOP_STAR),
            _optional_link("prerequisite", 972, "invest"),
            Number("days", 956, low=1),
            Number("cost", 960),
            _link("action", 964, "action"),
            _optional_link("visitor1", 976, "client"),
            _optional_link("visitor2", 980, "client"),
            Text("about_english", 150, 200),
            Text("about_chinese", 350, 200),
        ),
        spare_record=True,
    ),
    Table(
        "event",
        72,
        (
            _id(40),
            Text("english", 0, 20),
            Text("chinese", 20, 20),
            Number("year", 44, low=1, high=14),
            Number("month", 48, low=1, high=12),
            Number("week", 52, low=1, high=4),
            Flag("yearly", 68),
            _link("action", 56, "action"),
            Number("fever", 60, high=100),
        ),
        spare_record=True,
    ),
    Table(
        "upgrade",
        24,
        (
            Number("star", 4, low=1, high=TOP_STAR),
            Number("sales", 8),
            Number("machines", 12),
            Number("fans", 16),
            _link("machine", 20, "arcadeGame"),
        ),
    ),
    Table("action", 8, (_id(0),), spare_record=True),
    Table("message", 2052, (_id(0), Text("english", 4, 1024), Text("chinese", 1028, 1024))),
)
