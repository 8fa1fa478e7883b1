import QtQuick
import Tessal

// A count or a word on a small pill, or a dot when it has neither text nor icon.
Rectangle {
    id: badge
    Texts.inside: true

    property string tone: "red"
    property alias text: label.text
    property alias icon: picture.source
    readonly property alias label: label

    implicitHeight: label.text === "" && !picture.visible ? 40 : 60
    implicitWidth: label.text === "" ? height : Math.max(height, label.implicitWidth + 34)
    radius: height / 2
    color: Theme.tones[tone]
    border { width: 5; color: Theme.ink }

    Label {
        id: label
        anchors.centerIn: parent
        size: badge.height * 0.57
        bold: true
        color: Theme.isLight(badge.color) ? Theme.ink : Theme.white
        outline: Theme.isLight(badge.color) ? 0 : 3
        outlineColor: Theme.deep(badge.color)
    }
    Picture { id: picture; visible: source !== ""; anchors { fill: parent; margins: badge.height * 0.22 } color: label.color }
}
