#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Tessal {

/// Reveals a `Label`'s text letter by letter, on game time, at the label's `typeSpeed`. The letters are laid out from
/// the start, so no word jumps to another line. Besides the tags of rich text it knows <wave>, <shake>, <wiggle> and
/// <bounce>, which may nest. Text::SetText on the same label ends a reveal without its OnComplete.
class Typewriter : public Widget<Typewriter> {
public:
    static constexpr const char* Mark = "typeSpeed";
    static constexpr const char* Kind = "Label";
    using Widget::Widget;

    /// Takes a text and shows none of it yet.
    void SetText(std::string_view text) const;
    /// Reveals the text from its first letter. OnStart runs at once, and OnComplete in a later frame.
    void Start() const;
    /// SetText, then Start.
    void ShowText(std::string_view text) const;
    /// During a reveal, shows the rest without OnLetter and runs OnComplete at once.
    void Skip() const;
    bool IsRevealing() const;

    /// Handlers stay wired for as long as their owner exists. `action` is a lambda or a method of `owner`.
    template <class Self, class Action>
    void OnStart(Self* owner, Action action) const {
        OnStart(Callback(owner, std::move(action)));
    }
    /// For each letter that appears, though not for white space.
    template <class Self, class Action>
    void OnLetter(Self* owner, Action action) const {
        OnLetter(Callback(owner, std::move(action)));
    }
    template <class Self, class Action>
    void OnComplete(Self* owner, Action action) const {
        OnComplete(Callback(owner, std::move(action)));
    }
    void OnStart(Callback callback) const;
    void OnLetter(Callback callback) const;
    void OnComplete(Callback callback) const;
};

}  // namespace Tessal
