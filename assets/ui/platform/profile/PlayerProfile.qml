import QtQuick
import Tessal

// The badges of a player's card.
Column {
    id: profile

    width: parent ? parent.width : Theme.contentWidth
    spacing: Theme.gap

    Script { type: "PlayerProfile" }

    Panel {
        width: parent.width
        height: challengeColumn.height + 2 * padding
        look: "well"

        Row {
            id: challengeColumn
            x: parent.padding; y: parent.padding
            width: parent.width - 2 * parent.padding
            spacing: Theme.gap

            ChallengeRank { id: challengeRank; width: 140; height: 140 }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - challengeRank.width - Theme.gap
                HeadingText { id: challengeTitle; width: parent.width; align: Text.AlignLeft }
                BodyText { id: challengeRankText; width: parent.width; align: Text.AlignLeft; bold: true; color: Theme.purple }
                CaptionText { id: challengeStarsText; width: parent.width; align: Text.AlignLeft; color: Theme.textSoft }
            }
        }
    }
    HeadingText { width: parent.width; align: Text.AlignLeft; text: "Challenge Badges" }
    Item {
        width: parent.width
        height: Math.max(challengeBadgesParent.height, noChallengeBadgesObj.height)
        Flow { id: challengeBadgesParent; width: parent.width; spacing: Theme.gap }
        CaptionText { id: noChallengeBadgesObj; width: parent.width; align: Text.AlignLeft; color: Theme.textSoft; text: "No monthly challenge finished yet" }
    }
    HeadingText { width: parent.width; align: Text.AlignLeft; text: "Languages" }
    Item {
        width: parent.width
        height: Math.max(languageBadgesParent.height, noLanguageBadgesObj.height)
        Flow { id: languageBadgesParent; width: parent.width; spacing: Theme.gap }
        CaptionText { id: noLanguageBadgesObj; width: parent.width; align: Text.AlignLeft; color: Theme.textSoft; text: "No cards completed yet" }
    }
}
