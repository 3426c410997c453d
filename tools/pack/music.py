"""Renders the scores under content/music/ (its README gives the notation) to looping audio files."""

import argparse
import functools
import re
import subprocess
import sys
import tempfile
import wave
from collections.abc import Iterator
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

RATE = 44100
BEATS_PER_BAR = 4
LOUDNESS = 0.11  # RMS of every tune, as a share of full scale
CEILING = 0.9  # leaves room for the MP3 encoder's overshoot
TABLE_SIZE = 4096


class ScoreError(Exception):
    """A score that cannot be played."""


@dataclass(frozen=True)
class Instrument:
    wave: str  # "pulse", "triangle" or "chime"
    duty: float = 0.5
    cutoff: float = 4000  # Hz above which the overtones fade
    attack: float = 0.004  # seconds, as are decay and release
    decay: float = 0.2
    sustain: float = 0.6
    release: float = 0.04
    vibrato: float = 0  # semitones


INSTRUMENTS = {
    "pulse": Instrument("pulse", duty=0.25, cutoff=5000, sustain=0.65, vibrato=0.16),
    "square": Instrument("pulse", cutoff=2000, attack=0.012, vibrato=0.1),
    "flute": Instrument("pulse", duty=0.42, cutoff=1100, attack=0.025, decay=0.5, release=0.09, vibrato=0.14),
    "pluck": Instrument("pulse", duty=0.125, cutoff=3500, decay=0.11, sustain=0.2),
    "keys": Instrument("pulse", duty=0.3, cutoff=1100, decay=0.3, sustain=0.15, release=0.12),
    "pad": Instrument("pulse", duty=0.35, cutoff=900, attack=0.25, sustain=0.9, release=0.3, vibrato=0.05),
    "bell": Instrument("chime", decay=0.32, sustain=0.04, release=0.2),
    "bass": Instrument("triangle", decay=0.3, sustain=0.7, release=0.03),
}


@dataclass(frozen=True)
class Drum:
    """A falling tone and a band of noise that die away together."""

    decay: float
    tone: float = 0
    sweep: tuple[float, float] = (0, 0)
    noise: float = 0
    band: tuple[float, float] = (6000, 11000)


DRUMS = {
    "k": Drum(0.06, tone=2.2, sweep=(170, 50)),
    "s": Drum(0.05, tone=0.8, sweep=(260, 175), noise=0.75, band=(1200, 7000)),
    "r": Drum(0.018, tone=0.8, sweep=(620, 430), noise=0.45, band=(1500, 4500)),
    "t": Drum(0.07, tone=1.5, sweep=(250, 115)),
    "h": Drum(0.014, noise=0.35),
    "o": Drum(0.055, noise=0.28),
    "c": Drum(0.3, noise=0.35, band=(3500, 10000)),
}

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "sus4": (0, 5, 7),
}
# A degree as (which note of the chord, semitones added). A triad's "7" is its fifth.
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "7": (-1, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12)}

Bar = list[str]
Section = dict[str, list[Bar]]


@dataclass
class Voice:
    instrument: str
    level: float
    pan: float
    echo: float
    lowest: int


@dataclass
class Score:
    file: str = ""
    tempo: float = 120
    swing: float = 0.5
    voices: dict[str, Voice] = field(default_factory=dict)
    sections: dict[str, Section] = field(default_factory=dict)
    order: list[str] = field(default_factory=list)

    def sample_at(self, bar: float) -> int:
        """Where a position, counted in bars, falls in the audio once it is swung."""
        beat, part = divmod(bar * BEATS_PER_BAR, 1)
        swung = beat + np.interp(part, (0, 0.5, 1), (0, self.swing, 1))
        return round(swung * 60 / self.tempo * RATE)


@dataclass
class Step:
    text: str
    chord: str
    start: float  # in bars
    end: float


def parse_note(text: str) -> int:
    """The MIDI number of a note such as "F#4"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if not match:
        raise ScoreError(f"'{text}' is not a note")
    return LETTERS[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def parse_chord(text: str) -> tuple[int, tuple[int, ...]]:
    """The root's pitch class and the intervals of a chord such as "Bbmaj7"."""
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", text)
    if not match or match[3] not in CHORDS:
        raise ScoreError(f"'{text}' is not a chord")
    return LETTERS[match[1]] + ACCIDENTALS[match[2]], CHORDS[match[3]]


def parse_voice(instrument: str, words: list[str]) -> Voice:
    if instrument != "drums" and instrument not in INSTRUMENTS:
        raise ScoreError(f"'{instrument}' is not an instrument")
    options = {"level": "1", "pan": "0", "echo": "0", "from": "C4"}
    for word in words:
        name, _, value = word.partition("=")
        if name not in options:
            raise ScoreError(f"a voice has no option '{name}'")
        options[name] = value
    level, pan, echo = (float(options[name]) for name in ("level", "pan", "echo"))
    return Voice(instrument, level, pan, echo, parse_note(options["from"]))


def parse_score(text: str) -> Score:
    score = Score()
    section: Section | None = None
    for number, line in enumerate(text.splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            match line.split():
                case ["file", name]:
                    score.file = name
                case ["tempo", value]:
                    score.tempo = float(value)
                case ["swing", value]:
                    score.swing = float(value)
                case ["voice", name, instrument, *options]:
                    score.voices[name] = parse_voice(instrument, options)
                case ["order", *names]:
                    score.order += names
                case ["section", name]:
                    section = score.sections[name] = {}
                case [name, *steps] if section is not None and (name == "chords" or name in score.voices):
                    bars = [bar.split() for bar in " ".join(steps).split("|")]
                    if any(len(bar) not in (1, 2, 4, 8, 12, 16) for bar in bars):
                        raise ScoreError("a bar needs 1, 2, 4, 8, 12 or 16 steps")
                    section.setdefault(name, []).extend(bars)
                case _:
                    raise ScoreError(f"cannot read '{line}'")
        except (ScoreError, ValueError) as error:
            raise ScoreError(f"line {number}: {error}") from error
    check_score(score)
    return score


def check_score(score: Score) -> None:
    if not score.file.endswith((".wav", ".mp3")) or not score.order:
        raise ScoreError("a score needs an order and a file that ends in .wav or .mp3")
    for name in score.order:
        section = score.sections.get(name, {})
        if "chords" not in section:
            raise ScoreError(f"there is no section {name} with chords")
        for voice, bars in section.items():
            if len(section["chords"]) % len(bars):
                raise ScoreError(f"the {len(bars)} bars of '{voice}' do not fit section {name}")


def steps_of(score: Score, voice: str) -> Iterator[Step]:
    """What a voice sounds through the whole tune, with the holds joined on."""
    steps: list[Step] = []
    position = 0
    for name in score.order:
        section = score.sections[name]
        bars = section.get(voice, [["."]])
        for index, chords in enumerate(section["chords"]):
            bar = bars[index % len(bars)]
            for place, text in enumerate(bar):
                start, end = position + place / len(bar), position + (place + 1) / len(bar)
                if text == "-" and steps:
                    steps[-1].end = end
                else:
                    steps.append(Step(text, chords[place * len(chords) // len(bar)], start, end))
            position += 1
    return (step for step in steps if step.text != ".")


def pitches_of(step: Step, lowest: int) -> list[int]:
    root, intervals = parse_chord(step.chord)
    if step.text == "*":
        return [lowest + (root + interval - lowest) % 12 for interval in intervals]
    if step.text in DEGREES:
        index, octave = DEGREES[step.text]
        return [lowest + (root - lowest) % 12 + intervals[index] + octave]
    return [parse_note(step.text)]


@functools.cache
def wave_table(instrument: Instrument, frequency: float) -> np.ndarray:
    """One cycle, summed from the overtones that the sample rate can carry, so that high notes do not alias."""
    n = np.arange(1, int(0.45 * RATE / frequency) + 1)
    if instrument.wave == "pulse":
        overtones = np.sin(np.pi * n * instrument.duty) / n
    elif instrument.wave == "triangle":
        # The trace of sawtooth lets a small speaker hint at the bass.
        overtones = n % 2 / n**2 + 0.22j / n**1.4
    else:
        overtones = (n == 1) + 0.22 * (n == 2) + 0.16 * (n == 4)
    overtones = overtones / (1 + (n * frequency / instrument.cutoff) ** 2)
    cycle = np.fft.irfft(np.append(0, overtones), TABLE_SIZE)
    return cycle * 0.7 / cycle.std()


@functools.cache
def play_note(instrument: Instrument, pitch: int, length: int) -> np.ndarray:
    frequency = 440 * 2 ** ((pitch - 69) / 12)
    held = max(length / RATE - 0.02, 0.01)  # a breath, so that repeated notes speak
    time = np.arange(int((held + instrument.release) * RATE)) / RATE
    bend = instrument.vibrato * np.clip((time - 0.16) / 0.25, 0, 1) * np.sin(2 * np.pi * 5.5 * time)
    phase = np.cumsum(frequency * 2 ** (bend / 12)) / RATE
    envelope = instrument.sustain + (1 - instrument.sustain) * np.exp(-time / instrument.decay)
    envelope *= np.minimum(time / instrument.attack, 1) * np.minimum(1 - (time - held) / instrument.release, 1)
    return wave_table(instrument, frequency)[(phase * TABLE_SIZE).astype(int) % TABLE_SIZE] * envelope


@functools.cache
def play_drum(letter: str) -> np.ndarray:
    if letter not in DRUMS:
        raise ScoreError(f"'{letter}' is not a drum")
    drum = DRUMS[letter]
    time = np.arange(int(5 * drum.decay * RATE)) / RATE
    high, low = drum.sweep
    tone = np.sin(2 * np.pi * np.cumsum(low + (high - low) * np.exp(-time / 0.025)) / RATE)
    spectrum = np.fft.rfft(np.random.default_rng(ord(letter)).standard_normal(len(time)))
    frequencies = np.fft.rfftfreq(len(time), 1 / RATE)
    noise = np.fft.irfft(spectrum * ((drum.band[0] < frequencies) & (frequencies < drum.band[1])), len(time))
    envelope = np.minimum(time / 0.002, 1) * (np.exp(-time / drum.decay) - np.exp(-5))
    return (drum.tone * tone + drum.noise * noise / noise.std()) * envelope


def render_voice(score: Score, name: str, length: int) -> np.ndarray:
    voice = score.voices[name]
    track = np.zeros(length, np.float32)
    for step in steps_of(score, name):
        start = score.sample_at(step.start)
        if voice.instrument == "drums":
            sound = play_drum(step.text)
        else:
            held = score.sample_at(step.end) - start
            sound = sum(play_note(INSTRUMENTS[voice.instrument], p, held) for p in pitches_of(step, voice.lowest))
        # What rings past the end wraps round to the beginning, which is what makes the loop seamless.
        inside, beyond = sound[: length - start], sound[length - start :]
        track[start : start + len(inside)] += inside
        track[: len(beyond)] += beyond
    return track * voice.level


def render(score: Score) -> np.ndarray:
    """One turn of the loop, as rows of left and right between -1 and 1."""
    length = score.sample_at(sum(len(score.sections[name]["chords"]) for name in score.order))
    left, right, echo = np.zeros((3, length), np.float32)
    for name, voice in score.voices.items():
        track = render_voice(score, name, length)
        left += track * (1 - voice.pan) ** 0.5
        right += track * (1 + voice.pan) ** 0.5
        echo += track * voice.echo
    # The echo answers half a beat later on the left and a whole beat later on the right.
    left += np.roll(echo, score.sample_at(0.5 / BEATS_PER_BAR)) * 0.8
    right += np.roll(echo, score.sample_at(1 / BEATS_PER_BAR)) * 0.55
    mix = np.column_stack((left, right))
    mix *= LOUDNESS / mix.std(dtype=np.float64)
    if np.abs(mix).max() > CEILING:
        raise ScoreError("the mix would clip: lower the level of its sharpest voice")
    return mix


def write_wav(mix: np.ndarray, path: Path) -> None:
    with wave.open(str(path), "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(mix * 32767).astype("<i2").tobytes())


def write_mp3(mix: np.ndarray, path: Path) -> None:
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder, "mix.wav")
        write_wav(mix, source)
        # Writing to a file and not a pipe, LAME records its padding in the header, and players skip it.
        subprocess.run(["lame", "--quiet", "-V", "2", source, path], check=True)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    arguments = parser.parse_args()
    paths = sorted((arguments.content / "music").glob("*.score"))
    if not paths:
        sys.exit(f"{arguments.content / 'music'}: there are no scores")
    arguments.out.mkdir(parents=True, exist_ok=True)
    for path in paths:
        try:
            score = parse_score(path.read_text(encoding="utf-8"))
            write = write_mp3 if score.file.endswith(".mp3") else write_wav
            write(render(score), arguments.out / score.file)
        except (ScoreError, OSError, subprocess.CalledProcessError) as error:
            sys.exit(f"{path}: {error}")


if __name__ == "__main__":
    main()
