// The three tables of a course, split by form feeds: units, packs, cards. Each card's texts are then cut into the word
// builder's pieces, as a question in either language would be.
#include <cstdint>
#include <string_view>

#include "base/Json.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "game/learning/curriculum/Curriculum.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/exercises/WordChunks.h"

namespace {

/// The word builder's ten tiles.
constexpr int MaxButtons = 10;

/// The pieces, shuffled and then placed back in the answer's order, are judged to spell it, and their line has a space
/// where the answer has one.
void CheckWordBuilder(const std::string& answer) {
    using namespace Tessal;
    const WordChunks chunks = WordChunks::Cut(answer, MaxButtons);
    if (chunks.chunks.empty()) __builtin_trap();
    (void)chunks.Shuffled();
    if (!WordChunks::Spells(chunks.chunks, answer)) __builtin_trap();
    const std::string line = Strings::Trim(chunks.Spell(chunks.chunks));
    if (Strings::Split(line, " ").size() != Strings::Split(WordChunks::GetSanitizedAnswer(answer), " ").size())
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Tessal::Log::SetConsoleLevel(Tessal::Log::Level::Error), true);
    (void)quiet;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view tables[3];
    for (std::string_view& table : tables) {
        table = rest.substr(0, rest.find('\f'));
        rest.remove_prefix(std::min(table.size() + 1, rest.size()));
    }
    Tessal::Curriculum curriculum;
    try {
        curriculum.ReadUnits(tables[0], "Units.tsv");
        curriculum.ReadPacks(tables[1], "Packs.tsv", 1);
        curriculum.ReadCards(tables[2], "Cards.tsv");
        curriculum.CleanUp();
    } catch (const Tessal::FormatError&) {
        return 0;
    }
    for (const auto& card : curriculum.allFlashCards) {
        if (!card->SupportsWordBuilder()) continue;
        CheckWordBuilder(card->targetPrimary);
        CheckWordBuilder(card->nativeText);
    }
    return 0;
}
