import QtQuick
import Tessal

// Rows and tiles that no page of the game lays out yet.
Column {
    spacing: Theme.gap

    Radio {
        id: firstLevel
        text: "First level"
        Script { type: "RadioButton"; property string groupId: "difficulty" }
        Script { type: "DifficultyButton"; property Item radioButton: firstLevel; property Item difficultyName: firstLevelName; property Item cardsPerBattleText: firstLevelCards; property Item cardsBeforeMasteryText: firstLevelAttempts }
    }
    Label { id: firstLevelName }
    Label { id: firstLevelCards }
    Label { id: firstLevelAttempts }
    Radio {
        id: secondLevel
        text: "Second level"
        Script { type: "RadioButton"; property string groupId: "difficulty" }
        Script { type: "DifficultyButton"; property Item radioButton: secondLevel; property Item difficultyName: secondLevelName; property Item cardsPerBattleText: secondLevelCards; property Item cardsBeforeMasteryText: secondLevelAttempts }
    }
    Label { id: secondLevelName }
    Label { id: secondLevelCards }
    Label { id: secondLevelAttempts }

    Radio {
        id: firstLanguage
        text: "First language"
        Script { type: "RadioButton"; property string groupId: "language" }
        Script { type: "LanguageButton"; property Item radioButton: firstLanguage; property Item languageImage: firstFlag; property Item languageName: firstLanguageName; property string loadingSprite: "ui/refresh" }
        Picture { id: firstFlag; anchors.right: parent.right; width: 100; height: 100 }
    }
    Label { id: firstLanguageName }
    Radio {
        id: secondLanguage
        text: "Second language"
        Script { type: "RadioButton"; property string groupId: "language" }
        Script { type: "LanguageButton"; property Item radioButton: secondLanguage; property Item languageImage: secondFlag; property Item languageName: secondLanguageName; property string loadingSprite: "ui/refresh" }
        Picture { id: secondFlag; anchors.right: parent.right; width: 100; height: 100 }
    }
    Label { id: secondLanguageName }

    Button {
        id: gameTile
        text: "Game"
        Script { type: "GameWidget"; property string gameData: "more-to-come"; property Item button: gameTile; property Item gameImage: gameSplash; property Item titleText: gameTitle; property Item descriptionText: gameDescription }
    }
    Picture { id: gameSplash; width: 200; height: 100 }
    Label { id: gameTitle }
    Label { id: gameDescription }

    Button { text: "Season pass"; Script { type: "StarPassWidget" } }
}
