import QtQuick
import Tessal

// The badges of a player's card.
Column {
    id: profile

    width: parent ? parent.width : Theme.contentWidth
    spacing: Theme.gap

    Script { type: "PlayerProfile" }

    HeadingText { id: challengeTitle; width: parent.width; align: Text.AlignLeft }
    ChallengeTierWidget { id: challengeWidget; width: parent.width }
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
