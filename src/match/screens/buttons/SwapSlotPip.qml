import QtQuick
import Lettaro

// One free swap: a numbered pip, lit while the swap is still free.
SwapSlot {
    id: root

    width: 32
    height: 32
    uiText: number
    activeContainer: lit
    inactiveContainer: spent

    Rectangle {
        id: lit

        anchors.fill: parent
        radius: width / 2
        color: Theme.onDark
    }

    Rectangle {
        id: spent

        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.22)
        visible: false
    }

    Label {
        id: number

        anchors.centerIn: parent
        color: root.active ? Theme.accent : Qt.rgba(1, 1, 1, 0.6)
        font.pixelSize: 19
    }
}
