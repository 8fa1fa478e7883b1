import QtQuick
import Tessal

Column {
    width: parent.width
    spacing: Theme.gap

    Script { type: "CredentialsValidator" }

    TextField { id: usernameField; label: "Email"; icon: "ui/mail"; placeholder: "you@example.com" }
    TextField { id: passwordField; label: "Password"; icon: "ui/lock"; placeholder: "At least 8 characters"; password: true }
}
