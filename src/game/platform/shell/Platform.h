#pragma once

#include <string>

#include "engine/View.h"
#include "engine/audio/Sound.h"

namespace Tessal {

class GameData;
class PlatformPage;

/// Its values travel in events only.
enum class PlatformPageKind { Home = 0, Language = 1, Social = 2, Settings = 4, Store = 5 };

/// The layer around the games: one page at a time above a menu bar, and the pop-ups of the platform. It opens in the
/// title scene with no game running, or over a running game, into which it closes again.
class Platform : public Component {
public:
    using Page = PlatformPageKind;

    void InitializeFromTitleScreen();
    void InitializeFromGame(Page page);

    /// The page that was open is gone at once.
    Ref<PlatformPage> OpenPage(Page page);
    void SelectGame(const GameData* gameData);
    void ReturnToGame();
    void SignOut();
    void SetLoadingScreen(bool visible);

    void OpenSetNickname(bool hideCancel);
    void OpenReferralIntroduction();
    void OpenNewLanguageSlideshow();
    void OpenPlayerCardWithId(const std::string& id);
    void OpenWalkthrough();
    void OpenChallengeComplete(const std::string& challengeTag);

    /// The template of each page, by name.
    std::string PageTemplate(Page page) const;

    bool isGameActive = false;
    bool closing = false;
    Ref<PlatformPage> curPage;
    int numFullScreenPages = 0;

private:
    void OnCreate() override;

    void CommonStart();
    void OnWalkthroughComplete(const std::string& tag);
    void OnFullScreenPageOpened();
    void OnFullScreenPageClosed();
    void OnAllFullScreenPagesClosed();
    void CheckForCompletedChallenges();

    CanvasGroup mainCg{this, "mainCg"};
    CanvasGroup menuBarCg{this, "menuBarCg"};
    Setting<Sound> bgm{this, "bgm"};
    SceneObject loadingObj{this, "loadingObj"};
    SceneObject bottomShadowObj{this, "bottomShadowObj"};
    SceneObject pageParent{this, "pageParent"};
    SceneObject walkthroughParent{this, "walkthroughParent"};
    SceneObject slideshowParent{this, "slideshowParent"};

    Setting<std::string> homePage{this, "homePage", "HomePage"};
    Setting<std::string> languagePage{this, "languagePage", "LanguagePage"};
    Setting<std::string> socialPage{this, "socialPage", "ChallengePage"};
    Setting<std::string> settingsPage{this, "settingsPage", "SettingsPlatformPage"};
    Setting<std::string> storePage{this, "storePage", "StorePage"};
    Setting<std::string> walkthroughTemplate{this, "walkthroughTemplate", "Walkthrough"};
    Setting<std::string> nicknameTemplate{this, "nicknameTemplate", "NicknameSelect"};
    Setting<std::string> gameUpdateTemplate{this, "gameUpdateTemplate", "GameUpdateMenu"};
    Setting<std::string> playerCardTemplate{this, "playerCardTemplate", "PlayerCardMenu"};
    Setting<std::string> newLanguageSlideshowTemplate{this, "newLanguageSlideshowTemplate", "NewLanguageSlideshow"};
};

}  // namespace Tessal
