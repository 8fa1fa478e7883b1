import QtQuick
import Tessal

// A button that shows a spinner while what it started goes on.
Button {
    id: button

    property bool busy

    width: parent.width
    picture.opacity: busy ? 0 : 1

    Spinner {
        visible: button.busy
        x: 36
        y: (parent.height - Theme.lip - height) / 2
        width: 72
        color: Theme.teal
    }
}
