import QtQuick

Row { spacing: 16 }
