import QtQuick
import Tessal

// The Vudezadas' fort on the edge of the Undergrowth, where the watch is kept and Runa keeps to her cage.
Item {
    anchors.fill: parent

    Script {
        type: "HubController"
        property string hubData: "raptors-watch"
        property string bgm: "music/watch"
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

            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "watch/sky" }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "watch/ground" }

            // Stand points are in the picture's units, from its top left.
            Item {
                x: -1440; y: -1200

                HubSpeaker {
                    id: avarene
                    x: 1840; y: 1400
                    speakerData: "avarene"; source: "camp/figures/avarene"
                    figureWidth: 320; figureHeight: 580
                }
                HubSpeaker {
                    id: ashaar
                    x: 2300; y: 1340
                    speakerData: "ashaar"; source: "camp/figures/ashaar"
                    figureWidth: 360; figureHeight: 660
                }
                HubSpeaker {
                    id: runa
                    x: 760; y: 1560
                    speakerData: "runa"; source: "camp/figures/runa-caged"
                    figureWidth: 340; figureHeight: 460
                }
                HubSpeaker {
                    id: willow
                    x: 1120; y: 1620
                    speakerData: "willow"; source: "camp/figures/willow"
                    figureWidth: 320; figureHeight: 480
                }
                HubSpeaker {
                    id: marlow
                    x: 2400; y: 1800
                    speakerData: "marlow"; source: "camp/figures/marlow"
                    figureWidth: 360; figureHeight: 600
                }
                HubSpeaker {
                    id: sinclair
                    x: 540; y: 1960
                    speakerData: "sinclair"; source: "camp/figures/sinclair"
                    figureWidth: 320; figureHeight: 560
                }
                HubSpeaker {
                    id: ashaarHome
                    x: 2300; y: 1340
                    speakerData: "ashaar"; source: "camp/figures/ashaar"
                    figureWidth: 360; figureHeight: 660
                }
                // Once Luminook is found everyone camps there; the captain is back on his wall when the war is over.
                Script {
                    type: "ToggleOnQuestComplete"
                    property string questData: "quest-cave-haven"
                    property bool onlyAfterTurnedIn: true
                    property var hideOnCompletion: [avarene, ashaar, runa, willow, marlow, sinclair]
                }
                Script {
                    type: "ToggleOnQuestComplete"
                    property string questData: "quest-the-last-stand"
                    property bool onlyAfterTurnedIn: true
                    property var showOnCompletion: [ashaarHome]
                }
                HubAvatarSpot { x: 1480; y: 1720; isPlayerAvatar: true; idleAnimation: "hub-stand" }
                // Visitors stand in front of the watch's people, so that their names cover nobody; one sits on the bench.
                HubAvatarSpot { x: 1760; y: 1800; targetScale: -1; idleAnimation: "hub-sit" }
                HubAvatarSpot { x: 2080; y: 1940; targetScale: -1; idleAnimation: "hub-wave" }
                HubAvatarSpot { x: 880; y: 2110; idleAnimation: "hub-lookout" }
            }
            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "watch/near" }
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

    ChatArrows {}
    PlatformOpener { anchors { right: parent.right; top: parent.top; margins: Theme.margin; topMargin: 120 } }

    Item { id: conversationParent; anchors.fill: parent; z: 10 }
    Item { id: menuParent; anchors.fill: parent; z: 11 }
}
