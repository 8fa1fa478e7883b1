import QtQuick
import Tessal

Item {
    id: mainCg

    anchors.fill: parent

    Script { type: "RegistrationCredentialsMenu" }

    Scrim {}
    Dialog {
        id: dialog
        title: "Sign Up"
        closable: true
        content: Column {
            Column {
                id: optionsListObj
                width: parent.width
                spacing: Theme.gap

                HeadingText { width: parent.width; size: 50; text: "Finally, how will you sign up?" }
                BodyText { id: descriptionText; width: parent.width }
                Item { width: 1; height: 1 }
                BusyButton { id: signInWithGoogle; tone: "white"; icon: "ui/person"; text: "Sign up with Google" }
                BusyButton { id: signInWithApple; tone: "white"; icon: "ui/person"; text: "Sign up with Apple" }
                CaptionText { id: oAuthErrorText; visible: false; width: parent.width; bold: true; color: Theme.badText }
                Divider { text: "or" }
                Button { id: emailButton; width: parent.width; tone: "teal"; icon: "ui/mail"; text: "Sign up with email" }
            }
            Column {
                id: emailFormObj
                visible: false
                width: parent.width
                spacing: Theme.gap

                CredentialsFields { id: validator }
                Item { width: 1; height: 1 }
                BusyButton { id: submitCredentialsButton; text: "Create Account" }
                LinkButton { id: backToOptionsButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Other ways to sign up" }
            }
        }
    }
}
