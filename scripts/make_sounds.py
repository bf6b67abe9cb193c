#!/usr/bin/env python3
"""Writes the game's sound effects as small WAV files (22.05 kHz, mono, 16-bit) into
assets/sounds/. Everything is built from tones, noise and envelopes with a fixed seed, so
running it again gives the same files. The WAVs are committed; the game never builds them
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
        "pistol_shot": gunshot(0.35, 160, 0.55, 1),
        "rifle_shot": gunshot(0.28, 120, 0.45, 2, crack=1.3),
        "shotgun_shot": gunshot(0.6, 90, 0.7, 3, crack=0.8),
        "sniper_shot": gunshot(0.9, 70, 0.6, 4, crack=1.5),
        "empty_click": click(0.05, 2400, 5),
        "reload": reload_sound(),
        "weapon_switch": click(0.08, 700, 6),
        "grenade_explosion": explosion(1.6, 7),
        "mine_explosion": explosion(1.2, 8),
        "grenade_pin": click(0.06, 3000, 9),
        "footstep_1": footstep(31),
        "footstep_2": footstep(32),
        "footstep_3": footstep(33),
        "zombie_growl": growl(1.4, 70, 41),
        "zombie_alert": growl(0.8, 110, 42),
        "zombie_hurt": growl(0.35, 140, 43),
        "zombie_death": concat(growl(0.5, 120, 44), sweep(0.7, 120, 40, 45)),
        "zombie_attack": growl(0.5, 95, 46),
        "scream": sweep(1.1, 900, 500, 47, grit=0.6),
        "dog_bark": concat(sweep(0.12, 500, 300, 48, 0.8), sweep(0.12, 550, 320, 49, 0.8), gap=0.15),
        "player_hurt": sweep(0.3, 220, 140, 50, 0.4),
        "headshot": concat(tone(0.12, 880, harmonics=(1.0, 0.3)), tone(0.35, 1320, harmonics=(1.0, 0.3))),
        "notice_swipe": sweep(0.25, 300, 1600, 51, grit=0.9),
        "cash_count": concat(*[tone(0.05, 1500 + 40 * k, 4.0) for k in range(8)], gap=0.03),
        "ui_click": click(0.05, 1200, 52),
        "ui_back": click(0.06, 800, 53),
        "purchase": concat(tone(0.09, 660), tone(0.09, 880), tone(0.2, 1100)),
        "bomb_tick": click(0.05, 2000, 54),
        "bomb_defused": concat(tone(0.15, 520), tone(0.15, 780), tone(0.4, 1040)),
        "typing": concat(*[click(0.03, 2600 + 300 * (k % 3), 60 + k) for k in range(6)], gap=0.06),
        "car_engine": engine_loop(2.0),
        "car_crash": concat(explosion(0.9, 70), click(0.2, 400, 71)),
        "laugh": concat(*[sweep(0.14, 420 - 20 * k, 300 - 20 * k, 80 + k, 0.5) for k in range(5)], gap=0.06),
        "dog_eating": concat(*[footstep(100 + k) for k in range(6)], gap=0.12),
        "dog_bite": concat(click(0.04, 900, 110), growl(0.3, 180, 111)),
        "evil_threat": concat(growl(0.45, 85, 120), growl(0.35, 75, 121), growl(0.6, 65, 122), gap=0.08),
        "mission_complete": concat(tone(0.2, 523), tone(0.2, 659), tone(0.2, 784), tone(0.6, 1046)),
        "mission_failed": concat(tone(0.3, 392, vibrato=0.01), tone(0.3, 330, vibrato=0.01), tone(0.8, 262, vibrato=0.02)),
        "menu_music": music_loop(8.0, 110, 90),
        "mission_music": music_loop(8.0, 82.5, 91),
    }
    for name, data in sounds.items():
        write(directory, name, data, 0.55 if name.endswith("_music") else 0.8)
    print(f"make_sounds: wrote {len(sounds)} sounds to {directory}")


if __name__ == "__main__":
    main()
