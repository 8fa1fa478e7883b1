// A label's markup, laid out as letters and shown by a typewriter.
#include "engine/text/RichText.h"

#include <cstdint>

#include "engine/text/Reveal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Tessal::RichText text = Tessal::RichText::Parse(source);
    for (const auto& letter : text.letters) {
        if (letter.start < 0 || letter.length <= 0 || letter.start + letter.length > text.text.size()) __builtin_trap();
    }
    (void)text.Shown();
    (void)Tessal::RichText::Plain(source);

    Tessal::Reveal reveal;
    reveal.Start();
    for (int step = 0; step < 4096 && !reveal.ShowsAll(); ++step) reveal.Advance(text, 1.5);
    if (!reveal.ShowsAll() && text.letters.size() < 1000) __builtin_trap();
    return 0;
}
