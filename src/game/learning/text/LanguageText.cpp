/*
 * Picks the course font for a label by language and weight, and can hide the label when its text
 * is empty.
 */
#include "game/learning/text/LanguageText.h"

#include "game/core/App.h"
#include "game/learning/curriculum/CurriculumManager.h"

namespace Tessal {

void LanguageText::SetFont(bool inTargetLanguage, bool bold) const {
    const auto& course = App::curriculumManager;
    if (!course) return;
    // The native language is tested first, so `bold` has no effect on it.
    const Font& font = !inTargetLanguage ? course->nativeFont : bold ? course->targetFontHeading : course->targetFont;
    if (font) Text::SetFont(font.name);
}

void LanguageText::SetAll(std::string_view text, bool inTargetLanguage, bool setInactiveIfEmpty) const {
    SetText(text);
    SetFont(inTargetLanguage);
    // Comes after SetText, because the check reads the label's present text.
    if (setInactiveIfEmpty) SetInactiveIfEmpty();
}

void LanguageText::SetInactiveIfEmpty() const {
    SetActive(!GetText().empty());
}

void LanguageText::SetFontSize(float size) const {
    // Otherwise the size would only be the upper limit of automatic sizing.
    SetAutoSize(false);
    Text::SetFontSize(size);
}

}  // namespace Tessal
