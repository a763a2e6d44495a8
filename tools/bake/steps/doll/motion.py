"""Turns art/doll/motion.toml into a skeleton's animations."""

from bake.skeleton_format import BONE_REST
from bake.steps.doll import rig

_BLINK = ((0, "half"), (0.05, "closed"), (0.13, "half"), (0.19, "open"))
_MOUTH_FADE = 0.08
_ARM = ("shoulder", "elbow", "forearm", "wrist")


def names():
    return list(rig.settings("motion"))


def add(skeleton, name, laugh_slot, posture=None, called=None):
    """Adds an animation and returns it with its [(time, state of the eyelids)].

    `posture` is {bone: degrees}: how the figure holds herself meanwhile.
    """
    script = rig.settings("motion")[name]
    duration = script["duration"]
    animation = skeleton.animation(called or name, duration)
    for prop in ("offset", "scale"):
        for bone, keys in script.get(prop, {}).items():
            animation.bone(bone, prop, [(0, BONE_REST[prop]), *keys, (duration, BONE_REST[prop])])
    for bone, keys in _rotations(script, posture or {}).items():
        animation.bone(bone, "rotation", keys)
    if "laugh" in script:
        start, end = script["laugh"]
        animation.slot(laugh_slot, "alpha", [(start - _MOUTH_FADE, 0), (start, 1), (end, 1), (end + _MOUTH_FADE, 0)])
    blinks = [(time + delay, state) for time in script.get("blinks", []) for delay, state in _BLINK]
    return animation, sorted([(0, "open"), *map(tuple, script.get("eyes", [])), *blinks])


def value_at(keys, time):
    """The value of [(time, number or list, ...)] at a time, eased from key to key."""
    before = max((key for key in keys if key[0] <= time), key=lambda key: key[0], default=keys[0])
    after = next((key for key in keys if key[0] > time), before)
    if after is before:
        return before[1]
    fraction = (time - before[0]) / (after[0] - before[0])
    fraction *= fraction * (3 - 2 * fraction)
    if isinstance(before[1], list):
        return [start + (end - start) * fraction for start, end in zip(before[1], after[1])]
    return before[1] + (after[1] - before[1]) * fraction


def _rotations(script, posture):
    scripted = script.get("rotation", {})
    turns = {}
    for bone in scripted | posture:
        rest = posture.get(bone, 0)
        # An arm that gestures leaves its posture; any other bone moves about it.
        base = 0 if bone.startswith(_ARM) and f"elbow{bone[-2:]}" in scripted else rest
        keys = [(time, base + angle) for time, angle in scripted.get(bone, [])]
        turns[bone] = [(0, rest), *keys, (script["duration"], rest)]
    for side in ("_r", "_l"):
        if f"elbow{side}" in turns:
            turns[f"elbow{side}"] = turns[f"forearm{side}"] = [(time, angle / 2) for time, angle in turns[f"elbow{side}"]]
        turns[f"grip{side}"] = _upright([turns[bone + side] for bone in _ARM if bone + side in turns])
    return turns


def _upright(timelines):
    """Keys that undo the turning of an arm, so that what its hand holds keeps hanging straight."""
    end = max((keys[-1][0] for keys in timelines), default=0)
    times = [step / 10 for step in range(round(end * 10) + 1)]
    return [(time, -sum(value_at(keys, time) for keys in timelines), "linear") for time in times]
