/*
 * Supplies the story events that finish a quest's goal. Each class hands the shared base a script:
 * a title, option labels by tag, a first text, an optional further text and whether progress is
 * added or set. The base answers the card's requests for texts from that script, while the
 * template decides which bound action an option runs. The paths meet in CompleteQuest, which
 * records the progress and signals the end of the adventure. Most classes differ only in their
 * script and come from a macro; two add actions of their own.
 */
#include "game/adventure/events/QuestGoalEvents.h"

#include "base/Lists.h"
#include "game/camp/quests/QuestData.h"
#include "game/camp/quests/QuestLog.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/MapEvents.h"
#include "game/state/adventure/CardAdventureState.h"

namespace Tessal {

// Bound in the base, so that the template of every quest event can name it without further code.
// In the initialiser, the inner name is the parameter and the outer one the member.
QuestGoalEvent::QuestGoalEvent(Script script) : script(std::move(script)) {
    Bind("CompleteQuest", &QuestGoalEvent::CompleteQuest);
}

// The base has to be named in the call: this override hides its two-argument Initialize.
void QuestGoalEvent::Initialize(const Ref<EventBox>& box) {
    EventContentBase::Initialize(box, script.title);
}

// The second line is left empty, which makes the button hide it. A tag that the script does not
// list gives an option with no text at all.
EventContentBase::Texts QuestGoalEvent::GetOptionText(const std::string& optionTag) const {
    for (const auto& [tag, label] : script.options) {
        if (optionTag == tag) return {label, ""};
    }
    return {};
}

// The first panel shows the first text and every other panel the further one, so two later panels
// would read the same. A script with no further text keeps the first text throughout.
std::string QuestGoalEvent::GetDescription(const std::string& optionListTag) const {
    return optionListTag == Panels().front().listTag || !script.furtherText ? script.firstText : script.furtherText;
}

void QuestGoalEvent::CompleteQuest() {
    // Reached once, whatever is tapped or watched after.
    if (std::exchange(completed, true)) return;
    LockButtons();
    // Without quest data, or when the log has no state for the quest, no progress is recorded, but
    // the adventure still ends.
    if (questData) {
        if (const auto state = App::CurCardAdventure()->questLog->GetQuestState(questData->id)) {
            // An incrementing script asks for one more step on top of what is there, for a goal
            // reached over several runs; the others set the progress to 1 outright.
            script.increments ? state->IncrementProgress(1) : state->SetProgress(1);
        }
    }
    // Ends the whole adventure, not just this node, and does not itself start the card's closing
    // slide.
    MapEvents::FireAdventureComplete();
}

AwakenASleepingGiantQuestEvent::AwakenASleepingGiantQuestEvent()
    : QuestGoalEvent({"Awaken A Sleeping Giant",
                      {{"default", "Search the Caverns"}},
                      "The false king's throne lies empty and his crown has rolled into a corner. Deidarus's reign is "
                      "over. Somewhere below, Runa's people are still asleep: go and find them, and share the good "
                      "news.",
                      nullptr,
                      false}) {
    // Added to the base's CompleteQuest, so the template can start the cutscene first and leave
    // the completing to its end.
    Bind("StartCutscene", &AwakenASleepingGiantQuestEvent::StartCutscene);
}

// The quest is completed by the end of the cutscene and not by the tap that starts it.
void AwakenASleepingGiantQuestEvent::OnEnable() {
    Subscribe(CommonEvents::OnCutsceneDestroyed, &AwakenASleepingGiantQuestEvent::CompleteQuest);
}

// The lock is needed here because CompleteQuest, which also locks, runs only after the cutscene;
// until then another tap would start it again.
void AwakenASleepingGiantQuestEvent::StartCutscene() {
    LockButtons();
    CommonEvents::FireCutsceneStart(cutscene);
}

// Makes and registers an event that is nothing but its script. The arguments follow the order of
// the script's fields. They must be variadic, because the preprocessor splits at the commas inside
// the braces of the option list, and __VA_ARGS__ puts them back together. The last line has no
// semicolon, so each use supplies it.
#define TESSAL_QUEST_EVENT(Class, ...)             \
    class Class : public QuestGoalEvent {          \
    public:                                        \
        Class() : QuestGoalEvent({__VA_ARGS__}) {} \
    };                                             \
    TESSAL_COMPONENT(Class)

// The closing true makes each visit add a step instead of setting the progress to 1.
TESSAL_QUEST_EVENT(AQuickSurveyQuestEvent, "A Quick Survey", {{"default", "Place the Ecoscanner"}},
                   "A flat rock in a patch of sun, with a clear view of the glade: the perfect spot for one of the "
                   "Doctor's ecoscanners. His note says that when in doubt, press the big red button. All of the "
                   "buttons are red.",
                   nullptr, true);

/// Its first option sets the bait, and the second runs from whatever comes for it.
class BaitAndSwitchEvent : public QuestGoalEvent {
public:
    BaitAndSwitchEvent()
        : QuestGoalEvent(
              {"Placing the bait",
               {{"bait", "Place the bait"}, {"close", "Retreat"}},
               "The waterfront clearing is just as Dr. Sinclair described it. His bait, a crate of honey, old "
               "herring and one of his socks, goes in the middle, for the sake of his experiment.",
               "You set the crate down and back away. From the reeds comes a shriek that no animal should "
               "make, then another. You do not stay to find out what it was.",
               false}) {
        Bind("Bait", &BaitAndSwitchEvent::Bait);
        Bind("Retreat", &BaitAndSwitchEvent::Retreat);
    }

    // Here "close" is the tag of a panel, looked up among the template's panels; the option with
    // the same tag in the script is a separate thing. Being a later panel, it brings up the
    // further text.
    void Bait() { ChangePanel("close"); }
    // Setting the bait only turns the page: the quest is completed by leaving.
    void Retreat() { CompleteQuest(); }
};
TESSAL_COMPONENT(BaitAndSwitchEvent);

// The labels of both panels stand in one list, since options are looked up by tag alone. The
// further text appears once the template's action changes the panel.
TESSAL_QUEST_EVENT(GrowingPainsQuestEvent, "Growing Pains", {{"plant", "Plant the slitheroot"}, {"leave", "Head back"}},
                   "At the very edge of the undergrowth, where the Divide drops away, the soil is dark and soft: the "
                   "perfect spot for the slitheroot.",
                   "You build a little plot of stones, bed the slitheroot in, and water it from your flask. Then, as "
                   "Runa told you, you say that it would not like it over there. A pale tendril whips out towards "
                   "the far side.",
                   false);

TESSAL_QUEST_EVENT(InMemoriamQuestEvent, "In Memoriam", {{"ritual", "Start the ritual"}, {"leave", "Head back"}},
                   "Runa's instructions are short. One leaf for each of the lost: say their name to it, lay it on a "
                   "lily pad, and push it out on to the still water.",
                   "The lily pads drift out across the fen, turning slowly. Frogs sing, the wind hums in the reeds, "
                   "and for a moment you feel part of something very old.",
                   false);

TESSAL_QUEST_EVENT(KindredSpiritsQuestEvent, "Kindred Spirits",
                   {{"willow", "Cut Willow loose"}, {"leave", "Head back"}},
                   "A girl in a blue cape too big for her is wrestling a vine that has wrapped itself round her "
                   "boots, and losing. There is no sign of Petunia anywhere.",
                   "One slice and she tumbles free. \"Thanks-I'm-Willow-I'm-late!\" she blurts, all in one breath, "
                   "and is gone before you can answer.",
                   false);

// With a single text and no further one, the description would stay the same even if the panel
// changed.
TESSAL_QUEST_EVENT(OutLikeALightQuestEvent, "Out Like a Light", {{"default", "Tactical retreat"}},
                   "The royal guard of Deidarus lies snoring in a heap. Only the false king himself remains, and "
                   "the great doors behind them are starting to open. Get out now, and recover, before he catches "
                   "you.",
                   nullptr, false);

// "default" is an ordinary tag with no special treatment: an option gets this label only if its
// tag in the template matches.
TESSAL_QUEST_EVENT(RiseFromTheAshesQuestEvent, "Rise from the Ashes",
                   {{"default", "Grab a phoenix fruit"}, {"leave", "Head back"}},
                   "Phoenix fruits hang from the branches of The Oracle like lanterns, glowing red and gold. A few "
                   "have already fallen into the grass.",
                   "You pick one up, and nearly drop it. It is no bigger than a plum, and as heavy as a brick. Why "
                   "are they so heavy?",
                   false);

TESSAL_QUEST_EVENT(SearchPartyQuestEvent, "Search Party", {{"default", "Rescue Sinclair"}},
                   "Behind the veil, by a cell full of Omber talking in their sleep, stands a very dishevelled Dr. "
                   "Sinclair, writing on his cuffs. \"Oh, it's you!\" he says. \"How very unwise. How very "
                   "kind.\"",
                   nullptr, false);

// Adds a step like the survey, so the goal can be spread over several runs.
TESSAL_QUEST_EVENT(SpitshineQuestEvent, "Spitshine", {{"feed", "Feed the acorn"}, {"leave", "Head back"}},
                   "The hydra plant's heads all swing round at once. It has smelled the acorns in your bag, and every "
                   "mouth is watering.",
                   "It gulps the acorn down, chews thoughtfully, and spits it out again, gleaming like new. Then it "
                   "curls up, quite full.",
                   true);

TESSAL_QUEST_EVENT(ThisEndsHereQuestEvent, "This Ends Here", {{"default", "Return to Luminook"}},
                   "Ashaar picks himself up out of the dust and leans on his glaive. \"This is not over,\" he says. "
                   "\"I will be back, with reinforcements and a warrant for Avarene.\" Then he is gone.",
                   nullptr, false);

// Registered on its own, because the macro registers only the classes that it defines.
TESSAL_COMPONENT(AwakenASleepingGiantQuestEvent);

}  // namespace Tessal
