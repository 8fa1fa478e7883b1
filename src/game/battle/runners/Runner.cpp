/*
 * Runs what hero and enemy have in common: turns, card use, damage and healing, movement and
 * animation. Each effect of a card is a routine that waits for its moment and then changes the
 * health, the statuses or a flag. UpdateBattleLoop reads those flags frame by frame and decides
 * whether the runner flees, fights, closes in or dies. A lethal hit therefore just clears isAlive,
 * and the death animation and OnDeath follow from the loop. InitializeBase must come before the
 * rest, since it fetches the components that the other methods use.
 */
#include "game/battle/runners/Runner.h"

#include "base/Log.h"
#include "engine/time/Time.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/cards/CardUseManager.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/hud/FloatingText.h"
#include "game/battle/hud/RunnerHud.h"
#include "game/battle/runners/Health.h"
#include "game/core/App.h"
#include "game/core/events/AudioEvents.h"

namespace Tessal {

namespace {

// Shares of full health, with the limit included: at 50% the run turns to its injured form, at 25%
// the idle does.
constexpr float InjuredIdleHealth = 0.25f;
constexpr float InjuredRunHealth = 0.5f;
constexpr float HitPunch = 0.25f;
constexpr float HitPunchDuration = 0.25f;
constexpr float HitFlashAlpha = 0.8f;
constexpr float HitFlashHalf = 0.125f;
constexpr float SceneShakeDuration = 0.2f;

}  // namespace

// ---- Set-up

void Runner::InitializeBase() {
    floatingTextGenerator = self.GetComponentInChildren<FloatingTextGenerator>();
    health = self.GetComponent<Health>();
    statusEffectManager = self.GetComponent<StatusEffectManager>();
    cardUseManager = self.GetComponent<CardUseManager>();
    camera = Camera::Main();
    statusEffectManager->Initialize(this);
}

// Takes the list by value, so that it outlives the wait.
Routine Runner::InitializeBoons(std::vector<const StatusEffectType*> statusEffects, float delay) {
    co_await Seconds(delay);
    for (const StatusEffectType* type : statusEffects) {
        statusEffectManager->AddEffect(
            std::make_shared<StatusEffectState>(type, type->numStacks, App::AdventurerLevel()));
    }
}

// ---- Turns

void Runner::StartTurn() {
    statusEffectManager->ResetDefense();
    ApplyStartOfTurnStatusTicks();
    self.SetDrawOrder(myTurnSortingOrder);
}

void Runner::ApplyStartOfTurnStatusTicks() {
    // Effects tick before they age, here and in EndTurn, so that ageing can't remove one before it
    // has acted.
    cardUseManager->ApplyEffectTicks(this, statusEffectManager->GetStartOfTurnStatusEffects());
    statusEffectManager->AgeStatusEffects(CardEffectType::TickTime::StartOfTurn);
}

void Runner::EndTurn() {
    cardUseManager->ApplyEffectTicks(this, statusEffectManager->GetEndOfTurnStatusEffects());
    statusEffectManager->AgeStatusEffects(CardEffectType::TickTime::EndOfTurn);
    self.SetDrawOrder(theirTurnSortingOrder);
}

Routine Runner::UseCard(std::shared_ptr<BattleCardState> cardState, Ref<Runner> opponent, float delay,
                        std::shared_ptr<ActiveDeck> userDeck) {
    co_await Seconds(delay);
    // Tested after the wait, because the runner may have died in the meantime. The completion is
    // reported even so, as the turn goes on from that event.
    if (!isAlive || !opponent) {
        StartRoutine(CardUseComplete(0));
        co_return;
    }
    cardUseManager->UseCard(cardState, this, opponent, userDeck);

    const AnimationData& animation = *cardState->cardData->useAnimationData;
    SetActionAnimation(animation.animName);
    // Started, not awaited: the report comes once the animation's full time has passed, while the
    // sounds below are queued straight away with their own start times.
    StartRoutine(CardUseComplete(animation.totalTime));
    for (const AnimationSfx& sound : animation.sfx) {
        if (sound.playInBattle) AudioEvents::FirePlaySfx(sound.sfx, sound.startTime);
    }

    const auto& damage = cardState->cardEffects->damageEffect;
    // Comes after the card's use, so that the use itself still starts with these statuses unaged.
    // A card that damages its own user doesn't age them.
    if (damage && !damage->applyToSelf) statusEffectManager->AgeStatusEffects(CardEffectType::TickTime::DamageCard);
}

// ---- What cards do to it

void Runner::GetHit(int damage) {
    if (!isAlive) return;
    // Lowers a lethal hit so that one point remains: with 12 health, a hit of 15 becomes 11. With
    // 1 health left it becomes 0.
    if (deathProtection && health->health - static_cast<float>(damage) <= 0) {
        damage = static_cast<int>(health->health) - 1;
    }
    health->TakeDamage(static_cast<float>(damage));
    if (hud) hud->StartRoutine(hud->SetHealthPercent());
    Log::Debug("Took {0} damage, health now: {1}, percent full: {2}", damage, health->health, health->PercentFull());
    // Later hits now return at the top. The loop notices the flag and calls Die, so OnDeath
    // doesn't run inside this call.
    if (health->health <= 0) isAlive = false;
}

Routine Runner::DelayGetHit(int damage, float delay) {
    co_await Seconds(delay);
    GetHit(damage);
}

Routine Runner::HurtOpponent(int damage, float hitTime) {
    co_await Seconds(hitTime);
    // Looks the opponent up when the blow lands, not when it was dealt, and drops the damage if
    // there is none by then.
    if (const Ref<Runner> opponent = GetOpponent()) opponent->GetHit(damage);
}

Routine Runner::Heal(int amount, float hitTime) {
    co_await Seconds(hitTime);
    health->Heal(static_cast<float>(amount));
    if (hud) hud->StartRoutine(hud->SetHealthPercent());
}

Routine Runner::CureNegativePlayerEffects(float hitTime) {
    co_await Seconds(hitTime);
    statusEffectManager->RemoveNegativePlayerEffects();
}

Routine Runner::StartHitAnimation(BlockType blockType, float delay) {
    // Called before the wait and given the delay, because an animation may have to start ahead of
    // the blow.
    OnHitAnimation(blockType, delay);
    co_await Seconds(delay);
    // Each side is knocked backwards: the hero to the left, an enemy to the right.
    const float punch = runnerType == RunnerType::Player ? -HitPunch : HitPunch;
    skeletonAnimation.PunchPosition({punch, 0}, HitPunchDuration, 10, 1);
    Color flash = skeletonAnimation.GetColor();
    const Color rest = flash;
    flash.a = HitFlashAlpha;
    skeletonAnimation.ColorTo(flash, HitFlashHalf).SetEase(Ease::OutQuad).OnComplete(this, [this, rest] {
        skeletonAnimation.ColorTo(rest, HitFlashHalf).SetEase(Ease::OutQuad);
    });
    // The scene shakes with the blow, not after the flash.
    if (blockType != BlockType::Full) StartShake();
}

Routine Runner::GetStunned(int numTurns, float hitTime) {
    co_await Seconds(hitTime);
    stunDuration = numTurns;
}

Routine Runner::StartFleeing(float delay) {
    co_await Seconds(delay);
    isFleeing = true;
    // Mirrors the figure so that it faces the way it now runs; the loop reverses its direction
    // once isFleeing is set.
    const Vec2 scale = self.Scale();
    self.SetScale({-scale.x, scale.y});
}

// ---- Movement

void Runner::UpdateBattleLoop(int direction) {
    if (!initialized) return;
    if (isAlive) {
        // The order of the tests matters: fleeing wins over fighting, and fighting over closing
        // in. hasFought is set on the frame after a fight begins and is never cleared here, so a
        // runner that has fought once stays where it is until the next opponent is set, instead of
        // walking on.
        if (isFleeing) {
            Run(-direction);
        } else if (isFighting) {
            hasFought = true;
        } else if (closestEnemy && WithinStrikingDistance()) {
            isFighting = true;
            BattleAnimation();
            OnBattleEnter();
        } else if (!hasFought) {
            Run(direction);
        }
    } else if (!deathAnimationStarted) {
        Die();
    }
}

void Runner::Run(int direction) {
    self.SetPosition(self.Position() + Vec2{*speed * Time::Delta() * static_cast<float>(direction), 0});
}

float Runner::DistanceToCameraCentre() const {
    if (!camera) return 0;
    return std::abs(camera.Position().x - self.Position().x);
}

bool Runner::WithinStrikingDistance() const {
    // Each side stops at half the distance from the centre: with a strike distance of 3 both stand
    // 1.5 away, which leaves 3 between them.
    return DistanceToCameraCentre() <= GetStrikeDistance() * 0.5f;
}

void Runner::Die() {
    // Set first, so that the loop gets here once per runner. Skipping the animation doesn't skip
    // OnDeath.
    deathAnimationStarted = true;
    if (!skipDeathAnim) SetAnimation(animDeath, false);
    OnDeath();
}

// ---- Animation

void Runner::SetAnimation(const std::string& name, bool loop) {
    if (name.empty() || !skeletonAnimation) return;
    // A loop that is already playing isn't restarted, so repeated calls don't make it jump. A
    // single play does start again.
    if (loop && skeletonAnimation.CurrentAnimation() == name) return;
    skeletonAnimation.Play(name, loop);
}

void Runner::SetActionAnimation(const std::string& name) {
    if (name.empty() || !skeletonAnimation || !isAlive || isFleeing) return;
    skeletonAnimation.Play(name, false, Callback(this, &Runner::AttackAnimationComplete));
}

void Runner::AttackAnimationComplete() {
    // Checked again at the end, since the runner may have died or begun to flee while the
    // animation played, and an idle would cover that.
    if (isAlive && !isFleeing) BattleAnimation();
}

void Runner::StartIdleAnimation(RunnerState state) {
    if (!isAlive || isFleeing) return;
    if (state == RunnerState::Fighting || hasFought) {
        BattleAnimation();
    } else {
        RunAnimation();
    }
}

void Runner::BattleAnimation() {
    SetAnimation(health->PercentFull() <= InjuredIdleHealth ? animIdleInjured : animIdleBattle, true);
}

void Runner::RunAnimation() {
    SetAnimation(health->PercentFull() <= InjuredRunHealth ? animRunInjured : animRunBattle, true);
}

void Runner::ShakeScene(float x) {
    // The shake is in scene units, but the World that holds the scene is itself placed in design units.
    if (const SceneObject scene = Scenes::FindWithTag("EncounterScene"))
        scene.PunchPosition({x * PixelsPerUnit, 0}, SceneShakeDuration, 10, 1);
}

}  // namespace Tessal
