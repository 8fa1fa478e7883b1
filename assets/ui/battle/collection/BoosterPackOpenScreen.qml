import QtQuick
import Tessal

Backdrop {
    id: cg
    look: "night"

    Script { type: "BoosterPackOpenScreen"; property var cards: [firstCard, secondCard, thirdCard] }

    Sunburst { anchors.centerIn: table; width: 1900; color: Theme.purple; opacity: 0.4 }
    Item {
        id: table
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        width: 940; height: 1500

        BoosterPackCard { id: firstCard; anchors.horizontalCenter: parent.horizontalCenter }
        BoosterPackCard { id: secondCard; y: 770 }
        BoosterPackCard { id: thirdCard; y: 770; anchors.right: parent.right }
    }
    OutlinedText { anchors.centerIn: continueButton; text: "Tap each card to turn it over"; size: 48; visible: !continueButton.visible }
    Button { id: continueButton; anchors { top: table.bottom; topMargin: 70; horizontalCenter: parent.horizontalCenter } text: "Continue"; visible: false }
}
