#include "engine/text/Reveal.h"

#include "base/Lists.h"
#include "engine/text/RichText.h"

namespace Tessal {
namespace {

/// Takes a copy, since a handler may add another.
void CallAll(std::vector<Callback> callbacks) {
    for (const Callback& callback : callbacks) callback();
}

/// In letters. A voice rests after a clause, and longer after a sentence.
double TimeAfter(const RichText& text, int index) {
    if (index + 1 == Count(text.letters) || !text.IsBlank(text.letters[index + 1])) return 1;
    const QChar letter = text.text[text.letters[index].start];
    return QStringView(u".!?…").contains(letter) ? 8 : QStringView(u",;:").contains(letter) ? 4 : 1;
}

}  // namespace

void Reveal::Reset(int shownLetters, bool isRunning) {
    shown = shownLetters;
    running = isRunning;
    wait = 0;
}

void Reveal::Start() {
    Reset(0, true);
    CallAll(onStart);
}

void Reveal::Advance(const RichText& text, double letters) {
    // A handler that changes the text resets the reveal, which ends this loop before the text is read again.
    for (wait -= letters; running && wait < 0;) {
        if (shown >= Count(text.letters)) return Complete();
        const bool blank = text.IsBlank(text.letters[shown]);
        wait += TimeAfter(text, shown++);
        if (!blank) CallAll(onLetter);
    }
}

void Reveal::Complete() {
    if (!running) return;
    ShowAll();
    CallAll(onComplete);
}

}  // namespace Tessal
