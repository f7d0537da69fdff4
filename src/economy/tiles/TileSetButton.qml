import QtQuick
import Lettaro

// One tile of a themed set, swaying gently out of step with its neighbours; a tap opens its album.
TileThemedSetButtonController {
    id: root

    rarityImage: rarity
    tileName: nameLabel
    width: 300
    height: 330

    Item {
        id: spinner

        width: 200
        height: 216
        anchors.horizontalCenter: parent.horizontalCenter
        transform: Scale {
            id: turn

            origin.x: spinner.width / 2
            xScale: Math.cos((root.animOffset + spin.phase) * 2 * Math.PI) * 0.18 + 0.82
        }

        TileShowcase {
            anchors.fill: parent
        }
    }

    QtObject {
        id: spin

        property real phase: 0
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: spinner.height + 16
        spacing: 8

        Picture {
            id: rarity

            width: 30
            height: 30
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            id: nameLabel

            color: Theme.onDark
            font.pixelSize: Theme.textSmall
        }
    }

    PointerArea {
        objectName: "tile_" + nameLabel.text
        anchors.fill: parent
        onTapped: root.Clicked()
    }

    Clip {
        name: "TilePack_IdleSpin"

        NumberAnimation {
            target: spin
            property: "phase"
            from: 0
            to: 1
            duration: 4000
            loops: Animation.Infinite
        }
    }
}
