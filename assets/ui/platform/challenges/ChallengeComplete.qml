import QtQuick
import Tessal

// The result of a finished month: the badge in its rays, the stars, and when the next challenge starts.
Item {
    id: cg
    anchors.fill: parent

    Script {
        type: "ChallengeComplete"
        property string sfxTick: "sfx/tick"
        property string sfxClap: "sfx/clap"
        property string sfxSpecial: "sfx/special-item"
    }

    Backdrop { look: "night" }
    Column {
        anchors { top: parent.top; topMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        spacing: Theme.gap

        OutlinedText { id: titleText; width: parent.width; height: 110; size: Theme.titleSize; typeSpeed: 24; color: Theme.gold }
        Item {
            id: badgeCg
            width: parent.width; height: 640

            Rays { id: rays; anchors.centerIn: parent; width: 1000 }
            Picture { id: badgeImage; anchors.centerIn: parent; width: 460; height: 460
                Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: parent.height * 0.02; width: parent.width * 0.3; height: width; source: "ui/star" }
            }
        }
        Panel {
            id: statsCg
            width: parent.width; height: statsText.height + 2 * padding
            look: "platform"
            BodyText { id: statsText; anchors.centerIn: parent; width: parent.width - 2 * parent.padding; rich: true; size: Theme.headingSize - 8 }
        }
        Column {
            id: badgeAddedCg
            width: parent.width
            spacing: Theme.gapSmall
            OutlinedText { id: badgeText; width: parent.width; rich: true; size: Theme.bodySize }
            OutlinedText { id: nextChallengeText; width: parent.width; size: Theme.bodySize; color: Theme.pale(Theme.gold) }
        }
    }
    Item {
        id: closeCg
        anchors { bottom: parent.bottom; bottomMargin: 2 * Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: closeButton.width; height: closeButton.height
        Button { id: closeButton; text: "Continue" }
    }
}
