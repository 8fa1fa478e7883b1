#pragma once

#include <limits>
#include <vector>

#include "engine/Callback.h"

namespace Tessal {

struct RichText;

/// How much of a text a typewriter has shown. A handler may do anything to it, such as start the next text.
class Reveal {
public:
    /// The letters before this one are shown.
    int ShownLetters() const { return shown; }
    bool ShowsAll() const { return shown == All; }
    bool IsRunning() const { return running; }

    /// These two end a reveal without completing it.
    void ShowAll() { Reset(All, false); }
    void HideAll() { Reset(0, false); }

    void Start();
    /// Moves on by the time that so many letters take.
    void Advance(const RichText& text, double letters);
    void Complete();

    std::vector<Callback> onStart;
    std::vector<Callback> onLetter;
    std::vector<Callback> onComplete;

private:
    static constexpr int All = std::numeric_limits<int>::max();

    void Reset(int shownLetters, bool isRunning);

    int shown = All;
    bool running = false;
    /// Until the next letter, in letters.
    double wait = 0;
};

}  // namespace Tessal
