import QtQuick
import Tessal

// A language that a player studies, with the cards completed.
Column {
    width: 170
    spacing: Theme.gapSmall

    Script { type: "LanguageProgressBadge" }

    Picture { id: languageFlag; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 105; radius: Theme.radiusSmall; outline: 5; outlineColor: Theme.ink }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Picture { width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter; source: "icon:card-random"; color: Theme.blue }
        HeadingText { id: completedCards; size: 44 }
    }
}
