import QtQuick
import Tessal

// A player's card on its own: name, age of the account, stars and badges.
Item {
    id: cg
    anchors.fill: parent

    Script { type: "PlayerCard"; property real moveInTime: 0.5; property real moveOutTime: 0.5 }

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

            HeadingText { id: usernameText; width: parent.width - Theme.tapSize; size: Theme.titleSize; align: Text.AlignLeft; wrap: false; fit: true; height: 90 }
            CaptionText { id: registerDateText; width: parent.width; align: Text.AlignLeft; color: Theme.textSoft }
            LongStatContainer { id: totalStars; title: "Total Stars" }
            HeadingText { id: challengeStarsTitle; width: parent.width; align: Text.AlignLeft }
            Row {
                width: parent.width
                spacing: Theme.gap
                ChallengeRank { id: challengeRank; width: 140; height: 140 }
                LongStatContainer { id: challengeStars; title: "Stars"; width: parent.width - challengeRank.width - Theme.gap; anchors.verticalCenter: parent.verticalCenter }
            }
            HeadingText { width: parent.width; align: Text.AlignLeft; text: "Challenge Badges" }
            Flow { id: challengeBadgesParent; width: parent.width; spacing: Theme.gap }
            HeadingText { width: parent.width; align: Text.AlignLeft; text: "Languages" }
            Flow { id: languageBadgesParent; width: parent.width; spacing: Theme.gap }
        }
    }
    // Outside the card, which stays hidden when it cannot be read: the player must still be able to close it.
    IconButton { id: closeButton; anchors { right: cardCg.right; top: cardCg.top; margins: -Theme.gapSmall } round: true; icon: "ui/close" }
}
