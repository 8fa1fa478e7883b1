import QtQuick
import Tessal

Item {
    id: cg

    // The names of the pages' templates, each with a FormContent on its root.
    property var pages: []
    property bool backEnabledAtStart: true

    anchors.fill: parent

    Script { type: "Form"; property Item titleText: dialog.label }

    Scrim {}
    Dialog {
        id: dialog
        height: 1300
        title: "Form"

        Item {
            id: contentParent
            anchors { fill: dialog.body; bottomMargin: buttons.height + Theme.gap }
        }
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: dialog.body.bottom }
            spacing: Theme.gap

            Button { id: backButton; width: 380; tone: "wood"; text: "Back" }
            Button { id: nextButton; width: 380; text: "Next" }
        }
    }
}
