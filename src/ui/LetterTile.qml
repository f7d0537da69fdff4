import QtQuick
import Lettaro

// A cream letter tile with its value in the corner.
Item {
    id: tile

    property string letter
    property int value: 0
    property bool showValue: true
    property color color: Theme.tile
    property color outline: "transparent"

    implicitWidth: 96
    implicitHeight: 104

    Slab {
        anchors.fill: parent
        color: tile.color
        lipColor: Theme.tileLip
        radius: width * 0.18
        lip: height * 0.07
        border.width: tile.outline.a > 0 ? 4 : 0
        border.color: tile.outline

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            text: tile.letter
            color: Theme.tileInk
            font.pixelSize: tile.height * 0.5
        }

        Label {
            visible: tile.showValue && tile.value > 0
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: tile.width * 0.09
            anchors.bottomMargin: tile.height * 0.03
            text: tile.value
            color: Theme.tileInk
            font.pixelSize: tile.height * 0.2
        }
    }
}
