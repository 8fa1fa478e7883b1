import QtQuick
import Tessal

// A hub's camera. It shows at least the width that a 1080 × 1920 screen shows, so that a taller phone sees more of the
// sky and the ground rather than less of the yard, up to the whole height of the hub's pictures.
Camera {
    property Item view

    orthographicSize: view && view.width > 0 ? Math.min(12, Math.max(9.6, 5.4 * view.height / view.width)) : 9.6
}
