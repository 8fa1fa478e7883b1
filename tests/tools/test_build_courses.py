"""Runs tools/build_courses.py on two small courses, and checks the bundled ones."""

import base64
import io
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from courses.builder import buildable  # noqa: E402
from courses.pinyin import numbered_syllables  # noqa: E402

SPANISH = "hosted/courses/EnglishSpanish/"
MANDARIN = "hosted/courses/EnglishMandarin/"
PAIRS = "assets/data/learning/language_pairs.json"


def run_tool(*arguments: str | Path) -> subprocess.CompletedProcess[str]:
    command = [sys.executable, ROOT / "tools/build_courses.py", *arguments]
    return subprocess.run(command, capture_output=True, text=True, check=False)


def write_table(path: Path, rows: list[str]) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("".join(f"{row}\n" for row in ["header", *rows]), encoding="utf-8")


class BuildCoursesTest(unittest.TestCase):
    def setUp(self) -> None:
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "content"
        (self.root / "node_modules").symlink_to(ROOT / "node_modules")
        shutil.copytree(ROOT / "assets/data/learning", self.root / "assets/data/learning")

        words = ["uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"]
        self.write_course(SPANISH, "1\t0", [(word, "") for word in words])
        self.write_course(MANDARIN, "0\t1", list(zip("一二三四五六七八", "yī èr sān sì wǔ liù qī bā".split())))
        shutil.copy(ROOT / "hosted/config.json", self.root / "hosted")

        bundled = json.loads((ROOT / PAIRS).read_bytes())
        pairs = {name: bundled[name] for name in ("EnglishSpanish", "EnglishMandarin")}
        for pair in pairs.values():
            pair["difficulties"] = [{"id": 0, "startingUnitId": 1}]
        pairs["EnglishMandarin"]["drawableCharacters"] = [
            {"questionId": 100 + index, "strokes": [f"strokes/{ord(character):x}-{n + 1}" for n in range(strokes)]}
            for index, (character, strokes) in enumerate(zip("一二三四五六七八", [1, 2, 3, 5, 4, 4, 2, 2]))
        ]
        (self.root / PAIRS).write_text(json.dumps(pairs))

    def write_course(self, folder: str, builder_and_tracing: str, cards: list[tuple[str, str]]) -> None:
        write_table(self.root / folder / "Units.tsv", ["1\t0\tBasics\t\tseedling"])
        write_table(self.root / folder / "Packs.tsv", [f"11\t1\t0\tNumbers\t\t1\t1\t{builder_and_tracing}"])
        rows = [f"{100 + i}\t11\t{i}\tnumber {i + 1}\t\t{text}\t{second}\t" for i, (text, second) in enumerate(cards)]
        write_table(self.root / folder / "Cards.tsv", rows)

    def edit(self, name: str, old: str, new: str) -> None:
        text = (self.root / name).read_text(encoding="utf-8")
        self.assertIn(old, text)
        (self.root / name).write_text(text.replace(old, new, 1), encoding="utf-8")

    def check(self) -> subprocess.CompletedProcess[str]:
        return run_tool("--root", self.root, "--check")

    def publish(self) -> subprocess.CompletedProcess[str]:
        return run_tool("--root", self.root, "--out", self.out)

    def published(self) -> dict[str, int]:
        return {str(path.relative_to(self.out)): path.stat().st_mtime_ns for path in self.out.glob("*/*/*")}

    def test_bundled_courses_are_sound(self) -> None:
        result = run_tool("--check")
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_mistakes_name_their_line_and_publish_nothing(self) -> None:
        cases = [
            (SPANISH + "Cards.tsv", "\tdos\t\t", "\tdos", "Cards.tsv:3: error: the row has 6 columns"),
            (SPANISH + "Cards.tsv", "101\t", "x1\t", "Cards.tsv:3: error: the id"),
            (SPANISH + "Cards.tsv", "101\t", "100\t", 'Cards.tsv:3: error: the id "100" is already used on line 2'),
            (SPANISH + "Cards.tsv", "101\t11", "101\t12", "Cards.tsv:3: error: there is no topic 12"),
            (SPANISH + "Cards.tsv", "tres", "Uno", "Cards.tsv:4: error: the target text"),
            (SPANISH + "Cards.tsv", "tres", "tres: 3", "Cards.tsv:4: error: the word builder"),
            (SPANISH + "Cards.tsv", "tres", "trez", 'Cards.tsv:4: error: "trez" is not in the dictionary of hunspell-es'),
            (SPANISH + "Cards.tsv", "number 3", "numbr 3", '"numbr" is not in the dictionary of hunspell-en-us'),
            (SPANISH + "Cards.tsv", "number 3", "autumn", 'Cards.tsv:4: error: "autumn" is British'),
            (SPANISH + "Packs.tsv", "Numbers\t\t", "Numbers\tUno, dos, trez\t", 'Packs.tsv:2: error: "trez" is not'),
            (SPANISH + "Cards.tsv", "number 3", "Number 1!", 'Cards.tsv:4: error: the native text "number 1" is already'),
            (SPANISH + "Cards.tsv", "dos\t\t\n", "dos\t\t\t\tUno.\n", 'Cards.tsv:3: error: "Uno." is also an answer on line 2'),
            (SPANISH + "Cards.tsv", "nueve\t\t\n", "nueve\t\t\t\tnuevo\n", 'the alternative "nuevo" cannot be built'),
            (MANDARIN + "Cards.tsv", "yī\t", "yī\t\t\t一", 'Cards.tsv:2: error: the alternative "一" is never used'),
            (MANDARIN + "Cards.tsv", "sān", "sǎn", 'Cards.tsv:4: error: 三 reads "sān", not "sǎn"'),
            (MANDARIN + "Cards.tsv", "bā", "ba", 'Cards.tsv:9: error: 八 reads "bā", not "ba"'),
            (MANDARIN + "Packs.tsv", "Numbers\t\t", "Numbers\t數字\t", 'Packs.tsv:2: error: "數" is a Traditional character'),
            (SPANISH + "Cards.tsv", "header\n", "", "Cards.tsv:1: error: the first line must be a header"),
            (SPANISH + "Packs.tsv", "1\t1\t1\t0", "0\t0\t0\t0", "Packs.tsv:2: error: the topic allows no exercise"),
            (SPANISH + "Units.tsv", "seedling", "Seedling", "Units.tsv:2: error: there is no icon"),
            (MANDARIN + "Cards.tsv", "liù", "lìu", 'Cards.tsv:7: error: "lìu" has a tone mark in the wrong place'),
            (MANDARIN + "Cards.tsv", "sān", "sān ge", "Cards.tsv:4: error: the pinyin has 2 syllables"),
            (MANDARIN + "Cards.tsv", "一", "十", '{"questionId": 100, "strokes": ["strokes/5341-1", "strokes/5341-2"]}'),
            (PAIRS, '"startingUnitId": 1', '"startingUnitId": 2', "starts in a unit that does not exist"),
            (PAIRS, "tts_bucket_name_mandarin", "tts_bucket_name_spanish", "the clip bucket"),
        ]
        for name, old, new, message in cases:
            original = (self.root / name).read_bytes()
            with self.subTest(message):
                self.edit(name, old, new)
                result = self.publish()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertFalse(self.out.exists())
            (self.root / name).write_bytes(original)

    def test_the_reviewed_list_settles_what_a_dictionary_gets_wrong_and_no_more(self) -> None:
        self.edit(SPANISH + "Cards.tsv", "tres", "champiñón")
        self.edit(MANDARIN + "Cards.tsv", "bā", "bà")
        self.assertIn('"champiñón" is not in the dictionary of hunspell-es', self.check().stderr)

        write_table(self.root / SPANISH / "Reviewed.tsv", ["spelling\tchampiñón\t\thunspell-es lacks it"])
        write_table(self.root / MANDARIN / "Reviewed.tsv", ["pinyin\t八\tbà\ta reading for the test"])
        self.assertEqual((self.check().returncode, self.check().stderr), (0, ""))

        self.edit(SPANISH + "Cards.tsv", "champiñón", "tres")
        self.edit(MANDARIN + "Cards.tsv", "bà", "bā")
        result = self.check()
        self.assertIn('Reviewed.tsv:2: error: the course no longer needs "champiñón" in the list for spelling', result.stderr)
        self.assertIn("EnglishMandarin/Reviewed.tsv:2: error: the course no longer needs", result.stderr)

        write_table(self.root / SPANISH / "Reviewed.tsv", ["spelling\ttres"])
        self.assertIn("Reviewed.tsv:2: error: an entry needs", self.check().stderr)

    def test_a_missing_tool_fails_the_check_and_names_its_package(self) -> None:
        command = [sys.executable, ROOT / "tools/build_courses.py", "--root", self.root, "--check"]
        result = subprocess.run(command, capture_output=True, text=True, check=False, env={"PATH": str(self.root)})
        self.assertEqual(result.returncode, 1)
        self.assertIn("hunspell is not installed: install the Debian package hunspell", result.stderr)

    def test_publishes_the_forms_that_the_game_reads(self) -> None:
        self.edit(SPANISH + "Cards.tsv", "dos\t\t\n", "adio\u0301s\t\t\r\n")
        self.assertEqual(self.publish().stderr, "")

        table = (self.out / "buckets/courses/BlueEnglishSpanishCards.txt").read_bytes()
        self.assertIn("adi\u00f3s\t\t\n".encode(), table)
        mp3 = (self.out / "buckets/speech-english-spanish/Blue100.mp3").read_bytes()
        self.assertEqual((mp3[0], mp3[1] & 0xE0), (0xFF, 0xE0))
        wav = base64.b64decode((self.out / "buckets/speech-english-mandarin/Blue100.txt").read_bytes(), validate=True)
        with wave.open(io.BytesIO(wav)) as clip:
            self.assertEqual(len(wav), 44 + 2 * clip.getnframes())
        self.assertTrue((self.out / "art/strokes/56db-5.svg").is_file())

    def test_a_later_run_touches_only_what_changed(self) -> None:
        clips = "buckets/speech-english-spanish/"
        self.publish()
        (self.out / clips / "recorded.mp3").touch()
        before = self.published()
        self.publish()
        self.assertEqual(self.published(), before)

        self.edit(SPANISH + "Cards.tsv", "dos", "doce")
        self.edit(SPANISH + "Cards.tsv", "108\t11\t8\tnumber 9\t\tnueve\t\t\n", "")
        (self.out / clips / "Blue103.mp3").unlink()
        self.publish()
        after = self.published()
        self.assertEqual(before.keys() - after.keys(), {clips + "Blue108.mp3"})
        self.assertEqual(
            {name for name in after if after[name] != before[name]},
            {clips + "Blue101.mp3", clips + "Blue103.mp3", "buckets/courses/BlueEnglishSpanishCards.txt"},
        )

    def test_a_clip_that_cannot_be_made_fails_every_run(self) -> None:
        self.edit(MANDARIN + "Cards.tsv", "yī\t", "yī\t\t" + "yi1 " * 100)
        for _ in range(2):
            result = self.publish()
            self.assertEqual(result.returncode, 1)
            self.assertIn("Cards.tsv:2: error: the clip is too long", result.stderr)


class WordBuilderTest(unittest.TestCase):
    def test_an_alternative_is_a_new_order_of_the_same_tiles(self) -> None:
        cases = [
            ("Me gusta cantar y bailar.", "Me gusta bailar y cantar.", True),
            ("我今天很忙。", "今天我很忙。", True),
            ("C'est rouge et jaune.", "C'est jaune et rouge.", True),
            ("¿Qué tal?", "qué tal", True),
            # The learner places no spaces, so words of other lengths may change places.
            ("Te llamo mañana.", "Mañana te llamo.", True),
            ("Por favor, la cuenta.", "La cuenta, por favor.", True),
            ("Combien ça coûte ?", "Ça coûte combien ?", True),
            ("给妈妈打电话。", "打电话给妈妈。", True),
            ("el coche", "el carro", False),
            ("quizás", "quizá", False),
            # Every tile is used, and each whole: "cu|en|ta" cannot give "cuetna".
            ("Te llamo mañana.", "Te llamo.", False),
            ("Por favor, la cuenta.", "Por favor, la cuetna.", False),
        ]
        for target, answer, expected in cases:
            with self.subTest(answer):
                self.assertEqual(buildable(target, answer), expected)


class PinyinTest(unittest.TestCase):
    def test_splits_words_where_a_reader_would(self) -> None:
        cases = {
            "Nǐ hǎo ma?": "ni3 hao3 ma5",
            "fànguǎn": "fan4 guan3",
            "nǚ'ér": "nv3 er2",
            "Xī'ān xiān": "xi1 an1 xian1",
            "kěnéng": "ke3 neng2",
            "Zhōngguórén": "zhong1 guo2 ren2",
            "èrshí gèrén": "er4 shi2 ge4 ren2",
        }
        for text, expected in cases.items():
            with self.subTest(text):
                self.assertEqual(" ".join(numbered_syllables(text)), expected)


if __name__ == "__main__":
    unittest.main()
