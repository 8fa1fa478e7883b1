import QtQuick
import Tessal

// The hero in battle.
Item {
    Script { type: "BattlerAvatar" }

    Avatar { id: avatar; animation: "idle-battle" }
}
