import QtQuick
import Tessal

// The first page: the player's figure and widgets, then the adventure's dashboard.
Item {
    id: cg
    anchors.fill: parent

    // The shell's menu bar.
    readonly property real menuBarHeight: 232

    Script {
        type: "HomePage"
        property string tag: "Home"
        property string storyModeData: "ombervale"
        property string bgm: "music/platform"
        property var homePageObjects: [profile]
    }

    ScrollView {
        id: pageScrollRect
        anchors.fill: parent

        Column {
            width: cg.width
            spacing: Theme.gap
            bottomPadding: Theme.margin

            Item {
                id: profile
                width: parent.width
                height: diorama.height + widgets.height + Theme.gap

                PlayerDiorama { id: diorama; width: parent.width; height: 640; bannerVisible: false }
                IconButton { id: settingsButton; anchors { right: parent.right; top: parent.top; margins: Theme.gap } icon: "ui/gear" }
                IconButton { id: customizeButton; anchors { left: parent.left; top: parent.top; margins: Theme.gap } icon: "ui/edit" }
                IconButton { id: profileButton; anchors { right: settingsButton.left; top: parent.top; margins: Theme.gap } icon: "ui/person" }
                Column {
                    id: widgets
                    anchors { top: diorama.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
                    width: Theme.contentWidth
                    spacing: Theme.gap

                    PlayerWidget { width: parent.width }
                    LanguageProgressWidget { width: parent.width }
                }
            }
            Item {
                id: gameContentParent
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.contentWidth
                height: childrenRect.height
            }
        }
    }
    // They cover the whole shell: the menu bar, which lies below the page, hides while they are open.
    Item {
        anchors { fill: parent; bottomMargin: -menuBarHeight }
        AvatarCustomizer { id: avatarCustomizer }
        Item { id: menuParent; anchors.fill: parent }
    }
    // Above the training session, which shows the ground that it stands on.
    TrainingAvatar { id: trainingAvatar; x: cg.width / 2 - 170; y: 760; avatarScale: 27; visible: false }
}
