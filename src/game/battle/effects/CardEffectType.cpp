/*
 * Decides whether a card's effect applies, and supplies the text and number formatting shared by
 * effect descriptions. CanBeApplied adds the user's boost condition to the conditions on the
 * opponent, and every condition it tests must hold when set.
 */
#include "game/battle/effects/CardEffectType.h"

#include <fmt/core.h>

#include "base/Archive.h"
#include "base/Lists.h"
#include "game/battle/effects/CardEffects.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/runners/Runner.h"

namespace Tessal {

void CardEffectType::Fields(Archive& field) {
    field("whenBoosted", whenBoosted);
    field("onDiscard", onDiscard);
    field("onEnemyExposed", onEnemyExposed);
    field("onPoisoned", onPoisoned);
    field("onInterrupt", onInterrupt);
}

bool CardEffectType::CanBeApplied(const CardEffects& cardEffects, const Runner& cardUser,
                                  const Runner& opponent) const {
    return (!whenBoosted || cardUser.statusEffectManager->HasBoost()) && PassesOpponentCriteria(cardEffects, opponent);
}

bool CardEffectType::PassesOpponentCriteria(const CardEffects& cardEffects, const Runner& opponent) const {
    if (onEnemyExposed && !opponent.statusEffectManager->IsExposed()) return false;
    if (onPoisoned && !opponent.statusEffectManager->IsPoisoned()) return false;
    // An interrupt needs both an opponent who is charging and a stun effect on the same card.
    return !onInterrupt || (opponent.IsCharging() && cardEffects.stunEffect);
}

bool CardEffectType::HasCardTooltip() const {
    // Only the types of the pages matter here, so a health base of 0 will do. An effect without
    // pages has no card tooltip.
    return Any(GetTooltip(0), [](const TooltipData& page) { return page.type != TooltipData::Type::StatusEffect; });
}

// Only one prefix is given, and the order of the checks sets which: with both whenBoosted and
// onPoisoned set, the line starts with "Boosted".
std::string CardEffectType::GetDescriptionBase() const {
    if (whenBoosted) return "<b>Boosted: </b>";
    if (onDiscard) return "<b>Discard: </b>";
    if (onEnemyExposed) return "<b>On Exposed: </b>";
    if (onPoisoned) return "<b>On Poisoned: </b>";
    if (onInterrupt) return "<b>Interrupted: </b>";
    return {};
}

void StatusEffectType::Fields(Archive& field) {
    CardEffectType::Fields(field);
    field("numStacks", numStacks);
    field("skipFirstTick", skipFirstTick);
    field("permanent", permanent);
    field("hasCustomTickTime", hasCustomTickTime);
    field("customTickTime", customTickTime);
}

std::string StatusEffectType::StackString() const {
    return permanent ? "" : fmt::format("× {}", numStacks);
}

TooltipData StatusEffectType::Page(std::string title, std::string description, TooltipData::Type type) const {
    return {std::move(title), std::move(description), type, this};
}

// A factor of 0.3 and an amount of 24 give 7.2, which becomes 7.
int Scaled(float factor, int amount) {
    return RoundToInt(factor * static_cast<float>(amount));
}

// Seven digits hide float error: 0.3f times 100 is slightly over 30, yet prints as "30". From
// 10,000,000 up, this format switches to exponents, such as "1e+07".
std::string FormatNumber(float number) {
    return fmt::format("{:.7g}", number);
}

std::string FormatPercent(float fraction) {
    return FormatNumber(fraction * 100) + "%";
}

}  // namespace Tessal
