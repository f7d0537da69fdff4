import QtQuick
import Lettaro

// A progress bar: `value` from 0 to 1 eases into place.
Rectangle {
    id: bar

    property real value: 0
    property color fillColor: Theme.gold
    property bool animated: true

    implicitWidth: 400
    implicitHeight: 32
    radius: height / 2
    color: Theme.chip

    Rectangle {
        objectName: "barFill"
        height: parent.height
        width: bar.value <= 0 ? 0 : Math.max(height, parent.width * Math.min(1, bar.value))
        radius: height / 2
        color: bar.fillColor

        Rectangle {
            x: parent.height * 0.3
            y: parent.height * 0.18
            width: Math.max(0, parent.width - parent.height * 0.6)
            height: parent.height * 0.22
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.35)
        }

        Behavior on width {
            enabled: bar.animated
            NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
        }
    }
}
