import QtQuick
import Tessal

// A character who stands in a hub and offers conversations. Its position is the figure's feet.
Item {
    id: speaker

    property string speakerData
    property alias source: figure.source
    // A speaker whose figure is a rig of its own beside it shows no picture.
    property bool showsFigure: true
    property real figureWidth: 360
    property real figureHeight: 600
    // Where the feet are in the picture, from its top left.
    property real feetX: figureWidth / 2
    property real feetY: figureHeight - 30
    // How much taller the figure stands at the top of a breath, from its feet.
    readonly property real breathIn: 1.025

    Script {
        type: "Speaker"
        property string speakerData: speaker.speakerData
        property string questConversationIcon: "ui/alert"
        property string casualConversationIcon: "ui/sparkle"
        property real chatBubbleSize: 1.3
    }

    Picture {
        id: figure
        visible: speaker.showsFigure
        x: -speaker.feetX; y: -speaker.feetY
        width: speaker.figureWidth; height: speaker.figureHeight
        transform: Scale { id: breath; origin.x: speaker.feetX; origin.y: speaker.feetY }

        SequentialAnimation {
            running: figure.visible
            loops: Animation.Infinite
            NumberAnimation { target: breath; property: "yScale"; from: 1; to: speaker.breathIn; duration: 1600; easing.type: Easing.InOutSine }
            NumberAnimation { target: breath; property: "yScale"; from: speaker.breathIn; to: 1; duration: 1600; easing.type: Easing.InOutSine }
        }
    }
    // The figure, its picture or the rig beside it, stands in front of what is behind it and takes the taps on it,
    // its head at the top of a breath included: a tap talks to the character.
    TapArea {
        id: figureButton
        x: -speaker.feetX; y: -speaker.feetY * speaker.breathIn
        width: speaker.figureWidth; height: speaker.figureHeight + speaker.feetY * (speaker.breathIn - 1)
    }
    Item { id: skeletonTransform }
    Item { id: speakerCollider; y: -height; width: 10; height: speaker.feetY + 60 }
    Item { id: speakerCanvas; z: 5 }
}
