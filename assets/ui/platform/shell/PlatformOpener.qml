import QtQuick
import Tessal

// The in-game way into the platform, which the tour points out.
IconButton {
    id: button
    icon: "ui/home"
    tone: "teal"

    Script { type: "PlatformOpener" }
}
