/*
 * Matches the names that a script uses against what is on the screen, and writes the screen out as
 * text. FitOf grades how well a sighting suits a target, and BestMatches keeps those of the best
 * grade found. VisibleControls drops plain texts before that ranking, so a label that fits better
 * cannot push out a button. Object searches the scene tree itself instead of the sightings, which
 * is why it also finds what is hidden.
 */
#include "apps/tessal-drive/Sight.h"

#include <algorithm>
#include <cctype>

#include "apps/tessal-drive/Command.h"
#include "base/DateTime.h"
#include "base/Strings.h"
#include "engine/scene/Scenes.h"

namespace Tessal::Drive::Sight {
namespace {

using Kind = Sighting::Kind;

// Ordered from the best fit to the worst. The code compares these with < and std::min, so the
// order carries the meaning.
enum class Fit { WholeText, PathEnd, InPath, Words, None };

// An occurrence counts only if neither end cuts through a run of letters and digits. In "Start
// art", "art" is refused at position 2, after a "t", and accepted at position 6.
bool HasWords(std::string_view text, std::string_view words) {
    if (words.empty()) return false;
    const auto splitsWord = [&](std::size_t at) {
        return at > 0 && at < text.size() && std::isalnum(static_cast<unsigned char>(text[at - 1])) &&
               std::isalnum(static_cast<unsigned char>(text[at]));
    };
    for (std::size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        if (!splitsWord(at) && !splitsWord(at + words.size())) return true;
    }
    return false;
}

// The wanted names must occur in the path in this order, with gaps allowed. For "/Menu/List/Buy",
// the target "Menu/Buy" is a PathEnd, "Menu" is InPath, and "Buy/Menu" is None.
Fit FitOfPath(std::string_view path, std::string_view target) {
    const std::vector<std::string> steps = Strings::Split(path, "/");
    const std::vector<std::string> wanted = Strings::Split(target, "/");
    std::size_t found = 0;
    for (const std::string& step : steps) {
        if (found < wanted.size() && step == wanted[found]) ++found;
    }
    if (found < wanted.size()) return Fit::None;
    return steps.back() == wanted.back() ? Fit::PathEnd : Fit::InPath;
}

Fit FitOf(const Sighting& sighting, std::string_view target) {
    const std::string text = OneLine(sighting.text);
    const std::string wanted = OneLine(target);
    if (wanted.empty()) return Fit::None;
    // Each part of a text joined by " | " counts as a whole text: "50" fits "Buy | 50" fully.
    if (text == wanted || std::ranges::count(Strings::Split(text, " | "), wanted) > 0) return Fit::WholeText;
    return std::min(FitOfPath(sighting.path, target), HasWords(text, wanted) ? Fit::Words : Fit::None);
}

void Collect(const SceneObject& object, const std::string& outerPath, std::string_view target,
             std::vector<SceneObject>& found) {
    const std::string path = outerPath + "/" + object.Name();
    // The comparison of names is a quick sieve that spares most objects the splitting of their
    // paths. Parents are added before their children, so `found` is in scene order, on which
    // Object relies.
    if (target.ends_with(object.Name()) && FitOfPath(path, target) == Fit::PathEnd) found.push_back(object);
    for (const SceneObject& child : object.Children()) Collect(child, path, target, found);
}

std::string Remarks(const Sighting& sighting) {
    std::string remarks;
    if (sighting.kind != Kind::Text && !sighting.interactable) remarks += " (disabled)";
    if (!sighting.reachable) remarks += sighting.onScreen ? " (covered)" : " (off screen)";
    return remarks;
}

std::string DescribeOne(const Sighting& sighting) {
    // Indexed by the value of Kind, so the names must stay in the order of that enum.
    constexpr const char* KindNames[] = {"text", "button", "input", "drag"};
    const std::string text = sighting.text.empty() ? "" : fmt::format("\"{}\"", OneLine(sighting.text));
    return fmt::format("  {:<7}{:<40} {}{}\n", KindNames[static_cast<int>(sighting.kind)], text, sighting.path,
                       Remarks(sighting));
}

}  // namespace

std::vector<Sighting> BestMatches(std::vector<Sighting> sightings, std::string_view target) {
    std::vector<Sighting> matches;
    // Starts at the weakest fit that still counts, so None is dropped at once. With fits of Words,
    // PathEnd and InPath in turn, the second clears the first and the third is skipped, leaving
    // the second alone.
    Fit best = Fit::Words;
    for (Sighting& sighting : sightings) {
        const Fit fit = FitOf(sighting, target);
        if (fit > best) continue;
        if (fit < std::exchange(best, fit)) matches.clear();
        matches.push_back(std::move(sighting));
    }
    return matches;
}

std::vector<Sighting> Visible(std::string_view target) {
    std::vector<Sighting> sightings = Inspector::Look();
    std::erase_if(sightings, [&](const Sighting& seen) { return !seen.reachable || FitOf(seen, target) == Fit::None; });
    return sightings;
}

std::vector<Sighting> VisibleControls(std::string_view target) {
    std::vector<Sighting> controls = Visible(target);
    std::erase_if(controls, std::not_fn(IsControl));
    return BestMatches(std::move(controls), target);
}

SceneObject Object(std::string_view path) {
    std::vector<SceneObject> found;
    Collect(Scenes::Root().Parent(), "", path, found);
    if (found.empty()) Fail("There is no object {}", path);
    // Searches from the back for the last active object. If none is active, the last one found is
    // returned.
    const auto active = std::find_if(found.rbegin(), found.rend(), std::mem_fn(&SceneObject::IsActiveInHierarchy));
    return active == found.rend() ? found.back() : *active;
}

bool IsControl(const Sighting& sighting) {
    return sighting.kind == Kind::Button || sighting.kind == Kind::Input;
}

bool IsInside(const SceneObject& object, const SceneObject& ancestor) {
    // Starts at the parent, so an object is not inside itself.
    for (SceneObject outer = object.Parent(); outer; outer = outer.Parent()) {
        if (outer == ancestor) return true;
    }
    return false;
}

std::string OneLine(std::string_view text) {
    std::string line;
    for (const char letter : text) {
        if (!std::isspace(static_cast<unsigned char>(letter))) {
            // White space at the start adds nothing because the line is still empty, and a run
            // adds one space at most. That leaves a single space at the end to remove.
            line += letter;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    if (line.ends_with(' ')) line.pop_back();
    return line;
}

std::string Describe(bool all) {
    std::string text = fmt::format("{} at {}\n", Scenes::ActiveName().empty() ? "No scene" : Scenes::ActiveName(),
                                   DateTime::Now().Format("yyyy-MM-dd HH:mm:ss"));
    SceneObject control;
    int unseen = 0;
    for (const Sighting& sighting : Inspector::Look()) {
        // A text inside the control seen last is taken as its label and left out, unless `all` is
        // set. This needs the control to come before its texts in the sightings. Labels left out
        // this way are not counted as unseen either.
        const bool namesControl = sighting.kind == Kind::Text && control && IsInside(sighting.object, control);
        if (IsControl(sighting)) control = sighting.object;
        if (namesControl && !all) continue;
        if (sighting.reachable || all) {
            text += DescribeOne(sighting);
        } else {
            ++unseen;
        }
    }
    if (unseen > 0) text += fmt::format("  and {} more, covered or off the screen (`screen all`)\n", unseen);
    return text;
}

void CheckTexts() {
    const std::vector<Inspector::TextFault> faults = Inspector::TextFaults();
    if (!faults.empty())
        Fail("{} not wholly shown:\n{}", faults.size() == 1 ? "A text is" : "Texts are", Inspector::Describe(faults));
}

}  // namespace Tessal::Drive::Sight
