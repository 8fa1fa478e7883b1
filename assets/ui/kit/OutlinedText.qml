import QtQuick
import Tessal

// Lettering that reads over any picture.
Label {
    size: Theme.headingSize
    color: Theme.white
    bold: true
    outline: Math.max(4, Math.round(size * 0.1))
    outlineColor: Theme.ink
}
