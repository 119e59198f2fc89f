"""Tones to play, and reading what the rig's null sink recorded: where the sound is, its pitch."""

import subprocess
import wave
from array import array
from pathlib import Path

TONE_RMS = 0.3536  # a sine at half of full scale


def write_tone(path, seconds, hertz, rate=44100, channels=2):
    """A sine at half of full scale, written with sox in the format path's suffix names
    (16-bit for a wav)."""
    bits = ["-b", "16"] if Path(path).suffix == ".wav" else []
    subprocess.run(["sox", "-n", "-r", str(rate), "-c", str(channels), *bits, str(path),
                    "synth", str(seconds), "sine", str(hertz), "vol", "0.5"], check=True)
    return path


def sound_spans(path, threshold=0.02, block=0.01, gap=0.15):
    """(start, end) seconds of the stretches of a 16-bit wav louder than threshold."""
    with wave.open(str(path)) as wav:
        channels, rate = wav.getnchannels(), wav.getframerate()
        samples = array("h", wav.readframes(wav.getnframes()))
    step = int(rate * block) * channels
    spans = []
    for at in range(0, len(samples), step):
        chunk = samples[at:at + step]
        loud = max(map(abs, chunk), default=0) > threshold * 32768
        t = at / channels / rate
        if loud and spans and t - spans[-1][1] <= gap:
            spans[-1][1] = t + block
        elif loud:
            spans.append([t, t + block])
    return [tuple(s) for s in spans]


def frequency(path, start, duration):
    """Frequency of the first channel between start and start + duration, from zero crossings."""
    with wave.open(str(path)) as wav:
        channels, rate = wav.getnchannels(), wav.getframerate()
        wav.setpos(int(start * rate))
        samples = array("h", wav.readframes(int(duration * rate)))[::channels]
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
    return crossings / 2 / duration
