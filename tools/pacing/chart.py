#!/usr/bin/python3
"""Draws the autoplayer's table, read from standard input, as the chart in docs/pacing.md."""

import argparse
import csv
import math
import sys
from pathlib import Path

from games import Year, parse
from PIL import Image, ImageDraw, ImageFont

CONTENT = Path(__file__).resolve().parents[2] / "content"

# The chart is laid out in points and drawn at two pixels a point, which keeps the art crisp.
SCALE = 2
LEFT, COLUMN, RIGHT = 104, 58, 14
ICON = 16
ICONS_A_ROW = 3
# Each panel's top and bottom.
MONEY, PEOPLE, FEVER, OPENED = (88, 218), (228, 318), (328, 378), (388, 476)
HEIGHT = 488
MONEY_DECADES = {6: "$1M", 7: "$10M", 8: "$100M"}


def read_palette() -> dict[str, tuple[int, ...]]:
    lines = (CONTENT / "art/palette.gpl").read_text().splitlines()
    rows = (line.split(maxsplit=3) for line in lines if line.lstrip()[:1].isdigit())
    return {name: tuple(map(int, rgb)) for *rgb, name in rows}


def read_icon_files() -> dict[str, Path]:
    """By the English name of a machine or an investment."""
    files = {}
    for table, folder in (("arcadeGame", "machines"), ("invest", "investments")):
        with open(CONTENT / f"tables/{table}.csv", encoding="utf-8", newline="") as rows:
            files |= {row["english"]: CONTENT / "art" / folder / row["image"] for row in csv.DictReader(rows)}
    return files


def abbreviate(money: int) -> str:
    value, unit = (money / 1e6, "M") if money >= 999_500 else (money / 1e3, "K")
    return f"${value:.{int(value < 9.95)}f}{unit}"


class Chart:
    def __init__(self, years: list[Year], font: Path) -> None:
        self.years = years
        self.font = font
        self.colors = read_palette()
        self.right = LEFT + COLUMN * len(years)
        self.image = Image.new("RGB", (SCALE * (self.right + RIGHT), SCALE * HEIGHT), self.colors["ink"])
        self.pen = ImageDraw.Draw(self.image)

    def draw(self) -> Image.Image:
        self._text(14, 24, "Fourteen years of Kelvaro", "gold 3", size=19, anchor="lm")
        self._text(self.right, 26, "One game, played by touch by the autoplayer", "slate 4", anchor="rm")
        self._draw_years()
        self._draw_money()
        self._draw_people()
        self._draw_fever()
        self._draw_opened()
        return self.image

    def _draw_years(self) -> None:
        self._text(14, 56, "Year", "white", anchor="lm")
        self._text(14, 74, "Stars", "gold 3", anchor="lm")
        for year in self.years:
            self._text(middle(year), 56, str(year.year), "white", size=12)
            for star in range(year.stars):
                self._star(middle(year) + 10.5 * (star - (year.stars - 1) / 2), 74)

    def _draw_money(self) -> None:
        top, bottom = self._panel(MONEY, {"Best sales": "teal 3", "Cash in hand": "gold 2"})
        lowest, highest = 3.7, 8.8  # Powers of ten.

        def level(money: float) -> float:
            return bottom - (bottom - top) * max(math.log10(max(money, 1)) - lowest, 0) / (highest - lowest)

        for decade, label in MONEY_DECADES.items():
            self._box(LEFT, level(10**decade), self.right, level(10**decade) + 0.5, "slate 2")
            self._text(LEFT + 4, level(10**decade) - 6, label, "slate 4", size=8, anchor="lm")
        for year in self.years:
            self._bar(year, level(year.sales), bottom, "teal 2", "teal 3")
        points = [(middle(year), level(year.money)) for year in self.years]
        self.pen.line([scaled(*point) for point in points], self.colors["gold 2"], 2 * SCALE, joint="curve")
        for x, y in points:
            self.pen.ellipse(scaled(x - 3.5, y - 3.5, x + 3.5, y + 3.5), self.colors["gold 3"], self.colors["ink"], 2)
        for year in self.years:
            self._text(middle(year), bottom - 7, abbreviate(year.sales), "white", size=9)

    def _draw_people(self) -> None:
        top, bottom = self._panel(PEOPLE, {"Visitors": "violet 3", "Fans": "pink 3"})
        step = (bottom - top - 16) / 100
        for year in self.years:
            self._bar(year, bottom - step * year.visitors, bottom, "violet 2", "violet 3")
            self._bar(year, bottom - step * year.fans, bottom, "pink 2", "pink 3")
            self._text(middle(year), bottom - step * year.visitors - 7, f"{year.fans} of {year.visitors}", "white", 9)

    def _draw_fever(self) -> None:
        top, bottom = self._panel(FEVER, {"Days in fever": "red 4"})
        for year in self.years:
            height = (bottom - top) * year.fever / 100
            self._bar(year, bottom - height, bottom, "red 3", "red 4")
            self._text(middle(year), bottom - height - 7, f"{year.fever}%", "white", size=9)

    def _draw_opened(self) -> None:
        top, bottom = self._panel(OPENED, {"Newly opened": "cream 3", "Building": "green 4"})
        files = read_icon_files()
        for year in self.years:
            for index, name in enumerate(filter(None, year.opened.split(", "))):
                row, place = divmod(index, ICONS_A_ROW)
                icon = Image.open(files[name]).convert("RGBA").crop(scaled(0, 0, ICON, ICON))
                x, y = middle(year) - 26 + 18 * place, top + 2 + 18 * row
                self._box(x - 0.5, y - 0.5, x + ICON + 0.5, y + ICON + 0.5, "cream 3")
                self.image.paste(icon, scaled(x, y), icon)
            self._text(middle(year), bottom - 7, f"{year.floors} × {year.width}", "green 4", size=9)

    def _panel(self, extent: tuple[int, int], legend: dict[str, str]) -> tuple[int, int]:
        top, bottom = extent
        self._box(LEFT, top, self.right, bottom, "slate 1")
        for line, (name, color) in enumerate(legend.items()):
            self._text(14, top + 9 + 15 * line, name, color, anchor="lm")
        return extent

    def _bar(self, year: Year, top: float, bottom: float, color: str, rim: str) -> None:
        left, right = middle(year) - 21, middle(year) + 21
        self._box(left, top, right, bottom, color)
        self._box(left, top, right, min(top + 1.5, bottom), rim)

    def _star(self, x: float, y: float) -> None:
        corners = [(5.5 if i % 2 == 0 else 2.6, i * math.pi / 5) for i in range(10)]
        outline = [scaled(x + radius * math.sin(angle), y - radius * math.cos(angle)) for radius, angle in corners]
        self.pen.polygon(outline, self.colors["gold 3"])

    def _box(self, left: float, top: float, right: float, bottom: float, color: str) -> None:
        self.image.paste(self.colors[color], scaled(left, top, right, bottom))

    def _text(self, x: float, y: float, text: str, color: str, size: int = 11, anchor: str = "mm") -> None:
        font = ImageFont.truetype(str(self.font), SCALE * size)
        self.pen.text(scaled(x, y), text, self.colors[color], font, anchor)


def middle(year: Year) -> float:
    return LEFT + COLUMN * (year.year - 0.5)


def scaled(*points: float) -> tuple[int, ...]:
    return tuple(round(SCALE * value) for value in points)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the PNG to write")
    parser.add_argument("--font", type=Path, default=CONTENT.parent / "build/release/assets/Arial-BoldMT.ttf")
    args = parser.parse_args()
    Chart(parse(sys.stdin.read()), args.font).draw().save(args.out, optimize=True)


if __name__ == "__main__":
    main()
