/*
 * Drives the letter-by-letter reveal that a LabelItem owns. The handle keeps nothing itself, so
 * the text, the progress and the handlers all belong to the item.
 */
#include "engine/widgets/Typewriter.h"

#include "engine/text/LabelItem.h"

namespace Tessal {

void Typewriter::SetText(std::string_view text) const {
    auto& label = ItemAs<LabelItem>(*this);
    label.SetText(ToQt(text));
    // Comes after the new text is in, so that it is the new letters that are hidden until Start.
    label.HideLetters();
}

void Typewriter::Start() const {
    ItemAs<LabelItem>(*this).StartReveal();
}

void Typewriter::ShowText(std::string_view text) const {
    SetText(text);
    Start();
}

void Typewriter::Skip() const {
    ItemAs<LabelItem>(*this).SkipReveal();
}

bool Typewriter::IsRevealing() const {
    return ItemAs<LabelItem>(*this).GetReveal().IsRunning();
}

void Typewriter::OnStart(Callback callback) const {
    // Appends, so handlers added earlier stay.
    ItemAs<LabelItem>(*this).GetReveal().onStart.push_back(std::move(callback));
}

void Typewriter::OnLetter(Callback callback) const {
    ItemAs<LabelItem>(*this).GetReveal().onLetter.push_back(std::move(callback));
}

void Typewriter::OnComplete(Callback callback) const {
    ItemAs<LabelItem>(*this).GetReveal().onComplete.push_back(std::move(callback));
}

}  // namespace Tessal
