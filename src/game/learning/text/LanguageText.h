#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Text.h"

namespace Tessal {

/// A Label for a course's texts, which need the course's fonts. It is a field like any widget, and needs no Script.
class LanguageText : public Text {
public:
    using Text::Text;

    /// Only the target language has a bold font. While the wanted one is not loaded, the label keeps its own.
    void SetFont(bool inTargetLanguage, bool bold = false) const;
    void SetAll(std::string_view text, bool inTargetLanguage, bool setInactiveIfEmpty = false) const;
    void SetInactiveIfEmpty() const;
    /// Switches automatic sizing off.
    void SetFontSize(float size) const;
    /// The size from which automatic sizing shrinks.
    void SetMaxFontSize(float size) const { Text::SetFontSize(size); }
};

}  // namespace Tessal
