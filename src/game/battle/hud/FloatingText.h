#pragma once

#include <string>
#include <string_view>

#include "engine/View.h"

namespace Tessal {

class Runner;

/// A number or a word that rises from a runner, and removes itself.
class FloatingText : public Component {
public:
    enum class FloatingTextType { Damage, Defense, Heal, GoodStatus, BadStatus };

    void SetValue(std::string_view value, FloatingTextType textType);
    /// Rises to that local position.
    void Animate(Vec2 moveMagnitude);
    /// Moves sideways so that, grown to `scale`, it stays inside `area` (in screen units), or centres it there when
    /// it is wider.
    Routine KeepInside(Rect area, float scale);

private:
    Text valueText{this, "valueText"};
};

/// Beside each runner. A text starts higher for every one that is still showing.
class FloatingTextGenerator : public Component {
public:
    void Generate(const Ref<Runner>& target, std::string_view value, FloatingText::FloatingTextType type);

private:
    SceneObject targetCanvas{this, "targetCanvas"};
    Setting<std::string> textTemplate{this, "textTemplate", "FloatingText"};
};

}  // namespace Tessal
