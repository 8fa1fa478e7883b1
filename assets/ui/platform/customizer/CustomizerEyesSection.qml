import QtQuick
import Tessal

Column {
    width: parent ? parent.width : 0
    spacing: Theme.gap

    Script { type: "CustomizerEyesSection" }

    SelectionScroll { id: eyeScroll; title: "Eyes"; numRows: 2 }
    SelectionScroll { id: eyebrowScroll; title: "Eyebrows"; numRows: 2 }
}
