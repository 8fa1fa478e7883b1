/*
 * Turns a font name and a bold flag into an installed family and weight, for making a font or
 * checking that its family exists.
 */
#include "engine/text/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Tessal::Fonts {
namespace {

struct Face {
    QString family;
    bool bold;
};

// The ending wins over the flag: "Quicksand Bold" gives the family Quicksand in bold even when
// `bold` is false. An empty name without bold gives "Quicksand Medium", not bold.
Face Resolve(QString name, bool bold) {
    constexpr QStringView BoldEnding = u" Bold";
    if (name.endsWith(BoldEnding)) {
        name.chop(BoldEnding.size());
        bold = true;
    }
    // Quicksand's medium weight is installed as a family of its own.
    if (name.isEmpty() || name == u"Quicksand" || name == u"Quicksand Medium") {
        name = bold ? "Quicksand" : "Quicksand Medium";
    }
    return {name, bold};
}

}  // namespace

QFont Named(const QString& name, bool bold) {
    const Face face = Resolve(name, bold);
    QFont font(QStringList{face.family, "Noto Sans CJK SC", "Noto Sans CJK KR", "Noto Color Emoji"});
    font.setPixelSize(Em);
    font.setBold(face.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool IsInstalled(const QString& name) {
    return QFontDatabase::hasFamily(Resolve(name, false).family);
}

}  // namespace Tessal::Fonts
