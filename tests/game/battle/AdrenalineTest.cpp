/*
 * Checks the adrenaline meter's value apart from the notches that draw it. The value changes at
 * once, through a direct call or the change signal, and each change is raised to listeners; the
 * notches follow only when asked, over an animation, so the tests let time pass before they read
 * them.
 */
#include "base/Lists.h"
#include "game/battle/turns/AdrenalineSystem.h"
#include "game/core/events/AdventureEvents.h"
#include "support/StoryTest.h"

namespace Tessal {
namespace {

class Adrenaline : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        meter = Instantiate<AdrenalineSystem>("AdrenalineSystem", App::OverlayParent());
        notches = meter->self.GetComponentsInChildren<AdrenalineNotch>();
        ASSERT_EQ(Count(notches), AdrenalineSystem::maxNotches);
    }

    /// The notches that show as filled once their animations are over.
    std::vector<bool> Filled() const {
        std::vector<bool> filled;
        // An empty notch is shrunk, so half its size separates the two states.
        for (const auto& notch : notches) filled.push_back(notch->self.Scale().x > 0.5f);
        return filled;
    }

    Ref<AdrenalineSystem> meter;
    std::vector<Ref<AdrenalineNotch>> notches;
};

// From 0, a change of -1 stays at 0, +9 stops at 5, +1 stays at 5 and -3 gives 2. The value is
// raised even when it did not change.
TEST_F(Adrenaline, StaysWithinItsRangeAndRaisesItsNewValue) {
    std::vector<int> raised;
    const Subscription watch = AdventureEvents::OnNewAdrenaline.Subscribe([&](int value) { raised.push_back(value); });
    meter->IncrementAdrenaline(-1, true, 0);
    AdventureEvents::FireAdrenalineChange(9, 0);
    meter->IncrementAdrenaline(1, false, 0);
    AdventureEvents::FireAdrenalineChange(-3, 0);
    EXPECT_THAT(raised, testing::ElementsAre(0, 5, 5, 2));
    EXPECT_TRUE(meter->HasEnoughAdrenaline(2));
    EXPECT_FALSE(meter->HasEnoughAdrenaline(3));
    EXPECT_TRUE(meter->HasEnoughAdrenaline(0));
}

TEST_F(Adrenaline, NotchesFollowACardsChangeOnlyWhenAskedAndEmptyFromTheRight) {
    meter->IncrementAdrenaline(4, true, 0);
    RunSeconds(1.5);
    EXPECT_THAT(Filled(), testing::ElementsAre(true, true, true, true, false));

    // The signal lowers the number to 1, but four notches stay filled until UpdateNotches is
    // called.
    AdventureEvents::FireAdrenalineChange(-3, 0);
    RunSeconds(1);
    EXPECT_EQ(meter->numAdrenaline, 1);
    EXPECT_THAT(Filled(), testing::ElementsAre(true, true, true, true, false));

    // Notch 3 goes from 0.7 s to 0.9 s, notch 2 from 0.85 s.
    meter->UpdateNotches(0.7f);
    // Notch 3 has just emptied, while notch 2 has only begun to shrink and still counts as filled.
    RunSeconds(0.92);
    EXPECT_THAT(Filled(), testing::ElementsAre(true, true, true, false, false));
    RunSeconds(0.4);
    EXPECT_THAT(Filled(), testing::ElementsAre(true, false, false, false, false));
}

// Three attempts, before, during and after the panels show, and only the middle one opens it.
TEST_F(Adrenaline, ItsTooltipOpensOnlyWhileTheCardPanelsShow) {
    int opened = 0;
    const Subscription watch = AdventureEvents::OnOpenAdrenalineTooltip.Subscribe([&] { ++opened; });
    meter->OpenTooltip();
    AdventureEvents::FireCombatSystemVisible(true);
    meter->OpenTooltip();
    AdventureEvents::FireCombatSystemVisible(false);
    meter->OpenTooltip();
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace Tessal
