#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// The screen as a player would find it, for scripts and tests.
namespace Tessal::Inspector {

struct Sighting {
    enum class Kind { Text, Button, Input, Scroller };

    Kind kind = Kind::Text;
    SceneObject object;
    /// The ids and template names from the scene down to it, joined by "/".
    std::string path;
    /// Without tags. For a control, the texts inside it, joined by " | ".
    std::string text;
    /// Whether some of it is on the screen and inside every clip around it.
    bool onScreen = false;
    /// For a control, whether a press at `point` reaches it. For a text, whether nothing opaque that takes input, a
    /// page or a dialog's panel, lies over it.
    bool reachable = false;
    bool interactable = false;
    Vec2 point;
};

/// Whether a look presses at each control to learn if it is `reachable`.
enum class Aiming { All, None };

/// Every active text and control that is not transparent, back to front. Without aiming, no control is `reachable`
/// until `Aim` is asked of it: pressing at each is most of what a look costs on a busy screen.
std::vector<Sighting> Look(Aiming aiming = Aiming::All);
/// Finds whether a press reaches a control of a look made in this same frame, and where, as a look with aiming does.
bool Aim(Sighting& control);
/// The path of what a press there would hit; empty when there is nothing.
std::string PathAt(Vec2 screenPoint);

/// Every template's name; a scene's is "scenes/<name>".
std::vector<std::string> TemplateNames();
/// Makes a template and binds all its fields, but runs none of its components' hooks. For checks and pictures.
SceneObject InstantiateInert(std::string_view name, const SceneObject& parent);

}  // namespace Tessal::Inspector
