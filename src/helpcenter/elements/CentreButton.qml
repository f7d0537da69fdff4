import QtQuick
import Lettaro

// A button of the centre: the theme paints its face and its text; a tap reaches its click event. A button that
// goes on ("go") or removes ("danger") keeps the game's colour for it instead of the theme's.
ButtonElement {
    id: root

    property string kind

    textField: label
    background: kind === "" ? slab : null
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
        color: root.kind === "danger" ? Theme.danger : Theme.go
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
