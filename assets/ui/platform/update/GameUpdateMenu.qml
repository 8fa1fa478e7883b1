import QtQuick
import Tessal

// What is new in this version.
Backdrop {
    id: menu

    look: "platform"
    z: 5

    Script {
        type: "GameUpdateMenu"
        property var slides: [welcomeSlide, gearSlide, challengeSlide]
        property string lastButtonText: "Dress My Hero"
    }

    Item {
        id: slidesParent
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: buttons.top; margins: Theme.gapLarge }
        width: Math.min(Theme.contentWidth, parent.width - 2 * Theme.gapLarge)

        UpdateSlide {
            id: welcomeSlide
            icon: "icon:house"
            tone: "teal"
            title: "A New Home"
            text: "Tessal Saga has a home of its own now. Your hero stands on it, with your language, your story and the ways into every game."
        }
        UpdateSlide {
            id: gearSlide
            icon: "icon:anvil-impact"
            tone: "gold"
            title: "Gear for Your Hero"
            text: "Everything you have crafted in the adventure is now gear that your hero can wear. Buy more in the store with ludos from training and the season pass."
        }
        UpdateSlide {
            id: challengeSlide
            icon: "icon:laurels-trophy"
            tone: "purple"
            title: "Monthly Challenges"
            text: "Every right answer earns stars. Climb the ranks each month, see how you stand against other players, and collect a badge when the month ends."
        }
    }
    Dots {
        id: dots
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: Theme.gapLarge }
        count: 3
        current: welcomeSlide.visible ? 0 : gearSlide.visible ? 1 : 2
    }
    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        spacing: Theme.gap

        Button { id: backButton; width: 300; height: 150; tone: "blue"; text: "Back" }
        Button { id: nextButton; width: Math.min(Theme.contentWidth, menu.width - 2 * Theme.gapLarge) - 300 - Theme.gap; height: 150; size: Theme.headingSize; text: "Next" }
    }
}
