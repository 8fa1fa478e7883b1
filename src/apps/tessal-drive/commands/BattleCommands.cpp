#include <cmath>
#include <functional>
#include <optional>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Finger.h"
#include "apps/tessal-drive/Learner.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/Lists.h"
#include "engine/Inspector.h"
#include "game/adventure/run/AdventureState.h"
#include "game/adventure/world/RouteData.h"
#include "game/battle/encounter/BattleEncounter.h"
#include "game/battle/enemies/EnemyData.h"
#include "game/battle/hand/BattleCardController.h"
#include "game/battle/hand/DiscardCardsView.h"
#include "game/battle/turns/BattleManager.h"
#include "game/battle/turns/CardSelectPhase.h"
#include "game/core/App.h"
#include "game/core/events/AdventureEvents.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/onboarding/tutorials/TutorialStep.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/hero/HeroState.h"

namespace Tessal::Drive {
namespace {

constexpr double TurnSeconds = 30;
/// Cards and turns, however slow the fight.
constexpr int MaxSteps = 1000;

/// Removes the battle when it is over, as whoever opens one in the game does.
class BattleHost : public Component {
    void OnCreate() override {
        Subscribe(AdventureEvents::OnEncounterComplete, [this] { Destroy(); });
        Subscribe(AdventureEvents::OnQuitEncounter, [this] { Destroy(); });
    }
};

TESSAL_COMPONENT(BattleHost);

void OpenBattle(Session& session, const Arguments& args) {
    session.Start();
    const auto story = App::StoryState();
    if (!story) Fail("No adventure is loaded: use story first");

    std::vector<const EnemyData*> enemies;
    for (const std::string& name : args) {
        const EnemyData* enemy = Definitions::Find<EnemyData>(name);
        if (!enemy) Fail("There is no enemy {}", name);
        enemies.push_back(enemy);
    }
    const RouteData* route = &Definitions::Get<RouteData>("emerald-acres");
    if (!CardAdventureState::OnAdventure()) {
        auto run = std::make_shared<AdventureState>();
        run->Initialize(route->id, 0, story->hero->MaxHealth());
        run->StartAdventure();
    }

    const SceneObject battle = Instantiate("Battle", App::OverlayParent());
    battle.AddComponent<BattleHost>();
    battle.GetComponent<BattleEncounter>()->InitializeMapNodeBattle(BattleEncounter::BattleType::Map, route, enemies,
                                                                    true, -1);
}

/// Where a press reaches a control below `root` whose path ends so, if one takes taps now.
std::optional<Vec2> ControlIn(const SceneObject& root, std::string_view pathEnd) {
    for (const Inspector::Sighting& seen : Inspector::Look()) {
        if (!seen.reachable || !seen.interactable || !Sight::IsControl(seen)) continue;
        if (!seen.path.ends_with(pathEnd)) continue;
        if (seen.object != root && !Sight::IsInside(seen.object, root)) continue;
        return seen.point;
    }
    return std::nullopt;
}

/// Taps that control once it takes taps, unless the battle ends first; says whether it tapped.
bool TapControlIn(Session& session, const SceneObject& root, std::string_view pathEnd,
                  const std::function<bool()>& over) {
    std::optional<Vec2> point;
    const auto ready = [&] { return over() || (point = ControlIn(root, pathEnd)).has_value(); };
    if (!session.RunUntil(ready, TurnSeconds)) Fail("{} did not take a tap", pathEnd);
    if (!point) return false;
    Finger::TapAt(session, *point);
    return true;
}

/// Picks as many cards as the open discard choice asks, among those on the screen, and continues.
void Discard(Session& session, const Ref<DiscardCardsView>& view, const std::function<bool()>& over) {
    for (int picked = 0; picked < view->numCardsToDiscard && !over(); ++picked) {
        std::optional<Vec2> point;
        const auto found = [&] {
            if (over()) return true;
            for (const Ref<CardSelectView>& card : view->cards) {
                if (card && !card->selected && (point = ControlIn(card->self, "CardSelectView"))) return true;
            }
            return false;
        };
        if (!session.RunUntil(found, TurnSeconds)) Fail("No card of \"{}\" took a tap", "Discard");
        if (!point) return;
        Finger::TapAt(session, *point);
    }
    if (view && !over()) TapControlIn(session, view->self, "continueButton", over);
    session.RunUntil([&] { return over() || !view || view->complete; }, TurnSeconds);
}

/// Plays the battle that is open until it ends: each turn every card that can be paid for, then the end of the turn.
/// Of the questions, that share is answered rightly, spread evenly. The battle may end at any moment, as when thorns or
/// poison fell the hero after a card, and a discard choice may come between cards.
void Fight(Session& session, const Arguments& args) {
    session.Start();
    const float share = args.Number(0, 1);
    const Ref<BattleEncounter> encounter = Scenes::FindComponent<BattleEncounter>();
    if (!encounter) Fail("No battle is open");
    const Ref<CardSelectPhase> turn = encounter->GetBattleManager()->cardSelectPhase;
    const SceneObject battle = encounter->self;

    int answered = 0;
    const std::function<bool()> over = [&] { return !encounter || encounter->IsOver(); };
    // The battle makes its discard choice inside itself; looking only there keeps each frame's question cheap.
    const auto discardView = [&] {
        if (!encounter) return Ref<DiscardCardsView>();
        for (const Ref<DiscardCardsView>& view : battle.GetComponentsInChildren<DiscardCardsView>()) {
            if (view && view->IsEnabled() && !view->complete) return view;
        }
        return Ref<DiscardCardsView>();
    };
    // A tutorial that the battle opens, as on the first wound drawn, waits for its Next.
    const auto tutorialNext = [&] {
        const bool open = Any(battle.GetComponentsInChildren<TutorialStep>(),
                              [](const Ref<TutorialStep>& step) { return step && step->self.IsActiveInHierarchy(); });
        return open ? ControlIn(battle, "TutorialStep/nextButton") : std::nullopt;
    };
    const auto idle = [&] {
        return over() || discardView() || tutorialNext() || (turn->TurnActive() && ControlIn(battle, "endTurnButton"));
    };
    for (int step = 0; !over(); ++step) {
        if (step == MaxSteps) Fail("The battle did not end");
        if (!session.RunUntil(idle, TurnSeconds)) Fail("The player's turn did not come");
        if (over()) break;
        if (const std::optional<Vec2> next = tutorialNext()) {
            Finger::TapAt(session, *next);
            session.RunSeconds(0.5);
            continue;
        }
        // Cards fan in and test whether they can be paid for at the end of a frame.
        session.RunSeconds(0.6);
        if (const Ref<DiscardCardsView> view = discardView()) {
            Discard(session, view, over);
            session.RunSeconds(1);
            continue;
        }
        if (over() || !turn->TurnActive()) continue;
        const Ref<BattleCardController> card =
            FirstOrNull(turn->cardControllers,
                        [](const Ref<BattleCardController>& each) { return each && each->EnoughResources(); });
        if (!card) {
            if (TapControlIn(session, battle, "endTurnButton", over)) {
                session.RunUntil([&] { return over() || !turn->TurnActive(); }, TurnSeconds);
            }
            continue;
        }
        if (!TapControlIn(session, card->self, "cardButton", over)) continue;
        if (!TapControlIn(session, card->self, "confirmButton", over)) continue;
        if (!session.RunUntil([&] { return over() || Learner::IsAsking(); }, TurnSeconds)) Fail("No question came");
        if (over()) break;
        const bool right =
            std::floor(static_cast<float>(answered + 1) * share) > std::floor(static_cast<float>(answered) * share);
        ++answered;
        Learner::Answer(session, right);
        session.RunUntil([&] { return over() || !turn->TurnActive() || idle(); }, TurnSeconds);
    }
}

void ShowNewWords(Session& session, const Arguments& args) {
    session.Start();
    const Ref<BattleEncounter> encounter = Scenes::FindComponent<BattleEncounter>();
    if (!encounter) Fail("No battle is open");
    const auto& cards = App::curriculumManager->allFlashCards;
    const int count = std::min(args.Integer(0, 4), static_cast<int>(cards.size()));
    encounter->ShowNewWordList({cards.begin(), cards.begin() + count});
}

const Command commands[] = {
    {"battle ENEMY...", "Opens a battle on a run of the first route, against enemies by their definitions' names",
     OpenBattle},
    {"new-words [COUNT]", "Shows the open battle's list of new words with the course's first cards (4)", ShowNewWords},
    {"fight [SHARE]", "Plays the open battle to its end by taps, answering that share of questions rightly (1)", Fight},
};

}  // namespace
}  // namespace Tessal::Drive
