import QtQuick
import Tessal

// The settings, over the whole shell.
Page {
    id: page

    look: "platform"
    title: "Settings"
    hasBack: true

    Script {
        type: "SettingsPage"
        property var musicButton: musicRow.toggle
        property var sfxButton: sfxRow.toggle
        property var ttsButton: ttsRow.toggle
        property var closeCreditsButton: specialThanksCg.closeButton
    }

    ScrollView {
        id: scroll
        anchors.fill: page.body

        Column {
            width: scroll.width
            topPadding: Theme.margin
            bottomPadding: Theme.margin
            spacing: Theme.gapLarge

            SettingsSection {
                title: "Sound"
                SettingsSwitchRow { id: musicRow; text: "Music"; icon: "icon:musical-notes"; tone: "purple" }
                SettingsSwitchRow { id: sfxRow; text: "Sound Effects"; icon: "icon:speaker"; tone: "teal" }
                SettingsSwitchRow { id: ttsRow; text: "Speech"; detail: "Words read aloud"; icon: "icon:talk"; tone: "blue" }
            }
            SettingsSection {
                title: "Battles"
                Radio {
                    id: casualMode
                    width: parent.width
                    text: "Casual: your cards hit harder"
                    Script { type: "RadioButton"; property string groupId: "difficulty"; property string buttonId: "casual" }
                }
                Radio {
                    id: gamerMode
                    width: parent.width
                    text: "Gamer: the full challenge"
                    Script { type: "RadioButton"; property string groupId: "difficulty"; property string buttonId: "gamer" }
                }
            }
            SettingsSection {
                title: "Frame Rate"
                Radio {
                    id: fps30
                    width: parent.width
                    text: "30 a second: saves the battery"
                    Script { type: "RadioButton"; property string groupId: "fps"; property string buttonId: "0" }
                }
                Radio {
                    id: fps60
                    width: parent.width
                    text: "60 a second: smoother"
                    Script { type: "RadioButton"; property string groupId: "fps"; property string buttonId: "1" }
                }
            }
            SettingsSection {
                title: "Account"
                Item {
                    width: parent.width
                    height: Theme.tapSize
                    BodyText {
                        id: userIdText
                        anchors { left: parent.left; right: copyButton.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        height: 60
                        align: Text.AlignLeft
                        wrap: false
                        fit: true
                    }
                    IconButton { id: copyButton; anchors.right: parent.right; icon: "ui/copy" }
                }
                CaptionText { id: deploymentText; width: parent.width; align: Text.AlignLeft; color: Theme.textSoft }
                Item { width: 1; height: Theme.gapSmall }
                Button { id: signOutButton; anchors.horizontalCenter: parent.horizontalCenter; width: 600; tone: "blue"; text: "Sign Out" }
            }
            SettingsSection {
                title: "About"
                ListRow { id: creditsButton; look: "platform"; text: "Credits"; icon: "icon:scroll-unfurled"; tone: "gold"; arrow: true }
                ListRow { id: termsButton; look: "platform"; text: "Terms of Use"; icon: "icon:quill-ink"; tone: "teal"; arrow: true }
                ListRow { id: privacyButton; look: "platform"; text: "Privacy Policy"; icon: "ui/lock"; tone: "purple"; arrow: true }
            }
            LinkButton {
                id: deleteAccountButton
                anchors.horizontalCenter: parent.horizontalCenter
                height: Theme.tapSize
                text: "Delete Account"
                color: Theme.badText
            }
        }
    }

    SettingsCredits { id: specialThanksCg; z: 3 }
}
