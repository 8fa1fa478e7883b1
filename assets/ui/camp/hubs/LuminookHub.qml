import QtQuick
import Tessal

// Luminook: a cave of soft light behind Slitherspan, where the Watch and the lab camp together for the end of the war.
Item {
    anchors.fill: parent

    Script {
        type: "HubController"
        property string hubData: "luminook"
        property string bgm: "music/map-dreamlight"
        property var cameraData: ({startingPosition: [0, -1.6], bottomLeftBoundary: [-14.4, -12], topRightBoundary: [14.4, 12]})
    }
    Script { type: "MenuOpener" }
    Script {
        type: "LuminookManager"
        property string sinclairTakenQuest: "quest-enchanted-escapades"
        property string sinclairRescuedQuest: "quest-search-party"
        property string everyoneLeavesQuest: "quest-the-last-stand"
        property string ashaarBailsQuest: "quest-this-ends-here"
        property string runaOutOfCageQuest: "quest-this-ends-here"
    }

    DragArea {
        id: cameraPan
        anchors.fill: parent
        inertia: true

        Item { id: hubCamera; Script { type: "HubCamera" } }

        World {
            WideLens { id: camera; view: cameraPan }

            Picture { x: -1440; y: -1200; width: 2880; height: 2400; source: "luminook/ground" }

            // Stand points are in the picture's units, from its top left.
            Item {
                x: -1440; y: -1200

                HubSpeaker {
                    id: marlow
                    x: 980; y: 1520
                    speakerData: "marlow"; source: "camp/figures/marlow"
                }
                HubSpeaker {
                    id: sinclairObj
                    x: 1300; y: 1400
                    speakerData: "sinclair"; source: "camp/figures/sinclair"
                    figureWidth: 320; figureHeight: 560
                }
                HubSpeaker {
                    id: avarene
                    x: 1880; y: 1420
                    speakerData: "avarene"; source: "camp/figures/avarene"
                    figureWidth: 320; figureHeight: 580
                }
                HubSpeaker {
                    id: ashaarObj
                    x: 2260; y: 1500
                    speakerData: "ashaar"; source: "camp/figures/ashaar"
                    figureWidth: 360; figureHeight: 660
                }
                HubSpeaker {
                    id: willowObj
                    x: 640; y: 1620
                    speakerData: "willow"; source: "camp/figures/willow"
                    figureWidth: 320; figureHeight: 480
                }
                // Runa sits in her wicker cage until she is trusted; her rig shows the cage while she idles in it.
                Item {
                    id: runaObj
                    x: 1620; y: 1560
                    Skeleton { id: runaSkeleton; rig: "folk/runa"; animation: "idle-neutral"; scale: 1.1 }
                    HubSpeaker {
                        speakerData: "runa"; showsFigure: false
                        figureWidth: 320; figureHeight: 520
                    }
                }
                HubAvatarSpot { x: 1300; y: 1990; isPlayerAvatar: true; idleAnimation: "hub-stand" }
                // Visitors keep in front of the people and clear of the pool, so that their names cover nobody.
                HubAvatarSpot { x: 980; y: 1990; idleAnimation: "hub-sit" }
                HubAvatarSpot { x: 600; y: 2090; idleAnimation: "hub-wave" }
                HubAvatarSpot { x: 2500; y: 1720; targetScale: -1; idleAnimation: "hub-lookout" }
            }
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
