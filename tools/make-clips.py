#!/usr/bin/env python3
"""Writes the footballers' key-frame clips in assets/animations/clips/ that are built from motion
rules rather than keyed by hand: the run and walk cycles, the run-ups into a kick, the celebrations,
the dejections and the wall's jumps.

    tools/make-clips.py [--clips assets/animations/clips] [--check]

Each rewritten clip keeps what the game's timing and travel rest on, read from the file it
replaces: its length, loop flag and events, the ground travel of the Hips, and the Hips' turn (a
Hips rotation that carries any turn is kept key for key). Only the Hips' height and the other
bones are written anew. --check writes nothing and says which clips differ from what the rules give.
"""

import argparse
import json
import math
import os
import sys

BONES = ["Hips", "Spine", "Chest", "Neck", "Head",
         "LeftUpperArm", "LeftLowerArm", "LeftHand", "RightUpperArm", "RightLowerArm", "RightHand",
         "LeftUpperLeg", "LeftLowerLeg", "LeftFoot", "RightUpperLeg", "RightLowerLeg", "RightFoot"]

# The rig's rest bends: a key replaces the rest, so a bone left "straight" keeps these.
REST = {"LeftLowerArm": (-10, 0, 0), "RightLowerArm": (-10, 0, 0), "LeftUpperArm": (0, 0, -6),
        "RightUpperArm": (0, 0, 6), "LeftLowerLeg": (4, 0, 0), "RightLowerLeg": (4, 0, 0),
        "LeftFoot": (-4, 0, 0), "RightFoot": (-4, 0, 0)}


# ---------------------------------------------------------------------------------------------
# Small maths

def lerp(a, b, s):
    return a + (b - a) * s


def smooth(s):
    s = min(1.0, max(0.0, s))
    return s * s * (3.0 - 2.0 * s)


def periodic(table, phase):
    """Samples a table of values spread evenly over one cycle, with a smooth (Catmull-Rom) curve."""
    n = len(table)
    x = (phase % 1.0) * n
    i = int(math.floor(x)) % n
    s = x - math.floor(x)
    p0, p1, p2, p3 = table[(i - 1) % n], table[i], table[(i + 1) % n], table[(i + 2) % n]
    return 0.5 * ((2 * p1) + (-p0 + p2) * s + (2 * p0 - 5 * p1 + 4 * p2 - p3) * s * s +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * s * s * s)


def track(points, t):
    """Samples (time, value) points with eased steps between them; values may be tuples."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            s = smooth((t - t0) / (t1 - t0)) if t1 > t0 else 1.0
            if isinstance(v0, tuple):
                return tuple(lerp(a, b, s) for a, b in zip(v0, v1))
            return lerp(v0, v1, s)
    return points[-1][1]


def quat_from_euler(e):
    """Degrees applied Z, then X, then Y, as the loader reads them; (x, y, z, w)."""
    def axis(ax, deg):
        h = math.radians(deg) / 2.0
        q = [0.0, 0.0, 0.0, math.cos(h)]
        q[ax] = math.sin(h)
        return q
    return qmul(axis(1, e[1]), qmul(axis(0, e[0]), axis(2, e[2])))


def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return [aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz]


def swing(pitch, roll):
    """A tilt about a level axis, with no turn about the vertical: its y part is exactly 0."""
    vx, vz = math.radians(pitch), math.radians(roll)
    angle = math.hypot(vx, vz)
    if angle < 1e-12:
        return [0.0, 0.0, 0.0, 1.0]
    s = math.sin(angle / 2.0) / angle
    return [vx * s, 0.0, vz * s, math.cos(angle / 2.0)]


def rotate(q, v):
    x, y, z, w = q
    t = [2 * (y * v[2] - z * v[1]), 2 * (z * v[0] - x * v[2]), 2 * (x * v[1] - y * v[0])]
    return [v[0] + w * t[0] + (y * t[2] - z * t[1]), v[1] + w * t[1] + (z * t[0] - x * t[2]),
            v[2] + w * t[2] + (x * t[1] - y * t[0])]


def slerp(a, b, s):
    d = sum(x * y for x, y in zip(a, b))
    if d < 0:
        b, d = [-x for x in b], -d
    if d > 0.9995:
        r = [x + (y - x) * s for x, y in zip(a, b)]
    else:
        th = math.acos(d)
        r = [(math.sin((1 - s) * th) * x + math.sin(s * th) * y) / math.sin(th) for x, y in zip(a, b)]
    n = math.sqrt(sum(x * x for x in r))
    return [x / n for x in r]


# Where a leg touches the ground, in each bone's frame: the knee's front (kneeling), the sole under
# the ankle, the toe and the heel. The ankle sits this high over the ground when standing straight.
ANKLE_HEIGHT = 0.06
CONTACTS = {"LowerLeg": [(0, 0, 0.06)], "Foot": [(0, -ANKLE_HEIGHT, 0.0), (0, -ANKLE_HEIGHT, 0.17),
                                                 (0, -ANKLE_HEIGHT, -0.05)]}


def ground_clearance(pose, hips):
    """How high the Hips must be for the lowest point of the legs to touch the ground."""
    lowest = 0.0
    for side, x in (("Left", -0.095), ("Right", 0.095)):
        q = qmul(hips, quat_from_euler(pose.get(side + "UpperLeg", (0, 0, 0))))
        knee = [a + b for a, b in zip(rotate(hips, (x, -0.06, 0)), rotate(q, (0, -0.44, 0)))]
        q = qmul(q, quat_from_euler(pose.get(side + "LowerLeg", REST[side + "LowerLeg"])))
        ankle = [a + b for a, b in zip(knee, rotate(q, (0, -0.42, 0)))]
        lowest = min([lowest] + [knee[1] + rotate(q, c)[1] for c in CONTACTS["LowerLeg"]])
        q = qmul(q, quat_from_euler(pose.get(side + "Foot", REST[side + "Foot"])))
        lowest = min([lowest] + [ankle[1] + rotate(q, c)[1] for c in CONTACTS["Foot"]])
    return -lowest


# ---------------------------------------------------------------------------------------------
# A pose: bone -> euler degrees, plus "hipsY" (height) and "tilt" (Hips pitch, roll) where given.

def blend(points, t):
    """Eases between timed poses; a bone missing from a pose holds its neighbour's value."""
    bones = set()
    for _, pose in points:
        bones.update(k for k in pose.keys() if k != "bob")
    out = {}
    for bone in bones:
        have = [(pt, pose[bone]) for pt, pose in points if bone in pose]
        out[bone] = track(have, t)
    return out


# ---------------------------------------------------------------------------------------------
# Gaits. Phase 0 is the left foot's contact, 0.5 the right's. Tables run over one cycle.

RUN = {
    "thigh": [-30, -20, -6, 8, 20, 26, 18, 0, -24, -40, -46, -40],
    "knee": [20, 40, 32, 20, 12, 22, 60, 100, 95, 60, 28, 18],
    "foot": [-10, 4, 0, -6, 10, 32, 28, 14, 4, -4, -10, -12],
    "arm": [36, 30, 16, 0, -18, -34, -42, -34, -18, 0, 18, 32],
    "elbow": [-70, -74, -80, -88, -96, -100, -96, -92, -86, -80, -74, -70],
    "bob": [0.0, 0.0, 0.0, 0.004, 0.03, 0.02],
    "lean": 10, "sway": 3.0, "turn": 10, "head": 4,
}
WALK = {
    "thigh": [-24, -18, -8, 2, 10, 16, 20, 10, -6, -18, -26, -26],
    "knee": [6, 16, 12, 6, 6, 14, 36, 58, 50, 26, 8, 4],
    "foot": [-12, 0, 2, 0, 6, 18, 12, 4, 0, -4, -10, -14],
    "arm": [20, 18, 12, 4, -6, -14, -20, -18, -12, -4, 6, 14],
    "elbow": [-18, -18, -20, -24, -28, -30, -28, -26, -24, -22, -20, -18],
    "bob": [0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
    "lean": 3, "sway": 2.5, "turn": 7, "head": 2,
}


def gait_pose(gait, phase, scale=1.0, lean=None):
    """A stride's pose at a phase; scale widens or narrows the leg and arm swing."""
    g = gait
    pose = {}
    for side, offset in (("Left", 0.0), ("Right", 0.5)):
        p = phase + offset
        sign = -1 if side == "Left" else 1
        # The thigh rolls out a little while it carries the body: the hips sway over the stance foot.
        stance = math.cos(2 * math.pi * p)
        pose[side + "UpperLeg"] = (periodic(g["thigh"], p) * scale, 0, sign * g["sway"] * 0.5 * stance)
        pose[side + "LowerLeg"] = (max(4.0, periodic(g["knee"], p) * (0.6 + 0.4 * scale)), 0, 0)
        pose[side + "Foot"] = (periodic(g["foot"], p) * (0.6 + 0.4 * scale), 0, 0)
        pose[side + "UpperArm"] = (periodic(g["arm"], p) * scale, 0, sign * 10)
        pose[side + "LowerArm"] = (periodic(g["elbow"], p), 0, 0)
    c = math.cos(2 * math.pi * phase)
    s = math.sin(2 * math.pi * phase)
    bob = periodic(g["bob"], phase * 2.0)
    leaning = g["lean"] if lean is None else lean
    # The chest turns against the hips and leans into the pace; the head stays on the target.
    pose["Spine"] = (leaning * 0.4, -g["turn"] * 0.4 * c, -g["sway"] * s)
    pose["Chest"] = (leaning * 0.4 + bob * 40, -g["turn"] * 0.6 * c, -g["sway"] * 0.5 * s)
    pose["Neck"] = (-leaning * 0.3, g["turn"] * 0.3 * c, 0)
    pose["Head"] = (-leaning * 0.4 + g["head"] * math.cos(4 * math.pi * phase), g["turn"] * 0.4 * c,
                    g["sway"] * 0.5 * s)
    pose["bob"] = bob * scale
    return pose


# ---------------------------------------------------------------------------------------------
# Writing a clip over the original

class Clip:
    def __init__(self, folder, name):
        self.path = os.path.join(folder, name + ".json")
        with open(self.path) as f:
            self.original = json.load(f)
        self.length = float(self.original.get("length", self.last_key()))
        self.loop = bool(self.original.get("loop", False))
        self.events = self.original.get("events", [])
        hips = [c for c in self.original["curves"] if c["bone"] == "Hips"]
        keys = hips[0]["keys"] if hips else []
        self.hip_positions = [(k["t"], k["pos"]) for k in keys if "pos" in k]
        self.hip_rotations = [(k["t"], k.get("rot"), k.get("euler")) for k in keys
                              if "rot" in k or "euler" in k]

    def last_key(self):
        return max(k["t"] for c in self.original["curves"] for k in c["keys"])

    def event_times(self):
        return [float(e["time"]) for e in self.events]

    def turns(self):
        """Whether the Hips' rotation carries a turn about the vertical (root motion)."""
        for _, rot, euler in self.hip_rotations:
            q = rot if rot is not None else quat_from_euler(euler)
            if abs(q[1]) > 1e-12:
                return True
        return False

    def ground(self, t):
        """The Hips' ground position at t, as the original's keys give it (x, z)."""
        pts = self.hip_positions
        if not pts:
            return (0.0, 0.0)
        if t <= pts[0][0]:
            return (pts[0][1][0], pts[0][1][2])
        for (t0, p0), (t1, p1) in zip(pts, pts[1:]):
            if t <= t1:
                s = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
                return (lerp(p0[0], p1[0], s), lerp(p0[2], p1[2], s))
        return (pts[-1][1][0], pts[-1][1][2])

    def hips_rotation(self, t, free_tilt, pose):
        if free_tilt:
            return swing(*pose.get("tilt", (0.0, 0.0)))
        keys = [(kt, rot if rot is not None else quat_from_euler(euler)) for kt, rot, euler in self.hip_rotations]
        if t <= keys[0][0]:
            return keys[0][1]
        for (t0, a), (t1, b) in zip(keys, keys[1:]):
            if t <= t1:
                return slerp(a, b, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
        return keys[-1][1]

    def build(self, pose_at, times):
        """Keys every bone the poses name at the given times (the original's Hips keys are added)."""
        times = sorted(set([round(t, 4) for t in times] + [0.0, round(self.length, 4)]))
        hip_times = sorted(set(times + [round(t, 6) for t, _ in self.hip_positions]))
        poses = {t: pose_at(t) for t in sorted(set(times + hip_times))}
        curves = []
        hips_keys = []
        free_tilt = not self.turns()
        rotation_times = times if free_tilt else []
        by_time = {}
        for t in hip_times:
            x, z = self.ground(t)
            # Feet (or knees) on the ground, lifted by the pose's "air" in a jump or a stride's flight.
            y = ground_clearance(poses[t], self.hips_rotation(t, free_tilt, poses[t])) + poses[t].get("air", 0.0)
            by_time.setdefault(t, {})["pos"] = [num(x, 6), num(y, 4), num(z, 6)]
        if free_tilt:
            for t in rotation_times:
                q = swing(*poses[t].get("tilt", (0.0, 0.0)))
                by_time.setdefault(t, {})["rot"] = [num(q[0], 6), 0, num(q[2], 6), num(q[3], 6)]
        else:
            for t, rot, euler in self.hip_rotations:
                entry = by_time.setdefault(round(t, 6), {})
                if rot is not None:
                    entry["rot"] = rot
                else:
                    entry["euler"] = euler
        for t in sorted(by_time):
            key = {"t": num(t, 6)}
            key.update(by_time[t])
            hips_keys.append(key)
        curves.append({"bone": "Hips", "keys": hips_keys})
        named = set()
        for t in times:
            named.update(b for b in poses[t] if b in BONES and b != "Hips")
        for bone in [b for b in BONES if b in named]:
            keys = []
            for t in times:
                e = poses[t].get(bone, REST.get(bone, (0, 0, 0)))
                keys.append({"t": num(t, 6), "euler": [num(v, 1) for v in e]})
            curves.append({"bone": bone, "keys": keys})
        out = {"name": self.original.get("name", os.path.splitext(os.path.basename(self.path))[0]),
               "length": self.original.get("length", self.length), "loop": self.loop, "curves": curves}
        if self.events:
            out["events"] = self.events
        return out


def num(v, places):
    r = round(float(v), places)
    if r == int(r):
        return int(r)
    return r


def dumps(clip):
    lines = ["{", '  "name": %s,' % json.dumps(clip["name"]),
             '  "length": %s,' % json.dumps(clip["length"]), '  "loop": %s,' % json.dumps(clip["loop"]),
             '  "curves": [']
    for i, c in enumerate(clip["curves"]):
        keys = ",\n      ".join(json.dumps(k, separators=(", ", ": ")) for k in c["keys"])
        comma = "," if i + 1 < len(clip["curves"]) else ""
        lines.append('    {"bone": %s, "keys": [\n      %s]}%s' % (json.dumps(c["bone"]), keys, comma))
    if "events" in clip:
        lines.append("  ],")
        events = ",\n    ".join(json.dumps(e, separators=(", ", ": ")) for e in clip["events"])
        lines.append('  "events": [\n    %s]' % events)
    else:
        lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def steps(length, count):
    return [length * i / count for i in range(count + 1)]


# ---------------------------------------------------------------------------------------------
# Poses used by several clips

def stand(**extra):
    pose = {"Spine": (2, 0, 0), "Chest": (0, 0, 0), "Neck": (0, 0, 0), "Head": (0, 0, 0),
            "LeftUpperLeg": (0, 0, -2), "RightUpperLeg": (0, 0, 2), "LeftLowerLeg": (6, 0, 0),
            "RightLowerLeg": (6, 0, 0), "LeftFoot": (-6, 0, 0), "RightFoot": (-6, 0, 0),
            "LeftUpperArm": (4, 0, -8), "RightUpperArm": (4, 0, 8), "LeftLowerArm": (-14, 0, 0),
            "RightLowerArm": (-14, 0, 0), "hipsY": 0.0, "tilt": (0, 0)}
    pose.update(extra)
    return pose


def squat(depth, **extra):
    """Knees bent by `depth` (0 standing, 1 deep crouch); hipsY is the drop in metres."""
    pose = stand(hipsY=-0.42 * depth, tilt=(30 * depth, 0),
                 LeftUpperLeg=(-100 * depth, 0, -6), RightUpperLeg=(-100 * depth, 0, 6),
                 LeftLowerLeg=(4 + 120 * depth, 0, 0), RightLowerLeg=(4 + 120 * depth, 0, 0),
                 LeftFoot=(-4 - 22 * depth, 0, 0), RightFoot=(-4 - 22 * depth, 0, 0))
    pose.update(extra)
    return pose


def arms(left, left_elbow, right=None, right_elbow=None):
    """Arm angles for the left side, mirrored for the right unless given."""
    right = right or (left[0], -left[1], -left[2])
    right_elbow = left_elbow if right_elbow is None else right_elbow
    return {"LeftUpperArm": left, "LeftLowerArm": (left_elbow, 0, 0),
            "RightUpperArm": right, "RightLowerArm": (right_elbow, 0, 0)}


def aim(side, upper, fore):
    """Both arm bones for an arm whose upper part points along `upper` and forearm along `fore`,
    given for the left arm in the chest's frame (x out to his left is negative); the right arm is
    the mirror image. The elbow only bends one way, so the upper arm turns to put the forearm in
    its bending plane."""
    def norm(v):
        n = math.sqrt(sum(c * c for c in v))
        return [c / n for c in v]
    def cross(a, b):
        return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
    sign = 1 if side == "Left" else -1
    u = norm([upper[0] * sign, upper[1], upper[2]])
    f = norm([fore[0] * sign, fore[1], fore[2]])
    y = [-c for c in u]
    dot = sum(a * b for a, b in zip(f, u))
    z = norm([a - dot * b for a, b in zip(f, u)])
    x = cross(y, z)
    # Columns x, y, z are the bone's axes; read the angles back in the loader's Z, X, Y order.
    r = [[x[0], y[0], z[0]], [x[1], y[1], z[1]], [x[2], y[2], z[2]]]
    ax = math.degrees(math.asin(max(-1.0, min(1.0, -r[1][2]))))
    az = math.degrees(math.atan2(r[1][0], r[1][1]))
    ay = math.degrees(math.atan2(r[0][2], r[2][2]))
    bend = -math.degrees(math.acos(max(-1.0, min(1.0, dot))))
    return {side + "UpperArm": (ax, ay, az), side + "LowerArm": (bend, 0, 0)}


def both_arms(upper, fore):
    out = aim("Left", upper, fore)
    out.update(aim("Right", upper, fore))
    return out


def pose(base, *parts, **extra):
    out = dict(base)
    for part in parts:
        out.update(part)
    out.update(extra)
    return out


def timeline(points, length, loop=False):
    """Timed poses held to the clip's end; a loop ends on its first pose."""
    points = [(t, p) for t, p in points if t < length - 1e-6]
    points.append((length, points[0][1] if loop else points[-1][1]))
    return points


def key_times(points, every=0.1):
    times = [t for t, _ in points]
    length = points[-1][0]
    return sorted(set(times + steps(length, max(1, int(round(length / every))))))


# ---------------------------------------------------------------------------------------------
# Clip families

def with_height(clip, fn):
    """A pose's hipsY above 0 (a jump) and a stride's bob lift the body off the ground."""
    def at(t):
        p = dict(fn(t))
        p["air"] = max(0.0, p.pop("hipsY", 0.0)) + max(0.0, p.pop("bob", 0.0))
        return p
    return at


def cycle_clip(clip, gait, scale=1.0, over=None):

    def at(t):
        p = gait_pose(gait, t / clip.length, scale)
        if over:
            p.update(over(t / clip.length, p))
        return p
    return clip.build(with_height(clip, at), steps(clip.length, 12))


def arms_aloft(phase, p):
    """A scorer's run with both arms up, punching the air in time with his stride."""
    pump = math.sin(2 * math.pi * phase)
    return {"LeftUpperArm": (-14 + 8 * pump, 0, -150 - 8 * pump), "LeftLowerArm": (-20 - 10 * pump, 0, 0),
            "RightUpperArm": (-14 - 8 * pump, 0, 150 - 8 * pump), "RightLowerArm": (-20 + 10 * pump, 0, 0),
            "Head": (-16, p["Head"][1], p["Head"][2]), "tilt": (10, 0)}


def kick_clip(clip, mirrored=False):
    contact = clip.event_times()[-1]
    # The original's Hips keys mark the strides and the plant; their rotations are kept, so their
    # times stay readable after a rewrite.
    hip_times = [t for t, _, _ in clip.hip_rotations]
    plant = max(t for t in hip_times if t < contact - 1e-6)
    strides = [t for t in hip_times if t < plant - 1e-6]
    stride = (strides[-1] - strides[0]) / max(1, len(strides) - 1) if len(strides) > 1 else plant / 2
    cycle = 2.0 * stride
    follow = contact + 0.2
    settle = min(contact + 0.45, clip.length - 0.15)
    # The plant is a left-foot contact; the strides before it run back from there.
    def run(t):
        phase = (t - plant) / cycle
        ramp = smooth(t / max(stride, 1e-3))
        p = gait_pose(RUN, phase, 0.35 + 0.65 * ramp, lean=4 + 8 * smooth(t / plant))
        start = stand()
        mixed = blend([(0.0, start), (1.0, p)], ramp)
        mixed["hipsY"] = p["bob"] * ramp
        return mixed

    planted = stand(hipsY=-0.06, tilt=(10, -4),
                    LeftUpperLeg=(-14, 0, 4), LeftLowerLeg=(30, 0, 0), LeftFoot=(-4, 0, 0),
                    RightUpperLeg=(52, 0, 0), RightLowerLeg=(108, 0, 0), RightFoot=(32, 0, 0),
                    LeftUpperArm=(-25, 0, -62), LeftLowerArm=(-30, 0, 0),
                    RightUpperArm=(32, 0, 34), RightLowerArm=(-42, 0, 0),
                    Spine=(6, 12, -4), Chest=(8, 16, 0), Neck=(4, 0, 0), Head=(16, -6, 0))
    strike = stand(hipsY=-0.04, tilt=(-4, -6),
                   LeftUpperLeg=(8, 0, 5), LeftLowerLeg=(22, 0, 0), LeftFoot=(2, 0, 0),
                   RightUpperLeg=(-50, 0, -3), RightLowerLeg=(10, 0, 0), RightFoot=(38, 0, 0),
                   LeftUpperArm=(2, 0, -72), LeftLowerArm=(-22, 0, 0),
                   RightUpperArm=(-26, 0, 30), RightLowerArm=(-36, 0, 0),
                   Spine=(-2, -10, 0), Chest=(-4, -16, 0), Neck=(6, 0, 0), Head=(22, 0, 0))
    through = stand(hipsY=0.02, tilt=(-2, 0),
                    LeftUpperLeg=(14, 0, 4), LeftLowerLeg=(12, 0, 0), LeftFoot=(18, 0, 0),
                    RightUpperLeg=(-82, 0, -6), RightLowerLeg=(22, 0, 0), RightFoot=(26, 0, 0),
                    LeftUpperArm=(12, 0, -46), LeftLowerArm=(-30, 0, 0),
                    RightUpperArm=(-36, 0, 20), RightLowerArm=(-42, 0, 0),
                    Spine=(-6, -14, 0), Chest=(-8, -18, 0), Neck=(0, 0, 0), Head=(6, 0, 0))
    down = stand(hipsY=-0.02,
                 LeftUpperLeg=(8, 0, 0), LeftLowerLeg=(20, 0, 0),
                 RightUpperLeg=(-22, 0, 0), RightLowerLeg=(30, 0, 0), RightFoot=(0, 0, 0),
                 LeftUpperArm=(6, 0, -22), RightUpperArm=(-6, 0, 14), Spine=(0, -4, 0), Head=(2, 0, 0))
    end = stand()
    lead = max(0.0, plant - min(0.1, stride * 0.5))
    finish = [(lead, None), (plant, planted), (contact, strike), (follow, through), (settle, down),
              (clip.length, end)]

    def at(t):
        if t <= lead:
            p = run(t)
        else:
            points = [(lead, run(lead))] + finish[1:]
            p = blend(points, t)
        return mirror_torso(p) if mirrored else p
    times = sorted(set(steps(plant, max(2, int(round(plant / (stride / 3.0))))) +
                       [t for t, _ in finish] + [contact - 0.07, (contact + follow) / 2] +
                       steps(clip.length, int(clip.length / 0.1))))
    return clip.build(with_height(clip, at), [t for t in times if t <= clip.length])


def mirror_torso(p):
    out = dict(p)
    for bone in ("Spine", "Chest", "Neck", "Head"):
        if bone in out:
            x, y, z = out[bone]
            out[bone] = (x, -y, -z)
    if "tilt" in out:
        out["tilt"] = (out["tilt"][0], -out["tilt"][1])
    return out


# Celebrations. Times in seconds from the reaction's start; the last pose holds to the clip's end.

ARMS_UP = arms((-12, 0, -158), -8)
ARMS_UP_WIDE = arms((-4, 0, -140), -14)


def arms_up_points():
    return [(0.0, stand()),
            (0.22, squat(0.2, **arms((22, 0, -14), -20))),
            (0.48, pose(stand(hipsY=0.16, tilt=(-6, 0)), ARMS_UP, LeftLowerLeg=(36, 0, 0),
                        RightLowerLeg=(36, 0, 0), LeftFoot=(30, 0, 0), RightFoot=(30, 0, 0),
                        Chest=(-10, 0, 0), Head=(-22, 0, 0))),
            (0.78, squat(0.16, **ARMS_UP, Chest=(-6, 0, 0), Head=(-16, 0, 0))),
            (1.05, pose(stand(), ARMS_UP_WIDE, Chest=(-12, 0, 0), Head=(-24, 0, 0))),
            (1.35, pose(stand(hipsY=-0.02), ARMS_UP, Chest=(-8, 0, 0), Head=(-18, 0, 0))),
            (1.65, pose(stand(), ARMS_UP_WIDE, Chest=(-12, 0, 0), Head=(-24, 0, 0))),
            (1.95, pose(stand(hipsY=-0.02), ARMS_UP, Chest=(-8, 0, 0), Head=(-18, 0, 0)))]


def knee_slide_points():
    kneel = stand(tilt=(-12, 0),
                  LeftUpperLeg=(14, 0, -10), RightUpperLeg=(14, 0, 10),
                  LeftLowerLeg=(98, 0, 0), RightLowerLeg=(98, 0, 0),
                  LeftFoot=(42, 0, 0), RightFoot=(42, 0, 0))
    roar = pose(kneel, arms((-30, 0, -112), -24), Spine=(-4, 0, 0), Chest=(-10, 0, 0), Head=(-20, 0, 0))
    return [(0.0, stand()),
            (0.2, pose(gait_pose(RUN, 0.1, 0.8), hipsY=-0.04)),
            (0.42, stand(hipsY=-0.3, tilt=(-12, 0), LeftUpperLeg=(-20, 0, -8), RightUpperLeg=(10, 0, 8),
                         LeftLowerLeg=(90, 0, 0), RightLowerLeg=(100, 0, 0), LeftFoot=(30, 0, 0),
                         RightFoot=(40, 0, 0), **arms((-10, 0, -70), -30))),
            (0.62, roar),
            (0.95, pose(roar, arms((-36, 0, -124), -16), Chest=(-14, 0, 0), Head=(-26, 0, 0))),
            (1.3, roar),
            (1.65, pose(roar, arms((-36, 0, -124), -16), Chest=(-14, 0, 0), Head=(-26, 0, 0)))]


def fist_pump_points():
    wide = stand(hipsY=-0.06, tilt=(8, 0), LeftUpperLeg=(-16, 0, -12), RightUpperLeg=(-4, 0, 12),
                 LeftLowerLeg=(30, 0, 0), RightLowerLeg=(22, 0, 0), LeftFoot=(-12, 0, 0), RightFoot=(-12, 0, 0))
    left_fist = {"LeftUpperArm": (-10, 0, -30), "LeftLowerArm": (-110, 0, 0)}
    cocked = pose(wide, left_fist, RightUpperArm=(-70, 0, 40), RightLowerArm=(-120, 0, 0),
                  Chest=(-6, -10, 0), Head=(-14, 0, 0))
    pulled = pose(wide, left_fist, RightUpperArm=(18, 0, 18), RightLowerArm=(-125, 0, 0),
                  Chest=(14, 8, 0), Spine=(8, 0, 0), Head=(-4, 0, 0), hipsY=-0.1)
    return [(0.0, stand()), (0.3, cocked), (0.5, pulled), (0.75, cocked), (0.95, pulled),
            (1.2, cocked), (1.4, pulled), (1.8, pose(pulled, Head=(-16, 0, 0), Chest=(0, 0, 0)))]


def airplane_points(length):
    wings = arms((-6, 0, -84), -8)
    points = [(0.0, stand())]
    t = 0.15
    while t < length:
        phase = (t - 0.15) / 0.7
        run = gait_pose(RUN, phase, 0.75, lean=8)
        bank = 14 * math.sin(2 * math.pi * (t - 0.15) / 1.4)
        p = pose(run, wings, hipsY=run["bob"], Spine=(4, 0, bank * 0.6), Chest=(4, 0, bank * 0.4),
                 Head=(-14, 0, -bank * 0.5))
        p.pop("bob", None)
        points.append((t, p))
        t += 0.0875
    return points


def jump_and_point_points():
    punch = stand(hipsY=0.2, tilt=(-4, 0), LeftUpperLeg=(-50, 0, -6), RightUpperLeg=(-10, 0, 6),
                  LeftLowerLeg=(90, 0, 0), RightLowerLeg=(40, 0, 0), LeftFoot=(30, 0, 0),
                  RightFoot=(30, 0, 0), RightUpperArm=(-30, 0, 156), RightLowerArm=(-6, 0, 0),
                  LeftUpperArm=(20, 0, -24), LeftLowerArm=(-110, 0, 0), Chest=(-10, 0, -6), Head=(-24, 0, 0))
    point = stand(LeftUpperLeg=(-10, 0, -6), LeftLowerLeg=(14, 0, 0), RightUpperLeg=(4, 0, 4),
                  RightUpperArm=(-104, 12, 26), RightLowerArm=(-6, 0, 0),
                  LeftUpperArm=(-20, 0, -20), LeftLowerArm=(-100, 0, 0), Spine=(0, 14, 0), Chest=(-4, 12, 0),
                  Head=(-8, 18, 0))
    return [(0.0, stand()), (0.25, squat(0.24, **arms((26, 0, -10), -24))), (0.52, punch),
            (0.82, squat(0.14, RightUpperArm=(-30, 0, 140), RightLowerArm=(-20, 0, 0))),
            (1.15, point), (1.5, pose(point, RightUpperArm=(-96, 30, 30), Spine=(0, 22, 0), Head=(-8, 28, 0))),
            (1.9, pose(point, RightUpperArm=(-104, 12, 26)))]


def keeper_roar_points(length, loop):
    fists = arms((-30, 0, -128), -96)
    up = pose(stand(hipsY=0.06), fists, Chest=(-10, 0, 0), Head=(-20, 0, 0), LeftFoot=(10, 0, 0),
              RightFoot=(10, 0, 0))
    down = pose(squat(0.14), arms((-34, 0, -118), -110), Chest=(6, 0, 0), Head=(-10, 0, 0))
    points = [(0.0, down if loop else stand())]
    t, upward = 0.2, True
    while t < length:
        points.append((t, up if upward else down))
        t += 0.2 if loop else 0.3
        upward = not upward
    return points


def clap_points(length):
    apart = pose(stand(), arms((-60, 0, -110), -30), Head=(-20, 0, 0), Chest=(-6, 0, 0))
    together = pose(stand(hipsY=-0.02), arms((-80, 0, -140), -40), Head=(-22, 0, 0), Chest=(-8, 0, 0))
    points, t = [], 0.0
    while t < length - 1e-6:
        points.append((t, apart if len(points) % 2 == 0 else together))
        t += length / 4.0
    return points


# Dejection

def hands_on_head_points():
    on_head = pose(stand(hipsY=-0.01, tilt=(-4, 0)), both_arms((-0.75, 0.5, 0.4), (0.85, 0.45, -0.3)),
                   Chest=(-8, 0, 0), Neck=(-6, 0, 0), Head=(-20, 0, 0))
    return [(0.0, stand()), (0.35, pose(on_head, Head=(-10, 0, 0))), (0.7, on_head),
            (1.3, pose(on_head, Head=(14, 10, 0), Chest=(6, 0, 0), tilt=(4, 0))),
            (1.9, pose(on_head, Head=(22, -6, 0), Chest=(10, 0, 0), tilt=(6, 0)))]


def crouch_points():
    low = squat(0.9, **arms((-44, 0, -20), -60), Spine=(18, 0, 0), Chest=(20, 0, 0), Neck=(14, 0, 0),
                Head=(30, 0, 0))
    return [(0.0, stand()), (0.3, pose(stand(tilt=(10, 0)), Head=(20, 0, 0), Chest=(10, 0, 0))),
            (0.7, low), (1.4, pose(low, Head=(36, 8, 0))), (2.0, pose(low, Head=(32, -6, 0)))]


def hands_on_hips_points():
    hips = pose(stand(tilt=(0, 3)), both_arms((-0.6, -0.75, -0.25), (0.62, -0.7, 0.3)),
                LeftUpperLeg=(0, 0, -6), RightUpperLeg=(-6, 0, 10), RightLowerLeg=(12, 0, 0),
                Spine=(4, 0, 0), Chest=(6, 0, 0))
    return [(0.0, stand()), (0.45, pose(hips, Head=(6, 20, 0))), (1.0, pose(hips, Head=(4, 42, 0), Chest=(6, 12, 0))),
            (1.6, pose(hips, Head=(10, 46, 0), Chest=(8, 14, 0))), (2.2, pose(hips, Head=(24, 30, 0), Chest=(10, 8, 0)))]


def hands_on_knees_points():
    bent = pose(stand(hipsY=-0.1, tilt=(34, 0), LeftUpperLeg=(-40, 0, -8), RightUpperLeg=(-40, 0, 8),
                      LeftLowerLeg=(40, 0, 0), RightLowerLeg=(40, 0, 0), LeftFoot=(-8, 0, 0), RightFoot=(-8, 0, 0)),
                arms((-34, 0, -14), -24), Spine=(14, 0, 0), Chest=(14, 0, 0), Head=(24, 0, 0))
    return [(0.0, stand()), (0.6, bent), (1.2, pose(bent, Head=(34, 6, 0), hipsY=-0.11)),
            (1.8, pose(bent, Head=(30, -6, 0), hipsY=-0.1)), (2.4, pose(bent, Head=(36, 0, 0)))]


# The wall: the body rises by the game's impulse as the clip starts; the legs and arms do the rest.

def wall_jump_points(variant):
    guard = arms((-24, 0, -16), -112) if variant != 2 else arms((-70, 20, -20), -128)
    turn = {0: (0, 0), 1: (14, 10), 2: (30, 20)}[variant]
    look = {"Chest": (4, turn[0], 0), "Head": (10 + turn[1], turn[0], 0)}
    dip = squat(0.22, **guard, **look)
    spring = pose(stand(hipsY=0.02), guard, look, LeftFoot=(34, 0, 0), RightFoot=(34, 0, 0),
                  LeftLowerLeg=(8, 0, 0), RightLowerLeg=(8, 0, 0))
    tuck = pose(stand(), guard, look, LeftUpperLeg=(-28, 0, -4), RightUpperLeg=(-14 if variant == 1 else -28, 0, 4),
                LeftLowerLeg=(58, 0, 0), RightLowerLeg=(36 if variant == 1 else 58, 0, 0),
                LeftFoot=(20, 0, 0), RightFoot=(20, 0, 0))
    reach = pose(stand(), guard, look, LeftFoot=(12, 0, 0), RightFoot=(12, 0, 0))
    land = squat(0.18, **guard, **look)
    return [(0.0, stand()), (0.07, dip), (0.18, spring), (0.34, tuck), (0.56, reach), (0.7, land),
            (1.0, stand())]


def reaction_clip(clip, points, every=0.1):
    points = timeline(points, clip.length, clip.loop)
    return clip.build(with_height(clip, lambda t: blend(points, t)), key_times(points, every))


# ---------------------------------------------------------------------------------------------

def builders():
    out = {
        "run": lambda c: cycle_clip(c, RUN),
        "taker_walk0": lambda c: cycle_clip(c, WALK),
        "taker_walk1": lambda c: cycle_clip(c, WALK, 1.2),
        "training_walk": lambda c: cycle_clip(c, WALK),
        "fk_goalrun": lambda c: cycle_clip(c, RUN, 0.9, arms_aloft),
        "kick": kick_clip,
        "training_shoot": kick_clip,
        "keeper_happy": lambda c: reaction_clip(c, keeper_roar_points(c.length, False)),
        "fkkeeper_happy0": lambda c: reaction_clip(c, clap_points(c.length), 0.2),
        "fkkeeper_happy1": lambda c: reaction_clip(c, keeper_roar_points(c.length, True), 0.2),
        "keeper_sad": lambda c: reaction_clip(c, hands_on_hips_points()),
        "fkkeeper_sad0": lambda c: reaction_clip(c, hands_on_head_points()),
        "fkkeeper_sad1": lambda c: reaction_clip(c, hands_on_hips_points()),
        "fkkeeper_sad2": lambda c: reaction_clip(c, crouch_points()),
    }
    for i in range(7):
        out["fk_runup%d_r" % i] = kick_clip
        out["fk_runup%d_l" % i] = lambda c: kick_clip(c, mirrored=True)
    happy = [arms_up_points, knee_slide_points, fist_pump_points, None, jump_and_point_points]
    for i, fn in enumerate(happy):
        make = (lambda c: reaction_clip(c, airplane_points(c.length), 0.0875)) if fn is None else \
            (lambda c, fn=fn: reaction_clip(c, fn()))
        out["happy%d" % i] = make
        out["fk_happy%d" % i] = make
    sad = [hands_on_head_points, crouch_points, hands_on_hips_points, hands_on_knees_points]
    for i, fn in enumerate(sad):
        if i < 3:
            out["sad%d" % i] = lambda c, fn=fn: reaction_clip(c, fn())
        out["fk_sad%d" % i] = lambda c, fn=fn: reaction_clip(c, fn())
    for i in range(3):
        out["wall_jump%d" % i] = lambda c, i=i: reaction_clip(c, wall_jump_points(i), 0.05)
    return out


# Reactions the penalty taker plays; their length is the closing state's, which times the next kick.
NEW_CLIPS = {"happy%d" % i: 2.0 for i in range(5)}
NEW_CLIPS.update({"sad%d" % i: 2.0 for i in range(3)})


def seed(path, name, length):
    clip = {"name": name, "length": length, "loop": False,
            "curves": [{"bone": "Hips", "keys": [{"t": 0, "pos": [0, 0.98, 0]}]}]}
    with open(path, "w") as f:
        f.write(dumps(clip))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--clips", default=os.path.join(os.path.dirname(__file__), "..", "assets", "animations",
                                                        "clips"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    differs = []
    for name, make in sorted(builders().items()):
        path = os.path.join(args.clips, name + ".json")
        if not os.path.exists(path) and name in NEW_CLIPS and not args.check:
            seed(path, name, NEW_CLIPS[name])
        if not os.path.exists(path):
            print("missing clip %s (the rules write over an existing clip)" % path, file=sys.stderr)
            differs.append(name)
            continue
        text = dumps(make(Clip(args.clips, name)))
        with open(path) as f:
            same = f.read() == text
        if not same:
            differs.append(name)
            if not args.check:
                with open(path, "w") as f:
                    f.write(text)
    if args.check and differs:
        print("clips that differ from the rules: " + ", ".join(differs))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
