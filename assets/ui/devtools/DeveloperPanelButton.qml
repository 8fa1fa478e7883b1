import QtQuick
import Tessal

// A command of the developer options.
Button {
    id: button

    width: parent ? parent.width : Theme.contentWidth
    height: Theme.tapSize
    size: Theme.bodySize
    tone: "blue"

    Script { type: "DeveloperPanelRow" }
}
