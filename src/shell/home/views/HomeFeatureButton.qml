import QtQuick
import Lettaro

// A square-ish button of the home page: a big picture over its name.
Button {
    id: button

    property string picture
    property string labelKey

    height: 210
    radius: Theme.radiusLarge

    Column {
        anchors.centerIn: parent
        spacing: 14

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            name: button.picture
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: button.labelKey
            color: Theme.onDark
            font.pixelSize: Theme.text
        }
    }
}
