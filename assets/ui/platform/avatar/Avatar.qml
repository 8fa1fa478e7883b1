import QtQuick
import Tessal

// A player's figure, facing right, with its feet at its position. It is empty until it is initialised.
Skeleton {
    id: skinBuilder

    rig: "avatar/avatar"
    animation: "idle-casual"

    Script { type: "SkinBuilder" }
    Script { type: "Avatar" }
}
