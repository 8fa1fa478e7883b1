/*
 * Script commands that check what the player can see and what the game holds. Targets are resolved
 * through Sight, so the checks judge the screen and not the objects behind it. The expect commands
 * look once and fail at once, while the until commands share Await, which runs the session until
 * the condition holds or time is up. The two error commands check nothing themselves: they add a
 * text to the session's lists.
 */
#include <algorithm>
#include <cmath>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"

namespace Tessal::Drive {
namespace {

constexpr float DefaultLimitSeconds = 30;
// Allows for rounding in float properties: 0.9995 passes for 1, 0.99 does not.
constexpr float ValueTolerance = 0.001f;

bool Shows(const std::string& target) {
    return !Sight::Visible(target).empty();
}

// Takes the target from the first argument and the limit from the second: "until Shop 5" gives up
// after 5 s, "until Shop" after 30. The condition is tested while the session runs, so it must
// look afresh on each call.
void Await(Session& session, const Arguments& args, const std::function<bool()>& holds, std::string_view otherwise) {
    const float limit = args.Number(1, DefaultLimitSeconds);
    if (!session.RunUntil(holds, limit)) Fail("After {} s, \"{}\" {}", limit, args[0], otherwise);
}

void PrintScreen(Session& session, const Arguments& args) {
    // The result is not needed; the call is there to turn down any word other than "all".
    if (args.Has(0)) args.Choice(0, {"all"});
    session.Start();
    fmt::print("{}", Sight::Describe(args.Has(0)));
}

void Shot(Session& session, const Arguments& args) {
    // The picture is requested before the texts are checked, so that a failed check can be looked
    // into with it.
    session.SaveScreenshot(args[0]);
    Sight::CheckTexts();
}

void ExpectTextsShown(Session& session, const Arguments&) {
    session.Start();
    Sight::CheckTexts();
}

void Expect(Session& session, const Arguments& args) {
    session.Start();
    for (const std::string& target : args) {
        if (!Shows(target)) Fail("\"{}\" is not to be seen", target);
    }
}

void ExpectNot(Session& session, const Arguments& args) {
    session.Start();
    for (const std::string& target : args) {
        if (Shows(target)) Fail("\"{}\" is to be seen, at {}", target, Sight::Visible(target).front().path);
    }
}

void ExpectText(Session& session, const Arguments& args) {
    session.Start();
    // A target may fit several things in view, so only its best matches are compared, and one that
    // says the text is enough. Both sides pass through OneLine, so they are compared in the same
    // form.
    const auto seen = Sight::BestMatches(Sight::Visible(args[0]), args[0]);
    if (seen.empty()) Fail("\"{}\" is not to be seen", args[0]);
    const auto saysIt = [&](const auto& one) { return Sight::OneLine(one.text) == Sight::OneLine(args[1]); };
    if (std::ranges::none_of(seen, saysIt)) Fail("{} says \"{}\"", seen.front().path, seen.front().text);
}

// One body serves both commands. All visible controls that fit the target must be in the wanted
// state; a single one that is not fails the check, and so does finding none.
template <bool Enabled>
void ExpectInteractable(Session& session, const Arguments& args) {
    session.Start();
    const auto controls = Sight::VisibleControls(args[0]);
    if (controls.empty()) Fail("No control that fits \"{}\" is to be seen", args[0]);
    for (const Sight::Sighting& control : controls) {
        if (control.interactable != Enabled) Fail("{} is {}", control.path, Enabled ? "disabled" : "enabled");
    }
}

void ExpectValue(Session& session, const Arguments& args) {
    session.Start();
    const float value = Sight::Object(args[0]).Number(args[1]);
    // Properties are read as numbers, so true stands for 1 and false for 0; any other word must be
    // a number.
    const float wanted = args[2] == "true" ? 1 : args[2] == "false" ? 0 : args.Number(2);
    if (std::abs(value - wanted) > ValueTolerance) Fail("{} is {}", args[1], value);
}

void ExpectClipboard(Session& session, const Arguments& args) {
    session.Start();
    if (Device::ClipboardText() != args[0]) Fail("The clipboard holds \"{}\"", Device::ClipboardText());
}

void Until(Session& session, const Arguments& args) {
    Await(session, args, [&] { return Shows(args[0]); }, "is not to be seen");
}

void UntilNot(Session& session, const Arguments& args) {
    Await(session, args, [&] { return !Shows(args[0]); }, "is still to be seen");
}

void UntilScene(Session& session, const Arguments& args) {
    // The scene is compared by its exact name, unlike targets, which Sight matches.
    Await(session, args, [&] { return Scenes::ActiveName() == args[0]; }, "is not the open scene");
}

void ExpectError(Session& session, const Arguments& args) {
    // Awaited and allowed are separate lists: a text put here is expected to turn up, one put in
    // allowed merely may.
    session.state.errors.awaited.push_back(args[0]);
}

void AllowError(Session& session, const Arguments& args) {
    session.state.errors.allowed.push_back(args[0]);
}

const Command commands[] = {
    {"screen [all]", "Prints the texts and controls in view, or all of them", PrintScreen},
    {"shot FILE", "Saves the screen as a PNG file, and checks that every text in it is wholly shown", Shot},
    {"expect-texts-shown", "No text in view runs past its box, its card or panel, or a clip", ExpectTextsShown},
    {"expect TARGET...", "Each is in view now", Expect},
    {"expect-not TARGET...", "None is in view now", ExpectNot},
    {"expect-text TARGET TEXT", "It says exactly that", ExpectText},
    {"expect-enabled TARGET", "It is in view and answers taps", ExpectInteractable<true>},
    {"expect-disabled TARGET", "It is in view and does not answer taps", ExpectInteractable<false>},
    {"expect-value ID PROPERTY VALUE", "An item's property is that number, true or false", ExpectValue},
    {"expect-clipboard TEXT", "That was copied", ExpectClipboard},
    {"until TARGET [SECONDS]", "Waits for it to be in view, for 30 s at most", Until},
    {"until-not TARGET [SECONDS]", "Waits for it to be out of view", UntilNot},
    {"until-scene NAME [SECONDS]", "Waits for that scene to be open", UntilScene},
    {"expect-error TEXT", "One error with that in it is logged before the script ends", ExpectError},
    {"allow-error TEXT", "From here on, any number of such errors may be logged", AllowError},
};

}  // namespace
}  // namespace Tessal::Drive
