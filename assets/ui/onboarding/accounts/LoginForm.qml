import QtQuick
import Tessal

Item {
    id: cg

    anchors.fill: parent

    Script { type: "LoginForm"; property Item titleText: dialog.label }

    Scrim {}
    IconButton { id: backButton; x: 36; y: 36; icon: "ui/back" }
    Dialog {
        id: dialog
        title: "Sign In"
        content: Column {
            Column {
                id: signInParent
                width: parent.width
                spacing: Theme.gap

                CredentialsFields { id: validator }
                LinkButton { id: forgotPasswordButton; anchors.right: parent.right; text: "Forgot your password?" }
                BusyButton { id: nextButton; text: "Next" }
                Divider { text: "or" }
                BusyButton { id: signInWithGoogleButton; tone: "white"; icon: "ui/person"; text: "Sign in with Google" }
                BusyButton { id: signInWithAppleButton; tone: "white"; icon: "ui/person"; text: "Sign in with Apple" }
            }
            Column {
                id: resetPasswordParent
                visible: false
                width: parent.width
                spacing: Theme.gap

                Column {
                    id: preResetContent
                    width: parent.width
                    spacing: Theme.gapLarge

                    Script { type: "CredentialsValidator"; property Item usernameField: resetEmailField }

                    BodyText { width: parent.width; text: "Tell us your email, and we will send you a link to choose a new password." }
                    TextField { id: resetEmailField; label: "Email"; icon: "ui/mail"; placeholder: "you@example.com" }
                    Button { id: sendResetButton; width: parent.width; text: "Send Link" }
                }
                Column {
                    id: postResetContent
                    visible: false
                    width: parent.width
                    spacing: Theme.gap

                    IconPlate { anchors.horizontalCenter: parent.horizontalCenter; width: 200; round: true; tone: "green"; source: "ui/mail" }
                    HeadingText { width: parent.width; text: "Check your inbox" }
                    BodyText { width: parent.width; text: "If that address has an account, a link to reset its password is on its way." }
                }
                LinkButton { id: closeResetButton; anchors.horizontalCenter: parent.horizontalCenter; text: "Back to Sign In" }
            }
        }
    }
}
