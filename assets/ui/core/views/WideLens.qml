import QtQuick
import Tessal

// A World's camera that shows at least the width that a 1080 × 1920 screen shows, so that a taller phone sees more
// above and below rather than less at the sides, up to `deepest`, where the pictures end.
Camera {
    property Item view
    property real deepest: 12

    orthographicSize: view && view.width > 0 ? Math.min(deepest, Math.max(9.6, 5.4 * view.height / view.width)) : 9.6
}
