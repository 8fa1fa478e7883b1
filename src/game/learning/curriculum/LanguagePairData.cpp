/*
 * Reads a course definition with its difficulties and tracing data, checks it, and derives from it
 * the names under which the course's content is found. Table names are built from the two
 * languages alone, while the speech buckets, and outside debug builds the deployment, come from
 * the remote configuration through keys held in the definition. App::remoteConfig therefore has to
 * exist before those getters are called.
 */
#include "game/learning/curriculum/LanguagePairData.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "game/core/App.h"
#include "game/core/services/RemoteConfig.h"

namespace Tessal {

TESSAL_DEFINITION(LanguagePairData);

// The quoted names are the keys in the stored definitions, so renaming a member is harmless but
// renaming its key needs the data changed too.
void DifficultyData::Fields(Archive& field) {
    field.Required("id", id);
    field("startingUnitId", startingUnitId);
    field("minQuestionsToComplete", minQuestionsToComplete);
    field("maxCardsToFocusOn", maxCardsToFocusOn);
    field("minQuestionsBeforeWordBuilder", minQuestionsBeforeWordBuilder);
    field("title", title);
    field("description", description);
    field("difficultyName", difficultyName);
}

// The order of the strokes matters, as it is the order in which they are drawn.
void CharacterTracingData::Fields(Archive& field) {
    field.Required("questionId", questionId);
    field("strokes", strokes);
}

void LanguagePairData::Fields(Archive& field) {
    field.Required("id", id);
    field.Required("nativeLanguage", nativeLanguage);
    field.Required("targetLanguage", targetLanguage);
    field("languageName", languageName);
    field("sentenceName", sentenceName);
    field("difficulties", difficulties);
    field("ttsBucketIdKey", ttsBucketIdKey);
    field("ttsBucketNameKey", ttsBucketNameKey);
    field("ttsIsMp3", ttsIsMp3);
    field("curriculumBucket", curriculumBucket);
    field("deploymentKey", deploymentKey);
    field("devDeploymentEnvironment", devDeploymentEnvironment);
    field("icon", icon);
    field("nativeFontRef", nativeFontRef);
    field("targetFontRef", targetFontRef);
    field("targetFontHeadingRef", targetFontHeadingRef);
    field("maxNativeFontOnCard", maxNativeFontOnCard);
    field("maxTargetFontOnCard", maxTargetFontOnCard);
    field("maxNativeFontInTraining", maxNativeFontInTraining);
    field("maxTargetFontInTraining", maxTargetFontInTraining);
    field("maxNativeFontOnWordList", maxNativeFontOnWordList);
    field("maxTargetFontOnWordList", maxTargetFontOnWordList);
    field("mcTargetButtonHeight", mcTargetButtonHeight);
    field("mcNativeButtonHeight", mcNativeButtonHeight);
    field("onboardingSlides", onboardingSlides);
    field("drawableCharacters", drawableCharacters);
}

void LanguagePairData::Check() const {
    // This also refuses an empty list of difficulties, which the next check alone would let
    // through.
    Require(Any(difficulties, [](const DifficultyData& preset) { return preset.id == 0; }),
            "it needs a difficulty with the id 0, which a new state starts with");
    // The member starts at 0, so a preset that leaves it there is refused.
    Require(All(difficulties, [](const DifficultyData& preset) { return preset.maxCardsToFocusOn > 0; }),
            "a difficulty needs at least one card to focus on");
}

std::string LanguagePairData::CurriculumKey() const {
    // Native language first: English and Spanish give "EnglishSpanish", the reverse course
    // "SpanishEnglish". Swapping the two would point a course at the tables of its opposite.
    return EnumName(nativeLanguage) + EnumName(targetLanguage);
}

std::string LanguagePairData::GetDeployment() const {
    // A debug build takes the value set in the definition, "Blue" or "Green", and does not consult
    // the remote configuration here. Other builds look up deploymentKey, so the deployment can
    // change without a new build.
    return App::IsDebugBuild() ? EnumName(devDeploymentEnvironment) : App::remoteConfig->GetString(deploymentKey);
}

std::string LanguagePairData::GetTtsBucketId() const {
    // Unlike the deployment, the bucket has no debug variant: both kinds of build ask the remote
    // configuration.
    return App::remoteConfig->GetString(ttsBucketIdKey);
}

std::string LanguagePairData::GetTtsBucketName() const {
    return App::remoteConfig->GetString(ttsBucketNameKey);
}

std::string LanguagePairData::GetCurriculumUnitsFile() const {
    // For "EnglishSpanish" this gives "EnglishSpanishUnits.txt". The caller has to add the
    // deployment in front.
    std::string file = CurriculumKey() + "Units.txt";
    Log::Debug("Units file: {}", file);
    return file;
}

std::string LanguagePairData::GetCurriculumPacksFile() const {
    return CurriculumKey() + "Packs.txt";
}

std::string LanguagePairData::GetCurriculumCardsFile() const {
    return CurriculumKey() + "Cards.txt";
}

}  // namespace Tessal
