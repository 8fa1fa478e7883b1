/*
 * Presents one runner's name, health, defense and status icons, and can be handed over to another
 * runner by a new Initialize. The status manager held here is the source for the icons: SyncIcons
 * compares its states with the icons on display and removes, refreshes or adds until they match.
 * Status events name the manager or icon they concern, and the handlers drop those that belong
 * elsewhere. Initialize must store the manager before syncing, since both the defense and the
 * icons are read from it.
 */
#include "game/battle/hud/RunnerHud.h"

#include <algorithm>

#include "base/Lists.h"
#include "game/battle/effects/StatusEffectManager.h"
#include "game/battle/hud/HealthBar.h"
#include "game/battle/hud/StatusEffectIcon.h"
#include "game/battle/runners/Health.h"
#include "game/battle/runners/Runner.h"
#include "game/core/events/AdventureEvents.h"

namespace Tessal {

TESSAL_COMPONENT(RunnerHud);

namespace {

constexpr float FadeDuration = 0.5f;
constexpr int IconsPerRow = 3;

}  // namespace

void RunnerHud::OnCreate() {
    Subscribe(AdventureEvents::OnStatusEffectChange, &RunnerHud::OnStatusEffectChange);
    Subscribe(AdventureEvents::OnStatusEffectIconSelect, &RunnerHud::OnStatusEffectSelect);
}

void RunnerHud::Initialize(Ref<StatusEffectManager> manager, Ref<Health> runnerHealth, std::string_view battlerName,
                           bool hideHealth) {
    statusEffectManager = std::move(manager);
    health = std::move(runnerHealth);
    hiddenHealth = hideHealth;
    healthBar->Initialize(health->health, health->maxHealth, hideHealth);
    StartRoutine(SetHealthPercent());
    nameText.SetText(battlerName);
    const Ref<Runner> runner = statusEffectManager->runner;
    self.Set("enemy", runner && runner->runnerType == Runner::RunnerType::Enemy);
    // The enemies of an encounter share this HUD: the newcomer's defense and statuses replace the last one's.
    OnDefenseChange(statusEffectManager->curDefense);
    SyncIcons();
    FadeIn(0);
}

Routine RunnerHud::SetHealthPercent() {
    co_await EndOfFrame();
    // Health is read here, after the wait, so a change made later in the frame of Initialize is
    // included.
    if (health) healthBar->SetHealthPercent(health->health);
}

void RunnerHud::OnDefenseChange(int newDefense) {
    defenseText.SetText(newDefense);
    defenseBadge.SetActive(newDefense > 0);
}

void RunnerHud::FadeIn(float delay) {
    Fade(1, delay);
}

void RunnerHud::FadeOut(float delay) {
    Fade(0, delay);
}

void RunnerHud::Fade(float alpha, float delay) {
    // Only one fade may run at a time: a delayed FadeOut for the last enemy would otherwise hide
    // the HUD again after the next one's FadeIn.
    fade.Kill();
    fade = self.FadeTo(alpha, FadeDuration).SetDelay(delay).SetEase(Ease::OutQuad);
}

Routine RunnerHud::ResetStatusEffects(float delay) {
    co_await Seconds(delay);
    // The manager is looked up after the delay, by which time there may be none.
    if (statusEffectManager) statusEffectManager->RemoveAllEffects();
}

void RunnerHud::OnStatusEffectChange(const Ref<StatusEffectManager>& manager) {
    if (!statusEffectManager || manager != statusEffectManager) return;
    SyncIcons();
}

void RunnerHud::SyncIcons() {
    const StatusEffectStates& states = statusEffectManager->statusEffects;
    // Runs backwards because entries are erased on the way: removing index 2 moves only later
    // icons, which have been dealt with. An icon whose state isn't in the current manager's list
    // is dropped here, which also clears those of a former runner.
    for (int i = Count(statusEffectIcons) - 1; i >= 0; --i) {
        const Ref<StatusEffectIcon>& icon = statusEffectIcons[i];
        const auto state = FirstOrNull(states, [&](const auto& s) { return icon && s == icon->effectState; });
        if (state && state->numStacks != 0) {
            // A kept icon is set up again from the same state, so that a changed number of stacks
            // is shown.
            icon->InitializeEffectIcon(state);
        } else {
            // Destroyed before the erase, since icon refers to the very entry that is removed. An
            // empty entry is just erased.
            if (icon) icon->Destroy();
            statusEffectIcons.erase(statusEffectIcons.begin() + i);
        }
    }

    const bool mirrored =
        statusEffectManager->runner && statusEffectManager->runner->runnerType == Runner::RunnerType::Enemy;
    // Three icons fill a row: a width of 90 gives cells of 30.
    const float cell = effectsTransform.Size().x / IconsPerRow;
    for (const auto& state : states) {
        if (state->numStacks == 0) continue;
        // The loop above has removed empty entries, so the icons can be read here without a check.
        // States that already have an icon are skipped, which keeps it to one icon a state.
        if (std::any_of(statusEffectIcons.begin(), statusEffectIcons.end(),
                        [&](const auto& icon) { return icon->effectState == state; })) {
            continue;
        }
        const Ref<StatusEffectIcon> icon = Instantiate<StatusEffectIcon>(*statusEffectIconTemplate, effectsTransform);
        icon->InitializeEffectIcon(state);
        // Without a width to divide, the icon keeps its template's size instead of shrinking to
        // nothing.
        if (cell > 0) icon->self.SetSize({cell, cell});
        if (mirrored) icon->self.SetScale({-1, 1});
        statusEffectIcons.push_back(icon);
    }
}

void RunnerHud::OnStatusEffectSelect(const Ref<StatusEffectIcon>& icon) {
    const auto found = std::find(statusEffectIcons.begin(), statusEffectIcons.end(), icon);
    // The icon belongs to another HUD, which answers for it.
    if (found == statusEffectIcons.end()) return;
    std::vector<std::shared_ptr<StatusEffectState>> states;
    // Built in the order of the icons, so that the tapped icon's index also points to its state in
    // this list.
    for (const auto& shown : statusEffectIcons) states.push_back(shown->effectState);
    AdventureEvents::FireOpenStatusEffectTooltipWithStates(states, static_cast<int>(found - statusEffectIcons.begin()));
}

}  // namespace Tessal
