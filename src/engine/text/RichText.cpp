/*
 * Turns a string with inline tags into one text plus a list of styled letters, each a grapheme
 * given by offset and length. Parse goes from one '>' to the next and hands the stretches to a
 * Parser, which keeps a current style and stamps it on the letters it adds, so a tag changes only
 * what follows it. Text and letters must grow together, since the letters hold offsets into the
 * text.
 */
#include "engine/text/RichText.h"

#include <QColor>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

#include "engine/scene/Items.h"

namespace Tessal {
namespace {

struct Switch {
    QStringView name;
    bool TextStyle::* flag;
};

constexpr std::array Switches{
    Switch{u"b", &TextStyle::bold},        Switch{u"i", &TextStyle::italic},    Switch{u"u", &TextStyle::underline},
    Switch{u"wave", &TextStyle::wave},     Switch{u"shake", &TextStyle::shake}, Switch{u"wiggle", &TextStyle::wiggle},
    Switch{u"bounce", &TextStyle::bounce},
};

/// What follows the name in `name=value` or `name value`.
std::optional<QString> ValueOf(const QString& tag, QStringView name) {
    if (!tag.startsWith(name) || tag.size() == name.size()) return std::nullopt;
    const QChar separator = tag[name.size()];
    if (separator != '=' && separator != ' ') return std::nullopt;
    // For `color="red"` the rest is `="red"`, which becomes `red`.
    return tag.mid(name.size()).remove('=').remove('"').trimmed();
}

class Parser {
public:
    RichText Finish() { return std::move(result); }

    void AddText(QString text) {
        // This comes before the boundaries are found, so that the offsets fit the text as it is
        // stored.
        text.remove('\r').replace('\n', QChar::LineSeparator);
        const auto offset = static_cast<int>(result.text.size());
        QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
        // At the end toNextBoundary gives -1, which is not past `start` and ends the loop.
        for (int start = 0, end = 0; (end = static_cast<int>(boundaries.toNextBoundary())) > start; start = end) {
            result.letters.push_back({offset + start, end - start, style});
        }
        result.text += text;
    }

    /// False when it is no tag of ours.
    bool ApplyTag(const QString& tag) {
        if (tag == u"lt") {
            AddText("<");
            return true;
        }
        return ApplySwitch(tag) || ApplyColor(tag) || ApplySprite(tag);
    }

private:
    bool ApplySwitch(QStringView tag) {
        const bool closes = tag.startsWith('/');
        const auto* found = std::ranges::find(Switches, tag.mid(closes ? 1 : 0), &Switch::name);
        if (found == Switches.end()) return false;
        int& depth = depths[static_cast<std::size_t>(found - Switches.begin())];
        // Nested tags are counted: in `<b><b>x</b>y</b>` the first end tag takes the depth from 2
        // to 1, and y stays bold. The floor of 0 keeps a stray end tag from cancelling a later
        // opening one.
        depth = std::max(depth + (closes ? -1 : 1), 0);
        style.*found->flag = depth > 0;
        return true;
    }

    bool ApplyColor(const QString& tag) {
        if (tag == u"/color") {
            // The colours form a stack, so an end tag goes back to the enclosing colour.
            if (!colors.empty()) colors.pop_back();
        } else {
            const auto value = tag.startsWith('#') ? tag : ValueOf(tag, u"color");
            const auto color = value ? Color::Parse(value->toStdString()) : std::nullopt;
            if (!color) return false;
            colors.push_back(ToQt(*color).rgba());
        }
        style.color = colors.empty() ? std::nullopt : std::optional(colors.back());
        return true;
    }

    bool ApplySprite(const QString& tag) {
        bool isNumber = false;
        const int number = ValueOf(tag, u"sprite").value_or("").toInt(&isNumber);
        if (!isNumber) return false;
        AddText(SpriteStandIn);
        // The number goes on this one letter and not into `style`, or the letters after it would
        // count as pictures too.
        result.letters.back().style.sprite = number;
        return true;
    }

    RichText result;
    TextStyle style;
    std::array<int, Switches.size()> depths{};
    std::vector<QRgb> colors;
};

}  // namespace

RichText RichText::Parse(const QString& source) {
    Parser parser;
    qsizetype done = 0;
    for (qsizetype close = 0; (close = source.indexOf('>', done)) >= 0; done = close + 1) {
        // The nearest '<' before the '>' opens the tag, so in `a < b <i>` the first one stays
        // text. One that lies before `done` has been used already.
        const qsizetype open = source.lastIndexOf('<', close);
        if (open >= done) {
            parser.AddText(source.mid(done, open - done));
            done = open;
            if (parser.ApplyTag(source.mid(open + 1, close - open - 1).toLower())) continue;
        }
        // After an unknown tag `done` is at its '<', so the tag is added whole, as text.
        parser.AddText(source.mid(done, close + 1 - done));
    }
    parser.AddText(source.mid(done));
    return parser.Finish();
}

RichText RichText::Plain(const QString& source) {
    Parser parser;
    parser.AddText(source);
    return parser.Finish();
}

QString RichText::Shown() const {
    QString shown;
    for (const Letter& letter : letters) {
        if (!letter.style.sprite) shown += QStringView(text).mid(letter.start, letter.length);
    }
    return shown.replace(QChar::LineSeparator, '\n');
}

}  // namespace Tessal
