#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Sound.h"
#include "game/battle/cards/AnimationData.h"
#include "game/battle/effects/CardEffects.h"

namespace Tessal {

class BattlerData;

/// The frame that a family of cards shares.
class CardType : public Definition {
public:
    void Fields(Archive& field) override;

    Sprite cardFront;
    Sprite cardBack;
    Sprite cardBanner;
};

class CardSfxData : public Definition {
public:
    void Fields(Archive& field) override;

    /// When to start the clip, so that its impact falls on `hitTime`.
    float PlayTime(float hitTime) const { return std::max(0.f, hitTime - impactTime); }

    Sound audioClip;
    float impactTime = 0;
};

/// When a sound or a visual effect of a card starts, and whether it does.
struct CardCue {
    void Fields(Archive& field);
    float StartTime(float hitTime) const { return startOnHit ? hitTime : startTime; }

    bool onlyWhenBoosted = false;
    bool startOnHit = true;
    float startTime = 0;
};

struct CardVfx : CardCue {
    enum class VfxTarget { Opponent, Self };
    enum class VfxPosition { Middle, Top, Bottom };

    void Fields(Archive& field);

    VfxTarget target = VfxTarget::Opponent;
    /// A template gives the movement; the picture that it throws about and the colour make it the card's own.
    std::string vfxTemplate;
    Sprite sprite;
    Color color;
    VfxPosition position = VfxPosition::Middle;
};

struct CardSfx : CardCue {
    void Fields(Archive& field);

    const CardSfxData* sfx = nullptr;
    bool playOnBlock = false;
    bool onlyOnExposed = false;
};

/// A move in a battle. Ids are unique among all cards, the enemies' included.
class CardData : public Definition {
public:
    enum class CardRarity { Common, Uncommon, Rare, Epic };

    void Fields(Archive& field) override;
    void Check() const override;

    const std::string& GetName() const { return cardName; }

    const BattlerData* battlerData = nullptr;
    const AnimationData* useAnimationData = nullptr;
    int id = 0;
    std::string cardName;
    Sprite icon;
    Color iconColor;
    /// Of the sky behind the icon.
    Color color;
    const CardType* cardType = nullptr;
    std::vector<CardVfx> cardVfx;
    std::vector<CardSfx> cardSfx;
    CardEffects cardEffects;
};

class PlayerCardData : public CardData {
public:
    void Fields(Archive& field) override;
    void Check() const override;

    /// What it builds if it deals damage.
    int GetAdrenalineBuilt() const { return std::max(1, energyCost); }
    virtual bool IsWound() const { return false; }

    int energyCost = 0;
    CardRarity rarity = CardRarity::Common;
    /// Above 0 for a finisher.
    int adrenalineUsed = 0;
};

/// Enemies push it into the hero's deck, where it stays for the rest of the route unless it is used or discarded.
class WoundCardData : public PlayerCardData {
public:
    bool IsWound() const override { return true; }
};

class EnemyCardData : public CardData {
public:
    enum class IntentType { Damage, Defense, Buff, Debuff, DamageBuff, DamageDebuff, Unknown };

    void Fields(Archive& field) override;
    void Check() const override;

    IntentType intentType = IntentType::Damage;
    int chargeTurns = 0;
    /// Its weight in the random choice.
    float useProbability = 0;
    int repititionLimit = 0;
    /// When above 0, it is forced once this many turns have passed since its last use.
    int mandatoryInterval = 0;
    int cooldown = 0;
    int startingCooldown = 0;
    /// It is available while the enemy's health, from 0 to 1, is above the first and at most the second.
    float minHealthPercent = 0;
    float maxHealthPercent = 1;
};

/// The copies that a new library receives.
struct StartingCard {
    void Fields(Archive& field);

    const PlayerCardData* card = nullptr;
    int quantity = 0;
};

}  // namespace Tessal
