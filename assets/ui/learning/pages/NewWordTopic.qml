import QtQuick
import Tessal

// A topic's name over its words in the new-word list.
Divider {
    width: Theme.contentWidth
}
