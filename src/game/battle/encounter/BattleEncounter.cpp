/*
 * Runs one battle from set-up to the closing banner, with the enemies fought one after another.
 * Set-up builds the deck, the player, the battle manager and the first enemy behind an opaque
 * cover, then fades the cover out. After that the class is driven by events: each OnBattleComplete
 * brings the next enemy or starts EndEncounter, which stores the results and opens the banner.
 * Quitting is the other way out and skips the banner and the results. The flags `ending`, `quit`
 * and `completed` keep the two ways apart and let the clean-up run once.
 */
#include "game/battle/encounter/BattleEncounter.h"

#include <set>

#include "base/Lists.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/world/Camera.h"
#include "game/adventure/banner/BannerScreen.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/OmenData.h"
#include "game/adventure/world/RegionNodeData.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/cards/BaseCardView.h"
#include "game/battle/cards/BattleCardState.h"
#include "game/battle/collection/CardLibrary.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hud/EnemyIntent.h"
#include "game/battle/hud/RunnerHud.h"
#include "game/battle/runners/Health.h"
#include "game/battle/runners/PlayerRunner.h"
#include "game/battle/turns/ActiveDeck.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/BattlePhase.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/battle/turns/QuestionAnswerPhase.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/audio/AudioController.h"
#include "game/core/events/AdventureEvents.h"
#include "game/core/events/AudioEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/core/notices/Notice.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/pages/NewWordList.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/learning/progress/EducationState.h"
#include "game/learning/questions/QuestionCard.h"
#include "game/learning/questions/QuestionManager.h"
#include "game/onboarding/tutorials/TutorialController.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/adventure/Milestones.h"
#include "game/state/save/SaveData.h"

namespace Tessal {
namespace {

// The first enemy starts farther away than those that follow it.
constexpr float FirstEnemyDistance = 14;
constexpr float NextEnemyDistance = 8;
constexpr float EndDelay = 1;
constexpr float PrewarmSeconds = 5;
// Marks the answer as belonging to this notice, since the handler is subscribed to an event that
// carries the id of whichever notice was answered.
constexpr const char* QuitNoticeId = "quit-confirm";
/// As the battle's tutorial fades away.
constexpr float AdrenalineShowDelay = 0.75f;
constexpr float AdrenalineFadeSeconds = 0.25f;

}  // namespace

TESSAL_COMPONENT(BattleEncounter);

void BattleEncounter::OnCreate() {
    Subscribe(AdventureEvents::OnBattleComplete, &BattleEncounter::OnBattleComplete);
    Subscribe(CommonEvents::OnBannerScreenEnd, &BattleEncounter::OnBannerScreenEnd);
    Subscribe(AdventureEvents::OnGotLoot, &BattleEncounter::OnGotLoot);
    Subscribe(CommonEvents::OnNoticeButtonSelect, &BattleEncounter::OnQuitNoticeButtonSelect);
    Subscribe(AdventureEvents::OnEnemyDefeated, &BattleEncounter::OnEnemyDefeated);
    // Closing the word list lifts the cover just as the set-up does, so ShowEncounter has to work
    // more than once in a battle.
    Subscribe(AdventureEvents::OnCloseNewWordList, &BattleEncounter::ShowEncounter);
    runButton.OnTap(this, &BattleEncounter::OpenQuitConfirm);
}

// ---- Set-up

void BattleEncounter::InitializeMapNodeBattle(BattleType type, const RegionNodeData* node,
                                              const std::vector<const EnemyData*>& customEnemies, bool lastBattleNode,
                                              int forcedLevel, const CardDeck* forcedDeck) {
    battleType = type;
    // Has to be set before InitializeCommon, which derives the route and the background from it.
    // It must not be null, as SetBackground reads it unchecked.
    nodeData = node;

    const CardDeck& savedDeck = forcedDeck ? *forcedDeck : *App::StoryState()->cardLibrary->deck;
    auto battleDeck = std::make_shared<ActiveDeck>();
    battleDeck->Initialize(savedDeck);
    // Comes before the enemies: it clears enemyRunners, which CreateEnemy then fills, and
    // initializes the battle manager before SetEnemies is called on it.
    InitializeCommon(battleDeck, lastBattleNode);

    std::vector<EnemyState> enemyStates;
    for (const EnemyData* enemy : customEnemies) enemyStates.push_back({enemy, nodeData->GetBaseEnemyLevel()});
    // Only a level above 0 overrides, and then for every enemy: at a base level of 7, a forced 12
    // makes them all 12, while 0 leaves them at 7.
    if (forcedLevel > 0) {
        Log::Info("Enemy level override: {}, hero level: {}", forcedLevel, App::AdventurerLevel());
        for (EnemyState& enemy : enemyStates) enemy.level = forcedLevel;
    }
    InitializeEnemies(std::move(enemyStates));
    // Last, because it reads the member `enemies` as well as the deck, and InitializeEnemies has
    // only just filled it.
    StartPrewarmingShaders(*battleDeck);
}

void BattleEncounter::InitializeCommon(std::shared_ptr<ActiveDeck> battleDeck, bool lastBattleNode) {
    // Null when the node is not a route; SetBackground checks for that before it asks for a goal.
    route = dynamic_cast<const RouteData*>(nodeData);
    deck = std::move(battleDeck);
    enemyRunners.clear();
    // Covers the scene and holds back taps while it is being built. ShowEncounter, further down,
    // undoes both.
    overlayCg.SetAlpha(1);
    overlayCg.SetBlocksInput(true);

    heroState = App::StoryState()->hero;
    InitializePlayer(deck);
    foundLoot.clear();
    SetBackground();

    battleManager->Initialize(route, playerRunner, deck, GetQuestions(), lastBattleNode);

    StartRoutine(PlaceBackground());
    ShowEncounter();
    StartRoutine(PlayMusic());
}

void BattleEncounter::InitializePlayer(std::shared_ptr<ActiveDeck> battleDeck) {
    playerRunner->Initialize(heroState, std::move(battleDeck));
    // Outside an adventure there are no omens to read, and the loop below uses curAdventure
    // without a check.
    if (!CardAdventureState::OnAdventure()) return;
    std::vector<const StatusEffectType*> boons;
    for (const int id : App::StoryState()->curAdventure->omenIds) {
        // An id without a matching omen is skipped, and the other omens still give their boons.
        if (const OmenData* omen = App::assets->GetOmen(id)) Append(boons, omen->cardEffects.AllStatusEffects());
    }
    // Started on the runner and not on this encounter, so the routine is tied to the runner that
    // gets the boons.
    if (!boons.empty()) playerRunner->StartRoutine(playerRunner->InitializeBoons(boons, 0.5f));
}

void BattleEncounter::SetBackground() {
    std::vector<Sprite> pictures;
    for (const Sprite& picture : nodeData->battleBackgrounds) {
        // Empty entries are left out, so the random pick can't land on a blank picture.
        if (picture) pictures.push_back(picture);
    }
    Sprite background = pictures.empty() ? Sprite() : Random::Pick(pictures);
    const RouteGoalData* goal = route ? route->CurGoal() : nullptr;
    // A goal's own picture wins over the random one. If neither exists, the sprite keeps what it
    // already shows.
    if (goal && goal->bgOverride) background = goal->bgOverride;
    if (background) bgTopSprite.SetSprite(background);
}

QuestionList BattleEncounter::GetQuestions() const {
    const CurriculumManager& curriculum = *App::curriculumManager;
    // Has to happen before the list is fetched, because the focus set here decides which questions
    // GetFocusQuestionList returns.
    if (!curriculum.QuestionsExistInCategories(CurEducationState().curCategoryIds)) curriculum.SetNextUnitFocus(-1);
    QuestionList questions = curriculum.GetFocusQuestionList();
    Log::Info("Question list count: {}, base amount: {}", questions.size(), CurEducation().MaxCardsToFocusOn());
    return questions;
}

Routine BattleEncounter::PlaceBackground() {
    co_await Seconds(0.25f);
    const Camera camera = Camera::Main();
    if (!camera) co_return;
    const Vec2 position = bgTopSprite.Position();
    // Only the horizontal position follows the camera; the height stays as the scene has it.
    bgTopSprite.SetPosition({camera.Position().x, position.y});
}

void BattleEncounter::ShowEncounter() {
    // Kept in a member so that ShowNewWordList can stop it. The fade starts after 0.25 seconds and
    // ends at 0.75.
    coverFade = overlayCg.FadeTo(0, 0.5f).SetDelay(0.25f);
    // Taps are let through at once, before the cover has faded.
    overlayCg.SetBlocksInput(false);
    StartRoutine(ShowEncounterRoutine());
}

Routine BattleEncounter::ShowEncounterRoutine() {
    // OnBattleVisible listeners are told at 0.5 seconds, halfway through the fade that runs from
    // 0.25 to 0.75.
    co_await Seconds(0.5f);
    AdventureEvents::FireBattleVisible();
}

Routine BattleEncounter::PlayMusic() {
    // InitializeCommon starts this routine before InitializeEnemies has run. By the end of the
    // frame the list is filled; read earlier, it would be empty and the boss music would never be
    // chosen.
    co_await EndOfFrame();
    // The first enemy alone decides: a boss that comes second doesn't change the music.
    const bool boss = !enemies.empty() && !enemies.front().data->IsNormal();
    const Ref<AudioController> audio = App::GetAudioController();
    if (audio) audio->PlayBgm(boss ? nodeData->bgmBoss : nodeData->bgmBattle, 0.5f);
}

void BattleEncounter::InitializeTutorialBattle(std::vector<LootInstance> loot) {
    playerRunner->SetDeathProtection();
    runButton.SetActive(false);
    // Hidden until ShowAdrenalineAfterTheBattleTutorial fades it in.
    combatSystemContainerContainerCg.SetAlpha(0);
    SetForcedLoot(std::move(loot));
    if (battleTutorial && adrenalineTutorial) {
        Subscribe(battleTutorial->onCompleteCallback, &BattleEncounter::ShowAdrenalineAfterTheBattleTutorial);
    }
}

void BattleEncounter::ShowAdrenalineAfterTheBattleTutorial() {
    // The battle's tutorial sets its milestone, which the adrenaline's waits for, as it ends in this same call; a
    // finisher in the first hand needs the meter before any card can be tapped.
    DelayFrames(1, [this] {
        // Asked one frame later, so the tutorial may be gone by now, and its condition is judged
        // with the milestone already set.
        if (!adrenalineTutorial || !adrenalineTutorial->ShouldBeShown()) return;
        // The meter and its tutorial share one delay so that they appear together: the fade starts
        // at 0.75 seconds and is complete at 1.
        combatSystemContainerContainerCg.FadeTo(1, AdrenalineFadeSeconds).SetDelay(AdrenalineShowDelay);
        adrenalineTutorial->Initialize();
        adrenalineTutorial->Show(AdrenalineShowDelay);
    });
}

void BattleEncounter::SetForcedLoot(std::vector<LootInstance> loot) {
    // Held apart from foundLoot, since it is added only if the battle is won.
    forcedLoot = std::move(loot);
    hasForcedLoot = true;
}

void BattleEncounter::ShowNewWordList(const std::vector<std::shared_ptr<FlashCardData>>& flashCardData) {
    // The cover may already be fading: the list stays on it until it is closed.
    coverFade.Kill();
    // Undoes what ShowEncounter did, which runs again when the list is closed. That run also fires
    // the battle-visible event again, so its listeners can hear it twice in one battle.
    overlayCg.SetAlpha(1);
    overlayCg.SetBlocksInput(true);
    Instantiate<NewWordList>(overlayCg)->Initialize(flashCardData);
}

void BattleEncounter::InitializeEnemies(std::vector<EnemyState> enemyStates) {
    enemies = std::move(enemyStates);
    // CreateEnemy looks up the enemy by this index, so the list and the index must both be set
    // before it is called.
    encounterIndex = 0;
    CreateEnemy(FirstEnemyDistance);
    battleManager->SetEnemies(enemies);
}

void BattleEncounter::CreateEnemy(float distanceAway) {
    const Ref<EnemyRunner> runner = Instantiate<EnemyRunner>(*enemyTemplate, enemyContainer);
    // A copy, which OnBattleComplete relies on: it raises encounterIndex first and still reads the
    // defeated enemy's reward from here. The checked access throws if the index is past the end.
    curEncounter = enemies.at(encounterIndex);
    runner->Initialize(curEncounter, enemyIntent, enemyHud, distanceAway);
    // Defeated runners stay in the list too, so that EncounterComplete can clean up all of them.
    enemyRunners.push_back(runner);
    // Fired after Initialize, so listeners receive a runner that already has its state and HUD.
    AdventureEvents::FireNewEnemy(runner);
}

void BattleEncounter::StartPrewarmingShaders(const ActiveDeck& battleDeck) {
    std::set<std::string> templates;
    std::set<int> cardIds;
    const auto collect = [&](const CardData* card) {
        // insert reports false for an id it already holds, so five copies of a card are examined
        // once. Hero and enemy cards share this set: two different cards with the same id would
        // count as one.
        if (!card || !cardIds.insert(card->id).second) return;
        for (const CardVfx& vfx : card->cardVfx) {
            if (!vfx.vfxTemplate.empty()) templates.insert(vfx.vfxTemplate);
        }
    };
    for (const auto& card : battleDeck.cardPile) collect(card->cardData);
    for (const EnemyState& enemy : enemies) {
        for (const CardPhase& phase : enemy.data->cardsByPhase) {
            for (const EnemyCardData* card : phase.cards) collect(card);
        }
    }
    // The set has removed duplicates, so an effect used by several cards is created once.
    for (const std::string& name : templates) Instantiate(name, shaderPrewarmer);

    // The first card of the hand, the first lifted and the first question would otherwise compile their templates,
    // open the cards' pictures and load the typefaces in the middle of the fight: a face drawn here, behind the cover,
    // with a question across it, does that in the set-up frame.
    const CardSelectPhase& hand = *battleManager->cardSelectPhase;
    for (const std::string& name : {hand.CardTemplate(), hand.CardChoiceTemplate(), hand.CardQuestionTemplate()}) {
        Scenes::Prepare(name);
    }
    // So would the banner at the end and its pages, in the frames that build them one at a time.
    for (const char* name : {"BannerScreen", "GainExpContent", "GotLootItem", "LearnedStuffContent", "WordListCard"}) {
        Scenes::Prepare(name);
    }
    // front() on an empty pile is undefined, so without cards this step is left out.
    if (!battleDeck.cardPile.empty()) {
        const Ref<BaseCardView> face = Instantiate<BaseCardView>(shaderPrewarmer);
        face->Initialize(battleDeck.cardPile.front(), BaseCardView::CardSide::Front);
        // Drawn once: the card in the hand keeps the redraws of their shared state.
        face->SetEnabled(false);
        const Ref<QuestionCard> question = Instantiate<QuestionCard>(hand.CardQuestionTemplate(), face->self);
        question->SetEnabled(false);
        question->self.Parent().SetActive(true);
        Scenes::ForceLayout();
    }
    // Everything created under the prewarmer goes with it, after a delay that gives the effects
    // time to be drawn.
    shaderPrewarmer.Destroy(PrewarmSeconds);
}

// ---- The end

void BattleEncounter::OnBattleComplete(bool success) {
    // A result that arrives once the battle is ending or has been quit is ignored; otherwise its
    // experience would be counted again and a second EndEncounter could start.
    if (ending || quit) return;
    // Raised before the comparison, so it equals the number of fights finished. With two enemies,
    // the first win gives 1, which is below 2 and brings the next enemy; the second gives 2 and
    // ends the battle.
    ++encounterIndex;
    if (success) {
        // Adds up over the enemies, so losing to the third still leaves the experience of the
        // first two for the banner.
        expGained += curEncounter.data->GetExpReward(curEncounter.level);
        if (encounterIndex < static_cast<int>(enemies.size())) {
            CreateEnemy(NextEnemyDistance);
            return;
        }
    } else {
        App::StoryState()->milestones->SetMilestoneComplete(Milestones::Milestone::BattleLost);
    }
    // Set before the routine starts, because EndEncounter waits first, and neither a quit nor
    // another result may be accepted in that time.
    ending = true;
    StartRoutine(EndEncounter(success, EndDelay));
}

Routine BattleEncounter::EndEncounter(bool success, float delay) {
    co_await Seconds(delay);
    // The end wins over a quit notice that is still open.
    if (quitNotice) quitNotice->Close();
    quitNotice = {};
    runButton.SetInteractable(false);

    // What was learned is saved after a defeat as well as after a win.
    App::save->SaveEdu();
    // Remembered for OnBannerScreenEnd, which reports the result only once the player has left the
    // banner.
    encounterSuccess = success;
    const Ref<BannerScreen> banner = BannerScreen::Open(menuContainer);
    // Forced loot is for a win only, and comes on top of what was found during the fight.
    if (success && hasForcedLoot) Append(foundLoot, forcedLoot);
    // The banner and each of its pages take a frame of their own, so that no frame stalls.
    co_await NextFrame();
    banner->AddBattleExpContent(success, expGained, foundLoot);
    co_await NextFrame();
    battleManager->questionAnswerPhase->questionManager->AddEducationBannerScreens(*banner);
    // Run by the audio controller itself, so the music's fade doesn't depend on this encounter
    // staying alive.
    if (const Ref<AudioController> audio = App::GetAudioController()) audio->StartRoutine(audio->StopBgm(0.25f, 0));
    // Called once all pages have been added.
    banner->StartContent();

    if (CardAdventureState::OnAdventure()) {
        const auto adventure = App::StoryState();
        // The cast cuts off any fraction: a health of 12.7 would be stored as 12.
        adventure->curAdventure->SetHealth(static_cast<int>(playerRunner->health->health));
        if (success) {
            // Health and wounds are stored before the map is told, so whoever reacts to the
            // completed node finds the values from this battle. A defeat completes the whole
            // adventure instead.
            adventure->curAdventure->SetWounds(deck->WoundCardIds());
            MapEvents::FireNodeComplete();
        } else {
            adventure->CompleteAdventure();
        }
    }
    // Cleans up while the banner is still open; FireEncounterComplete waits until it closes.
    EncounterComplete();
}

void BattleEncounter::OnBannerScreenEnd() {
    // The event doesn't say which banner closed, so one that closes before this battle is ending
    // is ignored.
    if (ending) AdventureEvents::FireEncounterComplete(encounterSuccess);
}

void BattleEncounter::EncounterComplete() {
    // exchange returns the old value, so the first call continues and later ones return. Both
    // EndEncounter and quitting come through here.
    if (std::exchange(completed, true)) return;
    Encounter::EncounterComplete();
    for (const Ref<EnemyRunner>& runner : enemyRunners) {
        // A runner may already have been destroyed, which leaves its reference empty.
        if (runner) runner->CleanUp();
    }
}

void BattleEncounter::OnGotLoot(const std::vector<LootInstance>& lootList) {
    for (const LootInstance& loot : lootList) {
        // Equal loot is merged into one entry: with 2 of an item found, 3 more make a single entry
        // of 5, while a new item gets an entry of its own.
        LootInstance* same = FindIf(foundLoot, [&](const LootInstance& found) { return found.SameLoot(loot); });
        if (same) {
            same->quantity += loot.quantity;
        } else {
            foundLoot.push_back(loot);
        }
    }
}

void BattleEncounter::OnEnemyDefeated(const Ref<EnemyRunner>& enemy) {
    const auto adventure = App::StoryState();
    // Counted at the defeat itself and not at the end of the battle, so enemies beaten before a
    // later loss or quit still count for quests.
    if (adventure && adventure->questLog) adventure->questLog->TrackEnemyDefeatedForQuests(enemy->data, nodeData->id);
}

// ---- Quitting

void BattleEncounter::OpenQuitConfirm() {
    if (ending || quit) return;
    AudioEvents::FirePlayNextSfx();
    const auto adventure = App::StoryState();
    // Changes only the wording; quitting follows the same path either way.
    const bool invasion = adventure && adventure->OnInvasion();
    const std::string body =
        invasion ? "Are you sure you want to quit the battle? You can always try again later."
                 : "Quitting the battle will return you to the route screen. Progress in this battle will be lost.";
    quitNotice = Instantiate<Notice>("Notice", overlayCanvas);
    quitNotice->Initialize(QuitNoticeId, "Quit the battle?", body, NoticeButton::Both);
}

void BattleEncounter::OnQuitNoticeButtonSelect(const std::string& noticeId, NoticeButton button) {
    // Answers to other notices are ignored, and the secondary button lets the battle go on.
    if (noticeId != QuitNoticeId || button == NoticeButton::Secondary) return;
    quitNotice = {};
    // The order matters: if the battle is already ending, `quit` is left untouched and the normal
    // end goes on. Otherwise it is set here, and a second answer stops at this line.
    if (ending || std::exchange(quit, true)) return;
    // Nothing of this battle may happen after it: its routines and handlers end with it.
    battleManager->SetEnabled(false);
    for (const Ref<BattlePhase>& phase : self.GetComponentsInChildren<BattlePhase>()) phase->SetEnabled(false);
    // Learning progress survives quitting. Health, wounds and loot are not stored here, unlike in
    // EndEncounter.
    App::save->SaveEdu();
    EncounterComplete();
    // Sent last, after the runners are cleaned up. It takes the place of FireEncounterComplete,
    // which needs a banner to close.
    AdventureEvents::FireQuitEncounter();
}

}  // namespace Tessal
