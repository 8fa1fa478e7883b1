#pragma once

#include "base/Event.h"
#include "game/core/Forward.h"

namespace Tessal {

/// The title scene: loading, login and registration.
class TitleEvents {
public:
    // ---- Loading and login

    /// Nobody is signed in.
    static inline Event<> OnShowTitleScreen;
    static void FireShowTitleScreen() { OnShowTitleScreen.Raise(); }

    /// A signed-in player's records exist.
    static inline Event<> OnOpenPlatform;
    static void FireOpenPlatform() { OnOpenPlatform.Raise(); }

    static inline Event<> OnTryLoadAgain;
    static void FireTryLoadAgain() { OnTryLoadAgain.Raise(); }

    static inline Event<> OnLoginComplete;
    static void FireLoginComplete() { OnLoginComplete.Raise(); }

    // ---- Registration and the choice of language

    static inline Event<const LanguagePairData*> OnLanguageSelect;
    static void FireLanguageSelect(const LanguagePairData* language) { OnLanguageSelect.Raise(language); }

    /// The language slide was completed with it.
    static inline Event<const LanguagePairData*> OnRegistrationLangSelect;
    static void FireRegistrationLangSelect(const LanguagePairData* languageData) {
        OnRegistrationLangSelect.Raise(languageData);
    }

    static inline Event<const DifficultyData*> OnRegistrationFamiliaritySelect;
    static void FireRegistrationFamiliaritySelect(const DifficultyData* difficultyData) {
        OnRegistrationFamiliaritySelect.Raise(difficultyData);
    }

    static inline Event<> OnShowRegistrationCredentials;
    static void FireShowRegistrationCredentials() { OnShowRegistrationCredentials.Raise(); }

    /// The account exists.
    static inline Event<> OnRegistrationComplete;
    static void FireRegistrationComplete() { OnRegistrationComplete.Raise(); }

    /// The new player's records exist, and the curriculum has loaded.
    static inline Event<> OnOnboardingComplete;
    static void FireOnboardingComplete() { OnOnboardingComplete.Raise(); }
};

}  // namespace Tessal
