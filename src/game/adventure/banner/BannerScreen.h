#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/View.h"
#include "engine/audio/Sound.h"
#include "game/core/Forward.h"
#include "game/core/controls/PrimaryButton.h"

namespace Tessal {

class BannerContent;
class BannerTitle;
struct ChallengeRankData;
class GearOption;
class QuickDrawAbility;
struct StarPassTierData;

/// The game's one overlay for rewards and summaries: a queue of pages under a title, stepped through with Continue.
/// A page grants its reward when it is queued, whether or not the player ever sees it.
///
///     const auto banner = BannerScreen::Open(parent);
///     banner->AddGotItemContent(loot, true, true);
///     banner->StartContent();
class BannerScreen : public Component {
public:
    enum class BannerType { Victory, Defeat };
    enum class IntroSoundType { Victory, Defeat, Generic, Bad, SpecialItem, BigVictory };

    /// Makes one and initialises it. A silent one does not raise CommonEvents::OnBannerScreenEnd.
    static Ref<BannerScreen> Open(const SceneObject& parent, bool silent = false);
    void Initialize(bool silent);

    /// A page for the plain loot, then one for each recipe that is new and each collectable.
    void AddGotItemContent(const std::vector<LootInstance>& loot, bool isMainBannerContent, bool addToInventory);
    /// Followed by the season pass's page when the hero reaches a tier, and by one for each recipe in the loot.
    void AddGotExpContent(int expGained, const std::vector<LootInstance>& loot, const std::string& title,
                          BannerType bannerType, IntroSoundType introSound);
    void AddBattleExpContent(bool success, int expGained, const std::vector<LootInstance>& loot);
    void AddRouteCompleteExpContent(int expGained);
    void AddLevelRewardsContent(const StarPassTierData& rewardTier);
    void AddStoryModeCompleteContent();
    void AddLanguageProgressContent(int numCorrectAnswers,
                                    const std::vector<std::shared_ptr<FlashCardData>>& completedCards);
    void AddCompletedCategoriesContent(const std::vector<std::shared_ptr<CategoryData>>& completedCategories);
    void AddChallengeRankUpContent(const ChallengeRankData* oldRank, const ChallengeRankData* newRank);
    void AddGotCosmeticContent(const GearOption* cosmeticData);
    void AddGotQuickDrawContent(const QuickDrawAbility* quickDraw);
    void AddGotOmenContent(const OmenData* omenData);
    void AddFoundPathContent(const RouteData* routeData);
    void AddFoundHubContent(const HubData* hubData);
    void AddNewBoosterPackContent(const BoosterPackData* data);
    /// Closing then starts the cutscene of that template, in place of raising the end event.
    void AddCutscene(std::string cutsceneTemplate);

    /// With no page queued, the screen closes at once.
    void StartContent() { NextContent(); }
    void NextContent();
    void Continue();
    void Close();
    void Show();

private:
    void OnCreate() override;

    template <class Page, class... Args>
    void Queue(IntroSoundType introSound, const Args&... args);
    void QueueRecipes(const std::vector<LootInstance>& loot, bool unlessKnown);
    void SetIntroSound(IntroSoundType type);
    Routine ShowTitle(BannerType type, std::string title);

    CanvasGroup cg{this, "cg"};
    SceneObject contentParent{this, "contentParent"};
    SceneObject tallContentParent{this, "tallContentParent"};
    Link<BannerTitle> victoryBanner{this, "victoryBanner"};
    Link<BannerTitle> defeatBanner{this, "defeatBanner"};
    PrimaryButton continueButton{this, "continueButton"};
    Setting<Sound> sfxBigVictory{this, "sfxBigVictory"};
    Setting<Sound> sfxVictory{this, "sfxVictory"};
    Setting<Sound> sfxDefeat{this, "sfxDefeat"};
    Setting<Sound> sfxBad{this, "sfxBad"};
    Setting<Sound> sfxSpecialItem{this, "sfxSpecialItem"};
    Setting<std::vector<Sound>> sfxGenerics{this, "sfxGenerics"};

    std::vector<Ref<BannerContent>> contentList;
    /// One for each page.
    std::vector<Sound> introSounds;
    Ref<BannerTitle> curBanner;
    Ref<BannerContent> curContent;
    std::string cutscene;
    int curIndex = 0;
    int curGenericIndex = 0;
    bool silent = false;
};

}  // namespace Tessal
