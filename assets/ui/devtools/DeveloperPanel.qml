import QtQuick
import Tessal

// The developer options of a debug build: a small button at the screen's left edge opens the page of every group.
Item {
    id: panel

    anchors.fill: parent
    z: 100

    Script {
        type: "DeveloperPanel"
        property string groupTemplate: "DeveloperPanelGroup"
        property string buttonTemplate: "DeveloperPanelButton"
        property string switchTemplate: "DeveloperPanelSwitch"
        property string numberTemplate: "DeveloperPanelNumber"
        property string choiceTemplate: "DeveloperPanelChoice"
        property string readOnlyTemplate: "DeveloperPanelValue"
    }

    IconButton {
        id: openButton
        x: -30
        y: parent.height * 0.42
        icon: "ui/gear"
        tone: "purple"
        round: true
        opacity: 0.85
    }

    Page {
        id: page
        visible: false
        look: "platform"
        title: "Developer Options"
        hasBack: true
        barColor: Theme.purple

        ScrollView {
            id: scroll
            anchors { fill: page.body; leftMargin: Theme.margin; rightMargin: Theme.margin }

            Column { id: list; width: parent.width; spacing: Theme.gapSmall; bottomPadding: Theme.gapLarge }
        }
        ScrollBar { view: scroll; anchors { right: parent.right; top: page.body.top; bottom: parent.bottom } }
    }
}
