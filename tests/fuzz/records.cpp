// A stored document as the game reads it back, from this device or from the server: the first byte picks the game, the
// education or the user document, a player seen at a hub, the challenge's leaderboard, or the adventure that the game
// document carries as text, and the rest is its JSON text. The adventure comes alone too, so that the fuzzer changes
// its fields rather than the escapes around them. Ids in all of them are checked against the content, which is loaded
// once at the start.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Definition.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "game/camp/hubs/HubAvatar.h"
#include "game/learning/progress/EducationState.h"
#include "game/platform/avatar/AvatarSaveData.h"
#include "game/platform/challenges/ChallengeData.h"
#include "game/state/adventure/CardAdventureState.h"
#include "game/state/save/GameSaveData.h"
#include "game/state/save/UserSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool loaded = [] {
        Tessal::Log::SetConsoleLevel(Tessal::Log::Level::Error);
        Tessal::Definitions::Load(Tessal::Files::InProject("assets/data"));
        return true;
    }();
    (void)loaded;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const Tessal::Json document = Tessal::ParseJson(text);
        switch (data[0] % 6) {
            case 0: {
                Tessal::GameSaveData game;
                game.InitializeFromState(document);
                break;
            }
            case 1: {
                Tessal::EducationState education;
                education.Load(document);
                // What is saved reads back as the same record.
                const Tessal::Json saved = education.GetStateSaveData();
                Tessal::EducationState again;
                again.Load(saved);
                if (again.GetStateSaveData() != saved) __builtin_trap();
                break;
            }
            case 2: {
                Tessal::UserSaveData user;
                user.InitializeFromState("player", document);
                // Whatever the avatar held, it is saved as one that reads back the same.
                const Tessal::Json saved = user.avatar->GetSaveState();
                if (Tessal::AvatarSaveData(saved).GetSaveState() != saved) __builtin_trap();
                // The server's copy arriving later, over what this device holds.
                user.Refresh(document);
                break;
            }
            case 3: try { const Tessal::HubAvatarState visitor(document);
                } catch (const Tessal::Json::exception&) {
                    // A presence document that lacks a field, which the hub leaves out.
                }
                break;
            case 4: {
                std::shared_ptr<Tessal::ChallengeData> challenge;
                Tessal::ReadJsonText(text, challenge, "the leaderboard");
                break;
            }
            default: {
                std::shared_ptr<Tessal::CardAdventureState> adventure;
                Tessal::ReadJsonText(text, adventure, "the adventure");
                if (!adventure) break;
                // What is saved reads back as the same adventure.
                const std::string saved = Tessal::ToJsonText(*adventure);
                std::shared_ptr<Tessal::CardAdventureState> again;
                Tessal::ReadJsonText(saved, again, "the adventure");
                if (!again || Tessal::ToJsonText(*again) != saved) __builtin_trap();
                break;
            }
        }
    } catch (const Tessal::FormatError&) {
    }
    return 0;
}
