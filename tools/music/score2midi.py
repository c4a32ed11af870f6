#!/usr/bin/env python3
"""Turns one of our tune scores (tools/music/scores/*.score) into a standard MIDI file.

A score is a lead sheet: a melody and chord symbols per section, bars split by "|", and a form
that strings the sections together. The accompaniment (chords, bass, drums) is played from the
chord symbols in the style the score names.

    tempo 120            beats per minute
    meter 4              beats per bar
    melody 73 100        GM program (0-based) and loudness of the tune
    chords 0 70 arp      GM program, loudness, style: arp, block, waltz or pad
    bass 32 90 root      GM program, loudness, style: root, walk or long
    drums march 80       style (none, march, pop, swing, brush) and loudness
    section A
    harmony | C | Am | F G | G7 |      one or more chords a bar, sharing it evenly
    tune    | e5 1 g5 1 c6 2 | ...     note (or r for rest) and its length in beats
    form A A B A

Usage: score2midi.py SCORE OUT.mid
"""
import re
import struct
import sys

TICKS = 480  # per beat
NOTE_RE = re.compile(r"^([a-g])([#b]?)(-?\d)$")
CHORD_RE = re.compile(r"^([A-G])([#b]?)(maj7|m7|m|7|dim|sus4|6)?$")
SEMITONE = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITY = {None: (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
           "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus4": (0, 5, 7), "6": (0, 4, 7, 9)}


class ScoreError(Exception):
    pass


def note_number(token):
    m = NOTE_RE.match(token)
    if not m:
        raise ScoreError(f"not a note: {token}")
    step, accidental, octave = m.groups()
    shift = {"#": 1, "b": -1}.get(accidental, 0)
    return 12 * (int(octave) + 1) + SEMITONE[step] + shift


def chord_notes(symbol):
    m = CHORD_RE.match(symbol)
    if not m:
        raise ScoreError(f"not a chord: {symbol}")
    root, accidental, quality = m.groups()
    base = SEMITONE[root.lower()] + {"#": 1, "b": -1}.get(accidental, 0)
    return base, QUALITY[quality]


def bars_of(line):
    return [b.split() for b in line.split("|")[1:-1]]


def parse(text):
    score = {"sections": {}, "form": [], "drums": ("none", 0)}
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        # "#" also sharpens notes and chords, so only whole lines are comments.
        if not line or line.startswith("#"):
            continue
        word, _, rest = line.partition(" ")
        try:
            if word in ("tempo", "meter"):
                score[word] = int(rest)
            elif word in ("melody", "chords", "bass"):
                fields = rest.split()
                score[word] = (int(fields[0]), int(fields[1]), fields[2] if len(fields) > 2 else "")
            elif word == "drums":
                style, loud = rest.split()
                score["drums"] = (style, int(loud))
            elif word == "section":
                current = score["sections"].setdefault(rest, {"harmony": [], "tune": []})
            elif word in ("harmony", "tune"):
                if current is None:
                    raise ScoreError("harmony or tune before any section")
                current[word] += bars_of(rest)
            elif word == "form":
                score["form"] = rest.split()
            else:
                raise ScoreError(f"unknown line: {word}")
        except (ValueError, IndexError) as e:
            raise ScoreError(f"line {number}: {e}")
    for name in score["form"]:
        if name not in score["sections"]:
            raise ScoreError(f"form names unknown section {name}")
    for name, s in score["sections"].items():
        if len(s["harmony"]) != len(s["tune"]):
            raise ScoreError(f"section {name}: {len(s['harmony'])} harmony bars, "
                             f"{len(s['tune'])} tune bars")
    return score


def tune_events(bar, start, meter, channel, loud):
    events, t = [], start
    if len(bar) % 2:
        raise ScoreError(f"a tune bar needs note-length pairs: {bar}")
    for note, length in zip(bar[::2], bar[1::2]):
        ticks = round(beats_of(length) * TICKS)
        if note != "r":
            n = note_number(note)
            events.append((t, 0x90 | channel, n, loud))
            events.append((t + ticks - 20, 0x80 | channel, n, 0))
        t += ticks
    if t - start != meter * TICKS:
        raise ScoreError(f"bar {bar} lasts {(t - start) / TICKS} beats, not {meter}")
    return events


def beats_of(text):
    if "/" in text:
        a, b = text.split("/")
        return int(a) / int(b)
    return float(text)


def note(events, t, length, channel, n, loud):
    events.append((t, 0x90 | channel, n, loud))
    events.append((t + length - 10, 0x80 | channel, n, 0))


def chord_events(symbols, start, meter, style, channel, loud):
    events = []
    span = meter * TICKS // len(symbols)
    for i, symbol in enumerate(symbols):
        root, shape = chord_notes(symbol)
        t0 = start + i * span
        pitches = [48 + root + s for s in shape]
        if style == "arp":
            order = pitches + [pitches[0] + 12]
            step = TICKS // 2
            for k in range(span // step):
                note(events, t0 + k * step, step, channel, order[k % len(order)], loud)
        elif style == "waltz":
            for k in range(1, span // TICKS):
                for p in pitches[1:]:
                    note(events, t0 + k * TICKS, TICKS, channel, p + 12, loud)
        elif style == "pad":
            for p in pitches:
                note(events, t0, span, channel, p + 12, loud)
        else:  # block: the chord on every beat
            for k in range(span // TICKS):
                for p in pitches:
                    note(events, t0 + k * TICKS, TICKS, channel, p + 12, loud)
    return events


def bass_events(symbols, start, meter, style, channel, loud):
    events = []
    span = meter * TICKS // len(symbols)
    for i, symbol in enumerate(symbols):
        root, shape = chord_notes(symbol)
        t0 = start + i * span
        low = 36 + root
        if style == "long":
            note(events, t0, span, channel, low, loud)
        elif style == "walk":
            steps = [low, low + shape[1], low + shape[2], low + shape[1]]
            for k in range(span // TICKS):
                note(events, t0 + k * TICKS, TICKS, channel, steps[k % 4], loud)
        else:  # root: the root on the first beat, the fifth halfway
            half = max(span // 2, TICKS)
            note(events, t0, half, channel, low, loud)
            if span > half:
                note(events, t0 + half, span - half, channel, low + 7, loud - 10)
    return events


DRUMS = {  # per beat, eighths: (kick, snare, hat) as on/off strings over two eighths
    "march": [("10", "00", "11"), ("00", "10", "11"), ("10", "00", "11"), ("00", "11", "11")],
    "pop": [("10", "00", "11"), ("00", "10", "11"), ("11", "00", "11"), ("00", "10", "11")],
    "swing": [("10", "00", "10"), ("00", "10", "11"), ("10", "00", "10"), ("00", "10", "11")],
    "brush": [("10", "00", "01"), ("00", "00", "01"), ("00", "10", "01"), ("00", "00", "01")],
    "waltz": [("10", "00", "10"), ("00", "10", "10"), ("00", "10", "10")],
}


def drum_events(start, meter, style, loud):
    events = []
    pattern = DRUMS[style]
    for beat in range(meter):
        kick, snare, hat = pattern[beat % len(pattern)]
        for half in range(2):
            t = start + beat * TICKS + half * TICKS // 2
            for drum, on, level in ((36, kick, loud), (38, snare, loud - 10), (42, hat, loud - 30)):
                if on[half] == "1":
                    note(events, t, TICKS // 4, 9, drum, level)
    return events


def build(score):
    meter = score["meter"]
    tracks = [[], [], [], []]
    t = 0
    for name in score["form"]:
        section = score["sections"][name]
        for harmony, tune in zip(section["harmony"], section["tune"]):
            tracks[0] += tune_events(tune, t, meter, 0, score["melody"][1])
            tracks[1] += chord_events(harmony, t, meter, score["chords"][2], 1, score["chords"][1])
            tracks[2] += bass_events(harmony, t, meter, score["bass"][2], 2, score["bass"][1])
            if score["drums"][0] != "none":
                tracks[3] += drum_events(t, meter, *score["drums"])
            t += meter * TICKS
    programs = [(0, score["melody"][0]), (1, score["chords"][0]), (2, score["bass"][0])]
    return tracks, programs, t


def var_len(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def track_chunk(events):
    data = b""
    last = 0
    # At one moment, notes end before new ones start.
    for t, status, a, b in sorted(events, key=lambda e: (e[0], e[1] & 0xF0 == 0x90)):
        program_change = status & 0xF0 == 0xC0
        data += var_len(t - last) + bytes([status, a] if program_change else [status, a, b])
        last = t
    data += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + data


def write_midi(path, score):
    tracks, programs, end = build(score)
    tempo = 60_000_000 // score["tempo"]
    head = [(0, 0xC0 | ch, prog, 0) for ch, prog in programs]
    conductor = (b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big")
                 + var_len(end) + b"\xff\x2f\x00")
    chunks = [b"MTrk" + struct.pack(">I", len(conductor)) + conductor]
    chunks.append(track_chunk(head + tracks[0]))
    chunks += [track_chunk(tr) for tr in tracks[1:]]
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS) + b"".join(chunks))
    return end / TICKS * 60 / score["tempo"]


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[-1])
    try:
        seconds = write_midi(sys.argv[2], parse(open(sys.argv[1]).read()))
    except (OSError, ScoreError) as e:
        sys.exit(f"{sys.argv[1]}: {e}")
    if seconds < 60:
        sys.exit(f"{sys.argv[1]}: lasts {seconds:.1f} s, a tune must last at least 60 s")
