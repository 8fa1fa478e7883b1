import QtQuick
import Tessal

Label {
    size: Theme.bodySize
    color: Theme.text
    wrap: true
}
