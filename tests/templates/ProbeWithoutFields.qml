import QtQuick
import Tessal

Item {
    Script { type: "ProbeBoard" }
}
