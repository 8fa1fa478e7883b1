import QtQuick
import Tessal

Column {
    readonly property alias title: title
    readonly property alias paragraph: paragraph

    width: parent.width
    spacing: Theme.gap

    HeadingText { id: title; width: parent.width; size: Theme.titleSize }
    BodyText { id: paragraph; x: Theme.gap; width: parent.width - 2 * x; size: 44; lineSpacing: 1.1 }
}
