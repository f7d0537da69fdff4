import QtQuick
import Lettaro

// One statistic of both sides: the player's value, its name, the rival's value.
Item {
    id: row

    property string labelKey
    property string valueName

    width: parent ? parent.width : 600
    height: 60

    Label {
        objectName: row.valueName + "You"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        horizontalAlignment: Text.AlignLeft
        text: "0"
        color: Theme.violet
    }

    Label {
        anchors.centerIn: parent
        width: parent.width - 320
        horizontalAlignment: Text.AlignHCenter
        textKey: row.labelKey
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
    }

    Label {
        objectName: row.valueName + "Them"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        horizontalAlignment: Text.AlignRight
        text: "0"
        color: Theme.accent
    }
}
