import QtQuick
import Lettaro

// A short link of the centre: underlined text on the screen's ground or on a panel.
LinkElement {
    id: root

    property color color: Theme.onDark

    textField: label
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 16
    opacity: area.pressed ? 0.6 : 1

    Label {
        id: label

        anchors.centerIn: parent
        color: root.color
        font.pixelSize: Theme.textSmall + 2
        font.underline: true
    }

    PointerArea {
        id: area

        // A little more than the text, for a finger.
        anchors.fill: parent
        anchors.margins: -12
        onTapped: {
            Engine.playSound("ButtonClick")
            root.Click()
        }
    }
}
