/*
 * Runs a new player's opening as a chain of events. OnStart plays the intro cutscene or, if its
 * milestone is already complete, goes straight to the battle; the cutscene's fade to black leads
 * to the same battle through EndScene. The end of a banner screen then closes the adventure and
 * fades to the camp. Two flags make sure that the battle starts, and the scene is left, only once.
 */
#include "game/onboarding/newgame/NewGameManager.h"

#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/BattlerData.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/camp/cutscenes/CutsceneController.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/CommonEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/state/adventure/CardAdventureGameData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/loot/LootInstance.h"

namespace Tessal {

namespace {

constexpr float BattleAfterCutsceneDelay = 0.25f;
constexpr float CurriculumPollSeconds = 0.1f;
// Repeats are intended, as each entry becomes a card of its own: this makes three cards of id 0,
// one of id 3 and three of id 1.
constexpr int TutorialCardIds[] = {0, 0, 0, 3, 1, 1, 1};

const CardAdventureGameData& CurGame() {
    return *App::assets->StoryData();
}

}  // namespace

TESSAL_COMPONENT(NewGameManager);

void NewGameManager::OnCreate() {
    Subscribe(CommonEvents::OnCutsceneFadeToBlack, &NewGameManager::EndScene);
    Subscribe(CommonEvents::OnBannerScreenEnd, &NewGameManager::GoToCamp);
}

void NewGameManager::OnStart() {
    if (App::CurCardAdventure()->milestones->IsMilestoneComplete(Milestones::Milestone::IntroCutsceneComplete)) {
        StartRoutine(TryStartBattle(0));
    } else {
        StartCutscene();
    }
}

void NewGameManager::StartCutscene() {
    Instantiate<CutsceneController>(CurGame().introCutsceneTemplate, cutsceneParent)->Initialize();
}

void NewGameManager::EndScene() {
    DisableCutsceneComponents();
    AudioEvents::FirePlaySfx(sfxEncounterStart, 0);
    StartRoutine(TryStartBattle(BattleAfterCutsceneDelay));
}

void NewGameManager::DisableCutsceneComponents() {
    cutsceneParent.SetActive(false);
}

Routine NewGameManager::TryStartBattle(float delay) {
    co_await Seconds(delay);
    while (!App::curriculumManager->loadComplete) co_await Seconds(CurriculumPollSeconds);
    StartBattle();
}

CardDeck NewGameManager::GetTutorialCardDeck() {
    CardDeck deck;
    for (const int id : TutorialCardIds) deck.cards.push_back(std::make_shared<CardState>(id));
    return deck;
}

void NewGameManager::StartBattle() {
    // The cutscene's fade and a new-game scene entered again could each ask for it.
    if (std::exchange(battleStarted, true)) return;
    // EndScene has already hidden these after a cutscene; this call covers the path that skips it.
    DisableCutsceneComponents();

    const auto adventure = App::CurCardAdventure();
    auto run = std::make_shared<AdventureState>();
    run->Initialize(-1, -1, BattlerData::GetBaseHealth(1, 1));
    adventure->SetCurAdventure(run);

    // Lives only until this function returns, so the pointer passed to the battle below is valid
    // just that long.
    const CardDeck deck = GetTutorialCardDeck();
    const auto battle = Instantiate<BattleEncounter>(*battleTemplate, battleParent);
    battle->InitializeMapNodeBattle(BattleEncounter::BattleType::Tutorial, tutorialRouteData, *tutorialEnemies, true, 1,
                                    &deck);
    std::vector<LootInstance> loot;
    for (const LootData* lootData : CurGame().tutorialLoot) loot.emplace_back(lootData, 1);
    battle->InitializeTutorialBattle(std::move(loot));
}

void NewGameManager::GoToCamp() {
    // A second banner event must not complete the adventure again or start another fade.
    if (std::exchange(leaving, true)) return;
    App::CurCardAdventure()->CompleteAdventure();
    App::StartFadeToScene(SceneName::Camp, false);
}

}  // namespace Tessal
