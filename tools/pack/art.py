#!/usr/bin/env python3
"""Checks the pictures under content/art/ and stages them in the asset directory.

Every PNG is staged flat under its own file name. art/pictures.csv lists the pictures that the
code names, with their sizes; its `sheet` column says where else a picture goes:

    (empty)      nowhere: it is used as a file of its own
    NAME.png     onto that sheet, its top-left corner at (x, y), where the code cuts it out again
    NAME.plist   into that frame list, whose sheet NAME.png is laid out here
"""

from __future__ import annotations

import argparse
import csv
import itertools
import shutil
import sys
from collections import defaultdict
from dataclasses import dataclass
from pathlib import Path
from typing import Iterator, NamedTuple
from xml.etree import ElementTree

from PIL import Image

CELL = 32
PERSON_SHEET_SIZE = (76, 32)
PERSON_SUBJECTS = ("visitors", "staff")
MACHINE_SUBJECT = "machines"
FRAME_SHEET_WIDTH = 256
# Each frame's edge pixels are repeated this far outward, so that zoomed tiles show no seams.
FRAME_BLEED = 1


class ArtError(Exception):
    """The pictures cannot be packed; the message has one line for each fault."""


class Rect(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    @property
    def right(self) -> int:
        return self.x + self.width

    @property
    def bottom(self) -> int:
        return self.y + self.height

    def overlaps(self, other: Rect) -> bool:
        return (self.x < other.right and other.x < self.right
                and self.y < other.bottom and other.y < self.bottom)


@dataclass(frozen=True)
class Listing:
    """One row of pictures.csv. Only a piece of a fixed sheet has a place other than (0, 0)."""

    name: str
    rect: Rect
    sheet: str


@dataclass(frozen=True)
class Picture:
    path: Path
    subject: str
    image: Image.Image


def read_rows(path: Path) -> list[dict[str, str]]:
    with path.open(encoding="utf-8-sig", newline="") as file:
        return list(csv.DictReader(file))


def read_listings(path: Path) -> list[Listing]:
    listings = []
    for line, row in enumerate(read_rows(path), start=2):
        try:
            x, y = (int(row["x"]), int(row["y"])) if row["sheet"].endswith(".png") else (0, 0)
            rect = Rect(x, y, int(row["width"]), int(row["height"]))
        except (AttributeError, KeyError, TypeError, ValueError) as error:
            raise ArtError(f"{path.name}, line {line}: expected name,width,height,sheet,x,y") from error
        listings.append(Listing(row["name"], rect, row["sheet"]))
    return listings


def read_machine_cells(path: Path) -> dict[str, int]:
    """Each machine picture's width in cells. Faults of the table itself are for tables.py to find."""
    rows = read_rows(path) if path.exists() else []
    return {row["image"]: int(row["width"]) for row in rows if row["width"].isdigit()}


def read_pictures(art: Path) -> list[Picture]:
    pictures = []
    for path in sorted(art.rglob("*.png")):
        try:
            with Image.open(path) as image:
                pictures.append(Picture(path, path.relative_to(art).parts[0], image.convert("RGBA")))
        except OSError as error:
            raise ArtError(f"{path.name}: not a readable picture") from error
    return pictures


def group_by_sheet(listings: list[Listing], suffix: str) -> dict[str, list[Listing]]:
    groups = defaultdict(list)
    for listing in listings:
        if listing.sheet.endswith(suffix):
            groups[listing.sheet].append(listing)
    return groups


def image_name(sheet: str) -> str:
    return Path(sheet).with_suffix(".png").name


def name_faults(pictures: list[Picture], listings: list[Listing]) -> Iterator[str]:
    # Names that differ only in case would overwrite each other on some file systems.
    owners = {image_name(each.sheet).casefold(): "a packed sheet" for each in listings if each.sheet}
    for picture in pictures:
        name, place = picture.path.name, f"{picture.subject}/{picture.path.name}"
        if name.casefold() in owners:
            yield f"{name}: {place} has the same name as {owners[name.casefold()]}"
        owners[name.casefold()] = place
    present = {picture.path.name for picture in pictures}
    for listing in listings:
        if listing.name not in present:
            yield f"{listing.name}: listed in pictures.csv but missing"


def size_faults(pictures: list[Picture], listings: list[Listing], cells: dict[str, int]) -> Iterator[str]:
    listed = {listing.name: (listing.rect.width, listing.rect.height) for listing in listings}
    for picture in pictures:
        name, (width, height) = picture.path.name, picture.image.size
        if name in cells:
            wanted = (CELL * cells[name], CELL)
        elif picture.subject == MACHINE_SUBJECT:
            wanted = (CELL * max(1, round(width / CELL)), CELL)
        elif picture.subject in PERSON_SUBJECTS:
            wanted = PERSON_SHEET_SIZE
        else:
            wanted = listed.get(name, (width, height))
        if wanted != (width, height):
            yield f"{name}: is {width}x{height}, must be {wanted[0]}x{wanted[1]}"


def overlap_faults(listings: list[Listing]) -> Iterator[str]:
    for sheet, pieces in group_by_sheet(listings, ".png").items():
        for first, second in itertools.combinations(pieces, 2):
            if first.rect.overlaps(second.rect):
                yield f"{second.name}: overlaps {first.name} on {sheet}"


def lay_out(frames: list[Listing]) -> dict[str, Rect]:
    """Places the frames on shelves, tallest first, with room for their bleed."""
    places = {}
    x = y = next_shelf = 0
    for frame in sorted(frames, key=lambda frame: (-frame.rect.height, frame.name)):
        width = frame.rect.width + 2 * FRAME_BLEED
        if x + width > FRAME_SHEET_WIDTH:
            x, y = 0, next_shelf
        places[frame.name] = frame.rect._replace(x=x + FRAME_BLEED, y=y + FRAME_BLEED)
        x += width
        next_shelf = max(next_shelf, y + frame.rect.height + 2 * FRAME_BLEED)
    return places


def compose(places: dict[str, Rect], images: dict[str, Image.Image], bleed: int = 0) -> Image.Image:
    sheet = Image.new("RGBA", (max(rect.right for rect in places.values()) + bleed,
                               max(rect.bottom for rect in places.values()) + bleed))
    # Corners first, then sides, then the picture itself: what stays visible of each is its edge.
    shifts = sorted(itertools.product(range(-bleed, bleed + 1), repeat=2),
                    key=lambda shift: -abs(shift[0]) - abs(shift[1]))
    for name, rect in places.items():
        for dx, dy in shifts:
            sheet.paste(images[name], (rect.x + dx, rect.y + dy))
    return sheet


def write_frame_list(path: Path, places: dict[str, Rect]) -> None:
    add = ElementTree.SubElement
    root = ElementTree.Element("plist")
    body = add(root, "dict")
    add(body, "key").text = "image"
    add(body, "string").text = image_name(path.name)
    add(body, "key").text = "frames"
    frames = add(body, "dict")
    for name, rect in sorted(places.items()):
        add(frames, "key").text = name
        numbers = add(frames, "array")
        for number in rect:
            add(numbers, "integer").text = str(number)
    ElementTree.indent(root)
    path.write_text(ElementTree.tostring(root, encoding="unicode") + "\n", encoding="utf-8")


def pack(content: Path, out: Path) -> None:
    """Stages everything, or raises ArtError having written nothing."""
    listings = read_listings(content / "art" / "pictures.csv")
    pictures = read_pictures(content / "art")
    cells = read_machine_cells(content / "tables" / "arcadeGame.csv")
    faults = [*name_faults(pictures, listings), *size_faults(pictures, listings, cells),
              *overlap_faults(listings)]
    if faults:
        raise ArtError("\n".join(faults))

    out.mkdir(parents=True, exist_ok=True)
    for picture in pictures:
        shutil.copyfile(picture.path, out / picture.path.name)
    images = {picture.path.name: picture.image for picture in pictures}
    for sheet, pieces in group_by_sheet(listings, ".png").items():
        compose({piece.name: piece.rect for piece in pieces}, images).save(out / sheet)
    for frame_list, frames in group_by_sheet(listings, ".plist").items():
        places = lay_out(frames)
        compose(places, images, FRAME_BLEED).save(out / image_name(frame_list))
        write_frame_list(out / frame_list, places)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--content", type=Path, required=True, help="the content directory")
    parser.add_argument("--out", type=Path, required=True, help="the asset directory")
    arguments = parser.parse_args()
    try:
        pack(arguments.content, arguments.out)
    except (ArtError, OSError) as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
