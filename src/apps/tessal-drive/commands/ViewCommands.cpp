/*
 * Gives a script its commands for putting views and scenes on the screen and for finding taps that
 * go astray. Each handler starts the session before it touches the scene, and those that change
 * the scene then run frames so that the change shows. The two checks gather their faults into a
 * list and fail once at the end, so one run names them all. The table at the bottom pairs each
 * usage line with its handler.
 */
#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/input/SwallowedTaps.h"
#include "engine/scene/Scenes.h"

namespace Tessal::Drive {
namespace {

// A scene without an overlay still gets its view, under the root.
SceneObject ViewParent() {
    const SceneObject overlay = Scenes::FindWithTag("OverlayParent");
    return overlay ? overlay : Scenes::Root();
}

void Open(Session& session, const Arguments& args) {
    session.Start();
    Instantiate(args[0], ViewParent());
    session.RunFrames(2);
}

void Show(Session& session, const Arguments& args) {
    session.Start();
    const SceneObject made = Inspector::InstantiateInert(args[0], ViewParent());
    // Many a view waits for its class to fade it in.
    made.SetActive(true);
    made.SetAlpha(1);
    session.RunFrames(2);
}

void LoadScene(Session& session, const Arguments& args) {
    session.Start();
    Scenes::Load(args[0]);
    session.RunFrames(2);
}

void Set(Session& session, const Arguments& args) {
    session.Start();
    const SceneObject object = Sight::Object(args[0]);
    // Just the exact words `true` and `false` become a bool; `True`, `1` or `12.5` are handed over
    // as text.
    if (args[2] == "true" || args[2] == "false") {
        object.Set(args[1], args[2] == "true");
    } else {
        object.Set(args[1], args[2]);
    }
    session.RunFrames();
}

/// What the player sees at a point takes the tap there, and not a button whose hit area lies under it.
std::vector<std::string> StolenTaps(const SceneObject& root) {
    std::vector<std::string> faults;
    for (const StolenTap& fault : FindStolenTaps(root)) {
        Inspector::Sighting figure;
        figure.object = fault.figure;
        // Must come before the message, which reads the figure's path.
        Inspector::Name(figure);
        faults.push_back(fmt::format("a tap on {} goes to {}", figure.path, Inspector::PathAt(fault.point)));
    }
    return faults;
}

void CheckTaps(Session& session, const Arguments&) {
    session.Start();
    const std::vector<std::string> faults = StolenTaps(Scenes::Root());
    if (!faults.empty()) Fail("{}", Strings::Join(faults, "\n"));
}

void CheckTemplates(Session& session, const Arguments&) {
    Engine& engine = session.Start();
    const std::vector<std::string> names = Inspector::TemplateNames();
    std::vector<std::string> faults;
    for (const std::string& name : names) {
        Log::Guarded([&] {
            const SceneObject made = Inspector::InstantiateInert(name, Scenes::Root());
            // Taps are judged by where things lie, so layout and drawing come before both
            // searches.
            Scenes::ForceLayout();
            engine.Draw();
            // A tap anywhere on a button that fills the screen must reach it, or some control over it.
            for (const SwallowedTap& fault : FindSwallowedTaps(made)) {
                faults.push_back(fmt::format("{}: a tap on {} does not reach {}", name, Inspector::PathAt(fault.point),
                                             fault.button.Name()));
            }
            for (const std::string& fault : StolenTaps(made)) faults.push_back(name + ": " + fault);
            // Destroyed within its own round, so that it does not lie over the next template and
            // take its taps.
            made.Destroy();
        });
        // Stepped before the errors are read, so that what this template logs while it goes is
        // listed under its name and not the next one's.
        engine.Step(0);
        for (const std::string& error : session.errors.TakeUnexpected()) faults.push_back(name + ": " + error);
    }
    // The count is of the templates tried, not of those at fault; one template may add several
    // lines.
    if (!faults.empty()) Fail("Among {} templates:\n{}", names.size(), Strings::Join(faults, "\n"));
}

// The capitals stand in the order in which a handler indexes its arguments: in `set ID PROPERTY
// VALUE`, ID is `args[0]` and VALUE is `args[2]`.
const Command commands[] = {
    {"open TEMPLATE", "Makes a view over the scene, as the game would", Open},
    {"show TEMPLATE", "Makes a template for looking at: none of its code runs", Show},
    {"scene NAME", "Loads a scene", LoadScene},
    {"set ID PROPERTY VALUE", "Sets an item's property, to try a look or a long text", Set},
    {"check-templates",
     "Makes and draws every template, binds all its fields, taps every button that fills the screen all over, and "
     "taps every figure drawn over a button",
     CheckTemplates},
    {"check-taps",
     "Fails where a figure on the screen, or in the part of a yard that is panned off it, is drawn over "
     "a button that takes the taps on it",
     CheckTaps},
};

}  // namespace
}  // namespace Tessal::Drive
