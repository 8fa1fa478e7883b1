import QtQuick

// The only row of a list that wraps, at as many columns as its parent says.
Grid {
    columns: parent?.columns ?? 1
    spacing: parent?.spacing ?? 0
}
