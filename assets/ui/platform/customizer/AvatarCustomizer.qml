import QtQuick
import Tessal

// Shows nothing until it is started. Put it in front of the page, and never hide it.
Item {
    anchors.fill: parent

    Script {
        type: "AvatarCustomizer"
        property string categoryTemplate: "CustomizerCategoryChooser"
        property string aestheticTemplate: "CustomizerAestheticPage"
        property string gearTemplate: "CustomizerGearPage"
    }

    Item {
        id: customizationSection
        anchors.fill: parent
        visible: false

        Blocker { anchors.fill: parent }
        Item {
            id: stage
            width: parent.width
            height: parent.height * 0.42
            clip: true

            Picture {
                x: (parent.width - width) / 2
                y: preview.y - 40 - height / 2
                width: height * 0.9
                height: Math.max(parent.width / 0.9, 2 * preview.y)
                source: "places/woods/scene"
            }
            PlatformAvatar { id: preview; x: stage.width / 2; y: stage.height - 90; scale: stage.height / 700 }
        }
        Panel {
            anchors { left: parent.left; right: parent.right; top: sectionParent.top; bottom: sectionParent.bottom }
            anchors { margins: -Theme.line; bottomMargin: -80 }
            look: "platform"
            color: Theme.platform
        }
        // On a tablet the rows of choices keep a phone's width, in the middle.
        Item {
            id: sectionParent
            anchors { horizontalCenter: parent.horizontalCenter; top: stage.bottom; topMargin: -40; bottom: parent.bottom }
            width: Math.min(parent.width, Theme.contentWidth + 2 * Theme.margin)
        }
    }
}
