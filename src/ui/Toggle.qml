import QtQuick
import Lettaro

// An on and off switch. It flips itself and reports `toggled`.
Item {
    id: toggle

    property bool checked: false

    signal toggled(bool checked)

    implicitWidth: 120
    implicitHeight: 64

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: toggle.checked ? Theme.go : Theme.sunk

        Behavior on color {
            ColorAnimation { duration: Theme.ease }
        }
    }

    Rectangle {
        width: parent.height - 12
        height: width
        radius: width / 2
        y: 6
        x: toggle.checked ? parent.width - width - 6 : 6
        color: Theme.onDark
        border.width: 2
        border.color: Theme.panelLip

        Behavior on x {
            NumberAnimation { duration: Theme.ease; easing.type: Easing.OutBack }
        }
    }

    PointerArea {
        anchors.fill: parent
        onTapped: {
            Engine.playSound("ButtonClick")
            toggle.checked = !toggle.checked
            toggle.toggled(toggle.checked)
        }
    }
}
