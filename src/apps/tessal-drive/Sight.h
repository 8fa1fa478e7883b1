#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Inspector.h"

/// Finding things on the screen. A target is a text, an id, or ids and template names joined by "/", of which those
/// in between may be left out. The game must have started.
namespace Tessal::Drive::Sight {

using Inspector::Sighting;

/// Those that the target fits best, in the order of the scene: by their whole text, else by the end of their path,
/// else as lying inside what it names, else by whole words of their text.
std::vector<Sighting> BestMatches(std::vector<Sighting> sightings, std::string_view target);
/// The texts and controls that the target fits in any of those ways, and that are neither covered nor off the screen.
std::vector<Sighting> Visible(std::string_view target);
/// The same, for the buttons and inputs that it fits best.
std::vector<Sighting> VisibleControls(std::string_view target);
/// Any object, shown or not, by its id or path. Of several, the last active one. Fails the script when there is none.
SceneObject Object(std::string_view path);

bool IsControl(const Sighting& sighting);
bool IsInside(const SceneObject& object, const SceneObject& ancestor);
/// With every run of white space made one space.
std::string OneLine(std::string_view text);

/// Fails the script, naming each text and its template, when any text on the screen is not wholly shown: see
/// Inspector::TextFaults.
void CheckTexts();

/// What a player would see, a line for each text and control. With `all`, also what is covered or scrolled away.
std::string Describe(bool all = false);

}  // namespace Tessal::Drive::Sight
