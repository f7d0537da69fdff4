import QtQuick
import Lettaro

// A button of the centre: the theme paints its face and its text; a tap reaches its click event.
ButtonElement {
    id: root

    textField: label
    background: slab
    implicitWidth: 600
    implicitHeight: Theme.buttonHeight
    scale: area.pressed ? 0.95 : 1
    opacity: enabled ? 1 : 0.55

    Behavior on scale {
        NumberAnimation { duration: Theme.press; easing.type: Easing.OutQuad }
    }

    Slab {
        id: slab

        anchors.fill: parent
        radius: Theme.radius
        sunk: area.pressed
    }

    Label {
        id: label

        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmall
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
