import QtQuick
import Lettaro

// A dark pill with a picture and a short text: a wallet, a timer, a round.
Rectangle {
    id: chip

    property string icon
    property string textKey
    property var args: []
    property string text
    property color textColor: Theme.onDark
    property int fontSize: Theme.text

    implicitHeight: 64
    implicitWidth: row.implicitWidth + 48
    radius: height / 2
    color: Theme.chip

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 14

        Picture {
            visible: chip.icon !== ""
            name: chip.icon
            width: chip.fontSize * 1.15
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            textKey: chip.textKey
            args: chip.args
            text: chip.textKey ? Engine.text(chip.textKey, chip.args, Engine.language) : chip.text
            color: chip.textColor
            font.pixelSize: chip.fontSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
