#!/usr/bin/env python3
"""Writes the game's sounds as small WAV files (22.05 kHz, mono, 16-bit) into assets/audio/.
Everything is built from shaped noise, filters, tones and envelopes with fixed seeds, so
running it again gives the same files: each gun's shot (crack, blast, thump and tail), its
reload (metal clicks and slides) and dry fire, voices (zombies, the player's hurt and death)
through formant filters, footsteps, explosions, button ticks, the end-of-mission cues, and
the menu and mission music as seamless loops with a pad, a bass line and a melody. The WAVs are committed; the game never builds them
at start-up. Usage: scripts/make_sounds.py [OUTPUT_DIR]"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def samples(seconds):
    return int(seconds * RATE)


def env(i, n, attack=0.005, release=None, curve=3.0):
    """Fast attack, exponential-ish decay over the whole length (or `release` seconds)."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    span = release if release else n / RATE
    d = max(0.0, 1.0 - t / span) ** curve
    return a * d


class Noise:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.low = 0.0

    def white(self):
        return self.rng.uniform(-1.0, 1.0)

    def lowpassed(self, amount):
        """One-pole low-pass; amount near 1 is darker."""
        self.low = self.low * amount + self.white() * (1.0 - amount)
        return self.low


def gunshot(seconds, body_hz, darkness, seed, crack=1.0):
    n = samples(seconds)
    noise = Noise(seed)
    out = []
    for i in range(n):
        t = i / RATE
        thump = math.sin(2 * math.pi * body_hz * t * (1.0 - 0.5 * t / seconds)) * env(i, n, 0.001, seconds * 0.5, 2.0)
        burst = noise.lowpassed(darkness) * 3.0 * env(i, n, 0.0005, seconds, 4.0)
        snap = noise.white() * crack * env(i, n, 0.0002, 0.02, 2.0)
        out.append(0.55 * thump + 0.6 * burst + 0.35 * snap)
    return out


def explosion(seconds=1.6, seed=7):
    n = samples(seconds)
    noise = Noise(seed)
    rumble = Noise(seed + 1)
    out = []
    for i in range(n):
        t = i / RATE
        boom = math.sin(2 * math.pi * (55 - 25 * t / seconds) * t) * env(i, n, 0.003, seconds, 2.5)
        roar = noise.lowpassed(0.85) * 4.0 * env(i, n, 0.002, seconds * 0.8, 2.0)
        tail = rumble.lowpassed(0.97) * 10.0 * env(i, n, 0.05, seconds, 1.5)
        out.append(0.6 * boom + 0.5 * roar + 0.4 * tail)
    return out


def click(seconds=0.04, hz=1800, seed=3):
    n = samples(seconds)
    noise = Noise(seed)
    return [(0.6 * math.sin(2 * math.pi * hz * i / RATE) + 0.3 * noise.white()) * env(i, n, 0.0005, seconds, 3.0)
            for i in range(n)]


def reload_sound():
    out = [0.0] * samples(0.9)
    for start, hz, seed in ((0.05, 900, 11), (0.38, 600, 12), (0.72, 1400, 13)):
        piece = click(0.07, hz, seed)
        base = samples(start)
        for k, v in enumerate(piece):
            out[base + k] += v
    return out


def tone(seconds, hz, shape=2.0, vibrato=0.0, harmonics=(1.0,), attack=0.01):
    n = samples(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = hz * (1.0 + vibrato * math.sin(2 * math.pi * 5.5 * t))
        phase += 2 * math.pi * f / RATE
        v = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
        out.append(v * env(i, n, attack, seconds, shape))
    return out


def sweep(seconds, f0, f1, seed, grit=0.3):
    n = samples(seconds)
    noise = Noise(seed)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / n
        f = f0 + (f1 - f0) * t
        phase += 2 * math.pi * f / RATE
        v = math.sin(phase) + 0.4 * math.sin(phase * 2.01) + grit * noise.lowpassed(0.6)
        out.append(v * env(i, n, 0.02, seconds, 1.2))
    return out


def growl(seconds, base_hz, seed):
    """A throaty zombie voice: a low buzz with a wobbling pitch through noise."""
    n = samples(seconds)
    noise = Noise(seed)
    rng = random.Random(seed)
    wobble = rng.uniform(3.0, 6.0)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        f = base_hz * (1.0 + 0.18 * math.sin(2 * math.pi * wobble * t) + 0.1 * math.sin(2 * math.pi * 0.7 * t))
        phase += 2 * math.pi * f / RATE
        saw = (phase / math.pi) % 2.0 - 1.0
        v = 0.6 * saw + 0.5 * noise.lowpassed(0.8) * 3.0
        out.append(v * env(i, n, 0.08, seconds, 1.0) * (0.7 + 0.3 * math.sin(2 * math.pi * 2.3 * t)))
    return out


def footstep(seed):
    n = samples(0.14)
    noise = Noise(seed)
    return [(noise.lowpassed(0.9) * 6.0 + 0.3 * math.sin(2 * math.pi * 80 * i / RATE)) * env(i, n, 0.002, 0.14, 3.0)
            for i in range(n)]


def engine_loop(seconds=2.0):
    n = samples(seconds)
    noise = Noise(21)
    out = []
    for i in range(n):
        t = i / RATE
        # whole cycles in the loop so it repeats without a click
        v = 0.5 * math.sin(2 * math.pi * 44 * t) + 0.3 * math.sin(2 * math.pi * 88 * t) + 0.25 * noise.lowpassed(0.9) * 4
        out.append(v * (0.8 + 0.2 * math.sin(2 * math.pi * 11 * t)))
    return out


def music_loop(seconds, root_hz, seed):
    """A slow, uneasy pad: a minor chord breathing in and out, whole cycles so it loops."""
    n = samples(seconds)
    noise = Noise(seed)
    chord = (1.0, 1.189, 1.498, 2.0)
    out = []
    for i in range(n):
        t = i / RATE
        breath = 0.6 + 0.4 * math.sin(2 * math.pi * t / seconds) ** 2
        v = 0.0
        for k, ratio in enumerate(chord):
            f = root_hz * ratio
            v += math.sin(2 * math.pi * f * t + k) * (0.35 if k else 0.5)
        pulse = math.sin(2 * math.pi * (root_hz / 2) * t) * max(0.0, math.sin(2 * math.pi * t / 2.0)) ** 8
        out.append(0.28 * v * breath + 0.35 * pulse + 0.03 * noise.lowpassed(0.95))
    return out


def concat(*parts, gap=0.0):
    out = []
    for p in parts:
        out.extend(p)
        out.extend([0.0] * samples(gap))
    return out


# --- Filters and building blocks for the weapons, voices, impacts and music -------------

class Biquad:
    """A second-order filter (the usual cookbook forms): "low", "high" or "band" (peak gain 1)."""

    def __init__(self, kind, hz, q=0.707):
        w = 2 * math.pi * min(hz, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2 * q)
        c = math.cos(w)
        if kind == "low":
            b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
        elif kind == "high":
            b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
        else:
            b = (alpha, 0.0, -alpha)
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = b[0] / a0, b[1] / a0, b[2] / a0
        self.a1, self.a2 = -2 * c / a0, (1 - alpha) / a0
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def __call__(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def filtered(data, kind, hz, q=0.707):
    f = Biquad(kind, hz, q)
    return [f(v) for v in data]


def white(n, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def decay(n, tau, attack=0.0005, delay=0.0):
    """Envelope: silent for `delay` s, a linear rise over `attack` s, then exp(-t / tau)."""
    out = []
    for i in range(n):
        t = i / RATE - delay
        if t < 0:
            out.append(0.0)
            continue
        rise = min(1.0, t / attack) if attack > 0 else 1.0
        out.append(rise * math.exp(-t / tau))
    return out


def mix(length, *layers):
    """Sums (start seconds, samples, gain) layers into one buffer `length` seconds long."""
    out = [0.0] * samples(length)
    for start, data, gain in layers:
        base = samples(start)
        for k, v in enumerate(data):
            if base + k < len(out):
                out[base + k] += v * gain
    return out


def shaped(noise, envelope):
    return [a * b for a, b in zip(noise, envelope)]


def thump(seconds, f0, f1, tau):
    """A body blow: a sine gliding down from f0 to f1 Hz, dying away with `tau`."""
    n = samples(seconds)
    phase, out = 0.0, []
    for i in range(n):
        t = i / RATE
        f = f1 + (f0 - f1) * math.exp(-t / (tau * 0.6))
        phase += 2 * math.pi * f / RATE
        out.append(math.sin(phase) * math.exp(-t / tau))
    return out


def gun(seconds, seed, body, crack_hz, thump_hz, tail_tau, bang_tau, crack=1.0, boom=1.0):
    """A gunshot: a bright crack, a noise blast with a fast attack and decay, a low thump
    from the muzzle blast and a dark tail of the report off the surroundings."""
    n = samples(seconds)
    noise = white(n, seed)
    snap = shaped(filtered(noise, "high", crack_hz), decay(n, 0.006, 0.0002))
    blast = shaped(filtered(filtered(noise, "low", body), "high", 180), decay(n, bang_tau, 0.0008))
    tail = shaped(filtered(white(n, seed + 100), "low", body * 0.35), decay(n, tail_tau, 0.01))
    low = thump(seconds, thump_hz * 2.2, thump_hz, 0.06 * boom + 0.02)
    return [crack * 1.6 * a + 2.2 * b + 0.9 * c + 0.5 * boom * d for a, b, c, d in zip(snap, blast, tail, low)]


def metal(seconds, seed, partials=(2300, 3650, 5200), tau=0.03, grit=0.7):
    """A metallic click: a short noise tick and a few inharmonic ringing partials."""
    n = samples(seconds)
    rng = random.Random(seed)
    tick = shaped(filtered(white(n, seed), "high", 2500), decay(n, 0.0025, 0.0001))
    out = []
    phases = [rng.uniform(0, 6.28) for _ in partials]
    for i in range(n):
        t = i / RATE
        ring = sum(math.sin(2 * math.pi * f * t + ph) / (k + 1) for k, (f, ph) in enumerate(zip(partials, phases)))
        out.append(grit * tick[i] + 0.5 * ring * math.exp(-t / tau))
    return out


def slide(seconds, seed, lo=900, hi=3000):
    """Metal sliding on metal: band-passed noise whose centre climbs."""
    n = samples(seconds)
    noise = white(n, seed)
    out = []
    f = Biquad("band", lo, 3.0)
    for i in range(n):
        if i % 64 == 0:
            f2 = Biquad("band", lo + (hi - lo) * i / n, 3.0)
            f.b0, f.b1, f.b2, f.a1, f.a2 = f2.b0, f2.b1, f2.b2, f2.a1, f2.a2
        out.append(f(noise[i]) * math.sin(math.pi * i / n))
    return out


def reload_for(kind):
    if kind == "pistol":  # magazine out, magazine in, slide racked and let go
        return mix(1.1, (0.05, metal(0.08, 201, (1800, 2900, 4400)), 0.8), (0.45, metal(0.1, 202, (1200, 2100, 3300), 0.04), 1.0),
                   (0.78, slide(0.12, 203), 0.6), (0.9, metal(0.08, 204, (2600, 3900, 5700)), 1.0))
    if kind == "rifle":  # magazine out, the new one slapped in, the charging handle pulled and released
        return mix(1.5, (0.05, metal(0.09, 211, (1500, 2500, 3800)), 0.8), (0.2, slide(0.16, 212, 600, 1500), 0.35),
                   (0.62, metal(0.12, 213, (900, 1700, 2600), 0.05), 1.0), (1.02, slide(0.14, 214), 0.5),
                   (1.18, metal(0.1, 215, (2100, 3300, 4900)), 1.0))
    if kind == "shotgun":  # two shells pushed in, then the pump racked back and forth
        return mix(1.5, (0.05, metal(0.07, 221, (1400, 2300, 3100), 0.02, 1.0), 0.7), (0.4, metal(0.07, 222, (1450, 2350, 3200), 0.02, 1.0), 0.7),
                   (0.95, slide(0.1, 223, 500, 1400), 0.8), (1.04, metal(0.08, 224, (900, 1600, 2700)), 1.0),
                   (1.2, slide(0.09, 225, 1400, 600), 0.8), (1.28, metal(0.08, 226, (1100, 1900, 3000)), 1.0))
    # a bolt: lifted, drawn back, pushed home, locked down
    return mix(1.4, (0.05, metal(0.06, 231, (2000, 3100, 4700)), 0.8), (0.18, slide(0.2, 232, 700, 2200), 0.6),
               (0.5, metal(0.08, 233, (1600, 2600, 3900)), 0.9), (0.75, slide(0.18, 234, 2200, 700), 0.6),
               (0.95, metal(0.08, 235, (1300, 2200, 3500)), 1.0), (1.1, metal(0.06, 236, (2400, 3700, 5300)), 0.8))


def dry_fire(seed, partials):
    """A trigger pulled on an empty chamber: a small dry click and the hammer's tiny ring."""
    return mix(0.12, (0.0, metal(0.1, seed, partials, 0.012, 1.2), 1.0))


def voice(seconds, f0, f1, formants, seed, rasp=0.3, breath=0.15, attack=0.02, jitter=0.03):
    """A throat sound: a pulse train gliding from f0 to f1 Hz through formant filters, with a
    rasp (amplitude roughness) and breath noise."""
    n = samples(seconds)
    rng = random.Random(seed)
    filters = [(Biquad("band", f, q), g) for f, q, g in formants]
    air = Biquad("band", formants[0][0] * 1.5, 0.8)
    rough = Biquad("low", 35)
    phase, out = 0.0, []
    for i in range(n):
        t = i / n
        f = (f0 + (f1 - f0) * t) * (1.0 + jitter * rng.uniform(-1, 1))
        phase += f / RATE
        if phase >= 1.0:
            phase -= 1.0
        pulse = 1.0 - 2.0 * phase  # a falling saw: rich in harmonics like a voice
        grain = 1.0 + rasp * rough(rng.uniform(-1, 1)) * 8.0
        src = pulse * grain + breath * rng.uniform(-1, 1)
        v = sum(g * fl(src) for fl, g in filters) + breath * air(rng.uniform(-1, 1))
        env_v = min(1.0, (i / RATE) / attack) * (1.0 - t) ** 0.8
        out.append(v * env_v)
    return out


def step_sound(seed, grit_hz=3000):
    """A footstep: the heel's low thud and the crunch of grit under the sole."""
    n = samples(0.22)
    thud = shaped(filtered(white(n, seed), "low", 180), decay(n, 0.025, 0.002))
    rng = random.Random(seed)
    grains = [rng.uniform(-1, 1) if rng.random() < 0.3 else 0.0 for _ in range(n)]
    crunch = shaped(filtered(grains, "band", grit_hz, 0.9), decay(n, 0.04, 0.004, 0.012))
    return [3.0 * a + 1.2 * b for a, b in zip(thud, crunch)]


def blast(seconds, seed, size=1.0):
    """An explosion: a sharp crack, a deep boom, a rolling roar and debris falling back."""
    n = samples(seconds)
    rng = random.Random(seed)
    crack = shaped(filtered(white(n, seed), "high", 1500), decay(n, 0.012, 0.0003))
    boom = thump(seconds, 110, 32, 0.35 * size)
    roar = shaped(filtered(white(n, seed + 1), "low", 700), decay(n, 0.45 * size, 0.004))
    rumble = shaped(filtered(white(n, seed + 2), "low", 120), decay(n, 0.9 * size, 0.05))
    debris = [0.0] * n
    for _ in range(int(40 * size)):
        at = samples(rng.uniform(0.25, seconds * 0.8))
        bit = metal(0.03, rng.randrange(10 ** 6), (rng.uniform(900, 2600), rng.uniform(2800, 5000)), 0.008, 1.0)
        g = rng.uniform(0.05, 0.2) * math.exp(-at / RATE / (seconds * 0.5))
        for k, v in enumerate(bit):
            if at + k < n:
                debris[at + k] += v * g
    return [0.6 * a + 1.2 * b + 1.3 * c + 2.2 * d + e for a, b, c, d, e in zip(crack, boom, roar, rumble, debris)]


def ui_tick(seed, body_hz, length=0.05):
    """A button press: a soft tactile tick with a short plastic body, no tone to it."""
    n = samples(length)
    noise = white(n, seed)
    tick = shaped(filtered(noise, "band", body_hz * 2.5, 1.2), decay(n, 0.003, 0.0002))
    knock = shaped(filtered(noise, "band", body_hz, 6.0), decay(n, 0.012, 0.0005))
    release = shaped(filtered(white(n, seed + 1), "band", body_hz * 3.2, 1.5), decay(n, 0.002, 0.0002, 0.022))
    return [a + 2.5 * b + 0.5 * c for a, b, c in zip(tick, knock, release)]


NOTE = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}


def hz(name, octave):
    return 440.0 * 2 ** ((NOTE[name] + 12 * (octave - 4)) / 12)


class Synth:
    """Renders notes into a buffer that wraps around, so that a piece loops without a seam
    (a note's release past the end sounds at the beginning)."""

    def __init__(self, seconds, wrap=True):
        self.n = samples(seconds)
        self.buf = [0.0] * self.n
        self.wrap = wrap

    def add(self, start, data, gain=1.0):
        base = samples(start)
        for k, v in enumerate(data):
            i = base + k
            if i >= self.n:
                if not self.wrap:
                    break
                i %= self.n
            self.buf[i] += v * gain

    def saw(self, f, seconds, cutoff, attack=0.01, release=0.2, detune=0.0, q=0.9, seed=0):
        """A filtered saw (two detuned when `detune` > 0) with a simple attack and release."""
        n = samples(seconds + release)
        lp = Biquad("low", cutoff, q)
        p1, p2, out = random.Random(seed).random(), 0.5, []
        hold = samples(seconds)
        for i in range(n):
            p1 = (p1 + f * (1 + detune) / RATE) % 1.0
            p2 = (p2 + f * (1 - detune) / RATE) % 1.0
            v = (2 * p1 - 1) + ((2 * p2 - 1) if detune else 0.0)
            t = i / RATE
            e = min(1.0, t / attack) if i < hold else math.exp(-(i - hold) / RATE / (release / 4))
            out.append(lp(v) * e)
        return out

    def pluck(self, f, seconds, seed):
        """A plucked string (a noise burst in a tuned delay line): the melody voice."""
        period = max(2, int(RATE / f))
        rng = random.Random(seed)
        line = [rng.uniform(-1, 1) for _ in range(period)]
        out = []
        for i in range(samples(seconds)):
            v = line[i % period]
            nxt = line[(i + 1) % period]
            line[i % period] = 0.996 * 0.5 * (v + nxt)
            out.append(v)
        return out

    def kick(self):
        return thump(0.35, 150, 45, 0.12)

    def hat(self, seed):
        n = samples(0.06)
        return shaped(filtered(white(n, seed), "high", 7000), decay(n, 0.012, 0.0005))


def loop_music(bpm, bars, chords, bass_pattern, seed, pad_cutoff, drums=True, melody=None):
    """A minor-key loop: a pad holding each bar's chord, a bass line walking the chord's root,
    soft drums and a few plucked notes on top. `chords` are (root, octave, intervals) per bar."""
    beat = 60.0 / bpm
    bar = beat * 4
    s = Synth(bar * bars)
    rng = random.Random(seed)
    for b, (root, octave, intervals) in enumerate(chords[:bars]):
        base = hz(root, octave)
        at = b * bar
        for k, semis in enumerate(intervals):
            s.add(at, s.saw(base * 2 ** (semis / 12), bar, pad_cutoff, attack=bar * 0.3, release=bar * 0.5, detune=0.004, q=0.7, seed=seed + k), 0.11)
        for step, (offset, length, octave_shift) in enumerate(bass_pattern):
            f = base / 2 * (2 ** octave_shift)
            s.add(at + offset * beat, s.saw(f, length * beat * 0.9, 420, attack=0.005, release=0.08, q=1.4), 0.32)
        if drums:
            for q in range(4):
                if q in (0, 2):
                    s.add(at + q * beat, s.kick(), 0.55)
                s.add(at + (q + 0.5) * beat, s.hat(rng.randrange(10 ** 6)), 0.09)
                s.add(at + q * beat, s.hat(rng.randrange(10 ** 6)), 0.04)
        if melody:
            for offset, semis in melody[b % len(melody)]:
                s.add(at + offset * beat, s.pluck(base * 2 * 2 ** (semis / 12), beat * 2, seed + b * 10 + int(offset * 4)), 0.22)
    return s.buf


def sting(notes, chord, root_hz, seconds, seed, falling=False):
    """A short musical end cue: a pad chord swelling under a plucked line and a bass note."""
    s = Synth(seconds, wrap=False)
    for k, semis in enumerate(chord):
        s.add(0.0, s.saw(root_hz * 2 ** (semis / 12), seconds * 0.6, 1400, attack=0.15, release=seconds * 0.4, detune=0.005, q=0.7, seed=seed + k), 0.16)
    s.add(0.0, s.saw(root_hz / 2, seconds * 0.55, 300, attack=0.01, release=seconds * 0.4, q=1.2), 0.4)
    for k, (at, semis) in enumerate(notes):
        s.add(at, s.pluck(root_hz * 2 * 2 ** (semis / 12), seconds - at, seed + 50 + k), 0.5)
    if falling:
        s.add(0.0, thump(seconds * 0.8, 90, 40, 0.5), 0.5)
    return s.buf


def write(directory, name, data, peak=0.8):
    top = max(1e-9, max(abs(v) for v in data))
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * scale)) * 32767)) for v in data)
    path = os.path.join(directory, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return path


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "audio")
    os.makedirs(directory, exist_ok=True)
    sounds = {
        "pistol_shot": gun(0.5, 1, 3200, 2500, 75, 0.12, 0.03),
        "fnp_shot": gun(0.45, 5, 3800, 3000, 85, 0.1, 0.025, crack=1.2, boom=0.8),
        "rifle_shot": gunshot(0.28, 120, 0.45, 2, crack=1.3),
        "m4_shot": gun(0.6, 12, 4200, 3000, 60, 0.14, 0.035, crack=1.3),
        "mp5_shot": gun(0.4, 13, 2800, 2400, 80, 0.09, 0.022, crack=0.8, boom=0.7),
        "ak47_shot": gun(0.65, 14, 3000, 2200, 55, 0.16, 0.04, crack=1.1, boom=1.2),
        "shotgun_shot": gun(0.9, 3, 2200, 1800, 45, 0.25, 0.06, crack=0.9, boom=1.6),
        "sniper_shot": gun(1.2, 4, 4500, 3500, 42, 0.35, 0.05, crack=1.6, boom=1.5),
        "empty_click": dry_fire(5, (3100, 4700, 6900)),
        "rifle_empty": dry_fire(6, (1900, 3200, 4600)),
        "reload": reload_for("rifle"),
        "pistol_reload": reload_for("pistol"),
        "rifle_reload": reload_for("rifle"),
        "shotgun_reload": reload_for("shotgun"),
        "sniper_reload": reload_for("sniper"),
        "weapon_switch": mix(0.35, (0.0, slide(0.12, 7, 600, 1600), 0.5), (0.12, metal(0.1, 8, (1300, 2200, 3400)), 1.0)),
        "grenade_explosion": blast(2.2, 7),
        "mine_explosion": blast(1.8, 8, 0.8),
        "grenade_pin": click(0.06, 3000, 9),
        "footstep_1": step_sound(31),
        "footstep_2": step_sound(32, 2600),
        "footstep_3": step_sound(33, 3400),
        "zombie_growl": voice(1.6, 78, 64, ((420, 4, 1.0), (780, 5, 0.6), (2500, 6, 0.15)), 41, rasp=0.6, breath=0.25, attack=0.15, jitter=0.06),
        "zombie_alert": voice(0.9, 120, 90, ((550, 4, 1.0), (950, 5, 0.7), (2400, 6, 0.2)), 42, rasp=0.5, breath=0.2, attack=0.05),
        "zombie_hurt": voice(0.4, 160, 110, ((600, 4, 1.0), (1100, 5, 0.6), (2600, 6, 0.2)), 43, rasp=0.4, breath=0.15, attack=0.01),
        "zombie_death": voice(1.4, 130, 45, ((500, 4, 1.0), (850, 5, 0.6), (2300, 6, 0.15)), 44, rasp=0.7, breath=0.3, attack=0.03, jitter=0.05),
        "zombie_attack": mix(0.7, (0.0, voice(0.55, 140, 95, ((650, 3, 1.0), (1200, 4, 0.7), (2700, 5, 0.25)), 46, rasp=0.8, breath=0.3, attack=0.01), 1.0), (0.15, slide(0.18, 47, 2500, 800), 0.5)),
        "scream": sweep(1.1, 900, 500, 47, grit=0.6),
        "dog_bark": concat(sweep(0.12, 500, 300, 48, 0.8), sweep(0.12, 550, 320, 49, 0.8), gap=0.15),
        "player_hurt": mix(0.4, (0.0, shaped(filtered(white(samples(0.1), 50), "low", 300), decay(samples(0.1), 0.02)), 1.5), (0.01, voice(0.3, 150, 115, ((650, 5, 1.0), (1080, 6, 0.5), (2500, 7, 0.15)), 51, rasp=0.2, breath=0.2, attack=0.01, jitter=0.01), 1.0)),
        "player_death": voice(1.3, 140, 70, ((700, 5, 1.0), (1150, 6, 0.5), (2500, 7, 0.12)), 55, rasp=0.35, breath=0.3, attack=0.02, jitter=0.02),
        "headshot": concat(tone(0.12, 880, harmonics=(1.0, 0.3)), tone(0.35, 1320, harmonics=(1.0, 0.3))),
        "notice_swipe": sweep(0.25, 300, 1600, 51, grit=0.9),
        "cash_count": concat(*[tone(0.05, 1500 + 40 * k, 4.0) for k in range(8)], gap=0.03),
        "ui_click": ui_tick(52, 1700),
        "ui_back": ui_tick(53, 1100, 0.06),
        "purchase": concat(tone(0.09, 660), tone(0.09, 880), tone(0.2, 1100)),
        "bomb_tick": click(0.05, 2000, 54),
        "bomb_defused": concat(tone(0.15, 520), tone(0.15, 780), tone(0.4, 1040)),
        "typing": concat(*[click(0.03, 2600 + 300 * (k % 3), 60 + k) for k in range(6)], gap=0.06),
        "car_engine": engine_loop(2.0),
        "car_crash": concat(explosion(0.9, 70), click(0.2, 400, 71)),
        # a fist on a car's door: a dull body blow under the panel's low ringing
        "car_clang": mix(0.8, (0.0, thump(0.5, 160, 70, 0.09), 1.0), (0.0, metal(0.8, 72, (310, 587, 1043, 1790), 0.16, 0.5), 0.8)),
        "laugh": concat(*[sweep(0.14, 420 - 20 * k, 300 - 20 * k, 80 + k, 0.5) for k in range(5)], gap=0.06),
        "dog_eating": concat(*[footstep(100 + k) for k in range(6)], gap=0.12),
        "dog_bite": concat(click(0.04, 900, 110), growl(0.3, 180, 111)),
        "evil_threat": concat(growl(0.45, 85, 120), growl(0.35, 75, 121), growl(0.6, 65, 122), gap=0.08),
        "mission_complete": sting(((0.0, 0), (0.15, 4), (0.3, 7), (0.45, 12)), (0, 4, 7, 12), hz("C", 4), 2.4, 92),
        "mission_failed": sting(((0.0, 7), (0.35, 3), (0.7, 2), (1.05, 0)), (0, 3, 7), hz("A", 3), 2.8, 93, falling=True),
        "menu_music": loop_music(76, 8, [("A", 3, (0, 3, 7)), ("F", 3, (0, 4, 7)), ("D", 3, (0, 3, 7, 10)), ("E", 3, (0, 4, 7)),
                                         ("A", 3, (0, 3, 7)), ("C", 3, (0, 4, 7)), ("D", 3, (0, 3, 7)), ("E", 3, (0, 4, 7, 10))],
                                 ((0, 1.5, 0), (1.5, 0.5, 0), (2, 1, 1), (3, 1, 0)), 90, 900, drums=False,
                                 melody=[((0, 7), (1, 3), (2, 5), (3, 3)), ((0, 7), (2, 9)), ((0, 5), (1, 3), (2, 0)), ((0, 4), (1.5, 8), (3, 11))]),
        "mission_music": loop_music(104, 8, [("E", 3, (0, 3, 7)), ("E", 3, (0, 3, 7)), ("C", 3, (0, 4, 7)), ("D", 3, (0, 4, 7)),
                                            ("E", 3, (0, 3, 7)), ("G", 3, (0, 4, 7)), ("C", 3, (0, 4, 7)), ("B", 2, (0, 4, 7))],
                                    ((0, 0.5, 0), (0.5, 0.5, 0), (1, 0.5, 1), (1.5, 0.5, 0), (2, 0.5, 0), (2.5, 0.5, 0), (3, 0.5, 1), (3.5, 0.5, 0)),
                                    91, 700, drums=True, melody=[((0, 0),), ((2, 3), (3, 2)), ((0, 7),), ((0, 5), (2, 3))]),
    }
    for name, data in sounds.items():
        # music sits under the game; shots and blasts leave headroom for what plays with them
        peak = 0.55 if name.endswith("_music") else 0.7 if name.endswith(("_shot", "_explosion")) else 0.8
        if name.startswith(("footstep", "ui_")):
            peak = 0.45  # the player's own steps and the buttons' ticks, under everything else
        write(directory, name, data, peak)
    print(f"make_sounds: wrote {len(sounds)} sounds to {directory}")


if __name__ == "__main__":
    main()
