/*
 * Plays a card: UseCard gathers a Use, sends it through the Process methods in a fixed order, and
 * from what they recorded picks the block type, the flinch, the sounds and the adrenaline change.
 * Damage is summed at once, while texts, statuses and visual effects wait in DelaySeconds, mostly
 * for the card's hit time. The attack must come before the stun and the life leech, which read
 * finalDamage. ApplyEffectTicks is a second way in, for effects that work over time, and shares
 * the Apply methods with card play.
 */
#include "game/battle/cards/CardUseManager.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/Random.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/cards/BattlerData.h"
#include "game/battle/runners/EnemyRunner.h"
#include "game/battle/runners/Health.h"
#include "game/battle/turns/ActiveDeck.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/devtools/GameSettings.h"

namespace Tessal {

TESSAL_COMPONENT(CardUseManager);

namespace {

// After the hit, in seconds.
constexpr float ThornsCheckDelay = 0.1f;
constexpr float IntentRefreshDelay = 0.1f;
constexpr float LeechHealDelay = 0.5f;
constexpr float ShortTemperDelay = 1;

constexpr float ThornsDamageDelay = 1;
constexpr float TickInterval = 0.75f;
constexpr float VfxLifetime = 10;
constexpr int LethalDamage = 9999;
constexpr int AllAdrenaline = 100;

/// Spends the target's defense on `damage`, and gives what is left of that.
int Absorb(const Runner& target, int damage, float updateUiDelay) {
    // Read before the increment changes it. With 5 defense, 12 damage leaves 7; with 20 defense
    // the difference is -8, which counts as 0.
    const int defense = target.statusEffectManager->curDefense;
    target.statusEffectManager->IncrementDefense(-damage, updateUiDelay);
    return std::max(0, damage - defense);
}

int WithDeveloperSettings(int damage, const Runner& user, const Runner& target) {
    const GameSettings& settings = *App::settings;
    const int health = static_cast<int>(target.health->health);
    if (user.runnerType == Runner::RunnerType::Player) {
        // Takes precedence over maxDamage when both are set.
        if (settings.hitEnemyToLowHealth) return health - Random::Range(2, 7);
        return settings.maxDamage ? LethalDamage : damage;
    }
    if (settings.hitPlayerToLowHealth) damage = health - Random::Range(2, 4);
    if (settings.maxDamageTaken) damage = LethalDamage;
    // Comes last, so that it also overrules the two settings above: at 20 health, damage of 20 or
    // more becomes 0, while 19 stays.
    return settings.neverDie && target.health->health <= static_cast<float>(damage) ? 0 : damage;
}

float HeightFraction(CardVfx::VfxPosition position) {
    return position == CardVfx::VfxPosition::Top ? 1 : position == CardVfx::VfxPosition::Middle ? 0.5f : 0;
}

/// The copies know the statuses of the moment from the start.
void AddCopies(ActiveDeck& deck, const PlayerCardData* card, int quantity, const Ref<Runner>& owner) {
    for (int i = 0; i < quantity; ++i) {
        const auto copy = std::make_shared<BattleCardState>(card, App::AdventurerLevel());
        // Without this the copy would have no opponent, and so no status modifiers, until the next
        // status change.
        copy->ProcessStatusEffects(owner->statusEffectManager);
        deck.AddToBiggestPileAndShuffle(copy);
    }
}

}  // namespace

/// One play of one card.
struct CardUseManager::Use {
    /// The effect, if the card has it and its conditions hold.
    template <class Effect>
    const Effect* Active(const std::optional<Effect>& effect) const {
        // The pointer leads into the card's effects and not into this Use, so what it points to
        // may be kept for a delayed step after the Use is gone.
        return effect && effect->CanBeApplied(effects, *user, *opponent) ? &*effect : nullptr;
    }
    bool Allows(const CardCue& cue) const { return !cue.onlyWhenBoosted || user->statusEffectManager->HasBoost(); }

    BattleCardState& card;
    Ref<Runner> user;
    Ref<Runner> opponent;
    ActiveDeck* deck;

    // Members are initialized in the order of their declaration, and from here on they build on
    // earlier ones: effects on card, enemyUser on user, level on enemyUser, healthBase on level.
    // Moving one above its source would read an uninitialized member.
    const CardEffects& effects = *card.cardEffects;
    Ref<EnemyRunner> enemyUser = user.As<EnemyRunner>();
    // An enemy's card scales with that enemy's level, the hero's with the adventurer level.
    int level = enemyUser ? enemyUser->state.level : App::AdventurerLevel();
    int healthBase = BattlerData::GetBaseHealth(level);
    float hitTime = card.cardData->useAnimationData->hitTime;

    bool attacked = false;
    /// The opponent flinches: it was attacked, stunned or poisoned.
    bool struck = false;
    /// What got past the defense.
    int finalDamage = 0;
};

void CardUseManager::UseCard(const std::shared_ptr<BattleCardState>& cardState, const Ref<Runner>& cardUser,
                             const Ref<Runner>& opponent, const std::shared_ptr<ActiveDeck>& deck) {
    // Lives until this method returns. Delayed steps must therefore capture the runners or plain
    // values, never the Use itself.
    Use use{*cardState, cardUser, opponent, deck.get()};
    // Has to be read before ProcessAttack, which spends the defense. Afterwards a broken defense
    // would look like none, and a partial block couldn't be told from a clean hit.
    const bool wasDefended = opponent->statusEffectManager->curDefense > 0;

    ProcessVfx(use);
    ProcessDefense(use);
    ProcessAttack(use);
    ProcessFollowUps(use);
    ProcessAfflictions(use);
    ProcessStances(use);
    ProcessPoisons(use);
    ProcessTurnEffects(use);
    ProcessTraits(use);

    BlockType blockType = BlockType::None;
    // An attack of 12 against 5 defense leaves 7 and is a partial block; against 12 defense it
    // leaves 0 and is a full one. Without defense, a hit of 12 stays None.
    if (use.attacked && use.finalDamage == 0) blockType = BlockType::Full;
    if (use.attacked && use.finalDamage > 0 && wasDefended) blockType = BlockType::Partial;
    if (use.attacked || use.struck) opponent->StartRoutine(opponent->StartHitAnimation(blockType, use.hitTime));
    if (blockType != BlockType::None) AudioEvents::FirePlaySfx(sfxBlock->audioClip, sfxBlock->PlayTime(use.hitTime));

    if (cardState->IsPlayerCard() && !cardState->playerCardData->IsWound()) {
        ProcessAdrenaline(use);
        // The statuses of this play land at the hit time, so the refresh waits a little longer to
        // take them in.
        DelaySeconds(use.hitTime + IntentRefreshDelay, AdventureEvents::FireRefreshIntent);
    }
    ProcessSfx(use, blockType);
}

template <class Effect>
void CardUseManager::Buff(const Use& use, const std::optional<Effect>& effect, std::string text) {
    if (!use.Active(effect)) return;
    ApplyStatusEffect(use.user, *effect, use.level, use.hitTime);
    if (!text.empty()) QueueStatusText(use.user, std::move(text), true, use.hitTime);
}

template <class Effect>
void CardUseManager::Debuff(const Use& use, const std::optional<Effect>& effect, std::string text) {
    if (!use.Active(effect)) return;
    Ref<Runner> target = use.opponent;
    // Effects without an applyToSelf member compile too, and go to the opponent. The test works
    // because the type is a template parameter.
    if constexpr (requires { effect->applyToSelf; }) {
        if (effect->applyToSelf) target = use.user;
    }
    ApplyStatusEffect(target, *effect, use.level, use.hitTime);
    QueueStatusText(target, std::move(text), false, use.hitTime);
}

// ---- The effects

void CardUseManager::ProcessDefense(Use& use) {
    if (const auto* defense = use.Active(use.effects.defenseEffect)) {
        ApplyDefense(defense->GetAmount(use.healthBase), use.user, use.hitTime);
    }
    Buff(use, use.effects.defenseOnAdrenalineEffect);
    // Follows the flat defense, so that a card with both multiplies what it has just given as
    // well.
    if (const auto* multiplier = use.Active(use.effects.defenseMultiplierEffect)) {
        ApplyDefenseMultiplier(multiplier->multiplier, use.user, use.hitTime);
    }
}

void CardUseManager::ProcessAttack(Use& use) {
    if (const auto* damage = use.Active(use.effects.damageEffect)) {
        use.attacked = true;
        use.finalDamage = ProcessDamageCard(use, *damage);
        if (!damage->applyToSelf && !use.effects.bypassThornsEffect) {
            // Captures the two runners by value, since the Use no longer exists when the check
            // runs. Waiting until after the hit puts the thorns' answer behind the blow that
            // provoked it.
            DelaySeconds(use.hitTime + ThornsCheckDelay,
                         [this, user = use.user, opponent = use.opponent] { CheckForThornsDamage(user, opponent); });
        }
        if (!damage->applyToSelf) CheckForShortTemper(use);
    }
    if (const auto* explode = use.Active(use.effects.explodeEffect)) {
        use.attacked = true;
        // Added to the damage above, so that a card with both effects reports one total to the
        // block type, the stun and the leech.
        use.finalDamage += ProcessExplodeCard(use, *explode);
    }
    if (const auto* scaling = use.Active(use.effects.scalingDamageEffect)) {
        int& bonus = use.card.damageModifierFromCardUse;
        // Raised after the damage was dealt, so a play doesn't profit from its own bonus. The
        // bonus stays with this copy of the card: with a step of 12 and a maximum of 30 it goes
        // 12, 24, 30 and then stays there.
        bonus = std::min(scaling->GetMaxBonus(use.healthBase), bonus + scaling->GetBonus(use.healthBase));
    }
}

void CardUseManager::ProcessFollowUps(Use& use) {
    Buff(use, use.effects.damageMultiplierStatusEffect, "Buff!");
    if (const auto* draw = use.Active(use.effects.drawCardEffect)) AdventureEvents::FireQueueDrawCards(draw->numCards);
    if (const auto* stun = use.Active(use.effects.stunEffect)) {
        // Set even if ApplyStun then finds the opponent immune, so the flinch is played either
        // way.
        use.struck = true;
        ApplyStun(use, *stun);
    }
    Buff(use, use.effects.healEffect);
    // Separate from the status above: a card may heal at once, over time or both. With no stacks,
    // ApplyStatusEffect adds nothing and just this part remains.
    if (const auto* heal = use.Active(use.effects.healEffect); heal && heal->percentHealedOnUse > 0) {
        ApplyHeal(use.user, heal->GetHealthOnUse(use.healthBase), use.hitTime);
    }
}

void CardUseManager::ProcessAfflictions(Use& use) {
    Debuff(use, use.effects.fatigueEffect, "Fatigued!");
    Debuff(use, use.effects.exposeEffect, "Exposed!");
    // Takes away what has been built; the status on the next line is what keeps ProcessAdrenaline
    // from building more.
    if (use.Active(use.effects.drainEffect)) AdventureEvents::FireAdrenalineChange(-AllAdrenaline, use.hitTime);
    Debuff(use, use.effects.drainEffect, "Drained!");
    if (const auto* add = use.Active(use.effects.addCardsToDiscardEffect)) {
        // The deck is dereferenced without a test. EnemyCardData::Check refuses this effect, so it
        // is needed for the hero's cards alone.
        AddCopies(*use.deck, add->card, add->quantity, use.user);
    }
    if (const auto* discard = use.Active(use.effects.discardCardsEffect)) {
        AdventureEvents::FireQueueDiscardCards(discard->numCards);
    }
}

void CardUseManager::ProcessStances(Use& use) {
    Buff(use, use.effects.furyCardEffect, "Fury!");
    Buff(use, use.effects.thornsCardEffect, "Thorns!");
    if (const auto* shield = use.Active(use.effects.shieldOverTimeEffect); shield && shield->shieldOnUse > 0) {
        use.user->statusEffectManager->IncrementDefense(shield->GetShieldAmount(BattlerData::GetHeroBaseHealth()),
                                                        use.hitTime);
    }
    Buff(use, use.effects.shieldOverTimeEffect, "Defense!");
    // Heals by what got past the defense, so a full block gives nothing. With a multiple of 0.5
    // and 20 damage it heals 10, half a second after the hit.
    if (const auto* leech = use.Active(use.effects.lifeLeachEffect); leech && use.finalDamage > 0) {
        ApplyHealWithSound(use.user, Scaled(leech->multipleHealed, use.finalDamage), use.hitTime + LeechHealDelay);
    }
}

void CardUseManager::ProcessPoisons(Use& use) {
    // Poison doesn't count as an attack, so without this a card that just poisons would cause no
    // flinch.
    if (use.Active(use.effects.poisonCardEffect) || use.Active(use.effects.leechOverTimeEffect)) use.struck = true;
    Debuff(use, use.effects.poisonCardEffect, "Poisoned!");
    Debuff(use, use.effects.leechOverTimeEffect, "Poisoned!");
    Buff(use, use.effects.reinforcedEffect, "Reinforced!");
    if (use.Active(use.effects.curePoisonEffect)) {
        use.user->StartRoutine(use.user->CureNegativePlayerEffects(use.hitTime));
        QueueStatusText(use.user, "Antidote!", true, use.hitTime);
    }
}

void CardUseManager::ProcessTurnEffects(Use& use) {
    Buff(use, use.effects.boostEffect, "Boosted!");
    if (const auto* change = use.Active(use.effects.phaseChangeEffect)) ProcessPhaseChange(use, *change);
    Buff(use, use.effects.freeFinishersEffect, "Free Finishers!");
    if (const auto* cost = use.Active(use.effects.energyCostIncrementEffect))
        use.card.energyModifier += cost->increment;
    if (const auto* gain = use.Active(use.effects.gainEnergyEffect)) {
        const int energy = gain->numEnergy;
        AdventureEvents::FireEnergyIncrement(energy, use.hitTime);
        // A negative number brings its own sign, so just the positive ones need a plus: 2 reads
        // "+2 Energy" and -1 reads "-1 Energy".
        QueueStatusText(use.user, fmt::format("{}{} Energy", energy > 0 ? "+" : "", energy), energy >= 0, use.hitTime);
    }
    if (const auto* wounds = use.Active(use.effects.woundCardEffect)) ProcessWounds(use, *wounds);
}

void CardUseManager::ProcessTraits(Use& use) {
    Buff(use, use.effects.focusEffect, "Focused!");
    if (use.Active(use.effects.fleeEffect)) use.user->Flee(use.hitTime);
    Buff(use, use.effects.unpredictableEffect, "Unpredictable!");
    Buff(use, use.effects.unstoppableForceEffect, "Unstoppable!");
    Buff(use, use.effects.doubleAdrenalineGainEffect, "Adrenaline Gain x2!");
    Buff(use, use.effects.shortTemperEffect, "Short Temper!");
}

int CardUseManager::ProcessDamageCard(const Use& use, const DamageCardEffect& effect) {
    const Ref<Runner>& target = effect.applyToSelf ? use.user : use.opponent;
    // ProcessHit deals damage through the hitter's HurtOpponent. For damage to the user itself,
    // the opponent must therefore be the hitter.
    const Ref<Runner>& hitter = effect.applyToSelf ? use.opponent : use.user;

    int damage = effect.GetAmount(use.healthBase) + use.card.damageModifierFromCardUse;
    if (const auto* extra = use.Active(use.effects.extraDamageEffect)) damage += extra->GetAmount(use.healthBase);
    if (const auto* bash = use.Active(use.effects.defenseAsDamageEffect)) {
        const int defense = use.user->statusEffectManager->curDefense;
        Log::Debug("Getting defense as damage. Cur defense: {} total amount: {}", defense, bash->GetAmount(defense));
        damage += bash->GetAmount(defense);
    }
    // An amount worked out at the card's last ProcessStatusEffects, not a factor. Effects on the
    // card such as Fury or Expose are already in it and must not be applied again here.
    if (!effect.ignoreStatusEffects) damage += use.card.StatusEffectDamageModifier();
    // Tested before Absorb, which spends the defense that it asks about. It scales the whole
    // damage: 20 with a multiplier of 2 becomes 40, and 10 defense then lets 30 through.
    if (use.effects.shieldCrusherEffect && target->statusEffectManager->curDefense > 0) {
        damage = Scaled(use.effects.shieldCrusherEffect->damageMultiplier, damage);
    }
    if (!effect.ignoreDefense) damage = Absorb(*target, damage, use.hitTime);
    // Runs after the defense, so the settings decide the final number: with maxDamage even a fully
    // blocked hit is lethal.
    if (!effect.applyToSelf) damage = WithDeveloperSettings(damage, *use.user, *target);
    ProcessHit(hitter, target, damage, use.hitTime);
    return damage;
}

int CardUseManager::ProcessExplodeCard(const Use& use, const ExplodeCardEffect& effect) {
    // Comes before the hit that kills the user below.
    use.user->SkipDeathAnimation();
    const int damage = Absorb(*use.opponent, effect.GetAmount(use.healthBase), use.hitTime);
    ProcessHit(use.user, use.opponent, damage, use.hitTime);
    // The user's own defense isn't asked, so the explosion costs it its life even when the
    // opponent blocks all the damage. The returned number covers the opponent's share alone.
    ProcessHit(use.opponent, use.user, LethalDamage, use.hitTime);
    return damage;
}

void CardUseManager::CheckForThornsDamage(const Ref<Runner>& cardUser, const Ref<Runner>& opponent) {
    // The opponent may have gone between the hit and this check, and then there are no thorns.
    const int thorns = opponent ? opponent->statusEffectManager->GetThornsDamage() : 0;
    if (thorns == 0) return;
    const int damage = Absorb(*cardUser, thorns, 0);
    const BlockType harmless = opponent->statusEffectManager->curDefense > 0 ? BlockType::Full : BlockType::None;
    ApplyDamageToTarget(cardUser, damage, damage > 0 ? BlockType::Partial : harmless, ThornsDamageDelay);
}

void CardUseManager::CheckForShortTemper(const Use& use) {
    const auto* temper = use.opponent->statusEffectManager->FindEffect<ShortTemperCardEffect>();
    // The chance is a fraction from 0 to 1: at 0.25 a roll of 0.1 brings Fury and a roll of 0.6
    // doesn't.
    if (!temper || Random::Range(0.f, 1.f) > temper->percentChance) return;
    ApplyStatusEffect(use.opponent, temper->furyEffect, use.level, use.hitTime + ShortTemperDelay);
    QueueStatusText(use.opponent, "Fury!", true, use.hitTime + ShortTemperDelay);
}

void CardUseManager::ApplyStun(const Use& use, const StunCardEffect& effect) {
    const StatusEffectManager& statuses = *use.opponent->statusEffectManager;
    // IsUnstoppable is asked with the damage that got through, which is why the stun is handled
    // after the attack.
    if (statuses.IsFocused() || statuses.IsUnstoppable(use.finalDamage)) {
        return QueueStatusText(use.opponent, "Immune!", true, use.hitTime);
    }
    if (use.opponent->IsCharging()) QueueStatusText(use.opponent, "Interrupted!", false, use.hitTime);
    use.opponent->StartRoutine(use.opponent->GetStunned(effect.numTurns, use.hitTime));
}

void CardUseManager::ProcessPhaseChange(const Use& use, const PhaseChangeCardEffect& effect) {
    // PlayerCardData::Check already refuses such a card. This guards the dereference below, as
    // enemyUser is null when the user isn't an enemy.
    if (!use.enemyUser) throw std::logic_error("Players can't use phase change");
    QueueStatusText(use.user, "Phase Change!", true, use.hitTime);
    use.enemyUser->StartRoutine(use.enemyUser->PhaseChange(effect.newPhaseIndex, use.hitTime));
    Log::Debug("PHASE CHANGE!");
}

void CardUseManager::ProcessWounds(const Use& use, const WoundCardEffect& effect) {
    // By the checks in CardData.cpp a hero's wound card must have applyToSelf and an enemy's must
    // not, so the target is the hero in both cases and has a deck.
    const Ref<Runner>& target = effect.applyToSelf ? use.user : use.opponent;
    Log::Debug("Adding wound to pile, cur deck size: {}", target->deck->AllCards().size());
    AddCopies(*target->deck, effect.card, effect.quantity, target);
    QueueStatusText(target, "Wounded!", false, use.hitTime);
}

void CardUseManager::ProcessAdrenaline(const Use& use) {
    const PlayerCardData& card = *use.card.playerCardData;
    const StatusEffectManager& statuses = *use.user->statusEffectManager;
    int change = 0;
    if (card.adrenalineUsed > 0) {
        // A finisher spends and builds nothing. While finishers are free the total cost is 0, so
        // no change is sent.
        change = -use.card.TotalAdrenalineCost();
    } else if (!statuses.IsDrained()) {
        if (use.effects.adrenalineEffect) change = use.effects.adrenalineEffect->numAdrenaline;
        // Replaces the amount above instead of adding to it. It goes by the printed cost and is at
        // least 1: a card of cost 2 builds 2, or 4 with the doubled gain, and one of cost 0 builds
        // 1.
        if (use.effects.damageEffect) change = card.GetAdrenalineBuilt();
        if (change > 0 && statuses.HasDoubleAdrenalineGain()) change *= 2;
    }
    // The amount is settled now and just its arrival is delayed, so a Drain that lands in between
    // doesn't alter it.
    if (change != 0) DelaySeconds(use.hitTime, [change] { AdventureEvents::FireAdrenalineChange(change, 0); });
}

void CardUseManager::ProcessVfx(const Use& use) {
    for (const CardVfx& vfx : use.card.cardData->cardVfx) {
        if (!use.Allows(vfx)) continue;
        const bool onSelf = vfx.target == CardVfx::VfxTarget::Self;
        QueueVfx(onSelf ? use.user : use.opponent, vfx, static_cast<bool>(use.enemyUser), vfx.StartTime(use.hitTime));
    }
}

void CardUseManager::ProcessSfx(const Use& use, BlockType blockType) {
    for (const CardSfx& sound : use.card.cardData->cardSfx) {
        // A full block silences the card's own sounds except those marked playOnBlock; the block
        // sound comes from UseCard.
        if (!use.Allows(sound) || (blockType == BlockType::Full && !sound.playOnBlock)) continue;
        // Looks at the opponent as it is now. An Expose from this same card lands after a delay
        // and doesn't count yet.
        if (sound.onlyOnExposed && !use.opponent->statusEffectManager->IsExposed()) continue;
        // Starts the clip early enough for its impact to fall on the moment: with a start time of
        // 0.5 and an impactTime of 0.2 it plays at 0.3.
        AudioEvents::FirePlaySfx(sound.sfx->audioClip, sound.sfx->PlayTime(sound.StartTime(use.hitTime)));
    }
}

// ---- Ticks

void CardUseManager::ApplyEffectTicks(const Ref<Runner>& target, const StatusEffectStates& states) {
    float time = 0;
    for (const auto& state : states) {
        // Comes from the state and not from the target, so the amounts don't depend on who bears
        // the effect.
        const int healthBase = state->HealthBase();
        if (const auto* heal = state->As<HealCardEffect>()) {
            ApplyHealWithSound(target, heal->GetHealthPerTick(healthBase), time);
        } else if (const auto* poison = state->As<PoisonCardEffect>()) {
            // Goes straight to ApplyDamageToTarget without Absorb, so defense doesn't soften
            // poison or, below, leeching.
            ApplyDamageToTarget(target, poison->GetDamagePerTick(healthBase), BlockType::None, time);
        } else if (const auto* leech = state->As<LeechOverTimeEffect>()) {
            ApplyDamageToTarget(target, leech->GetLeechAmount(healthBase), BlockType::None, time);
            // The healing follows the damage by half a second, which still falls before the next
            // state's turn. A leecher that is gone or dead gets nothing, but the target is hurt
            // all the same.
            if (const Ref<Runner> leecher = target->GetOpponent(); leecher && leecher->isAlive) {
                ApplyHealWithSound(leecher, leech->GetHealAmount(healthBase), time + LeechHealDelay);
            }
        } else if (const auto* shield = state->As<ShieldOverTimeEffect>()) {
            ApplyDefense(shield->GetShieldAmount(healthBase), target, time);
            AudioEvents::FirePlaySfx(sfxShield, time);
        }
        // Gives each state a moment of its own, at 0, 0.75, 1.5 seconds and so on, so that their
        // numbers and sounds don't fall together.
        time += TickInterval;
    }
}

// ---- What lands after a delay. The other runner may be gone by then.

void CardUseManager::ApplyDefense(int defense, const Ref<Runner>& cardUser, float hitTime) {
    cardUser->statusEffectManager->IncrementDefense(defense, hitTime);
    QueueText(cardUser, std::to_string(defense), TextType::Defense, hitTime);
}

void CardUseManager::ApplyDefenseMultiplier(float multiplier, const Ref<Runner>& cardUser, float hitTime) {
    const int before = cardUser->statusEffectManager->curDefense;
    // There is nothing to multiply, and without this a text of 0 would float up.
    if (before <= 0) return;
    const int after = cardUser->statusEffectManager->MultiplyDefense(multiplier, hitTime);
    // Shows the gain, not the new total: 10 defense multiplied by 1.5 becomes 15 and shows 5.
    QueueText(cardUser, std::to_string(after - before), TextType::Defense, hitTime);
}

void CardUseManager::ProcessHit(const Ref<Runner>& hitter, const Ref<Runner>& target, int damageAfterDefense,
                                float hitTime) {
    // Nothing got through, so the text takes the place of the number and HurtOpponent isn't
    // started.
    if (damageAfterDefense <= 0) return QueueStatusText(target, "Blocked!", true, hitTime);
    QueueText(target, std::to_string(damageAfterDefense), TextType::Damage, hitTime);
    hitter->StartRoutine(hitter->HurtOpponent(damageAfterDefense, hitTime));
}

void CardUseManager::ApplyDamageToTarget(const Ref<Runner>& target, int damage, BlockType blockType, float delay) {
    if (damage > 0) {
        QueueText(target, std::to_string(damage), TextType::Damage, delay);
        target->StartRoutine(target->DelayGetHit(damage, delay));
    }
    // A partial block is neither Full nor None and so plays both the hit and the block sound. A
    // full block plays the second alone, an open hit the first alone.
    if (blockType != BlockType::Full) AudioEvents::FirePlaySfx(sfxHit, delay);
    if (blockType != BlockType::None) AudioEvents::FirePlaySfx(sfxBlock->audioClip, delay);
    if (blockType == BlockType::Full) QueueStatusText(target, "Blocked!", true, delay);
    target->StartRoutine(target->StartHitAnimation(blockType, delay));
}

void CardUseManager::ApplyHeal(const Ref<Runner>& target, int health, float hitTime) {
    target->StartRoutine(target->Heal(health, hitTime));
    QueueText(target, std::to_string(health), TextType::Heal, hitTime);
}

void CardUseManager::ApplyHealWithSound(const Ref<Runner>& target, int health, float hitTime) {
    ApplyHeal(target, health, hitTime);
    AudioEvents::FirePlaySfx(sfxHeal, hitTime);
}

void CardUseManager::ApplyStatusEffect(const Ref<Runner>& target, const StatusEffectType& effect, int scalingLevel,
                                       float delay) {
    // An effect may come without stacks, as a heal that works just on use does; it leaves no
    // status behind.
    if (effect.numStacks <= 0) return;
    // The effect is captured by reference and the new state points to it as well, so it must
    // outlive both. Callers pass effects that belong to definitions, not temporaries.
    DelaySeconds(delay, [target, &effect, scalingLevel] {
        if (!target) return;
        target->statusEffectManager->AddEffect(
            std::make_shared<StatusEffectState>(&effect, effect.numStacks, scalingLevel));
    });
}

void CardUseManager::QueueStatusText(const Ref<Runner>& target, std::string status, bool goodStatus, float delay) {
    QueueText(target, std::move(status), goodStatus ? TextType::GoodStatus : TextType::BadStatus, delay);
}

void CardUseManager::QueueText(const Ref<Runner>& target, std::string text, TextType type, float delay) {
    // The string is moved into the lambda, because the caller's copy is gone by the time the text
    // appears.
    DelaySeconds(delay, [target, text = std::move(text), type] {
        if (target) target->floatingTextGenerator->Generate(target, text, type);
    });
}

void CardUseManager::QueueVfx(const Ref<Runner>& target, const CardVfx& vfx, bool mirrored, float delay) {
    // Keeps a reference to the cue, which is an element of the card definition's list and so
    // outlasts the play.
    DelaySeconds(delay, [target, &vfx, mirrored] {
        if (!target) return;
        const SceneObject effect = Instantiate(vfx.vfxTemplate, target->self);
        // The position is relative to the target, whose origin is at its feet: Middle puts the
        // effect at half its height, Bottom at 0.
        effect.SetLocalPosition({0, target->height * HeightFraction(vfx.position)});
        // Effects are made for the hero's direction, so an enemy's card flips them from left to
        // right, whichever runner they appear on.
        effect.SetScale({mirrored ? -1.f : 1.f, 1});
        effect.Set("sprite", vfx.sprite.name);
        effect.Set("color", vfx.color);
        effect.PropertyTo("progress", 1, effect.Number("duration")).SetEase(Ease::Linear);
        // A fixed time, independent of the template's duration: an effect that runs longer would
        // be cut off.
        effect.Destroy(VfxLifetime);
    });
}

}  // namespace Tessal
