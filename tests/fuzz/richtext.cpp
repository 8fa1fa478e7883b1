// A label's markup, laid out as letters and shown by a typewriter.
#include "engine/text/RichText.h"

#include <cstdint>

#include "engine/text/Reveal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString source = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Tessal::RichText text = Tessal::RichText::Parse(source);
    // The letters follow each other without a gap and cover the whole text.
    int end = 0;
    for (const auto& letter : text.letters) {
        if (letter.start != end || letter.length <= 0) __builtin_trap();
        end += letter.length;
    }
    if (end != text.text.size()) __builtin_trap();

    // Without markup, a text shows as it was written.
    const Tessal::RichText plain = Tessal::RichText::Plain(source);
    const bool unchanged = !source.contains('\r') && !source.contains(QChar::LineSeparator);
    if (unchanged && plain.Shown() != source) __builtin_trap();
    if (unchanged && !source.contains('<') && text.Shown() != source) __builtin_trap();

    Tessal::Reveal reveal;
    reveal.Start();
    for (int step = 0; step < 4096 && !reveal.ShowsAll(); ++step) reveal.Advance(text, 1.5);
    if (!reveal.ShowsAll() && text.letters.size() < 1000) __builtin_trap();
    return 0;
}
