/*
 * Turns calls on a label's handle into changes of the LabelItem behind it. Text goes straight to
 * the item, while colour, size, fitting and family are set as named properties.
 */
#include "engine/widgets/Text.h"

#include "base/Strings.h"
#include "engine/draw/ColorProperty.h"
#include "engine/text/LabelItem.h"

namespace Tessal {

std::string Text::GetText() const {
    return ItemAs<LabelItem>(*this).GetText().toStdString();
}

void Text::SetText(std::string_view text) const {
    ItemAs<LabelItem>(*this).SetText(ToQt(text));
}

void Text::SetPlainText(std::string_view text) const {
    ItemAs<LabelItem>(*this).SetPlainText(ToQt(text));
}

Color Text::GetColor() const {
    return ColorOf(*this);
}

void Text::SetColor(Color color) const {
    Set("color", color);
}

Tween Text::ColorTo(Color color, float duration) const {
    return TweenColor(*this, color, duration);
}

float Text::FontSize() const {
    return static_cast<float>(ItemAs<LabelItem>(*this).FittedSize());
}

void Text::SetFontSize(float size) const {
    Set("size", size);
}

void Text::SetAutoSize(bool on) const {
    // The fitted size is read and stored while fitting is still on.
    if (!on) SetFontSize(FontSize());
    Set("fit", on);
}

void Text::SetFont(std::string_view family) const {
    Set("family", family);
}

std::string EscapeRichText(std::string_view text) {
    // Replacing the opening bracket is enough, since no tag starts without one: "a<b>" becomes
    // "a<lt>b>".
    return Strings::ReplaceAll(text, "<", "<lt>");
}

}  // namespace Tessal
