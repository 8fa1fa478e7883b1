import QtQuick
import Tessal

// A figure on a platform page, with its feet at its position. It is about 16 units tall for each of `avatarScale`.
Item {
    property real avatarScale: 32

    Script { type: "PlatformAvatar" }

    Avatar { id: avatar; scale: 1 / 32 }
}
