// The three tables of a course, split by form feeds: units, packs, cards.
#include <cstdint>
#include <string_view>

#include "base/Json.h"
#include "base/Log.h"
#include "game/learning/curriculum/Curriculum.h"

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
    }
    return 0;
}
