import QtQuick
import Lettaro

// A box the player owns: its picture with a count badge; tapping opens it.
LootboxController {
    id: root

    button: press
    lootBoxImage: boxPicture
    lootBoxAmountText: countLabel
    lootBoxAmountObject: badge
    width: 140
    height: 140

    Button {
        id: press

        objectName: "open_lootbox"
        anchors.fill: parent
        onClicked: root.OpenLootBox()

        Picture {
            id: boxPicture

            anchors.centerIn: parent
            width: 110
            height: 110
            opacity: press.enabled ? 1 : 0.45
        }
    }

    Slab {
        id: badge

        x: parent.width - width * 0.8
        y: -8
        width: 56
        height: 52
        radius: 26
        lip: 5
        color: Theme.rose

        Label {
            id: countLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            color: Theme.onDark
            font.pixelSize: Theme.textSmall
        }
    }

    Clip {
        name: "Updated"

        Pop { target: boxPicture }
    }
}
