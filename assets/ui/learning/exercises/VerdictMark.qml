import QtQuick
import Tessal

// A tick or a cross, so that right and wrong differ by more than their colour.
IconPlate {
    // "right", "wrong", or empty for none yet.
    property string verdict

    visible: verdict !== ""
    width: 84
    round: true
    tone: verdict === "wrong" ? "red" : "green"
    source: verdict === "wrong" ? "ui/cross" : "ui/check"
}
