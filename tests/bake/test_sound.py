"""The notation of tunes, the loops, and the voices' hold on the game's tables."""

import subprocess
import sys
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake.errors import BakeError
from bake.steps.sound import effects, tables, voices
from bake.steps.sound.tunes import Tune

HEAD = "tempo 60\nbeats 2\npart lead flute hold=1\npart bass tuba from=c2 hold=1\n"


def heard(player):
    return [(note.start, note.length, note.pitch) for note in player.notes]


class TuneTest(unittest.TestCase):
    def test_steps_share_their_bar_and_short_lines_repeat_under_the_chords(self):
        tune = Tune(HEAD + "form A B\n[A]\nchords C | F G\nlead c4 . f#4 - | - bb4 # a comment\nbass 1 5\n[B like A]\nlead .")
        lead, bass = tune.players()
        self.assertEqual(tune.seconds, 8)
        self.assertEqual(heard(lead), [(0, 0.5, 60), (1, 2, 66), (3, 1, 70)])
        self.assertEqual([pitch for *_, pitch in heard(bass)], [36, 43, 41, 50] * 2)

    def test_swing_delays_only_the_off_beats(self):
        lead, _ = Tune(HEAD + "swing 0.75\nform A\n[A]\nchords C\nlead c4 c4 c4 c4").players()
        self.assertEqual([note.start for note in lead.notes], [0, 0.75, 1, 1.75])

    def test_slips_of_the_pen_are_reported(self):
        for lines, reason in [
            ("chords C\nlead c4 d4 e4", "does not divide"),
            ("chords C | C | C\nlead c4 | d4", "do not fill"),
            ("chords C\nlead h4", "'h4' is no note"),
            ("chords Cx\nlead c4", "'Cx' is no chord"),
            ("chords C\nlaed c4", "no part 'laed'"),
        ]:
            with self.subTest(lines), self.assertRaisesRegex(BakeError, reason):
                Tune(f"{HEAD}form A\n[A]\n{lines}").players()


class LoopTest(unittest.TestCase):
    def test_a_loop_decodes_to_its_exact_length_and_rings_on_over_its_start(self):
        recipe = effects.read("[hum 0.5 loop]\n0.4 0 synth 0.3 sine 220 fade h 0.02 0.3 0.02")["hum"]
        mp3 = effects.bake("hum.mp3", recipe)["hum.mp3"]
        decoder = ["lame", "--quiet", "--mp3input", "--decode", "-t", "-", "-"]
        samples = array("h", subprocess.run(decoder, input=mp3, capture_output=True, check=True).stdout)
        self.assertEqual(len(samples), 22050)
        self.assertGreater(max(samples[:400]), max(samples) * 0.8)
        self.assertLess(abs(samples[0] - samples[-1]), max(samples) * 0.1)


class VoiceTest(unittest.TestCase):
    def test_lines_and_their_times_come_from_the_tables(self):
        lines = tables.spoken_lines()
        for key, beginning, seconds in [
            ("Ptalk:main_role001", "Of course!", 2),
            ("P002:remark302", "This will do", 5),
            ("P003:match006", "That was a good try!", 5),
            ("welcome:open003", "Oh, what lovely", 5),
            ("welcome:open005", "Will you run our shop", 7),
        ]:
            with self.subTest(key):
                self.assertTrue(lines[key][0].startswith(beginning), lines[key])
                self.assertEqual(lines[key][1], seconds)

    def test_a_line_that_outlasts_its_time_stops_the_bake(self):
        with self.assertRaisesRegex(BakeError, "has only 1 s"):
            voices.bake("line.mp3", "This is far too much to say in one second.", 1, voices.Speaker(250, 30, 1.1, 1))
