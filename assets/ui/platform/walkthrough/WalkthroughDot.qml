import QtQuick
import Tessal

// One slide of the walkthrough; code colours it once reached.
Rectangle {
    width: 32; height: 32
    radius: 16
    color: Theme.platformEdge
    border { width: 4; color: Theme.ink }
}
