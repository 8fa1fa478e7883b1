import QtQuick
import Tessal

// Dr. Sinclair's observatory in the woods, where the Vudezadas plan the search.
Item {
    anchors.fill: parent

    Script {
        type: "HubController"
        property string hubData: "vudezada-lab"
        property string bgm: "music/camp"
        property var cameraData: ({startingPosition: [0, -1.6], bottomLeftBoundary: [-14.4, -12], topRightBoundary: [14.4, 12]})
    }
    Script { type: "MenuOpener" }

    DragArea {
        id: cameraPan
        anchors.fill: parent
        inertia: true

        Item { id: hubCamera; Script { type: "HubCamera" } }

        World {
            WideLens { id: camera; view: cameraPan }

            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "camp/sky" }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "camp/far" }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "lab/ground" }

            // Stand points are in the picture's units, from its top left.
            Item {
                x: -1440; y: -1200

                // Figures are drawn back to front: this spot lies behind Sinclair, before the house.
                HubAvatarSpot { x: 980; y: 1250; idleAnimation: "hub-lookout" }
                HubSpeaker {
                    id: sinclair
                    x: 1240; y: 1480
                    speakerData: "sinclair"; source: "camp/figures/sinclair"
                    figureWidth: 320; figureHeight: 560
                }
                HubSpeaker {
                    id: avarene
                    x: 1900; y: 1440
                    speakerData: "avarene"; source: "camp/figures/avarene"
                    figureWidth: 320; figureHeight: 580
                }
                // Marlow joins the search here until Raptor's Watch is found; then everyone moves on, and Sinclair
                // comes home when the war is over.
                Item {
                    id: searchParty
                    HubSpeaker {
                        id: marlow
                        x: 640; y: 1560
                        speakerData: "marlow"; source: "camp/figures/marlow"
                        figureWidth: 360; figureHeight: 600
                    }
                }
                HubSpeaker {
                    id: sinclairHome
                    x: 1240; y: 1480
                    speakerData: "sinclair"; source: "camp/figures/sinclair"
                    figureWidth: 320; figureHeight: 560
                }
                Script {
                    type: "ToggleOnQuestComplete"
                    property string questData: "quest-art-of-deduction"
                    property bool onlyAfterTurnedIn: true
                    property var showOnCompletion: [marlow]
                }
                Script {
                    type: "ToggleOnQuestComplete"
                    property string questData: "quest-into-the-unknown"
                    property bool onlyAfterTurnedIn: true
                    property var hideOnCompletion: [searchParty, sinclair, avarene]
                }
                Script {
                    type: "ToggleOnQuestComplete"
                    property string questData: "quest-the-last-stand"
                    property bool onlyAfterTurnedIn: true
                    property var showOnCompletion: [sinclairHome]
                }
                HubAvatarSpot { x: 1560; y: 1640; isPlayerAvatar: true; idleAnimation: "hub-stand" }
                // On the bench by the lantern.
                HubAvatarSpot { x: 800; y: 1880; idleAnimation: "hub-sit" }
                HubAvatarSpot { x: 2200; y: 1660; targetScale: -1; idleAnimation: "hub-wave" }
            }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "camp/near" }
        }
    }

    Column {
        anchors { left: parent.left; top: parent.top; margins: Theme.margin; topMargin: 120 }
        spacing: Theme.gap

        IconButton { id: questLogButton; icon: "ui/flag" }
        Column { id: entriesAnchor; spacing: Theme.gap }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        spacing: Theme.gap

        Button { id: campButton; width: 320; text: "Camp"; icon: "ui/home"; tone: "wood" }
        Button { id: adventureButton; width: 380; text: "Adventure"; icon: "ui/arrow"; tone: "green" }
    }
    PlatformOpener { anchors { right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 120 } }

    ChatArrows {}
    Item { id: conversationParent; anchors.fill: parent; z: 10 }
    Item { id: menuParent; anchors.fill: parent; z: 11 }
}
