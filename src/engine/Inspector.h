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

/// A quick look leaves every `path` empty and no control `reachable` until `Name` and `Aim` are asked of it: pressing
/// at each control and naming each item are most of what a look costs on a busy screen.
enum class Detail { Full, Quick };

/// Every active text and control that is not transparent, back to front.
std::vector<Sighting> Look(Detail detail = Detail::Full);
/// Finds whether a press reaches a control of a look made in this same frame, and where, as a full look does.
bool Aim(Sighting& control);
/// Gives a sighting of a look made in this same frame its path.
void Name(Sighting& sighting);
/// The path of what a press there would hit; empty when there is nothing.
std::string PathAt(Vec2 screenPoint);

/// A text on the screen that is not wholly shown: larger, once fitted, than its own box, running out of the card or
/// panel that holds it (an item whose template sets `Texts.inside`), or cut off by an item that clips. An item whose
/// template sets `Texts.clipped`, and a scrolling view, may cut off what is in it.
struct TextFault {
    SceneObject object;
    std::string path;
    /// The template that the text is written in, past the kit's pieces.
    std::string templateName;
    std::string text;
    /// What is wrong, as "runs 24 units past its box".
    std::string fault;
};

/// Looks at every text on the screen that is shown, however faintly.
std::vector<TextFault> TextFaults();
/// A line for each, to fail with.
std::string Describe(const std::vector<TextFault>& faults);

/// Every template's name; a scene's is "scenes/<name>".
std::vector<std::string> TemplateNames();
/// Makes a template and binds all its fields, but runs none of its components' hooks. For checks and pictures.
SceneObject InstantiateInert(std::string_view name, const SceneObject& parent);

}  // namespace Tessal::Inspector
