import QtQuick
import Tessal

// A player's card over the whole screen.
Item {
    id: cg
    anchors.fill: parent

    Script { type: "PlayerCardMenu"; property var banner: cardBanner }

    Scrim {}
    Spinner { id: loadingCg; anchors.centerIn: parent; color: Theme.white }
    Panel {
        id: cardCg
        anchors.centerIn: parent
        width: Math.min(Theme.contentWidth, parent.width - 2 * Theme.gap)
        height: cardColumn.height + 2 * padding
        look: "platform"

        Column {
            id: cardColumn
            x: cardCg.padding; y: cardCg.padding
            width: cardCg.width - 2 * cardCg.padding
            spacing: Theme.gap

            PlayerDiorama {
                id: diorama
                width: parent.width
                height: Math.min(620, cg.height * 0.25)
                bannerVisible: false
            }
            PlayerBanner { id: cardBanner; anchors.horizontalCenter: parent.horizontalCenter; width: Math.min(implicitWidth, parent.width) }
            PlayerProfile { id: playerProfile; width: parent.width }
        }
    }
    // Outside the card, which stays hidden when it cannot be read: the player must still be able to close it.
    IconButton { id: closeButton; anchors { right: cardCg.right; top: cardCg.top; margins: -Theme.gapSmall } round: true; icon: "ui/close" }
}
