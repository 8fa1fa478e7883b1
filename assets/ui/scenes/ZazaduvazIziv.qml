import QtQuick
import Tessal

// The platform on its own.
SceneFrame {
    music: ""

    Script { type: "PlatformScene" }

    Backdrop { look: "platform" }
    Item { id: platformParent; anchors.fill: parent }
}
