import QtQuick
import Tessal

Label {
    size: Theme.headingSize
    color: Theme.text
    bold: true
    wrap: true
}
