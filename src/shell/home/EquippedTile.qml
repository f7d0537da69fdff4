import QtQuick
import Lettaro

// The player's equipped tile design on a tile, turning slowly about its upright axis.
RewardTileItem {
    id: tile

    property real yRotation: 0
    /// Turning by itself; with `touchSpin` a finger can spin it too.
    property bool spins: true
    property bool touchSpin: false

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
        cache: false
        fillMode: Image.PreserveAspectFit
        opacity: 0.9
    }

    Label {
        id: letter

        anchors.centerIn: parent
        text: "L"
        color: Theme.tileInk
        font.pixelSize: parent.height * 0.46
        // Turned away, the tile shows its plain back.
        visible: tile.lettered && Math.cos(tile.yRotation * Math.PI / 180) > 0
    }

    Label {
        id: value

        visible: false
    }

    TransformRotator {
        id: rotator

        target: tile
        visible: tile.spins
    }

    PointerArea {
        Area { tag: "areaRotationInteractionTarget" }
        anchors.fill: parent
        visible: tile.spins && tile.touchSpin
        draggable: true
        onPressedChanged: if (pressed) rotator.TouchBegan(0)
        onDragMoved: (delta) => rotator.TouchMoved(delta.x, delta.x)
        onDragEnded: (position) => rotator.TouchEnded(position.x, 0)
        onCanceled: rotator.TouchEnded(0, 0)
    }
}
