import QtQuick
import Lettaro

// A labelled switch of the centre.
ToggleElement {
    id: root

    textField: label
    toggle: flip
    background: card
    implicitWidth: 600
    implicitHeight: Math.max(104, label.implicitHeight + 40)

    Rectangle {
        id: card

        color: "transparent"
        anchors.fill: parent
        radius: Theme.radiusSmall
    }

    Label {
        id: label

        anchors.left: parent.left
        anchors.leftMargin: 28
        anchors.right: flip.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
    }

    Toggle {
        id: flip

        objectName: root.objectName + "Switch"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        onToggled: function(on) { root.ValueChanged(on) }
    }
}
