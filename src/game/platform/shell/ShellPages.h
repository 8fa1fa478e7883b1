#pragma once

#include "engine/View.h"
#include "game/platform/shell/PlatformPage.h"

namespace Tessal {

/// The Language page until it has its own: the unit being learnt, and the way into the choice of topics.
class LanguageStudyPage : public PlatformPage {
private:
    void OnCreate() override;
    void OpenContentMenu();

    Button studyButton{this, "studyButton"};
};

/// The settings reached from Home until they have their own screen: the account, and signing out.
class AccountMenu : public Component {
private:
    void OnCreate() override;
    void Close();
    void SignOut();

    Button backButton{this, "page.backButton"};
    Button signOutButton{this, "signOutButton"};
    Text accountText{this, "accountText"};
};

}  // namespace Tessal
