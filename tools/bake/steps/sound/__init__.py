"""Tunes, effects and voices: one file for each that the game's sound table names."""

from pathlib import PurePath

from bake import sources
from bake.errors import BakeError, blame
from bake.jobs import Job
from bake.steps.sound import effects, tables, tunes, voices

EFFECTS = "sound/effects.txt"
VOICES = "sound/voices.txt"


def jobs():
    if not sources.glob("sound/*"):
        return []
    files = tables.sound_files()
    found = [*_tune_jobs(), *_effect_jobs(), *_voice_jobs(files)]
    wanted, made = {file for row in files.values() for file in row}, {job.name for job in found}
    if wanted - made:
        raise BakeError(f"art/sound: nothing makes {', '.join(sorted(wanted - made))}")
    if made - wanted:
        raise BakeError(f"art/sound: the sound table does not name {', '.join(sorted(made - wanted))}")
    return found


def _tune_jobs():
    for path in sources.glob("sound/tunes/*.txt"):
        file = f"sound/{PurePath(path).stem}.mp3"
        yield Job(file, path, tunes.bake, (file, path))


def _effect_jobs():
    with blame(f"art/{EFFECTS}"):
        recipes = effects.read(sources.text(EFFECTS))
    for name, recipe in recipes.items():
        file = f"sound/{name}.mp3"
        yield Job(file, EFFECTS, effects.bake, (file, recipe))


def _voice_jobs(files):
    with blame(f"art/{VOICES}"):
        cast = voices.Cast(sources.text(VOICES))
        lines = tables.spoken_lines() | cast.unwritten_lines
        for key in sorted(lines.keys() & files.keys()):
            text, seconds = lines[key]
            file = files[key][0]
            yield Job(file, VOICES, voices.bake, (file, cast.respell(text), seconds, cast.speaker_of(key)))
