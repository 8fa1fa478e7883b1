import QtQuick
import Tessal

Button {
    property bool selected

    implicitHeight: Theme.tapSize
    text: selected ? "Practicing" : "Practice"
    tone: selected ? "green" : "white"
    size: Theme.bodySize
}
