import QtQuick
import Tessal

IconButton {
    icon: "ui/close"

    Script { type: "CloseButton" }
}
