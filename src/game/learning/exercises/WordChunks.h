#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessal {

/// An answer cut into the lower-case pieces that the word builder offers. Lengths count characters.
struct WordChunks {
    /// Without tags and punctuation, and with single spaces between its words.
    static std::string GetSanitizedAnswer(std::string_view startingAnswer);
    /// What an answer is judged by: its letters in order, sanitised first and then in lower case, as its pieces are, so
    /// that a letter whose case hangs on its neighbours, as a final sigma's does, comes out as in the pieces. The
    /// spaces are left out: the learner chooses the pieces, and the builder puts the spaces in by itself.
    static std::string Judged(std::string_view answer);
    /// The last piece takes what is left over.
    static std::vector<std::string> ChunkWord(std::string_view word, int minLettersPerButton);
    /// Of an answer that is sanitised.
    static WordChunks GetButtonContent(std::string_view answer, int minLettersPerButton);
    /// Sanitises it, and chooses the length that gives about ten pieces.
    static WordChunks Cut(std::string_view answer, int maxButtons);

    /// In an order that does not spell the answer, if there is one.
    std::vector<std::string> Shuffled() const;
    /// The line that these pieces make when placed in this order. The spaces follow their count, not their letters.
    std::string Spell(const std::vector<std::string>& placed) const;
    /// Whether pieces placed in this order are that answer, whatever its spaces (see Judged).
    static bool Spells(const std::vector<std::string>& placed, std::string_view answer);
    /// An order of these tiles, each whole and all of them, that spells the answer (see Spells), or none.
    static std::optional<std::vector<std::string>> OrderSpelling(std::vector<std::string> tiles,
                                                                 std::string_view answer);

    /// In the answer's order.
    std::vector<std::string> chunks;
    /// For each word, the number of pieces up to its end.
    std::vector<int> spaceIndexes;
};

}  // namespace Tessal
