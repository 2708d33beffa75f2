#!/usr/bin/env python3
"""Synthesises the game's sounds and music into assets/Resources/Audio.

The results are checked in, so run this only after changing it. It needs oggenc (vorbis-tools).
"""

import math
import random
import struct
import subprocess
from pathlib import Path

RATE = 44100
OUTPUT = Path(__file__).resolve().parent.parent / "assets/Resources/Audio"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


# Building blocks. A sound is a list of samples.

def pitch(note):
    """The frequency of a note such as "A4" or "F#3"."""
    semitone = SEMITONES[note[0]] + ("#" in note) + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def envelope(samples, attack, decay, release=0.015):
    """Fades in, dies away with the time constant `decay`, and ends without a click."""
    count = len(samples)
    return [s * min(1, i / (attack * RATE)) * min(1, (count - i) / (release * RATE))
            * math.exp(-i / (decay * RATE)) for i, s in enumerate(samples)]


def tone(seconds, start, end=None, partials=(1,), vibrato=0):
    """Harmonics on a fundamental that glides from `start` to `end` hertz."""
    count = int(seconds * RATE)
    ratio = (end or start) / start
    phase, samples = 0, []
    for i in range(count):
        wobble = vibrato * min(1, 2.5 * i / RATE) * math.sin(math.tau * 5.2 * i / RATE)
        phase += math.tau * start * ratio ** (i / count) * (1 + wobble) / RATE
        samples.append(sum(level * math.sin(phase * (n + 1)) for n, level in enumerate(partials)))
    return samples


def noise(seconds, start, end=None, damping=1.0):
    """Noise in a band that glides from `start` to `end` hertz; less damping whistles more."""
    source = random.Random(int(start))
    count = int(seconds * RATE)
    ratio = (end or start) / start
    low = band = smooth = 0
    samples = []
    for i in range(count):
        step = 2 * math.sin(math.pi * start * ratio ** (i / count) / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - damping * band)
        smooth += step * (band - smooth)
        samples.append(smooth)
    return normalised(samples, 1)


def mix(layers):
    """Adds up (start in seconds, gain, samples) layers."""
    total = [0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i] += gain * sample
    return total


def normalised(samples, peak):
    scale = peak / max(map(abs, samples))
    return [s * scale for s in samples]


# Instruments

def bell(note, seconds=0.6):
    return mix([(0, 1, envelope(tone(seconds, pitch(note)), 0.003, seconds / 4)),
                (0, 0.2, envelope(tone(seconds, pitch(note) * 4), 0.002, seconds / 14))])


def harp(note):
    return mix([(0, 1, envelope(tone(1.2, pitch(note), partials=(1, 0.25)), 0.004, 0.33)),
                (0, 0.3, envelope(tone(0.4, pitch(note), partials=(0, 1, 0.7, 0.3)), 0.002, 0.08))])


def flute(note, seconds):
    voice = tone(seconds, pitch(note), partials=(1, 0.22, 0.1, 0.02), vibrato=0.005)
    return envelope(voice, 0.04, 1.8, 0.09)


def bass(note, seconds):
    return envelope(tone(seconds, pitch(note), partials=(1, 0.45, 0.15)), 0.012, 0.55, 0.08)


def thump(seconds, start, end):
    return envelope(tone(seconds, start, end, (1, 0.25)), 0.002, seconds / 3.5)


# Effects

def click():
    return mix([(0, 1, thump(0.07, 920, 640)),
                (0, 0.25, envelope(noise(0.03, 2400), 0.001, 0.005))])


def open_view():
    return mix([(0, 0.8, bell("G5", 0.3)), (0.06, 1, bell("D6", 0.4))])


def page():
    return mix([(0, 0.7, envelope(noise(0.12, 1300, 3000), 0.04, 0.05)),
                (0.08, 1, envelope(noise(0.14, 3200, 1500), 0.01, 0.035))])


def attack():
    return envelope(noise(0.2, 2200, 420, 0.45), 0.045, 0.055)


def boomerang():
    air = envelope(noise(0.5, 650, 1500, 0.2), 0.04, 0.2, 0.1)
    return [s * (0.55 - 0.45 * math.cos(math.tau * 15 * i / RATE)) for i, s in enumerate(air)]


def behit():
    return mix([(0, 1, thump(0.17, 290, 85)),
                (0, 0.7, envelope(noise(0.1, 1700, 500), 0.001, 0.022))])


def death():
    falling = [(0.075 * i, 0.6, bell(note, 0.35)) for i, note in enumerate(["A4", "E4", "C4", "A3"])]
    return mix(falling + [(0, 0.7, envelope(noise(0.45, 1100, 160), 0.01, 0.11))])


def bomb():
    return mix([(0, 0.8, thump(0.6, 135, 38)),
                (0, 1, envelope(noise(1.0, 620, 70, 1.4), 0.003, 0.24, 0.2)),
                (0, 0.4, envelope(noise(0.15, 2000, 600), 0.001, 0.035))])


# Music: a miners' waltz in G major, as (chord, melody) bars. A note is "name:beats"; "-" rests.

BEAT = 60 / 126
CHORDS = {"G": "G2 G3 B3 D4", "C": "C3 G3 C4 E4", "D": "D3 A3 D4 F#4",
          "Em": "E2 G3 B3 E4", "Am": "A2 A3 C4 E4", "Bm": "B2 F#3 B3 D4"}
OPENING = [("G", "D5:1 G5:1.5 A5:.5"), ("Bm", "B5:1.5 A5:.5 F#5:1"),
           ("C", "G5:1 E5:.5 G5:.5 E5:1"), ("G", "D5:2 B4:1")]
QUESTION = [("Am", "C5:1 E5:1.5 G5:.5"), ("Em", "B4:1 E5:1 G5:1"),
            ("C", "A5:1.5 G5:.5 E5:1"), ("D", "F#5:2 -:1")]
ANSWER = [("Am", "C5:.5 D5:.5 E5:1 A5:1"), ("D", "F#5:1 D5:.5 E5:.5 F#5:1"),
          ("G", "G5:3"), ("G", "-:2 D5:1")]
BRIDGE = [("Em", "E5:1.5 F#5:.5 G5:1"), ("Em", "B5:2 G5:1"),
          ("C", "C6:1.5 B5:.5 G5:1"), ("D", "A5:2 F#5:1"),
          ("Bm", "B5:1 F#5:1 D5:1"), ("Em", "G5:1.5 F#5:.5 E5:1"),
          ("Am", "C5:1 E5:1 A5:.5 G5:.5"), ("D", "F#5:1 E5:1 A4:1")]


def accompaniment(start, chord):
    root, *notes = CHORDS[chord].split()
    layers = [(start, 0.5, bass(root, 2.6 * BEAT))]
    for eighth, index in enumerate([0, 1, 2, 1, 2], 1):
        layers.append((start + eighth * BEAT / 2, 0.16 if eighth % 2 else 0.22, harp(notes[index])))
    for beat in (1, 2):
        layers.append((start + beat * BEAT, 0.06, envelope(noise(0.08, 4200), 0.008, 0.018)))
    return layers


def melody(start, text, instrument):
    layers = []
    for note, beats in (word.split(":") for word in text.split()):
        seconds = float(beats) * BEAT
        if note != "-":
            layers.append((start, 0.36, instrument(note, seconds)))
        start += seconds
    return layers


def music():
    def chime(note, _seconds):
        return bell(note, 1.5)

    def duet(note, seconds):
        return mix([(0, 0.8, flute(note, seconds)), (0, 0.4, chime(note, seconds))])

    sections = [(OPENING + QUESTION, chime), (OPENING + ANSWER, flute),
                (BRIDGE, flute), (OPENING + ANSWER, duet)]
    layers, start = [], 0
    for bars, instrument in sections:
        for chord, text in bars:
            layers += accompaniment(start, chord) + melody(start, text, instrument)
            start += 3 * BEAT
    dry = mix(layers)
    cave = mix([(0, 1, dry), (0.083, 0.12, dry), (BEAT / 2, 0.14, dry), (1.5 * BEAT, 0.07, dry)])

    # What rings on past the last bar sounds under the first, so the loop has no seam.
    length = int(start * RATE)
    return mix([(0, 1, cave[:length]), (0, 1, cave[length:])])


# Name: (maker, peak level). The levels balance the sounds against each other.
SOUNDS = {"click": (click, 0.5), "open": (open_view, 0.4), "page": (page, 0.45),
          "attack": (attack, 0.6), "boomerang": (boomerang, 0.55), "behit": (behit, 0.75),
          "death": (death, 0.65), "bomb": (bomb, 0.9), "music_01": (music, 0.6)}


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (make, peak) in SOUNDS.items():
        samples = [round(s * 32767) for s in normalised(make(), peak)]
        subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}",
                        "--quality=4", "--serial=1", f"--output={OUTPUT / name}.ogg", "-"],
                       input=struct.pack(f"<{len(samples)}h", *samples), check=True)


if __name__ == "__main__":
    main()
