import QtQuick
import Tessal

Item {
    // Paper, ruled as for handwriting practice.
    component Sheet: Rectangle {
        height: width
        radius: Theme.radiusSmall
        color: Theme.parchmentLight
        border { width: 5; color: Theme.woodLight }

        Picture { anchors { fill: parent; margins: 12 } source: "learning/practice-lines"; color: Theme.alpha(Theme.red, 0.35) }
    }

    anchors.fill: parent

    Script { type: "TraceCharacterMenu"; property var hideOnClose: [characterParent] }

    Scrim { id: backgroundCg }
    Dialog {
        id: menuCg
        width: 984
        title: "Trace"
        content: Column {
            spacing: 32

            Item {
                width: parent.width
                height: 220

                Sheet {
                    id: model
                    width: 220

                    Item { id: characterPreviewParent; anchors { fill: parent; margins: 14 } }
                }
                BodyText {
                    anchors { left: model.right; right: ttsButton.left; margins: 32; verticalCenter: parent.verticalCenter }
                    align: Text.AlignLeft
                    text: tracingCanvas.opacity > 0 ? "Your turn! Trace over the strokes." : "Watch the order of the strokes."
                }
                IconButton { id: ttsButton; anchors { right: parent.right; verticalCenter: parent.verticalCenter } icon: "ui/speaker"; tone: "blue" }
            }
            Sheet {
                width: parent.width

                Item { id: characterParent; anchors { fill: parent; margins: 40 } }
                Sheet {
                    id: tracingCanvas
                    width: parent.width

                    PaintSurface { id: paintManager; anchors { fill: parent; margins: 8 } brushColor: Theme.night; brushSize: 44 }
                }
            }
            Row {
                spacing: Theme.gap

                Button { id: retryButton; width: 320; text: "Retry"; icon: "ui/refresh"; iconSize: 56; tone: "orange" }
                Button { id: doneButton; width: menuCg.body.width - retryButton.width - Theme.gap; text: "Done"; icon: "ui/check" }
            }
        }
    }
}
