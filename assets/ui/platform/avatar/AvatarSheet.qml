import QtQuick
import Tessal

// Twenty figures side by side, to check the art by: see tests/scenarios/avatar-sheet.play.
Backdrop {
    id: sheet

    // Animations, dealt to the figures in turn.
    property string animations: "idle-casual"

    look: "platform"

    Grid {
        columns: 4

        Repeater {
            model: 20

            Item {
                width: sheet.width / 4
                height: sheet.height / 5

                Avatar {
                    readonly property var names: sheet.animations.split(" ")

                    x: parent.width * 0.4
                    y: parent.height - 20
                    scale: parent.height / 620
                    animation: names[index % names.length]
                }
            }
        }
    }
}
