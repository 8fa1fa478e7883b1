import QtQuick
import Tessal

// Fills its parent, and has no background of its own. It looks best 1000 units tall or more.
Item {
    id: page

    // Outside the customizer there is nothing to go back to or to close.
    property bool standalone

    anchors.fill: parent

    Script {
        type: "CustomizerAestheticPage"
        property var sectionTemplates: ({
            body: "CustomizerBodySection", hair: "CustomizerHairSection", eyes: "CustomizerEyesSection",
            face: "CustomizerFaceSection", extra: "CustomizerExtraSection"
        })
    }

    CustomizerHeader { id: header; title: "Appearance"; hasBack: !page.standalone; closable: !page.standalone }
    IconButton {
        id: randomizeButton
        anchors { right: header.right; verticalCenter: header.verticalCenter }
        anchors.rightMargin: page.standalone ? 0 : header.closeButton.width + Theme.gap
        icon: "icon:dice-six-faces-five"
        tone: "purple"
    }
    TabBar {
        id: tabs
        anchors { left: header.left; right: header.right; top: header.bottom }
        color: Theme.platformShade

        CustomizerTab { id: bodyButton; buttonId: "body"; text: "Skin" }
        CustomizerTab { buttonId: "hair"; text: "Hair" }
        CustomizerTab { buttonId: "eyes"; text: "Eyes" }
        CustomizerTab { buttonId: "face"; text: "Mouth" }
        CustomizerTab { buttonId: "extra"; text: "Marks" }
    }
    ScrollView {
        id: contentScrollRect
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: Theme.gapSmall; bottom: parent.bottom }

        Column { id: sectionParent; width: contentScrollRect.width; topPadding: Theme.gapSmall; bottomPadding: Theme.gapLarge }
    }
    ScrollBar { view: contentScrollRect }
}
