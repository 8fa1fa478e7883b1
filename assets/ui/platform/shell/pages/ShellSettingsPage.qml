import QtQuick
import Tessal

Item {
    id: cg
    anchors.fill: parent

    Script { type: "PlatformPage"; property string tag: "Settings" }

    HeadingText { anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter } size: Theme.titleSize; text: "Settings" }
}
