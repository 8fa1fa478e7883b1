#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "apps/common/OpenCloud.h"
#include "base/DateTime.h"
#include "base/Definition.h"
#include "game/core/Game.h"
#include "game/core/assets/AssetManager.h"
#include "game/devtools/PreparedAccount.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/save/SaveData.h"
#include "support/GameTest.h"

namespace Tessal {

/// A GameTest that starts at the title scene, with an account signed in whose adventure has just been created and
/// stored. The date is 10 March 2026, in Madrid.
class StoryTest : public GameTest {
protected:
    static constexpr const char* Email = "ann@example.com";

    void SetUp() override {
        WallClock::SetZone("Europe/Madrid");
        WallClock::Set(DateTime(DateTime::Zone::Local, 2026, 3, 10, 12));
        LaunchToTitle();
        Await(PreparedAccount::Register(Email));
        PreparedAccount::BeginStory();
        Store();
    }
    ~StoryTest() override { WallClock::UseRealTime(); }

    static CardAdventureState& Story() { return *App::StoryState(); }

    void Store() { Await(PreparedAccount::Store()); }
    /// Replaces the records by the stored ones.
    void Load() { Await(App::save->LoadOrCreateAll(true)); }
    /// Whether a game save was queued since the last call.
    static bool TakeGameSave() { return std::exchange(App::save->saveGame, false); }

    /// `below` is a path under the player's own document, such as "/games/champions".
    DocumentReference Document(const std::string& below = "") const {
        return cloud->documents.Document("users/" + App::UserId() + below);
    }
    /// Without the timestamp; empty when there is no such document.
    Json Stored(const std::string& below = "") {
        Json fields = Await(Document(below).Get()).Data();
        fields.erase("timestamp");
        return fields;
    }

    /// Signs in on a device that holds no copy of any document. Nothing is loaded yet.
    void MoveToNewDevice() {
        App::save->Logout();
        RunFrames(2);
        game.reset();
        cloud.reset();
        std::filesystem::remove_all(dataFolder.Path() + "/device");
        LaunchToTitle();
        Await(cloud->auth.SignIn(Email, PreparedAccount::Password));
    }
};

}  // namespace Tessal
