import QtQuick
import Tessal

Item {
    id: screen

    property bool busy

    anchors.fill: parent

    Script { type: "LoadingScreen" }

    Blocker {
        id: loadingOverlayCg
        anchors.fill: parent
        opacity: 0
        Scene.blocksInput: false

        TitleBackdrop {}
        Panel {
            visible: screen.busy
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height * 0.1 }
            width: 480; height: 150
            look: "dark"

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Spinner { width: 90; color: Theme.gold }
                HeadingText { anchors.verticalCenter: parent.verticalCenter; color: Theme.textLight; text: "Loading" }
            }
        }
    }
    LoadingNotice { id: notice }
}
