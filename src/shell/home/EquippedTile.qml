import QtQuick
import Lettaro

// The player's equipped tile design on a tile, turning slowly about its upright axis.
RewardTileItem {
    id: tile

    property real yRotation: 0

    meshRenderer: design
    letterText: letter
    letterTransform: letter
    valueText: value
    valueTransform: value
    transform: Rotation {
        origin.x: tile.width / 2
        origin.y: tile.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: tile.yRotation
    }

    LetterTile {
        anchors.fill: parent
        showValue: false
    }

    Image {
        id: design

        property color tint: "transparent"

        anchors.fill: parent
        sourceSize: Qt.size(96, 96)
        fillMode: Image.PreserveAspectFit
        opacity: 0.9
    }

    Label {
        id: letter

        anchors.centerIn: parent
        text: "L"
        color: Theme.tileInk
        font.pixelSize: parent.height * 0.46
    }

    Label {
        id: value

        visible: false
    }

    TransformRotator {
        target: tile
    }
}
