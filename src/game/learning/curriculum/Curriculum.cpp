/*
 * Turns three tab-separated tables into linked units, categories and cards. RowReader walks the
 * rows of one table, skips those with a blank key and throws a FormatError for those that are too
 * short or hold a bad number. Each Read method looks up its parents among what the one before has
 * stored: packs find their unit, cards their category, and rows without a parent are dropped.
 * Hence the order units, packs, cards, and CleanUp last, which removes what stayed empty and sorts
 * the rest.
 */
#include "game/learning/curriculum/Curriculum.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Sort.h"
#include "base/Strings.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/UnitData.h"

namespace Tessal {

namespace {

namespace UnitColumn {
// The values are column positions counted from 0, so their order must match the file. The same
// goes for the two lists below.
enum { Id, Order, Name, Description, IconKey };
}
namespace PackColumn {
enum {
    Id,
    Unit,
    Order,
    Name,
    Description,
    MultipleChoice,
    TrueOrFalse,
    WordBuilder,
    Tracing,
    Tts,
    PrimaryScript,
    SecondaryScript
};
}
namespace CardColumn {
// FirstAlternative is 9. With MaxAlternatives at 4, the alternative answers take columns 9 to 12.
enum { Id, Pack, Order, Native, NativeContext, Primary, Secondary, TargetContext, Spoken, FirstAlternative };
}

constexpr int MaxAlternatives = 4;

/// Walks the rows of a tab-separated file, past its header and past those that lack a key.
class RowReader {
public:
    // The reader keeps views of the text and the file name, not copies, so both must outlive it.
    // lastRequiredColumn is a position: 4 asks for five columns.
    RowReader(std::string_view text, std::string_view fileName, std::vector<int> keyColumns, int lastRequiredColumn)
        : rest(text), fileName(fileName), keyColumns(std::move(keyColumns)), lastRequiredColumn(lastRequiredColumn) {
        ReadLine();
    }

    bool Next() {
        while (!rest.empty()) {
            ReadLine();
            // Text throws when the row ends before the key column, so a row is skipped for a blank
            // key but reported for a missing one.
            if (Any(keyColumns, [this](int key) { return Text(key).empty() || Text(key) == " "; })) {
                Log::Debug("Important values not set");
                continue;
            }
            // Checked after the keys, so that a row skipped for a blank key is not also held to
            // the full width.
            Require(lastRequiredColumn);
            return true;
        }
        return false;
    }

    std::string_view Text(int column) const {
        Require(column);
        return columns[column];
    }
    /// Empty when the row is too short.
    std::string Trimmed(int column) const { return Has(column) ? Strings::Trim(columns[column]) : ""; }
    // whenMissing applies to rows that are too short. A column that is there but blank counts as
    // off, even if the default is true.
    bool Flag(int column, bool whenMissing = false) const { return Has(column) ? Trimmed(column) == "1" : whenMissing; }
    int Integer(int column) const {
        // The message counts columns from 1, as a reader of the file would.
        if (const auto number = Strings::ParseInt(Text(column))) return *number;
        Fail(fmt::format("column {} is not a whole number", column + 1));
    }

private:
    bool Has(int column) const { return column < Count(columns); }

    void Require(int column) const {
        if (!Has(column)) Fail(fmt::format("it has {} columns, and needs {}", columns.size(), lastRequiredColumn + 1));
    }

    [[noreturn]] void Fail(std::string_view reason) const {
        throw FormatError(fmt::format("{}, line {}: {}", fileName, lineNumber, reason));
    }

    void ReadLine() {
        // Without a further newline, find returns npos and substr takes all that is left, so a
        // last line needs no line end.
        std::string_view line = rest.substr(0, rest.find('\n'));
        // Skips the newline too. The min matters on a last line without one, where size + 1 would
        // run past the end.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        ++lineNumber;

        columns.clear();
        // Cuts at each tab, and the text after the last one becomes the final column below. Two
        // tabs in a row give an empty column, so later columns keep their positions: "7", tab,
        // tab, "x" gives "7", "" and "x".
        for (std::size_t tab; (tab = line.find('\t')) != line.npos; line.remove_prefix(tab + 1)) {
            columns.push_back(line.substr(0, tab));
        }
        columns.push_back(line);
    }

    std::string_view rest;
    std::string_view fileName;
    std::vector<int> keyColumns;
    int lastRequiredColumn;
    // Views into the file text, replaced by each ReadLine. Whatever must outlast the row has to be
    // copied into a string.
    std::vector<std::string_view> columns;
    int lineNumber = 0;
};

std::vector<std::string> ReadAlternatives(const RowReader& row) {
    std::vector<std::string> alternatives;
    for (int i = 0; i < MaxAlternatives; ++i) {
        std::string answer = row.Trimmed(CardColumn::FirstAlternative + i);
        // Gaps close up: "a", blank, "b" gives two alternatives. Trimmed returns an empty text for
        // absent columns, so short rows need no check here.
        if (!answer.empty()) alternatives.push_back(std::move(answer));
    }
    return alternatives;
}

}  // namespace

void Curriculum::ReadUnits(std::string_view text, std::string_view fileName) {
    using namespace UnitColumn;
    for (RowReader row(text, fileName, {Id, Order, Name}, IconKey); row.Next();) {
        allUnitData.push_back(std::make_shared<UnitData>(row.Integer(Id), std::string(row.Text(Name)),
                                                         row.Integer(Order), std::string(row.Text(Description)),
                                                         row.Trimmed(IconKey)));
    }
}

void Curriculum::ReadPacks(std::string_view text, std::string_view fileName, int languagePairId) {
    using namespace PackColumn;
    // Tracing is the last column a row must have. Tts and the two script columns may be absent and
    // fall back to their defaults.
    for (RowReader row(text, fileName, {Id, Unit, Order, Name}, Tracing); row.Next();) {
        // Null when the unit is unknown. The category is still built, so that its exercises are
        // checked, but it is not stored.
        const auto unit = FindUnit(row.Integer(Unit));
        const auto category = std::make_shared<CategoryData>(row.Integer(Id), std::string(row.Text(Name)),
                                                             row.Integer(Order), row.Text(Description), unit.get());
        // True or false comes before multiple choice in this call, the reverse of the columns in
        // the file.
        category->SetExercisesActive(row.Flag(TrueOrFalse), row.Flag(MultipleChoice), row.Flag(WordBuilder),
                                     row.Flag(Tracing));
        category->SetOptions(row.Flag(Tts, true), row.Flag(PrimaryScript), row.Flag(SecondaryScript));

        // A pack without exercises goes into no list, so ReadCards finds no category for its cards
        // and skips them too.
        if (!category->tfActive && !category->mcActive && !category->wordBuilderActive && !category->tracingActive) {
            Log::Error("No exercises active for category id: {}, language id: {}", category->id, languagePairId);
        } else if (unit) {
            unit->categories.push_back(category);
            allCategories.push_back(category);
        }
    }
}

void Curriculum::ReadCards(std::string_view text, std::string_view fileName) {
    using namespace CardColumn;
    std::unordered_map<int, CategoryData*> categoriesById;
    // The raw pointers hold because allCategories keeps the categories alive and does not change
    // during the read. If two categories share an id, emplace keeps the first.
    for (const auto& category : allCategories) categoriesById.emplace(category->id, category.get());

    for (RowReader row(text, fileName, {Id, Pack, Order, Native, Primary}, TargetContext); row.Next();) {
        const auto id = Strings::ParseInt(row.Text(Id));
        const auto categoryId = Strings::ParseInt(row.Text(Pack));
        // An id that is not a number skips the card quietly, whereas a bad order in the next line
        // throws.
        if (!id || !categoryId) continue;
        const int order = row.Integer(Order);
        const auto found = categoriesById.find(*categoryId);
        if (found == categoriesById.end()) continue;

        CategoryData* category = found->second;
        const auto card = std::make_shared<FlashCardData>();
        card->Initialize(*id, row.Trimmed(Native), row.Trimmed(NativeContext), row.Trimmed(Primary),
                         row.Trimmed(Secondary), row.Trimmed(TargetContext), order, row.Trimmed(Spoken), category);
        card->SetAlternativeTargetAnswers(ReadAlternatives(row));
        category->flashCards.push_back(card);
        // unitData is set for each category found here, because ReadPacks stores a category only
        // when it has a unit.
        category->unitData->allFlashCards.push_back(card);
        allFlashCards.push_back(card);
        // With a repeated id, FindCard keeps returning the first card, though both are in the
        // lists.
        cardsById.emplace(*id, card);
    }
}

void Curriculum::CleanUp() {
    const auto hasNoCards = [](const auto& category) { return category->flashCards.empty(); };
    std::erase_if(allCategories, hasNoCards);
    // The sorts are stable, so cards of equal order stay as in the file. allCategories itself is
    // not sorted.
    for (const auto& category : allCategories) StableSortBy(category->flashCards, &FlashCardData::order);
    for (const auto& unit : allUnitData) {
        std::erase_if(unit->categories, hasNoCards);
        StableSortBy(unit->categories, &CategoryData::order);
    }
    // Must follow the loop: a unit whose packs all lacked cards has an empty category list only
    // once they are erased.
    std::erase_if(allUnitData, [](const auto& unit) { return unit->categories.empty(); });
    StableSortBy(allUnitData, &UnitData::order);
}

std::shared_ptr<UnitData> Curriculum::FindUnit(int id) const {
    return FirstOrNull(allUnitData, [id](const auto& unit) { return unit->id == id; });
}

std::shared_ptr<FlashCardData> Curriculum::FindCard(int id) const {
    const auto found = cardsById.find(id);
    return found == cardsById.end() ? nullptr : found->second;
}

}  // namespace Tessal
