#pragma once

#include <string>
#include <vector>

namespace Tessal {

class EnemyCardData;
class PlayerCardData;
class QuickDrawAbility;
class RecipeLootData;

/// What the battle's content must hold as a whole, beyond what each card or enemy checks of itself: the cards that
/// the tutorials and the story name, the wounds, the first quick draw, that no two cards sound alike, and that the
/// moves between them use every intent and every effect and condition that can matter in play. Each broken rule comes
/// back in words.
struct BattleContent {
    std::vector<const PlayerCardData*> cards;
    std::vector<const EnemyCardData*> moves;
    std::vector<const QuickDrawAbility*> quickDraws;
    std::vector<const RecipeLootData*> recipes;

    std::vector<std::string> BrokenRules() const;
};

}  // namespace Tessal
