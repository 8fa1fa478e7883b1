#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "apps/tessal-drive/Command.h"
#include "apps/tessal-drive/Finger.h"
#include "apps/tessal-drive/Session.h"
#include "apps/tessal-drive/Sight.h"
#include "base/DateTime.h"
#include "engine/Engine.h"
#include "engine/Inspector.h"
#include "engine/device/Device.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

// A monkey plays at random: it taps, drags, types, leaves and comes back, loses the network and moves the clock, all
// drawn from the session's seed, so that a run that finds a fault finds it again.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace Tessal::Drive {
namespace {

using Inspector::Sighting;

/// What the game logs, as an error, when a request cannot reach the backend. Only these pass, and only while the
/// network is down or has just come back.
const std::vector<std::string> ConnectionErrors = {
    // What a failed request says when it is reported as it stands.
    "Could not reach the server: ",
    "Exception: ",
    "Fetch encountered an error",
    "Fetch failed for unknown reason",
    "Functions error. Tag: ",
    "faulted. Error code: ",
    "Set nickname faulted",
    "SendPasswordResetEmailAsync encountered an error",
    // A spoken clip that could not be downloaded is reported as one that could not be decoded.
    "Failed to decode audio clip",
    // Signing up with a provider, when the account service cannot be reached.
    "Login failed, please try again later",
    // A file that the game cannot start without, after its tries.
    "Can't connect to server after 5 tries",
    // A return from the background that cannot read the user record signs the player out; a question report sent
    // before the title has come cannot be written, which is logged and passed over.
    "Crash saving question. error: Nobody is signed in",
};
/// Replies to requests made just before the network came back may still fail.
constexpr double ReconnectGraceSeconds = 10;
/// How long a screen may stand still with nothing to tap.
constexpr double StuckSeconds = 30;

/// How many of the last actions a failure names.
constexpr std::size_t TrailLength = 40;
/// A long run says how far it has come every so many actions.
constexpr int Progress = 10000;

/// Made ahead, since a sanitizer's report can do no more than write it.
std::string crashReport;

void ReportCrash() {
    [[maybe_unused]] const auto written = write(STDERR_FILENO, crashReport.data(), crashReport.size());
}

class Monkey {
public:
    Monkey(Session& session, int actions)
        : session(session),
          actions(actions),
          seed(session.state.seed),
          chance(static_cast<std::uint64_t>(session.state.seed) * 7919 + session.state.restarts) {}

    void Run() {
        session.Start();
        const int firstFrame = Time::FrameCount();
        const double firstSecond = Time::RealNow();
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(ReportCrash);
        // A script may have cut the network before the monkey starts.
        offline = session.state.offline;
        if (offline) Allow(true);
        for (done = 0; done < actions; ++done) {
            try {
                Act();
                lastLook.reset();
                CheckWayOn();
                if ((done + 1) % Progress == 0) fmt::print("The monkey has made {} of {} actions\n", done + 1, actions);
            } catch (const std::exception& error) {
                Fail("The monkey with seed {}, at action {} of {} ({}): {}\n{}", seed, done + 1, actions, last,
                     error.what(), Trail());
            }
        }
        if (offline) SetOffline(false);
        if (paused) session.Start().SetPaused(false);
        session.RunSeconds(ReconnectGraceSeconds);
        Allow(false);
        crashReport.clear();
        fmt::print("The monkey made {} actions with seed {}, in {} frames and {:.0f} seconds of play\n", actions, seed,
                   Time::FrameCount() - firstFrame, Time::RealNow() - firstSecond);
    }

private:
    int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high - 1)(chance); }
    float Draw(float low, float high) { return std::uniform_real_distribution<float>(low, high)(chance); }
    bool Chance(float odds) { return Draw(0.f, 1.f) < odds; }

    void Note(std::string action) {
        last = std::move(action);
        if (trail.size() == TrailLength) trail.pop_front();
        trail.push_back(fmt::format("{}: {}", done + 1, last));
        crashReport = fmt::format("CRASHED: the monkey with seed {}, at action {} of {} ({})\n{}", seed, done + 1,
                                  actions, last, Trail());
        if (session.state.verbose) fmt::print("monkey {}: {}\n", done + 1, last);
    }

    /// The last actions, which say what led to the fault.
    std::string Trail() const {
        std::string text = "The last actions:\n";
        for (const std::string& one : trail) text += "  " + one + "\n";
        return text;
    }

    Vec2 AnyPoint() {
        const Vec2 size = Screen::Size();
        return {Draw(0.f, size.x), Draw(0.f, size.y)};
    }

    /// What is on the screen: the last look, while no frame has run since, or a new one. It is a quick one: controls
    /// are aimed at and named only as the monkey picks them.
    std::vector<Sighting> Look() {
        if (lastLook) return *std::exchange(lastLook, std::nullopt);
        return Inspector::Look(Inspector::Detail::Quick);
    }

    /// The controls on the screen, not yet known to be reachable.
    std::vector<Sighting> Controls() {
        std::vector<Sighting> controls = Look();
        std::erase_if(controls, [](const Sighting& one) {
            return !one.onScreen || !one.interactable || one.kind == Sighting::Kind::Text;
        });
        return controls;
    }

    /// One of the controls that a press reaches, each as likely as the next; none when no press reaches any.
    std::optional<Sighting> PickReachable(std::vector<Sighting> controls) {
        while (!controls.empty()) {
            const auto picked = controls.begin() + Draw(0, static_cast<int>(controls.size()));
            if (Inspector::Aim(*picked)) {
                Inspector::Name(*picked);
                return *picked;
            }
            controls.erase(picked);
        }
        return std::nullopt;
    }

    void Act() {
        if (paused) return ComeBack();
        if (offline && Chance(0.1f)) return SetOffline(false);
        const int roll = Draw(0, 100);
        if (roll < 45) return TapControl();
        if (roll < 55) return TapAnywhere();
        if (roll < 60) return DoubleTap();
        if (roll < 70) return Drag();
        if (roll < 76) return TypeText();
        if (roll < 86) return Wait();
        if (roll < 90) return GoAway();
        if (roll < 93) return offline ? Wait() : SetOffline(true);
        return JumpClock();
    }

    void TapControl() {
        std::vector<Sighting> controls = Controls();
        std::erase_if(controls, [](const Sighting& one) { return one.kind == Sighting::Kind::Scroller; });
        const std::optional<Sighting> control = PickReachable(std::move(controls));
        if (!control) return TapAnywhere();
        Note(fmt::format("tap {} \"{}\"", control->path, Sight::OneLine(control->text)));
        Finger::TapAt(session, control->point);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        Note(fmt::format("tap-at {:.0f} {:.0f}", point.x, Screen::Size().y - point.y));
        Finger::TapAt(session, point);
    }

    void DoubleTap() {
        const std::optional<Sighting> control = Chance(0.3f) ? std::nullopt : PickReachable(Controls());
        const Vec2 point = control ? control->point : AnyPoint();
        Note(fmt::format("double tap at {:.0f} {:.0f}", point.x, Screen::Size().y - point.y));
        Pointer::Press(point);
        Pointer::Release(point);
        session.RunFrames(Draw(1, 6));
        Pointer::Press(point);
        Pointer::Release(point);
        session.RunFrames(2);
    }

    void Drag() {
        const std::optional<Sighting> place = Chance(0.3f) ? std::nullopt : PickReachable(Controls());
        const Vec2 from = place ? place->point : AnyPoint();
        const float reach = std::max(Screen::Size().x, Screen::Size().y);
        const Vec2 by{Draw(-reach, reach) * 0.6f, Draw(-reach, reach) * 0.6f};
        const bool fling = Chance(0.5f);
        Note(fmt::format("{} from {:.0f} {:.0f} by {:.0f} {:.0f}", fling ? "fling" : "drag", from.x,
                         Screen::Size().y - from.y, by.x, -by.y));
        fling ? Finger::Fling(session, from, by) : Finger::Drag(session, from, by);
    }

    std::string SomeText() {
        static const std::vector<std::string> pieces = {
            "a",  "mei@example.org", "Zoë", "ñ", "日本語", "🙂",   " ", "\"", "'", "%s", "{0}", "<b>", "\\", "0",
            "-1", "99999999999",     "\n",  "é", "Straße", "DROP", ".", "@",  "ÿ", "\t"};
        std::string text;
        const int count = Chance(0.05f) ? Draw(50, 300) : Draw(0, 6);
        for (int i = 0; i < count; ++i) text += pieces[Draw(0, static_cast<int>(pieces.size()))];
        return text;
    }

    void TypeText() {
        std::vector<Sighting> inputs = Controls();
        std::erase_if(inputs, [](const Sighting& one) { return one.kind != Sighting::Kind::Input; });
        const std::optional<Sighting> input = PickReachable(std::move(inputs));
        if (!input) return TapControl();
        const std::string text = SomeText();
        Note(fmt::format("type {} \"{}\"", input->path, text));
        Finger::TapAt(session, input->point);
        if (Chance(0.5f) && Keyboard::Press(Keyboard::Key::SelectAll)) Keyboard::Press(Keyboard::Key::Backspace);
        if (!Keyboard::Type(text)) return;
        session.RunFrames();
        if (Chance(0.3f)) Keyboard::Press(Chance(0.5f) ? Keyboard::Key::Enter : Keyboard::Key::Tab);
        session.RunFrames();
    }

    void Wait() {
        const double seconds = Chance(0.2f) ? Draw(2.f, 20.f) : Draw(0.05f, 2.f);
        Note(fmt::format("wait {:.2f}", seconds));
        session.RunSeconds(seconds);
    }

    void GoAway() {
        Note("background");
        paused = true;
        session.Start().SetPaused(true);
        session.RunFrames(Draw(1, 30));
        if (Chance(0.5f)) WallClock::Advance(TimeSpan::FromSeconds(Draw(1.f, 7200.f)));
    }

    void ComeBack() {
        Note("foreground");
        paused = false;
        session.Start().SetPaused(false);
        session.RunFrames();
    }

    void SetOffline(bool cut) {
        Note(cut ? "offline" : "online");
        offline = cut;
        session.state.offline = cut;
        session.UpdateNetwork();
        if (cut) Allow(true);
        allowedUntil = Time::RealNow() + ReconnectGraceSeconds;
        session.RunFrames();
    }

    void JumpClock() {
        constexpr float Spans[] = {60, 3600, 86400, 8 * 86400};
        const float seconds = Draw(1.f, Spans[Draw(0, 4)]);
        Note(fmt::format("advance {:.0f} seconds", seconds));
        WallClock::Advance(TimeSpan::FromSeconds(seconds));
        session.RunFrames();
    }

    /// Connection errors pass while the network is down, and a little after.
    void Allow(bool allow) {
        std::vector<std::string>& allowed = session.state.errors.allowed;
        for (const std::string& piece : ConnectionErrors) {
            const auto found = std::ranges::find(allowed, piece);
            if (allow && found == allowed.end()) allowed.push_back(piece);
            if (!allow && found != allowed.end()) allowed.erase(found);
        }
    }

    /// A screen with nothing to tap must change by itself, and soon. Only a screen that has stood still for a while is
    /// pressed at to learn whether anything on it can be tapped.
    void CheckWayOn() {
        const double now = Time::RealNow();
        if (!offline && now > allowedUntil) Allow(false);
        if (paused) return;
        // Looking is most of what the monkey itself costs, and the next action starts from this same screen.
        lastLook = Inspector::Look(Inspector::Detail::Quick);
        std::vector<Seen> look;
        std::vector<Vec2> places;
        std::vector<Sighting*> controls;
        for (Sighting& one : *lastLook) {
            // Covered or not, what moves is not yet in its place.
            if (one.onScreen) places.push_back(one.point);
            if (!(one.kind == Sighting::Kind::Text ? one.reachable : one.onScreen)) continue;
            look.push_back({one.object, one.text});
            if (one.interactable && one.kind != Sighting::Kind::Text) controls.push_back(&one);
        }
        // Once nothing has moved for an action, what comes in has come in.
        if (places != stillPlaces || look != stillLook) {
            stillPlaces = std::move(places);
            textsChecked = false;
        } else if (!std::exchange(textsChecked, true)) {
            Sight::CheckTexts();
        }
        const std::string scene = Scenes::ActiveName();
        if (look != stillLook || scene != stillScene) {
            stillLook = std::move(look);
            stillScene = scene;
            stillSince = now;
            untappableSince.reset();
            return;
        }
        if (now - stillSince <= StuckSeconds) return;
        if (std::ranges::any_of(controls, [](Sighting* one) { return Inspector::Aim(*one); })) {
            stillSince = now;
            untappableSince.reset();
            return;
        }
        if (!untappableSince) untappableSince = now;
        if (now - *untappableSince > StuckSeconds) {
            Fail("For {:.0f} seconds nothing could be tapped and nothing changed", StuckSeconds);
        }
    }

    /// What a screen shows, to tell whether it has changed.
    struct Seen {
        SceneObject object;
        std::string text;
        bool operator==(const Seen& other) const { return object == other.object && text == other.text; }
    };

    Session& session;
    const int actions;
    const int seed;
    std::mt19937_64 chance;
    int done = 0;
    std::string last = "none";
    std::deque<std::string> trail;
    bool paused = false;
    bool offline = false;
    double allowedUntil = 0;
    std::optional<std::vector<Sighting>> lastLook;
    std::vector<Seen> stillLook;
    std::string stillScene;
    double stillSince = 0;
    std::vector<Vec2> stillPlaces;
    bool textsChecked = false;
    std::optional<double> untappableSince;
};

void RunMonkey(Session& session, const Arguments& args) {
    Monkey(session, args.Integer(0)).Run();
}

const Command commands[] = {
    {"monkey ACTIONS",
     "Plays that many random taps, drags, texts, absences, network cuts and clock jumps, drawn "
     "from the seed; fails on an error, or on a screen with no way on",
     RunMonkey},
};

}  // namespace
}  // namespace Tessal::Drive
