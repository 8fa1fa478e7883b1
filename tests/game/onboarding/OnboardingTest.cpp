/*
 * Plays the start of a player's game in running scenes: registration and its slideshow, sign-in,
 * the intro cutscene, a tutorial and the slides that wait for a course. Input goes in as taps on
 * visible texts, direct calls or events fired on the shared bus. Results are read back from
 * components found in the scene, from texts in view and from counters subscribed to the same
 * events. Time moves only through the Run helpers, so a test has to let frames pass between an
 * action and what the scene shows for it.
 */
#include "base/Lists.h"
#include "cloud/transport/FaultyTransport.h"
#include "engine/Inspector.h"
#include "game/camp/cutscenes/CutsceneController.h"
#include "game/core/App.h"
#include "game/core/assets/AssetManager.h"
#include "game/core/events/CommonEvents.h"
#include "game/core/events/TitleEvents.h"
#include "game/core/notices/Notice.h"
#include "game/learning/curriculum/CategoryData.h"
#include "game/learning/curriculum/CurriculumManager.h"
#include "game/learning/curriculum/FlashCardData.h"
#include "game/learning/curriculum/LanguagePairData.h"
#include "game/learning/curriculum/UnitData.h"
#include "game/learning/pages/WordListCard.h"
#include "game/learning/progress/EducationSaveData.h"
#include "game/onboarding/registration/AvatarCreate.h"
#include "game/onboarding/registration/RegistrationController.h"
#include "game/onboarding/slides/QuestionSampleSlide.h"
#include "game/onboarding/slides/Slideshow.h"
#include "game/onboarding/tutorials/TutorialController.h"
#include "game/onboarding/tutorials/TutorialStep.h"
#include "game/platform/shell/Platform.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

using namespace testing;

// Leaves each test one second after "Get Started" was tapped, with the registration's controller
// at hand.
class RegistrationTest : public GameTest {
protected:
    RegistrationTest() {
        LaunchToTitle();
        Tap("Get Started");
        RunSeconds(1);
        controller = Scenes::FindComponent<RegistrationController>();
    }

    Ref<RegistrationController> controller;
};

TEST_F(RegistrationTest, OnlyItsOwnNoticeCancelsARegistration) {
    // Has to hold first: with no registration running, the later check that it was cancelled would
    // pass without proving anything.
    ASSERT_TRUE(controller->registrationInProgress);
    // Another notice of the title scene, such as a lost connection's, is answered on the same bus.
    CommonEvents::FireNoticeButtonSelect("no-internet", NoticeButton::Primary);
    EXPECT_TRUE(controller->registrationInProgress);
    EXPECT_TRUE(Scenes::FindComponent<Slideshow>());

    // The close button only brings up the notice; the registration ends when the primary button of
    // the notice with that same id is chosen.
    CommonEvents::FireCloseButtonPressed("close-registration");
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Cancel Registration"));
    CommonEvents::FireNoticeButtonSelect("close-registration", NoticeButton::Primary);
    EXPECT_FALSE(controller->registrationInProgress);

    // Finishing another slideshow later, such as that of a new language, starts no avatar over the signed-in player's.
    RunFrames(2);
    CommonEvents::FireSlideshowComplete();
    RunFrames(2);
    EXPECT_FALSE(Scenes::FindComponent<AvatarCreate>());
}

TEST_F(RegistrationTest, AFinishedSlideshowTakesNoFurtherTaps) {
    const auto slideshow = Scenes::FindComponent<Slideshow>();
    // The counters are declared before the subscriptions whose lambdas hold them by reference, so
    // they outlive those handles.
    int completions = 0;
    const auto counting = CommonEvents::OnSlideshowComplete.Subscribe([&] { completions++; });
    int exits = 0;
    const auto exiting = CommonEvents::OnSlideshowExited.Subscribe([&] { exits++; });
    // Back on the first slide leaves the slideshow. The second Back and the Next arrive after
    // that, so they may add neither another exit nor a completion.
    slideshow->Back();
    slideshow->Back();
    slideshow->Next();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(completions, 0);
}

class TitleTest : public GameTest {};

TEST_F(TitleTest, RecordsThatCannotBeLoadedAfterSignInOfferAReload) {
    LaunchToTitle();
    Register();
    // Cut only after Register() has finished, so that the fault meets the loading that the login
    // event starts and not the registration.
    fault->effect = NetworkFault::Cut;
    TitleEvents::FireLoginComplete();
    RunUntilShown("Cannot Connect");
    EXPECT_FALSE(Scenes::FindComponent<Platform>());
    errors.Take();

    fault->effect = NetworkFault::None;
    Tap("Reload Game");
    // Reloading has to work from the notice alone: no second login event is fired here.
    RunUntil([] { return static_cast<bool>(Scenes::FindComponent<Platform>()); });
    errors.Take();
}

class CutsceneTest : public StoryTest {
protected:
    // Returns the intro after six seconds, by which time its first line is on screen; the tap test
    // below relies on that.
    Ref<CutsceneController> Play() {
        const auto cutscene = Instantiate<CutsceneController>("IntroCutscene", App::OverlayParent());
        cutscene->Initialize();
        RunSeconds(6);
        return cutscene;
    }
    // Matches a part of a text, so a test need quote only the beginning of a line.
    static bool Showing(std::string_view text) {
        return Any(Inspector::Look(), [&](const auto& seen) { return seen.text.find(text) != std::string::npos; });
    }
};

TEST_F(CutsceneTest, SkippingAnEndingCutsceneEndsItOnce) {
    const auto cutscene = Play();
    int completions = 0;
    const auto counting = CommonEvents::OnCutsceneComplete.Subscribe([&] { completions++; });
    cutscene->EndCutscene();
    cutscene->SkipCutscene();
    cutscene->EndCutscene();
    // No frame has run since EndCutscene(), so the single completion is fired within these three
    // calls.
    EXPECT_EQ(completions, 1);
    RunSeconds(4);
}

TEST_F(CutsceneTest, AQuickSecondTapSkipsNoLine) {
    const auto cutscene = Play();
    ASSERT_TRUE(Showing("Once, the people of the valley"));
    cutscene->OnTap();
    RunFrames(2);
    // Comes two frames after the first tap, while the next line has barely begun. It may hurry
    // that line but not pass it, so six seconds later the second line must still be the one shown.
    cutscene->OnTap();
    RunSeconds(6);
    EXPECT_TRUE(Showing("They had not one word in common"));
}

TEST_F(CutsceneTest, ATutorialIsBuiltOnceHoweverOftenItIsAskedFor) {
    const auto tutorial = Instantiate<TutorialController>("WoundsTutorial", App::OverlayParent());
    tutorial->Initialize();
    const auto steps = Count(tutorial->self.GetComponentsInChildren<TutorialStep>());
    // Without this, a tutorial that built no steps would compare zero with zero below and pass.
    ASSERT_GT(steps, 0);
    EXPECT_FALSE(tutorial->ShouldBeShown());
    tutorial->Initialize();
    EXPECT_EQ(Count(tutorial->self.GetComponentsInChildren<TutorialStep>()), steps);
}

class SpareSlides : public StoryTest {
protected:
    /// Whether a text is anywhere in the slideshow, in view or scrolled away.
    static bool Holds(std::string_view text) {
        return Any(Inspector::Look(), [&](const auto& seen) { return seen.text == text; });
    }
    // The first button with this text answers. A missing one throws instead of reading as
    // disabled, so a misspelt label cannot satisfy an EXPECT_FALSE.
    static bool Enabled(std::string_view text) {
        for (const auto& seen : Inspector::Look()) {
            if (seen.kind == Inspector::Sighting::Kind::Button && seen.text == text) return seen.interactable;
        }
        throw std::runtime_error("No control " + std::string(text));
    }
};

TEST_F(SpareSlides, TheReminderAndSampleSlidesSayTheirTextsAndWaitForTheCourse) {
    const auto slideshow = Instantiate<Slideshow>("Slideshow", App::OverlayParent());
    slideshow->Initialize();
    // The order of creation is the order of the slides: the sample comes second and last, so it is
    // the page whose button reads "Done".
    slideshow->CreateCustomSlide("NotificationsSlide");
    const auto sample = slideshow->CreateCustomSlide("QuestionSampleSlide")->self.GetComponent<QuestionSampleSlide>();
    slideshow->SetLastButtonText("Done");
    slideshow->StartSlideshow();
    RunSeconds(1);
    EXPECT_TRUE(Shows("Keep your words fresh"));
    EXPECT_TRUE(Shows("A few minutes a day is how a language sticks."));

    // The slide can only be seen waiting if the course is not loaded yet.
    ASSERT_FALSE(App::curriculumManager->loadComplete);
    const DifficultyData& level = App::CurLanguagePairData()->difficulties.front();
    // Asked for before the course is there, so the slide has to remember the level and fill itself
    // once loading ends; the call is not repeated.
    sample->LoadSampleQuestions(level);
    Tap("Next");
    RunSeconds(1);
    EXPECT_FALSE(slideshow->self.GetComponentsInChildren<WordListCard>().size());
    EXPECT_FALSE(Enabled("Done")) << "Next waits for the course";

    Await(CurEducation().StartLoadingCurriculum(App::CurLanguagePairData(), CurriculumManager::KeepFocus));
    RunSeconds(1);
    const auto unit = App::curriculumManager->FindUnit(level.startingUnitId);
    ASSERT_TRUE(unit && !unit->categories.empty());
    const auto& cards = unit->categories.front()->flashCards;
    // Five are needed so that the loop below meets at least one card that must be left out.
    ASSERT_GE(cards.size(), 5u);
    EXPECT_EQ(slideshow->self.GetComponentsInChildren<WordListCard>().size(), 4u);
    // The slide takes the first four cards in the unit's order: indices 0 to 3 must be held,
    // scrolled away or not, and index 4 onwards must not.
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(Holds(cards[i]->nativeText), i < 4) << cards[i]->nativeText;
    EXPECT_TRUE(Enabled("Done"));

    // Going back leaves the last page's button as a plain Next.
    Tap("Back");
    RunSeconds(1);
    Tap("Next");
    RunSeconds(1);
    EXPECT_TRUE(Shows("Next"));
    EXPECT_FALSE(Shows("Done"));
}

}  // namespace
}  // namespace Tessal
