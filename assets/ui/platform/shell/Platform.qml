import QtQuick
import Tessal

// The shell: one page at a time above the menu bar.
Item {
    id: mainCg
    anchors.fill: parent

    Script {
        type: "Platform"
        property string bgm: "music/platform"
        property string settingsPage: "ShellSettingsPage"
    }

    Backdrop { look: "platform" }
    Item {
        id: pageParent
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: menuBarCg.top }
    }
    Rectangle {
        id: bottomShadowObj
        anchors { left: parent.left; right: parent.right; bottom: menuBarCg.top }
        height: 36
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.alpha(Theme.shadow, 0.25) }
        }
    }
    // The tour's arrows stand on the menu bar, which stays clear of its shade.
    Item { id: walkthroughParent; anchors.fill: parent }
    Blocker {
        id: menuBarCg
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 232

        Rectangle { anchors.fill: parent; color: Theme.platformCard }
        Rectangle { width: parent.width; height: Theme.line; color: Theme.platformEdge }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            spacing: Theme.gapSmall

            PageButton { page: "Home"; id: homeButton; text: "Home"; icon: "icon:house"; tone: "teal" }
            PageButton { page: "Language"; id: languageButton; text: "Language"; icon: "icon:open-book"; tone: "blue" }
            PageButton { page: "Social"; id: socialButton; text: "Social"; icon: "icon:laurels-trophy"; tone: "purple" }
            PageButton { page: "Store"; id: storeButton; text: "Store"; icon: "icon:shop"; tone: "gold" }
        }
    }
    Item { id: slideshowParent; anchors.fill: parent }
    Blocker {
        id: loadingObj
        anchors.fill: parent

        Scrim {}
        Spinner { anchors.centerIn: parent; color: Theme.white }
    }
}
