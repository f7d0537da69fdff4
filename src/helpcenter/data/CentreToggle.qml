import QtQuick
import Lettaro

// A labelled switch of the centre.
ToggleElement {
    id: root

    textField: label
    toggle: flip
    implicitWidth: 600
    implicitHeight: 96

    Label {
        id: label

        anchors.left: parent.left
        anchors.right: flip.left
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
    }

    Toggle {
        id: flip

        objectName: root.objectName + "Switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        onToggled: function(on) { root.ValueChanged(on) }
    }
}
