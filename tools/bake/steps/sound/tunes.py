"""A tune's text, played by the band and closed into a loop."""

from bake import sources
from bake.errors import BakeError, blame
from bake.steps.sound import band, notation, text
from bake.steps.sound.notation import Chord, Step

SHORTEST_SECONDS = 30
SOFTER_THAN_VOICES = 5  # dB: music lies under everything else
KILOBITS = 128


def bake(file, path):
    tune = Tune(sources.text(path))
    if tune.seconds < SHORTEST_SECONDS:
        raise BakeError(f"the tune lasts {tune.seconds:.0f} s, and would be tiresome below {SHORTEST_SECONDS}")
    loop = band.play(tune.players()).looped_at(tune.seconds)
    return {file: loop.levelled(SOFTER_THAN_VOICES).mp3(KILOBITS)}


class Tune:
    def __init__(self, source):
        written = text.sections(source)
        head = written.pop("")
        settings = {name: values for name, *values in head}
        self.beats = int(*text.look_up(settings, "beats", "setting"))
        self.beat_seconds = 60 / float(*text.look_up(settings, "tempo", "setting"))
        self.swing = float(*settings.get("swing", [0.5]))
        self.parts = {line[1]: line[2:] for line in head if line[0] == "part"}

        sections = {}
        for heading, lines in written.items():
            name, _, model = heading.partition(" like ")
            with blame(f"[{heading}]"):
                sections[name] = (text.look_up(sections, model, "section") if model else {}) | self._read_lines(lines)
        form = [text.look_up(sections, name, "section") for name in text.look_up(settings, "form", "setting")]
        self.bars = [bar for section in form for bar in _bars_of(section)]

    @property
    def seconds(self):
        return len(self.bars) * self.beats * self.beat_seconds

    def players(self):
        return [self._player(name, *description) for name, description in self.parts.items()]

    def _read_lines(self, lines):
        """{part or "chords": [the words of each bar]}; a second line for a part carries on from the first."""
        section = {}
        for names, *words in lines:
            bars = [bar.split() for bar in " ".join(words).split("|")]
            for bar in bars:
                if not bar or (len(bar) % self.beats and self.beats % len(bar)):
                    raise BakeError(f"{names}: '{' '.join(bar)}' does not divide into {self.beats} beats")
            for name in names.split(","):
                if name != "chords":
                    text.look_up(self.parts, name, "part")
                section.setdefault(name, []).extend(bars)
        return section

    def _player(self, name, instrument, *words):
        with blame(f"part {name}"):
            options = dict(word.split("=") for word in words)
            notes = notation.notes(
                self._steps(name),
                lowest=notation.pitch(options.pop("from", "c3")),
                octave=int(options.pop("octave", 0)),
                hold=float(options.pop("hold", 0.95)),
            )
            mix = {key: int(options.pop(key)) for key in ("volume", "pan", "reverb") if key in options}
            if options:
                raise BakeError(f"there is no option '{min(options)}'")
            return band.Player(instrument, notes=notes, **mix)

    def _steps(self, part):
        for number, bar in enumerate(self.bars):
            words, chords = bar.get(part, [notation.REST]), bar["chords"]
            for index, word in enumerate(words):
                beat, next_beat = (self.beats * place / len(words) for place in (index, index + 1))
                chord = Chord.named(chords[index * len(chords) // len(words)])
                stress = 6 if beat == 0 else 0 if beat.is_integer() else -6
                yield Step(self._time(number, beat), self._time(number, next_beat), word, chord, stress)

    def _time(self, bar, beat):
        """Swing gives the first half of every beat more than its share."""
        whole, part = divmod(beat, 1)
        swung = 2 * part * self.swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - self.swing)
        return (bar * self.beats + whole + swung) * self.beat_seconds


def _bars_of(section):
    """The chords give a section its length; a shorter line repeats."""
    count = len(text.look_up(section, "chords", "line"))
    for name, bars in section.items():
        if count % len(bars):
            raise BakeError(f"the {len(bars)} bars of {name} do not fill a section of {count}")
    return [{name: bars[index % len(bars)] for name, bars in section.items()} for index in range(count)]
