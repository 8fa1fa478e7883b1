import QtQuick
import Tessal

PrizeStand {
    id: stand

    Script { type: "BoosterPackUnlockedContent"; property Item image: stand.picture; property Item packName: stand.caption }
}
