import QtQuick
import Tessal

// A speech bubble or a hint. Its tail lies outside its size.
Rectangle {
    id: balloon
    Texts.inside: true

    // "bottom", "top", "left", "right" or "none".
    property string tail: "bottom"
    // Where the tail is along its side, from 0 to 1.
    property real tailAt: 0.5
    property alias text: label.text
    readonly property alias label: label

    implicitWidth: 640
    implicitHeight: Math.max(120, label.height + 64)
    radius: 40
    color: Theme.parchmentLight
    border { width: Theme.line; color: Theme.ink }

    Picture {
        readonly property real reach: Theme.line / 2

        visible: balloon.tail !== "none"
        x: ({left: reach, right: balloon.width - reach}[balloon.tail] ?? balloon.width * balloon.tailAt) - width / 2
        y: ({top: reach, bottom: balloon.height - reach}[balloon.tail] ?? balloon.height * balloon.tailAt) - height / 2
        width: 80; height: 80
        rotation: ({left: 90, top: 180, right: 270})[balloon.tail] ?? 0
        source: "ui/balloon-tail"
        color: balloon.color
    }
    BodyText { id: label; anchors.centerIn: parent; width: parent.width - 72 }
}
