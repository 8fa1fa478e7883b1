import QtQuick
import Tessal

Item {
    anchors.fill: parent

    Script { type: "NicknameSelect" }

    Item {
        id: mainCg
        anchors.fill: parent
        Scrim {}
    }
    Dialog {
        id: popupCg
        title: "Nickname"
        tone: "teal"

        content: Column {
            spacing: Theme.gap

            BodyText { width: parent.width; text: "Choose the name that other players see on leaderboards and in the camp." }
            TextField { id: textField; placeholder: "Nickname"; icon: "ui/person"; maxLength: 40 }
            Item {
                width: parent.width
                height: 140

                Button { id: submitButton; anchors.centerIn: parent; width: 520; tone: "teal"; text: "Save" }
                Item {
                    id: loadingParentObj
                    anchors { left: submitButton.right; leftMargin: Theme.gap; verticalCenter: submitButton.verticalCenter }
                    width: 100; height: 100

                    Spinner { id: loadingIconObj; anchors.fill: parent; color: Theme.teal }
                    Picture { id: checkObj; anchors.fill: parent; visible: false; source: "ui/check"; color: Theme.green; outline: 6; outlineColor: Theme.ink }
                }
            }
            LinkButton { id: cancelButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Cancel" }
        }
    }
}
