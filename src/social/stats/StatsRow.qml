import QtQuick
import Lettaro

// One statistic: its name on the left, its value on the right. The value's text is named `valueName`.
Item {
    id: row

    property string labelKey
    property string valueName

    width: parent ? parent.width : 600
    height: 64

    Label {
        anchors.left: parent.left
        anchors.right: value.left
        anchors.verticalCenter: parent.verticalCenter
        textKey: row.labelKey
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall + 2
    }

    Label {
        id: value

        objectName: row.valueName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: "0"
        color: Theme.ink
    }
}
