import QtQuick
import Tessal

// The player's figure, which can fight in training. Its feet are at its position, and it is about 16 units tall for
// each of `avatarScale`.
Item {
    property real avatarScale: 32

    Script { type: "PlatformAvatar" }
    Script {
        type: "TrainingAvatar"
        property string classData: "wordsmith"
        property real trainingPositionOffset: 60
    }

    Avatar { id: avatar; scale: 1 / 32 }
}
