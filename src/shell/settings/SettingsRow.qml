import QtQuick
import Lettaro

// One switch of the settings screen: a title and a description on the left, the switch and its state on the right.
// The state labels are the row's children; the screen shows the one that holds.
Item {
    id: row

    property string titleKey
    property string descriptionKey
    property string switchName
    property bool checked
    property Item titleItem: title
    property Item descriptionItem: description
    property Item toggleItem: toggle
    default property alias states: stateSlot.data

    signal toggled

    width: parent ? parent.width : 600
    height: Math.max(texts.height, 96)

    Column {
        id: texts

        width: parent.width - 220
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label {
            id: title

            width: parent.width
            textKey: row.titleKey
            font.pixelSize: Theme.textLarge
        }

        BodyLabel {
            id: description

            width: parent.width
            horizontalAlignment: Text.AlignLeft
            textKey: row.descriptionKey
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
    }

    Item {
        id: stateSlot

        anchors.right: toggle.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 40
    }

    Toggle {
        id: toggle

        objectName: row.switchName
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: row.checked
        onToggled: row.toggled()
    }
}
