import QtQuick
import Tessal

Page {
    id: page

    title: "Gallery"

    Script {
        type: "Gallery"
        property var tabs: [adventureTab, platformTab, piecesTab]
        property var sheets: [adventure, platform, pieces]
        property var choices: [gentle, steady]
    }

    look: platformTab.selected ? "platform" : "parchment"

    TabBar {
        id: tabBar
        anchors { top: page.body.top; topMargin: 36; horizontalCenter: parent.horizontalCenter }

        Tab { id: adventureTab; text: "Adventure"; selected: true }
        Tab { id: platformTab; text: "Platform"; tone: "teal" }
        Tab { id: piecesTab; text: "Pieces" }
    }
    ScrollView {
        id: scroll
        anchors { top: tabBar.bottom; topMargin: Theme.gap; bottom: parent.bottom; left: parent.left; right: parent.right }

        Column {
            width: scroll.width
            leftPadding: page.body.x
            topPadding: Theme.gapSmall
            bottomPadding: Theme.gapLarge

            Column {
                id: adventure
                width: page.body.width
                spacing: 36

                Panel {
                    look: "wood"
                    width: parent.width
                    height: 700

                    Picture {
                        anchors { fill: parent; margins: 40; bottomMargin: 54 }
                        source: "places/woods/scene"
                        mode: Picture.Cover
                        radius: Theme.radiusSmall
                    }
                    Skeleton { id: figure; x: 270; y: 530; rig: "creatures/gnarling"; animation: "idle-battle" }
                    Balloon { id: balloon; x: 490; y: 200; width: 420; tail: "left"; text: "Who goes there?" }
                    Chip { x: 64; y: 60; icon: "loot/gold"; text: "1,250" }
                    Gauge { id: healthGauge; x: 100; y: 564; width: 340; fill: 1; color: Theme.red; text: "20 / 20" }
                    Button { id: pokeButton; x: 560; y: 480; width: 350; text: "Poke"; icon: "icon:broadsword"; tone: "orange" }
                }
                Panel {
                    width: parent.width
                    height: 400

                    HeadingText { y: 40; width: parent.width; text: "Say who you are" }
                    CaptionText { y: 118; width: parent.width; text: "Hello, hola, bonjour, 你好, 안녕하세요" }
                    Input { id: nameInput; x: 48; y: 206; width: 590; icon: "ui/person"; placeholder: "Your name"; maxLength: 15 }
                    Button { id: greetButton; x: 662; y: 200; width: 274; text: "Greet"; interactable: false }
                }
                Ribbon { anchors.horizontalCenter: parent.horizontalCenter; text: "Quests"; tone: "red" }
                ListRow { look: "parchment"; icon: "icon:wood-axe"; tone: "orange"; text: "Wood for the fire"; detail: "Gather logs in Emerald Acres"; value: "3 / 5" }
                ListRow { look: "parchment"; icon: "icon:goat"; tone: "green"; text: "Find Biscuit"; detail: "Safe and sound"; selected: true }
                Button { id: dialogButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Make amends"; tone: "gold" }
            }
            Column {
                id: platform
                visible: false
                width: page.body.width
                spacing: Theme.gap

                Panel {
                    look: "platform"
                    width: parent.width
                    height: 280

                    IconPlate { x: 40; y: 46; width: 180; source: "icon:seedling"; tone: "green"; round: true }
                    HeadingText { x: 256; y: 36; text: "First words" }
                    CaptionText { x: 256; y: 108; text: "12 of 20 learned" }
                    Gauge { x: 256; y: 178; width: 680; height: 40; look: "platform"; fill: 0.6; trail: 0.75 }
                    Badge { anchors { right: parent.right; top: parent.top; margins: 36 } text: "New"; tone: "gold" }
                }
                ListRow {
                    icon: "ui/speaker"; tone: "blue"; text: "Sound"; trailing: soundSwitch.width

                    Switch { id: soundSwitch; anchors { right: parent.right; rightMargin: 32 } y: 16 }
                }
                ListRow { icon: "ui/bell"; tone: "purple"; text: "Reminders"; detail: "A nudge each day"; value: "18:00"; arrow: true }
                Divider { text: "Pace" }
                Row {
                    Radio { id: gentle; width: 320; text: "Gentle"; selected: true }
                    Radio { id: steady; width: 320; text: "Steady" }
                    Radio { width: 340; text: "Hints"; square: true; selected: true }
                }
                Input { width: parent.width; icon: "ui/mail"; placeholder: "E-mail"; invalid: true }
                Input { id: passwordInput; width: parent.width; icon: "ui/lock"; placeholder: "Password"; password: true }
                Button { width: parent.width; text: "Continue" }
                LinkButton { anchors.horizontalCenter: parent.horizontalCenter; text: "Not now" }
                Dots { anchors.horizontalCenter: parent.horizontalCenter; count: 4; current: 1 }
            }
            Column {
                id: pieces
                visible: false
                width: page.body.width
                spacing: 32

                Grid {
                    columns: 4
                    spacing: 16

                    Repeater {
                        model: Object.keys(Theme.tones)

                        Button { required property string modelData; width: 234; height: 120; size: 38; tone: modelData; text: modelData }
                    }
                }
                Row {
                    spacing: Theme.gap

                    IconButton { icon: "ui/gear" }
                    IconButton { icon: "ui/speaker"; tone: "blue" }
                    IconButton { icon: "ui/plus"; tone: "green"; round: false }
                    IconButton { icon: "ui/lock"; interactable: false }
                    IconButton { icon: "ui/mail"; tone: "wood"; Badge { x: 76; y: -16; text: "3" } }
                    Spinner {}
                    Item { width: 120; height: 120; Sunburst { anchors.centerIn: parent; width: 220 } Picture { anchors.fill: parent; source: "loot/star" } }
                }
                Row {
                    spacing: Theme.gap

                    Panel { look: "framed"; width: 312; height: 200; BodyText { anchors.centerIn: parent; text: "framed" } }
                    Panel { look: "well"; width: 312; height: 200; BodyText { anchors.centerIn: parent; text: "well" } }
                    Panel { look: "dark"; width: 312; height: 200; OutlinedText { anchors.centerIn: parent; text: "dark" } }
                }
                Divider {}
                Grid {
                    columns: 10
                    spacing: 16

                    Repeater {
                        model: ("close cross back next up down arrow check plus minus speaker mute music gear lock info help alert star "
                              + "star-empty heart dot play pause skip menu home person mail search edit trash refresh copy share eye "
                              + "eye-off clock flag bell sparkle leaf").split(" ")

                        IconPlate { required property string modelData; width: 84; tone: "parchment"; source: "ui/" + modelData }
                    }
                }
            }
        }
    }
    ScrollBar { view: scroll }

    Item {
        id: overlay
        visible: false
        anchors.fill: parent
        z: 2

        Scrim {}
        Dialog {
            id: dialog
            title: "A peace offering"
            closable: true
            content: Column {
                spacing: 36

                Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 220; height: 220; source: "loot/apple" }
                BodyText { width: parent.width; text: "The Gnarling is sulking. An <b>apple</b> would put it right again." }
                Button { id: healButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Give it" }
            }
        }
    }
}
