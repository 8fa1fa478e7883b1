"""Splits pinyin with tone marks into numbered syllables, the form that the speech synthesiser reads."""

import re
import unicodedata

_TONE_MARKS = {"\u0304": 1, "\u0301": 2, "\u030c": 3, "\u0300": 4}
_NEUTRAL_TONE = 5

# Inside a word, a syllable that starts with a vowel is set off by an apostrophe. So a syllable never ends just before
# a vowel, which tells "fan-guan" from "fang-uan".
_SYLLABLE = re.compile(
    r"(?:[zcs]h|[bpmfdtnlgkhjqxrzcsyw])?"
    r"(?:[iu]?ang|i?ong|[ei]ng|[iu]?an|[eiu]n|i?ao|u?ai|ei|ou|i[aeu]|u[aeio]|ve|er|[aeiouv])"
    r"(?![aeiouv])"
)


def count_characters(text: str) -> int:
    """The Han characters of a text, each of which is one syllable."""
    return sum(unicodedata.name(character, "").startswith("CJK UNIFIED") for character in text)


def numbered_syllables(text: str) -> list[str]:
    """Turns "Nǐ hǎo ma?" into ["ni3", "hao3", "ma5"]. Raises ValueError for what is not pinyin."""
    return [syllable for word in re.findall(r"\w+", text.lower()) for syllable in _split_word(word)]


def _split_word(word: str) -> list[str]:
    letters = ""
    tones: dict[int, int] = {}
    for character in unicodedata.normalize("NFD", word).replace("u\u0308", "v"):
        if character in _TONE_MARKS:
            tones[len(letters) - 1] = _TONE_MARKS[character]
        else:
            letters += character

    syllables = []
    start = 0
    while start < len(letters):
        match = _SYLLABLE.match(letters, start)
        if not match:
            raise ValueError(f'"{word}" is not pinyin')
        marked = [index - start for index in tones if start <= index < match.end()]
        if marked not in ([], [_mark_position(match[0])]):
            raise ValueError(f'"{word}" has a tone mark in the wrong place, or lacks an apostrophe')
        syllables.append(f"{match[0]}{tones[start + marked[0]] if marked else _NEUTRAL_TONE}")
        start = match.end()
    return syllables


def _mark_position(syllable: str) -> int:
    """The mark goes on a or e, on the o of ou, and otherwise on the last vowel."""
    if match := re.search("a|e|ou", syllable):
        return match.start()
    return max(syllable.rfind(vowel) for vowel in "iouv")


def marked(syllable: str) -> str:
    """Turns "xie4" back into "xiè"."""
    letters, tone = syllable[:-1], int(syllable[-1])
    if tone in _TONE_MARKS.values():
        position = _mark_position(letters) + 1
        mark = next(mark for mark, number in _TONE_MARKS.items() if number == tone)
        letters = letters[:position] + mark + letters[position:]
    return unicodedata.normalize("NFC", letters.replace("v", "u\u0308"))
