/*
 * Turns an answer into lower-case pieces, shuffles them and tells whether pieces in a given order
 * spell an answer. Cut sanitises the text, splits it into words and the words into pieces, so no
 * piece spans two words. Spaces are kept apart as piece counts, from which Spell puts them back,
 * while the checks leave them out and compare the letters alone.
 */
#include "game/learning/exercises/WordChunks.h"

#include <algorithm>
#include <cstdlib>

#include "base/Lists.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "game/core/helpers/Extensions.h"

namespace Tessal {

namespace {

constexpr int IdealChunkCount = 10;

// Searches by backtracking: it takes a tile that the text starts with, solves the rest with the
// tiles left, and tries the next tile if that fails. Every tile must be used and no letter left
// over. For the tiles "a", "ab", "c" and the text "abac", starting with "a" fails at "bac", so the
// result is "ab", "a", "c".
std::optional<std::vector<std::string>> OrderOf(std::vector<std::string> tiles, std::string_view letters) {
    if (tiles.empty()) return letters.empty() ? std::optional(std::vector<std::string>{}) : std::nullopt;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::string tile = tiles[i];
        if (!letters.starts_with(tile)) continue;
        std::vector<std::string> rest = tiles;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        if (auto order = OrderOf(std::move(rest), letters.substr(tile.size()))) {
            order->insert(order->begin(), tile);
            return order;
        }
    }
    return std::nullopt;
}

int DistanceFromIdeal(const WordChunks& cut) {
    return std::abs(Count(cut.chunks) - IdealChunkCount);
}

}  // namespace

std::string WordChunks::GetSanitizedAnswer(std::string_view startingAnswer) {
    static const Strings::Pattern punctuation("[,.?!¿¡。〜？]");
    static const Strings::Pattern runOfSpaces(" {2,}");
    // Punctuation goes before the runs of spaces, because removing it can create one: "yes ! no"
    // first becomes "yes", two spaces and "no".
    return Strings::Trim(
        runOfSpaces.ReplaceAll(punctuation.ReplaceAll(Extensions::RemoveTags(startingAnswer), ""), " "));
}

std::string WordChunks::Judged(std::string_view answer) {
    return Strings::ReplaceAll(Strings::ToLower(GetSanitizedAnswer(answer)), " ", "");
}

std::vector<std::string> WordChunks::ChunkWord(std::string_view word, int minLettersPerButton) {
    const auto letters = Strings::Characters(Strings::ToLower(word));
    // The count is rounded down but is at least one: 7 letters at 3 per button make two pieces, of
    // 3 and 4 letters, and a word shorter than the minimum stays whole. `minLettersPerButton` must
    // not be 0, as it divides.
    std::vector<std::string> pieces(std::max(1, Count(letters) / minLettersPerButton));
    for (int i = 0; i < Count(letters); ++i) pieces[std::min(i / minLettersPerButton, Count(pieces) - 1)] += letters[i];
    return pieces;
}

WordChunks WordChunks::GetButtonContent(std::string_view answer, int minLettersPerButton) {
    WordChunks cut;
    for (const std::string& word : Strings::Split(answer, " ")) {
        Append(cut.chunks, ChunkWord(word, minLettersPerButton));
        // Words cut into 2 pieces and 1 piece record 2 and 3, the counts after which Spell adds a
        // space.
        cut.spaceIndexes.push_back(Count(cut.chunks));
    }
    return cut;
}

WordChunks WordChunks::Cut(std::string_view answer, int maxButtons) {
    const std::string sanitized = GetSanitizedAnswer(answer);
    // Rounded down, so 25 letters for 10 buttons give a length of 2, and 3 is tried as well. The
    // lower bound of 1 keeps a short answer from giving 0, by which ChunkWord would divide.
    const int length = std::max(1, Strings::Length(Strings::ReplaceAll(sanitized, " ", "")) / maxButtons);
    const WordChunks fine = GetButtonContent(sanitized, length);
    const WordChunks coarse = GetButtonContent(sanitized, length + 1);
    // A tie goes to the finer cut: a single word of 25 letters makes 12 pieces or 8, both 2 away
    // from the ideal, and so gets 12. `maxButtons` is thus a guide, not a limit.
    return DistanceFromIdeal(coarse) < DistanceFromIdeal(fine) ? coarse : fine;
}

// Needs at least one chunk, as the first is read without a check.
std::vector<std::string> WordChunks::Shuffled() const {
    // Every order reads the same exactly when all the pieces repeat one text, as in "ha" and "haha".
    const std::string& first = chunks.front();
    // Without this return the loop below would never end for such pieces. A single piece returns
    // here too.
    if (All(chunks, [&](const std::string& chunk) { return first + chunk == chunk + first; })) return chunks;

    std::vector<std::string> shuffled = chunks;
    while (Strings::Join(shuffled, "") == Strings::Join(chunks, "")) Random::Shuffle(shuffled);
    return shuffled;
}

std::string WordChunks::Spell(const std::vector<std::string>& placed) const {
    std::string line;
    for (int i = 0; i < Count(placed); ++i) {
        line += placed[i];
        if (Contains(spaceIndexes, i + 1)) line += ' ';
    }
    return line;
}

bool WordChunks::Spells(const std::vector<std::string>& placed, std::string_view answer) {
    // The pieces were sanitised and put in lower case when they were cut, so only the answer has
    // to go through Judged.
    return Strings::Join(placed, "") == Judged(answer);
}

std::optional<std::vector<std::string>> WordChunks::OrderSpelling(std::vector<std::string> tiles,
                                                                  std::string_view answer) {
    return OrderOf(std::move(tiles), Judged(answer));
}

}  // namespace Tessal
