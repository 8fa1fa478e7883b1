#pragma once

#include <QRgb>
#include <QString>
#include <optional>
#include <vector>

namespace Tessal {

struct TextStyle {
    bool IsMoving() const { return wave || shake || wiggle || bounce; }
    bool operator==(const TextStyle&) const = default;

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool wave = false;
    bool shake = false;
    bool wiggle = false;
    bool bounce = false;
    std::optional<QRgb> color;
    /// For the one letter that stands for an inline picture, that picture's number.
    std::optional<int> sprite;
};

/// A text as letters with their styles. A letter is what a reader takes for one.
struct RichText {
    struct Letter {
        int start = 0;
        int length = 0;
        TextStyle style;
    };

    /// Never fails: an unknown tag is text, a stray end tag is dropped, and an open tag lasts to the end.
    static RichText Parse(const QString& source);
    static RichText Plain(const QString& source);

    /// Without its inline pictures.
    QString Shown() const;
    bool IsBlank(const Letter& letter) const { return text[letter.start].isSpace(); }

    /// As it is laid out: an inline picture is a stand-in letter, and a new line is a line separator.
    QString text;
    std::vector<Letter> letters;
};

/// It holds an inline picture's place, and takes part in wrapping as any letter does.
inline constexpr QChar SpriteStandIn = u'M';

}  // namespace Tessal
