import QtQuick
import Tessal

Notice {
    confirmText: "Yes, leave"
    cancelText: "No, stay"
}
