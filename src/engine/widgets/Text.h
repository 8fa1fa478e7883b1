#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// A `Label`.
class Text : public Widget<Text> {
public:
    static constexpr const char* Mark = "shownText";
    static constexpr const char* Kind = "Label";
    using Widget::Widget;

    /// As it was set, tags and all.
    std::string GetText() const;
    /// Rich text: <b>, <i>, <u>, <color=#hex>, <sprite=N>.
    void SetText(std::string_view text) const;
    void SetText(int number) const { SetText(std::to_string(number)); }
    /// Shown letter for letter. Use it for whatever a player typed.
    void SetPlainText(std::string_view text) const;

    Color GetColor() const;
    void SetColor(Color color) const;
    Tween ColorTo(Color color, float duration) const;

    /// The size in use: with auto-sizing, the one that fits the label as it is now.
    float FontSize() const;
    /// With auto-sizing, the largest size.
    void SetFontSize(float size) const;
    /// Switching it off keeps the size in use.
    void SetAutoSize(bool on) const;
    void SetFont(std::string_view family) const;
};

/// `text` as rich text that shows it letter for letter, to go between tags.
std::string EscapeRichText(std::string_view text);

}  // namespace Tessal
