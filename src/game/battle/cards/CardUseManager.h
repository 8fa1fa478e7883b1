#pragma once

#include <memory>
#include <string>

#include "game/battle/cards/CardData.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/hud/FloatingText.h"

namespace Tessal {

class ActiveDeck;
class BattleCardState;

/// How much of a hit the target's defense took.
enum class BlockType { None, Partial, Full };

/// Beside each runner: turns a played card, and the ticks of statuses, into what they do. Defense, the card's own state
/// and the deck change at once; health, statuses and all that is seen or heard wait for the card's hit time.
class CardUseManager : public Component {
public:
    using BlockType = Tessal::BlockType;

    /// When the card's animation starts. An enemy has no deck.
    void UseCard(const std::shared_ptr<BattleCardState>& cardState, const Ref<Runner>& cardUser,
                 const Ref<Runner>& opponent, const std::shared_ptr<ActiveDeck>& deck);
    /// One after the other. Their damage ignores defense.
    void ApplyEffectTicks(const Ref<Runner>& target, const StatusEffectStates& states);

    void ApplyDefense(int defense, const Ref<Runner>& cardUser, float hitTime);
    void ApplyDefenseMultiplier(float multiplier, const Ref<Runner>& cardUser, float hitTime);
    void QueueStatusText(const Ref<Runner>& target, std::string status, bool goodStatus, float delay);

private:
    struct Use;
    using TextType = FloatingText::FloatingTextType;

    // ---- The effects, in the order in which a card has them
    void ProcessDefense(Use& use);
    void ProcessAttack(Use& use);
    void ProcessFollowUps(Use& use);
    void ProcessAfflictions(Use& use);
    void ProcessStances(Use& use);
    void ProcessPoisons(Use& use);
    void ProcessTurnEffects(Use& use);
    void ProcessTraits(Use& use);

    int ProcessDamageCard(const Use& use, const DamageCardEffect& effect);
    int ProcessExplodeCard(const Use& use, const ExplodeCardEffect& effect);
    void CheckForThornsDamage(const Ref<Runner>& cardUser, const Ref<Runner>& opponent);
    void CheckForShortTemper(const Use& use);
    void ApplyStun(const Use& use, const StunCardEffect& effect);
    void ProcessPhaseChange(const Use& use, const PhaseChangeCardEffect& effect);
    void ProcessWounds(const Use& use, const WoundCardEffect& effect);
    void ProcessAdrenaline(const Use& use);
    void ProcessVfx(const Use& use);
    static void ProcessSfx(const Use& use, BlockType blockType);

    /// Puts the status on the user, or on the opponent, if the card has it and it applies.
    template <class Effect>
    void Buff(const Use& use, const std::optional<Effect>& effect, std::string text = {});
    template <class Effect>
    void Debuff(const Use& use, const std::optional<Effect>& effect, std::string text);

    // ---- What lands after a delay
    void ProcessHit(const Ref<Runner>& hitter, const Ref<Runner>& target, int damageAfterDefense, float hitTime);
    void ApplyDamageToTarget(const Ref<Runner>& target, int damage, BlockType blockType, float delay);
    void ApplyHeal(const Ref<Runner>& target, int health, float hitTime);
    void ApplyHealWithSound(const Ref<Runner>& target, int health, float hitTime);
    void ApplyStatusEffect(const Ref<Runner>& target, const StatusEffectType& effect, int scalingLevel, float delay);
    void QueueText(const Ref<Runner>& target, std::string text, TextType type, float delay);
    void QueueVfx(const Ref<Runner>& target, const CardVfx& vfx, bool mirrored, float delay);

    Setting<Sound> sfxHit{this, "sfxHit", Sound("sfx/hit")};
    Setting<Sound> sfxHeal{this, "sfxHeal", Sound("sfx/heal")};
    Setting<Sound> sfxShield{this, "sfxShield", Sound("sfx/shield")};
    Setting<const CardSfxData*> sfxBlock{this, "sfxBlock", Definitions::Find<CardSfxData>("block")};
};

}  // namespace Tessal
