#!/usr/bin/env python3
"""Synthesises Tupfolino's four WAV files into assets/sounds/.

Everything is computed here from sine partials, so the sounds are our own and can be
regenerated at any time: run `python3 assets/make-sounds.py` from anywhere.
"""

import math
import struct
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.7  # leaves headroom so that the sound card's resampler never clips
EDGE_FADE = 0.005  # seconds; a sample jump at a file's edge is heard as a click


def frequency(note):
    """Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * round(seconds * RATE)


def tone(start_hz, seconds, partials=(1.0, 0.35, 0.15), end_hz=None, vibrato=0.0, attack=0.008, decay=3.0):
    """One note: a few harmonics under an attack and an exponential decay that reaches zero at its end.

    With end_hz the pitch glides; the phase is accumulated so that a glide stays free of jumps.
    """
    end_hz = start_hz if end_hz is None else end_hz
    count = round(seconds * RATE)
    release = min(0.02, seconds / 4)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        hz = start_hz + (end_hz - start_hz) * i / count
        hz *= 1.0 + vibrato * math.sin(2.0 * math.pi * 5.5 * t)
        phase += 2.0 * math.pi * hz / RATE
        value = sum(weight * math.sin(k * phase) for k, weight in enumerate(partials, start=1))
        envelope = min(1.0, t / attack) * math.exp(-decay * t) * min(1.0, (seconds - t) / release)
        samples.append(value * envelope)
    return samples


def sequence(notes, **style):
    """Notes back to back, each as (MIDI note or None for a rest, seconds)."""
    samples = []
    for note, seconds in notes:
        samples += silence(seconds) if note is None else tone(frequency(note), seconds, **style)
    return samples


def mix(*voices):
    length = max(len(voice) for voice in voices)
    return [sum(voice[i] for voice in voices if i < len(voice)) for i in range(length)]


def scaled(samples, gain):
    return [value * gain for value in samples]


def finish(samples):
    """Normalises to PEAK and fades both edges so that no file starts or ends with a jump."""
    top = max(abs(value) for value in samples)
    fade = round(EDGE_FADE * RATE)
    result = []
    for i, value in enumerate(samples):
        edge = min(1.0, i / fade, (len(samples) - 1 - i) / fade)
        result.append(value / top * PEAK * edge)
    return result


def start_jingle():
    # Two bars of a bouncy C-major tune over a walking bass, 2 s in all. Every note decays to
    # zero before the next, so the end meets the beginning without a click when it loops.
    eighth = 0.125
    melody = sequence(
        [(72, eighth), (76, eighth), (79, eighth), (76, eighth), (77, eighth), (81, eighth), (79, 2 * eighth),
         (76, eighth), (79, eighth), (84, eighth), (79, eighth), (77, eighth), (74, eighth), (72, 2 * eighth)],
        decay=4.0)
    bass = sequence([(48, 4 * eighth), (53, 4 * eighth), (55, 4 * eighth), (48, 4 * eighth)],
                    partials=(1.0, 0.5, 0.25, 0.1), decay=2.5)
    return mix(melody, scaled(bass, 0.6))


def click():
    # 35 ms so that the board, which waits for the click, never feels sluggish.
    high = tone(2200.0, 0.035, partials=(1.0,), attack=0.001, decay=120.0)
    body = tone(1300.0, 0.035, partials=(1.0,), attack=0.001, decay=90.0)
    return mix(high, scaled(body, 0.6))


def win_fanfare():
    brass = {"partials": (1.0, 0.6, 0.4, 0.25, 0.1), "decay": 1.0}
    rise = sequence([(72, 0.12), (76, 0.12), (79, 0.12), (None, 0.04)], **brass)
    held = tone(frequency(84), 1.1, vibrato=0.006, **brass)
    harmony = silence(0.40) + tone(frequency(76), 1.1, vibrato=0.006, **brass)
    return mix(rise + held, scaled(harmony, 0.5))


def loss_sound():
    # Three sinking steps and a long sagging last note: the classic "wah wah wah waah".
    muted = {"partials": (1.0, 0.5, 0.3, 0.2), "decay": 1.5}
    steps = sequence([(67, 0.28), (66, 0.28), (65, 0.28)], **muted)
    sag = tone(frequency(64), 0.7, end_hz=frequency(59), vibrato=0.012, **muted)
    return steps + sag


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", round(value * 32767)) for value in samples))


def main():
    folder = Path(__file__).resolve().parent / "sounds"
    folder.mkdir(exist_ok=True)
    sounds = {"Start.wav": start_jingle, "2.wav": click, "1.wav": win_fanfare, "3.wav": loss_sound}
    for name, make in sounds.items():
        samples = finish(make())
        write(folder / name, samples)
        print(f"{name}: {len(samples) / RATE:.3f} s")


if __name__ == "__main__":
    main()
