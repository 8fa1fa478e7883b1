import QtQuick
import Tessal

Item {
    implicitWidth: 760
    implicitHeight: 128

    Script { type: "PlayerBanner" }

    Slab { anchors.fill: parent; color: Theme.parchmentLight; lipColor: Theme.parchmentEdge; lip: 10; glossy: false }

    TapArea {
        id: nicknameButton
        anchors { left: parent.left; right: stars.left; top: parent.top; bottom: parent.bottom }

        Picture { x: 30; y: 34; width: 50; height: 50; source: "ui/edit"; color: Theme.textSoft }
    }
    Label {
        id: nicknameText
        anchors { fill: nicknameButton; leftMargin: nicknameButton.visible ? 96 : 36; rightMargin: 12; bottomMargin: 12 }
        align: Text.AlignLeft
        size: Theme.buttonSize
        color: Theme.text
        bold: true
        fit: true
    }
    Row {
        id: stars
        anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter; verticalCenterOffset: -5 }
        spacing: Theme.gapSmall

        Picture { width: 64; height: 64; source: "ui/star"; color: Theme.gold; outline: 4; outlineColor: Theme.ink }
        Label { id: starsText; height: 64; size: Theme.buttonSize; color: Theme.text; bold: true }
    }
}
