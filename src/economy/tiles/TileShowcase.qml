import QtQuick
import Lettaro

// A tile design at full size, for the reveals and the tile popups: its picture on a cream tile, with a letter and its value in the design's colours.
RewardTileItem {
    id: root

    property string letter: "L"

    meshRenderer: picture
    letterText: letterLabel
    letterTransform: letterLabel
    valueText: valueLabel
    valueTransform: valueLabel
    implicitWidth: 200
    implicitHeight: 216

    Slab {
        anchors.fill: parent
        color: Theme.tile
        lipColor: Theme.tileLip
        radius: width * 0.18
        lip: height * 0.06
    }

    Image {
        id: picture

        cache: false
        property color tint: "white"

        anchors.fill: parent
        anchors.margins: parent.width * 0.14
        anchors.bottomMargin: parent.width * 0.18
        sourceSize: Qt.size(Math.ceil(width * 1.5), Math.ceil(height * 1.5))
        fillMode: Image.PreserveAspectFit
        // Faint under a letter; the design alone shows at full strength.
        opacity: root.lettered ? 0.55 : 1
        smooth: true
        mipmap: true
    }

    Label {
        id: letterLabel

        width: root.width * 0.6
        height: root.height * 0.6
        horizontalAlignment: Text.AlignHCenter
        text: root.letter
        color: Theme.tileInk
        font.pixelSize: root.height * 0.5
        visible: root.lettered
    }

    Label {
        id: valueLabel

        width: root.width * 0.3
        height: root.height * 0.24
        text: "1"
        color: Theme.tileInk
        font.pixelSize: root.height * 0.16
        visible: root.lettered
    }
}
