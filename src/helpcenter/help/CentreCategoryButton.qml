import QtQuick
import Lettaro

// A category or a section of the help desk: its name and an arrow; the theme paints both.
CategoryButtonElement {
    id: root

    textField: label
    background: slab
    actionIcon: arrow
    implicitWidth: 600
    implicitHeight: Math.max(Theme.buttonHeight, label.implicitHeight + 48)
    scale: area.pressed ? 0.97 : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.press; easing.type: Easing.OutQuad }
    }

    Slab {
        id: slab

        anchors.fill: parent
        lipColor: Qt.colorEqual(color, Theme.panel) ? Theme.panelLip : Theme.lipOf(color)
        radius: Theme.radius
        sunk: area.pressed
        // The theme may paint it as the screen behind: a fine edge keeps it a button.
        border.width: 3
        border.color: Qt.rgba(1, 1, 1, 0.22)
    }

    Label {
        id: label

        anchors.left: parent.left
        anchors.right: arrow.left
        anchors.leftMargin: 36
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -Theme.lip / 2
        wrapMode: Text.WordWrap
    }

    Label {
        id: arrow

        anchors.right: parent.right
        anchors.rightMargin: 36
        anchors.verticalCenter: label.verticalCenter
        text: "\u203A"
        font.pixelSize: Theme.title
    }

    PointerArea {
        id: area

        anchors.fill: parent
        onTapped: {
            Engine.playSound("ButtonClick")
            root.Click()
        }
    }
}
