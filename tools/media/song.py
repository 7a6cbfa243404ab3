"""The birthday song, synthesized: the traditional birthday tune (public domain) in C major.

A music-box introduction plays the tune once and ends at 14.4 s, where the party page starts the
song when it plays it; from there a warm lead voice plays it again over a waltz accompaniment.
Writes a 16-bit mono WAV; generate.sh adds a little room with sox and encodes it with lame.

Usage: song.py OUT.wav
"""

import math
import struct
import sys
import wave

RATE = 22050
INTRO_END = 14.4

# (MIDI note, start beat, length in beats); the pickup starts at beat 0.
MELODY = [
    (67, 0, .75), (67, .75, .25), (69, 1, 1), (67, 2, 1), (72, 3, 1), (71, 4, 2),
    (67, 6, .75), (67, 6.75, .25), (69, 7, 1), (67, 8, 1), (74, 9, 1), (72, 10, 2),
    (67, 12, .75), (67, 12.75, .25), (79, 13, 1), (76, 14, 1), (72, 15, 1), (71, 16, 1), (69, 17, 2),
    (77, 19, .75), (77, 19.75, .25), (76, 20, 1), (72, 21, 1), (74, 22, 1), (72, 23, 3),
]
MELODY_BEATS = 26
# chord roots and triads (MIDI) from a beat on
CHORDS = [(1, 48, (60, 64, 67)), (4, 43, (59, 62, 67)), (7, 43, (59, 62, 65)), (10, 48, (60, 64, 67)),
          (13, 48, (60, 64, 70)), (16, 41, (60, 65, 69)), (20, 43, (60, 64, 67)), (22, 43, (59, 62, 65)),
          (23, 48, (60, 64, 67))]


def freq(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def add(buf, start, samples):
    i0 = int(start * RATE)
    for i, v in enumerate(samples):
        j = i0 + i
        if j < len(buf):
            buf[j] += v


def bell(note, dur, amp):
    f = freq(note)
    n = int((dur + 1.2) * RATE)
    partials = ((1.0, 1.0, 2.2), (2.76, 0.35, 4.5), (5.4, 0.18, 7.0), (2.0, 0.25, 3.0))
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(a * math.exp(-d * t) * math.sin(2 * math.pi * f * m * t) for m, a, d in partials)
        out.append(amp * v * min(1.0, t * 400))
    return out


def lead(note, dur, amp):
    f = freq(note)
    n = int((dur + 0.25) * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        vib = 1 + 0.006 * math.sin(2 * math.pi * 5.2 * t) * min(1.0, max(0.0, (t - 0.12) * 6))
        phase += 2 * math.pi * f * vib / RATE
        env = min(1.0, t * 30) * (0.85 + 0.15 * math.exp(-t * 6))
        if t > dur:
            env *= max(0.0, 1 - (t - dur) / 0.25)
        v = math.sin(phase) + 0.45 * math.sin(2 * phase) + 0.22 * math.sin(3 * phase) + 0.1 * math.sin(4 * phase)
        out.append(amp * env * v)
    return out


def pluck(notes, dur, amp, decay):
    fs = [freq(n) for n in notes]
    n = int((dur + 0.3) * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t * 200) * math.exp(-decay * t)
        if t > dur:
            env *= max(0.0, 1 - (t - dur) / 0.3)
        v = sum(math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t) for f in fs)
        out.append(amp * env * v / len(fs))
    return out


def chord_at(beat):
    current = CHORDS[0]
    for c in CHORDS:
        if c[0] <= beat:
            current = c
    return current


def render():
    intro_beat = (INTRO_END - 0.9) / MELODY_BEATS
    main_beat = 0.56
    total = INTRO_END + MELODY_BEATS * main_beat + 2.5
    buf = [0.0] * int(total * RATE)

    # music-box introduction, an octave up
    for note, start, length in MELODY:
        add(buf, 0.3 + start * intro_beat, bell(note + 12, length * intro_beat, 0.22))
    for beat in range(1, MELODY_BEATS):
        _, root, triad = chord_at(beat)
        add(buf, 0.3 + beat * intro_beat, pluck(triad if beat % 3 else (root + 12,), intro_beat * 0.9, 0.09, 5))

    # the song proper, from INTRO_END: lead voice with an oom-pah-pah waltz
    t0 = INTRO_END
    for note, start, length in MELODY:
        add(buf, t0 + start * main_beat, lead(note, length * main_beat * 0.92, 0.2))
    for beat in range(1, MELODY_BEATS):
        chord_beat, root, triad = chord_at(beat)
        if (beat - 1) % 3 == 0 or beat == chord_beat:
            add(buf, t0 + beat * main_beat, pluck((root,), main_beat * 0.95, 0.32, 3))
        else:
            add(buf, t0 + beat * main_beat, pluck(triad, main_beat * 0.7, 0.16, 5))
    _, root, triad = chord_at(MELODY_BEATS - 1)
    add(buf, t0 + MELODY_BEATS * main_beat, pluck((root,) + triad, 1.6, 0.22, 1.5))
    return buf


def write(path):
    buf = render()
    peak = max(abs(v) for v in buf) or 1.0
    scale = 0.89 * 32767 / peak
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(v * scale)) for v in buf))


if __name__ == "__main__":
    write(sys.argv[1])
