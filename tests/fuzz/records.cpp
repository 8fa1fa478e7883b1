// A stored document as the game reads it back: the first byte picks the game or the education document, and the rest is
// its JSON text. The user document (through its avatar) and the adventure that the game document carries as text check
// their ids against the content catalogues, which need the whole game loaded, so they are left out and the adventure is
// emptied here.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Log.h"
#include "game/learning/progress/EducationState.h"
#include "game/state/save/GameSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Tessal::Log::SetConsoleLevel(Tessal::Log::Level::Error), true);
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        Tessal::Json document = Tessal::ParseJson(text);
        switch (data[0] % 2) {
            case 0: {
                if (document.is_object() && document.contains("vodizoGame")) document["vodizoGame"] = "";
                Tessal::GameSaveData game;
                game.InitializeFromState(document);
                break;
            }
            default: {
                Tessal::EducationState education;
                education.Load(document);
                // What is saved reads back as the same state.
                const Tessal::Json saved = education.GetStateSaveData();
                Tessal::EducationState again;
                again.Load(saved);
                if (again.GetStateSaveData() != saved) __builtin_trap();
                break;
            }
        }
    } catch (const Tessal::FormatError&) {
    }
    return 0;
}
