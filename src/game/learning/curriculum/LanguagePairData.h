#pragma once

#include <string>
#include <vector>

#include "base/Definition.h"
#include "engine/assets/Sprite.h"
#include "game/onboarding/slides/SlideData.h"

namespace Tessal {

/// Where a learner starts a course, and how fast they go through it.
class DifficultyData {
public:
    void Fields(Archive& field);

    int id = 0;
    int startingUnitId = 0;
    int minQuestionsToComplete = 0;
    int maxCardsToFocusOn = 0;
    int minQuestionsBeforeWordBuilder = 0;
    /// These two are shown during onboarding, and `difficultyName` in the settings.
    std::string title;
    std::string description;
    std::string difficultyName;
};

class CharacterTracingData {
public:
    void Fields(Archive& field);

    /// The id of the card that teaches the character.
    int questionId = 0;
    /// In drawing order. Stacked, they make the character.
    std::vector<Sprite> strokes;
};

/// A course: its two languages, where its tables and speech clips are stored, and how its texts are set.
class LanguagePairData : public Definition {
public:
    /// The names of these two enumerations' values are part of file names.
    enum class Language {
        English,
        French,
        German,
        Spanish,
        Italian,
        BrazilianPortuguese,
        EuropeanPortuguese,
        Korean,
        Japanese,
        Mandarin,
    };
    enum class Deployment { Blue, Green };
    enum class MultipleChoiceButtonHeight { Regular, Large };

    void Fields(Archive& field) override;
    void Check() const override;

    /// Such as "EnglishSpanish".
    std::string CurriculumKey() const;
    /// What the names of its files begin with.
    std::string GetDeployment() const;
    std::string GetTtsBucketId() const;
    std::string GetTtsBucketName() const;
    /// All three lack the deployment.
    std::string GetCurriculumUnitsFile() const;
    std::string GetCurriculumPacksFile() const;
    std::string GetCurriculumCardsFile() const;

    int id = 0;
    Language nativeLanguage{};
    Language targetLanguage{};
    std::string languageName;
    /// As written inside a sentence.
    std::string sentenceName;
    std::vector<DifficultyData> difficulties;

    /// The keys are the remote configuration's.
    std::string ttsBucketIdKey;
    std::string ttsBucketNameKey;
    bool ttsIsMp3 = false;
    std::string curriculumBucket;
    std::string deploymentKey;
    Deployment devDeploymentEnvironment{};

    Sprite icon;
    std::string nativeFontRef;
    std::string targetFontRef;
    std::string targetFontHeadingRef;
    float maxNativeFontOnCard = 50;
    float maxTargetFontOnCard = 50;
    float maxNativeFontInTraining = 75;
    float maxTargetFontInTraining = 75;
    float maxNativeFontOnWordList = 37;
    float maxTargetFontOnWordList = 37;
    MultipleChoiceButtonHeight mcTargetButtonHeight{};
    MultipleChoiceButtonHeight mcNativeButtonHeight{};

    std::vector<SlideData> onboardingSlides;
    std::vector<CharacterTracingData> drawableCharacters;
};

}  // namespace Tessal
