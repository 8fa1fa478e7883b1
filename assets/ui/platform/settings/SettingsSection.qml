import QtQuick
import Tessal

// A titled panel of the settings; its children stand in a column on the panel.
Column {
    id: section

    property string title
    default property alias contents: inner.data

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(Theme.contentWidth, parent.width - 2 * Theme.gapLarge)
    spacing: Theme.gapSmall

    HeadingText { width: parent.width; align: Text.AlignLeft; text: section.title }
    Panel {
        id: panel
        width: parent.width
        height: inner.height + 2 * padding
        look: "platform"

        Column {
            id: inner
            x: panel.padding; y: panel.padding
            width: panel.width - 2 * panel.padding
            spacing: Theme.gapSmall
        }
    }
}
