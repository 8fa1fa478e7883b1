/*
 * Holds the titles and step texts of the tutorials and looks them up by tag. Both lookups are
 * static members of TutorialStep, defined here apart from the rest of that class, and they share
 * one table through FindTexts. A step calls them while it is initialised, so a tag or index
 * without a text throws as the tutorial is built, not when the player reaches that page.
 */
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "base/Lists.h"
#include "game/onboarding/tutorials/TutorialStep.h"

namespace Tessal {

namespace {

// The views need storage that outlives them. String literals last for the whole run, so the
// lookups can return views without copying; text put together at run time would not do here.
struct TutorialTexts {
    std::string_view tag;
    std::string_view title;
    // In display order: a step's zero-based index picks its entry. The number of steps comes from
    // the controller's stepDataList, not from here, so the two have to agree: surplus texts are
    // not shown and a lacking one throws.
    std::vector<std::string_view> steps;
};

// Returns null for a tag that equals no entry's, and leaves the error to the two callers, who word
// it differently.
const TutorialTexts* FindTexts(std::string_view tag) {
    // Built on the first call and kept, so the pointers handed out stay valid. Neighbouring
    // literals with no comma between them join into one text, so a comma lost at the end of a step
    // would merge it with the next and shift the later indexes. Figures in the prose, such as the
    // 20 cards of a deck, are typed in and do not follow the game's rules if those change.
    static const std::vector<TutorialTexts> all{
        {"weapon-ability",
         "Quick Draw Cards",
         {
             "Your quick draw card can be used on demand with no energy or adrenaline cost.",
             "After using it, you will need to wait a few turns to use it again. This cooldown varies with each "
             "ability.",
             "Experiment with different abilities to complement your deck or counter an opponent's strategy!",
         }},
        {"routes",
         "Routes",
         {
             "Now that you've started a route, your goal is to complete each encounter and get to the reward at the "
             "end.",
             "You'll have to play strategically as the only way to heal while on a route is to find a rest node.",
             "If you are struggling on a route, you can return to camp to heal, craft, and upgrade your deck before "
             "trying again.",
             "Your progress will save automatically on this screen, so you don't need to finish a route in a single "
             "play session.",
             "On the next screen, you will choose a starting game difficulty to match the style of play you are "
             "looking for.",
         }},
        {"cards",
         "Deck building",
         {
             "As you play, enemies will get stronger and more strategic. You will need to add new cards to your deck "
             "to keep up.",
             "Your deck can hold 20 cards at a time. After that, you'll need to think strategically to build the best "
             "deck.",
             "Whenever you see a card with a bolded word on it, you can tap it to learn more about what it means.",
             "You have enough gold to buy your first booster pack, so let's go get some new cards.",
         }},
        {"wounds",
         "Wound Cards",
         {
             "You've just drawn a wound card – a negative card that some enemy abilities can add to your deck.",
             "These cards will clutter your hands, and will stay in your deck for the entire route unless destroyed.",
             "You can destroy a wound card by simply playing it, though some wounds apply negative effects when used.",
             "To destroy a wound card without any negative effects, use a card from your deck that enables you to "
             "'discard cards' like Snakeskin.",
             "Be sure to stay on top of removing wound cards or they will interrupt your strategies and cost you the "
             "battle!",
         }},
        {"battle",
         "Battles",
         {
             "In Tessal Saga, you will learn and practice your target language through strategic card battles.",
             "Each turn, you will draw cards from your deck and use them to defeat your opponent.",
             "Most cards require energy to play. When you run out of energy, you must end your turn.",
             "The enemy intent icon gives you a hint about what your opponent will do next. You can tap it to learn "
             "more.",
             "If the enemy is going to attack, it will show how much damage they will deal. Use defend cards to block "
             "attacks!",
             "Build a powerful deck, learn each enemy's strategy, and react to their intents to win battles!",
         }},
        {"adrenaline",
         "Adrenaline",
         {
             "Whenever you use an ability that deals damage, you'll gain adrenaline proportional to the card's energy "
             "cost.",
             "'Finisher' cards require adrenaline to be used, but are often more powerful than other cards.",
             "You will lose one adrenaline at the start of every turn, so keep up the pressure to use those finishers!",
         }},
        {"champion",
         "Champions",
         {
             "Champions and bosses are very strong and their health is hidden from you, making them difficult to "
             "defeat.",
             "In order to even the odds, your cards will be played even when you get the translation incorrect. Good "
             "luck!",
         }},
    };
    return FindIf(all, [&](const TutorialTexts& texts) { return texts.tag == tag; });
}

}  // namespace

std::string_view TutorialStep::GetTitle(std::string_view tutorialTag) {
    if (const TutorialTexts* texts = FindTexts(tutorialTag)) return texts->title;
    throw std::invalid_argument(fmt::format("No tutorial title for tag: {}", tutorialTag));
}

std::string_view TutorialStep::GetText(std::string_view tutorialTag, int stepIndex) {
    const TutorialTexts* texts = FindTexts(tutorialTag);
    // The "wounds" entry has five texts, so indexes 0 to 4 are served and index 5 throws with
    // "wounds:5" in the message. An unknown tag ends in the same exception; its null pointer has
    // to be tested first, because Count reads through it.
    if (texts && stepIndex >= 0 && stepIndex < Count(texts->steps)) return texts->steps[stepIndex];
    throw std::invalid_argument(fmt::format("Can't find lookup tag: {}:{}", tutorialTag, stepIndex));
}

}  // namespace Tessal
