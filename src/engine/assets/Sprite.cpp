/*
 * Checks a picture only by looking for its file, so one with malformed contents still passes.
 */
#include "engine/assets/Sprite.h"

#include "base/Files.h"
#include "engine/assets/SvgFile.h"

namespace Tessal {

bool Sprite::Exists() const {
    return !name.empty() && Files::Exists(PicturePath(name));
}

void Codec<Sprite>::Read(const JsonReader& reader, Sprite& sprite) {
    sprite.name = reader.String();
    // An empty name passes, as no picture.
    if (sprite && !sprite.Exists()) reader.Fail("there is no picture " + PicturePath(sprite.name));
}

}  // namespace Tessal
