/*
 * Holds the status effects and the defense of one runner. Initialize must set the runner first,
 * because the defense display and the adrenaline bonus read through it. Effects enter by
 * AddEffect, which merges kinds; AgeStatusEffects then takes stacks from those that tick at the
 * given time and drops the ones that run out. Adding, ageing and removing effects fire an event
 * carrying this manager, while defense changes go to the runner's HUD.
 */
#include "game/battle/effects/StatusEffectManager.h"

#include <algorithm>

#include "base/Sort.h"
#include "game/battle/cards/BattlerData.h"
#include "game/battle/cards/CardUseManager.h"
#include "game/battle/hud/RunnerHud.h"
#include "game/battle/runners/Runner.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

TESSAL_COMPONENT(StatusEffectManager);

namespace {

using TickTime = CardEffectType::TickTime;

// Given to both the defense gain and its sound, so the two keep the same delay.
constexpr float PassiveBonusDelay = 0.5f;

// Compares the exact run-time types, so a derived type counts as a kind of its own.
bool IsSameKind(const StatusEffectType& a, const StatusEffectType& b) {
    return typeid(a) == typeid(b);
}

bool IsNegative(const std::shared_ptr<StatusEffectState>& state) {
    return state->As<PoisonEffectType>() || state->As<ExposeCardEffect>() || state->As<DrainCardEffect>() ||
           state->As<FatigueCardEffect>();
}

}  // namespace

// Capped by the type: 3 stacks plus 2 with a maximum of 4 gives 4.
void StatusEffectState::AddStack(int numTurns) {
    numStacks = std::min(numStacks + numTurns, type->GetMaxStacks());
}

void StatusEffectState::Age() {
    // exchange reads skipTick and clears it in one step, so it spares the effect one ageing only.
    // With 2 stacks and skipTick set, three calls leave 2, 1 and 0.
    if (!std::exchange(skipTick, false)) --numStacks;
}

std::string StatusEffectState::GetIconText() const {
    return type->permanent ? "" : std::to_string(numStacks);
}

int StatusEffectState::HealthBase() const {
    return BattlerData::GetBaseHealth(scalingLevel);
}

void StatusEffectManager::OnCreate() {
    Subscribe(AdventureEvents::OnAdrenalineChange, &StatusEffectManager::OnAdrenalineChange);
}

void StatusEffectManager::Initialize(Ref<Runner> carrier) {
    runner = std::move(carrier);
    statusEffects.clear();
}

Ref<Runner> StatusEffectManager::Opponent() const {
    return runner ? runner->GetOpponent() : nullptr;
}

void StatusEffectManager::AddEffect(std::shared_ptr<StatusEffectState> newEffect) {
    const StatusEffectType& type = *newEffect->type;
    if (const auto present =
            FirstOrNull(statusEffects, [&](const auto& state) { return IsSameKind(*state->type, type); })) {
        // The state already held stays, with its own scaling level and skipTick, and the new one
        // is dropped. Only the stacks from the new type are added.
        present->AddStack(type.numStacks);
    } else {
        statusEffects.push_back(std::move(newEffect));
    }
    AdventureEvents::FireStatusEffectChange(this);
}

void StatusEffectManager::RemoveAllEffects() {
    statusEffects.clear();
    AdventureEvents::FireStatusEffectChange(this);
}

void StatusEffectManager::RemoveNegativePlayerEffects() {
    std::erase_if(statusEffects, IsNegative);
    AdventureEvents::FireStatusEffectChange(this);
}

StatusEffectStates StatusEffectManager::GetStartOfTurnStatusEffects() const {
    return TickingAt(TickTime::StartOfTurn);
}

StatusEffectStates StatusEffectManager::GetEndOfTurnStatusEffects() const {
    return TickingAt(TickTime::EndOfTurn);
}

StatusEffectStates StatusEffectManager::TickingAt(TickTime tickTime) const {
    StatusEffectStates ticking =
        Where(statusEffects, [=](const auto& state) { return state->type->GetTickTimeType() == tickTime; });
    // Stable, so effects with the same tick order keep the order in which they were added.
    StableSortBy(ticking, [](const auto& state) { return state->type->GetTickOrder(); });
    return ticking;
}

void StatusEffectManager::AgeStatusEffects(TickTime tickTime) {
    // TickingAt returns a separate list that shares the states, so removing from statusEffects
    // inside the loop does not disturb the iteration.
    for (const auto& state : TickingAt(tickTime)) {
        if (state->type->permanent) continue;
        state->Age();
        if (state->numStacks <= 0) RemoveFirst(statusEffects, state);
    }
    AdventureEvents::FireStatusEffectChange(this);
    if (tickTime == TickTime::StartOfTurn) AdventureEvents::FireRefreshIntent();
}

void StatusEffectManager::IncrementDefense(int defense, float updateUiDelay) {
    // Defense never drops below 0 here: 5 with a change of -8 gives 0.
    curDefense = std::max(0, curDefense + defense);
    UpdateDefenseUi(updateUiDelay);
}

int StatusEffectManager::MultiplyDefense(float multiplier, float updateUiDelay) {
    curDefense = Scaled(multiplier, curDefense);
    UpdateDefenseUi(updateUiDelay);
    return curDefense;
}

void StatusEffectManager::ResetDefense() {
    // With this effect the defense carries over, and the display needs no update.
    if (Find<ReinforcedEffect>()) return;
    curDefense = 0;
    UpdateDefenseUi(0);
}

void StatusEffectManager::UpdateDefenseUi(float delay) {
    // curDefense is read when the delay ends, not when it starts, so after several quick changes
    // the HUD gets the latest value.
    DelaySeconds(delay, [this] {
        if (runner->hud) runner->hud->OnDefenseChange(curDefense);
    });
}

bool StatusEffectManager::IsUnstoppable(int finalDamageFromAttack) const {
    // Needs some defense as well as an attack that did no damage; at 0 defense the answer is false
    // whatever the attack did.
    return Find<UnstoppableForceCardEffect>() && curDefense > 0 && finalDamageFromAttack <= 0;
}

int StatusEffectManager::GetThornsDamage() const {
    const StatusEffectState* thorns = Find<ThornsCardEffect>();
    // Scales with the level stored in the state, not with the level of whoever carries it now.
    return thorns ? thorns->As<ThornsCardEffect>()->GetDamage(thorns->HealthBase()) : 0;
}

void StatusEffectManager::OnAdrenalineChange(int change, float) {
    const auto* dampenNerves = FindEffect<DefenseOnAdrenalineEffect>();
    // Spending adrenaline also raises this event, so only gains count. The size of the gain is not
    // used further: 1 and 3 grant the same defense.
    if (change <= 0 || !dampenNerves) return;
    runner->cardUseManager->ApplyDefense(dampenNerves->GetAmount(BattlerData::GetHeroBaseHealth()), runner,
                                         PassiveBonusDelay);
    AudioEvents::FirePlaySfx(sfxPassiveBonus, PassiveBonusDelay);
}

}  // namespace Tessal
