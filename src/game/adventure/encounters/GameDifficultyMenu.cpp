/*
 * Runs two parts of the route map: the menu that saves the choice of casual or standard mode, and
 * the display of the hero's health. The menu fades in, takes one choice and destroys itself after
 * fading out. The summary redraws from the current state whenever a node, a banner screen or a
 * health change calls for it.
 */
#include "game/adventure/encounters/GameDifficultyMenu.h"

#include <fmt/format.h>

#include "game/adventure/run/AdventureState.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/SaveData.h"

namespace Tessal {

TESSAL_COMPONENT(GameDifficultyMenu);
TESSAL_COMPONENT(PlayerSummary);

void GameDifficultyMenu::OnCreate() {
    casualButton.OnTap(this, &GameDifficultyMenu::SelectCasual);
    standardButton.OnTap(this, &GameDifficultyMenu::SelectStandard);
}

void GameDifficultyMenu::Initialize() {
    cg.SetAlpha(0);
    cg.FadeTo(1, 0.25f);
    self.Set("casual", App::save->games->casualModeOn);
}

void GameDifficultyMenu::Choose(bool casual) {
    // The first choice sets the flag, so a second tap during the fade-out changes nothing.
    if (std::exchange(closing, true)) return;
    App::save->games->SetCasualMode(casual);
    CommonEvents::FireEndTutorial();
    cg.FadeTo(0, 0.25f).OnComplete(this, [this] { Destroy(); });
}

void PlayerSummary::OnCreate() {
    Subscribe(MapEvents::OnNodeComplete, &PlayerSummary::OnNodeComplete);
    Subscribe(CommonEvents::OnBannerScreenEnd, &PlayerSummary::UpdateSummary);
    Subscribe(CommonEvents::OnHealthUpdate, &PlayerSummary::UpdateSummary);
}

void PlayerSummary::OnStart() {
    // Puts the first reading off rather than taking it inside OnStart.
    DelaySeconds(0, [this] { UpdateSummary(); });
}

void PlayerSummary::UpdateSummary() {
    const auto adventure = App::CurCardAdventure();
    if (!adventure) return;
    const int max = adventure->hero->MaxHealth();
    // Outside a run the hero counts as unhurt. With 30 of 40 health in a run, the text is "30 /
    // 40" and the gauge is at 0.75.
    const int health = adventure->curAdventure ? adventure->curAdventure->health : max;
    healthText.SetText(fmt::format("{} / {}", health, max));
    healthBar.SetFill(static_cast<float>(health) / static_cast<float>(max));
}

}  // namespace Tessal
