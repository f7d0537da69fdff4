import QtQuick
import Lettaro

// One reward of the match on a soft tile: its picture and its amount.
Rectangle {
    id: tile

    property string icon
    property string caption
    property alias amount: amountLabel

    width: 150
    height: 150
    radius: Theme.radius
    color: Theme.sunk

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: 64
        height: 64
        name: tile.icon
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 92
        spacing: 6

        Label {
            id: amountLabel

            color: Theme.ink
            font.pixelSize: Theme.textLarge
        }

        Label {
            visible: tile.caption !== ""
            anchors.baseline: amountLabel.baseline
            text: tile.caption
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
    }
}
