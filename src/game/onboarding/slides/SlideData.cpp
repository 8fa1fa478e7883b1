/*
 * Turns a slide's tag into its title and paragraph by looking it up in a table built into the
 * program. Both getters go through TextsFor, which throws when the tag is missing, so a new page
 * needs an entry here before its texts can be shown. The returned views point at string literals,
 * so they stay valid after the SlideData is gone.
 */
#include "game/onboarding/slides/SlideData.h"

#include <algorithm>
#include <stdexcept>

namespace Tessal {

namespace {

struct SlideTexts {
    std::string_view tag;
    std::string_view title;
    std::string_view paragraph;
};

// Tags must be unique, as the search stops at the first match. An empty paragraph is a valid
// entry: "french" yields the title "Learning French" and an empty text, without an exception.
constexpr SlideTexts AllTexts[] = {
    {"onboarding:0", "Let's get started!",
     "Tessal Saga is a video game for language learners designed to help keep you motivated and practicing over the "
     "long haul, even when the learning gets tough."},
    {"onboarding:1", "Something for everyone",
     "Whether you are casually learning new vocabulary, or drilling grammar and phrases in your quest to be fluent, "
     "Tessal Saga will be a valuable tool in your language learning toolbox!"},
    {"onboarding:2", "Let's check your audio",
     "Can you hear music right now? If not, your phone might be silenced through a mute switch or in your phone "
     "settings. Turning your phone audio on is important to learn pronunciation!"},
    {"language-select", "Now let's talk about you!",
     "We need a few details before the fun can begin. First, which language would you like to learn?"},
    {"familiarity-select", "What's your skill level?",
     "This will set your starting topic and difficulty, and can be updated later."},
    {"question-sample", "You'll start on content like this",
     "If these are way too easy or challenging, go back and change your difficulty. You'll also be able to review the "
     "entire curriculum and change your focus on your dashboard."},
    {"credentials", "Finally, how will you sign up?", "We recommend signing up with Google for easy one-click access"},
    {"japanese", "Learning Japanese",
     "We start with learning to read Japanese characters and progress to elementary vocabulary and grammar. Each topic "
     "begins with a short description, highlighting new concepts that you may wish to explore further on your own to "
     "advance your studies. \nLet's get started!"},
    {"korean", "Learning Korean",
     "We start with learning to read Hangeul, the Korean alphabet, and then progress to elementary vocabulary and "
     "grammar. Each topic begins with a short description, highlighting new concepts that you may wish to explore "
     "further on your own to advance your studies. \nLet’s get started! 자, 시작할게요!"},
    {"french", "Learning French", ""},
    {"italian", "Learning Italian", ""},
    {"german", "Learning German", ""},
    {"spanish", "Learning Spanish", ""},
    {"brazilian-portuguese", "Learning Brazilian Portuguese", ""},
    {"european-portuguese", "Learning Portuguese", ""},
};

// Scans the table in order, comparing `tag` with each entry's own tag. `wanted` serves the error
// message alone: asking for the title of "latin" throws "No slide title for tag latin". The result
// refers into AllTexts, which lives as long as the program.
const SlideTexts& TextsFor(const std::string& tag, const std::string& wanted) {
    const auto* found = std::ranges::find(AllTexts, tag, &SlideTexts::tag);
    if (found == std::end(AllTexts)) throw std::invalid_argument("No slide " + wanted + " for tag " + tag);
    return *found;
}

}  // namespace

std::string_view SlideData::GetTitle() const {
    return TextsFor(slideTag, "title").title;
}

std::string_view SlideData::GetParagraph() const {
    return TextsFor(slideTag, "paragraph").paragraph;
}

}  // namespace Tessal
