import QtQuick
import Tessal

Label {
    size: Theme.captionSize
    color: Theme.textSoft
    wrap: true
}
