import QtQuick
import Tessal

// A route's goals, to choose one and set out.
Item {
    id: menu

    property int difficulty
    property bool empty

    anchors.fill: parent

    Script {
        type: "RouteConfirmMenu"
        property Item titleText: windowCg.label
        property Item closeButton: windowCg.closeButton
    }

    Scrim { id: backgroundCg }
    Dialog {
        id: windowCg
        width: Math.min(1000, menu.width - 2 * Theme.gapLarge)
        closable: true
        title: "Route"
        content: Column {
            spacing: Theme.gapLarge

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                CaptionText { anchors.verticalCenter: parent.verticalCenter; text: "Enemies"; color: Theme.textSoft }
                Slab {
                    width: levelText.implicitWidth + 2 * Theme.gap
                    height: 80
                    radius: 40
                    lip: 8
                    color: [Theme.green, Theme.orange, Theme.red][menu.difficulty]

                    OutlinedText { id: levelText; anchors.centerIn: parent; size: Theme.bodySize; wrap: false }
                }
            }
            BodyText {
                width: parent.width
                visible: menu.empty
                align: Text.AlignHCenter
                text: "There is nothing to do here for now."
            }
            ScrollView {
                id: optionsParentTransform
                horizontal: true
                width: parent.width
                height: 470
                visible: !menu.empty

                Item {
                    width: Math.max(optionsParentTransform.width, pathsParent.width)
                    height: 470

                    Row {
                        id: pathsParent
                        anchors.centerIn: parent
                        spacing: Theme.gap
                    }
                }
            }
            Button { id: confirmButton; anchors.horizontalCenter: parent.horizontalCenter; width: 560; text: "Set Out" }
        }
    }
}
