import QtQuick
import Tessal

// A heading on a banner with folded tails.
Item {
    id: ribbon
    Texts.inside: true

    property string tone: "teal"
    property color color: Theme.tones[tone]
    property alias text: label.text
    readonly property alias label: label

    implicitWidth: 760
    implicitHeight: 148

    Repeater {
        model: 2

        Picture {
            required property int index
            x: index * (ribbon.width - width)
            y: ribbon.height - height
            width: height * 1.1
            height: ribbon.height * 0.78
            source: "ui/ribbon-tail"
            mirror: index === 1
            color: Theme.shade(ribbon.color)
        }
    }
    Slab {
        anchors { fill: parent; leftMargin: ribbon.height * 0.46; rightMargin: anchors.leftMargin; bottomMargin: ribbon.height * 0.16 }
        color: ribbon.color
        radius: 22
        lip: 10

        OutlinedText {
            id: label
            anchors { fill: parent; margins: 4; leftMargin: 24; rightMargin: 24 }
            size: ribbon.height * 0.4
            fit: true
            color: Theme.isLight(ribbon.color) ? Theme.ink : Theme.white
            outline: Theme.isLight(ribbon.color) ? 0 : 5
            outlineColor: Theme.deep(ribbon.color)
        }
    }
}
