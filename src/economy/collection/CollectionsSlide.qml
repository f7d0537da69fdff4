import QtQuick
import Lettaro
import Templates

// The collections: the tile in use and the way to every tile.
CollectionsSlideScript {
    id: root

    objectName: "CollectionsSlide"
    width: 750
    height: 1334
    equippedTile: equipped
    albumPrefab: Component { TileAlbumEntry {} }
    exclusiveTilePrefab: Component { TilePreview {} }

    SlideFrame {
        titleKey: "collections_title"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            spacing: 40

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "collections_equipped"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                font.bold: true
            }

            EquippedTile {
                id: equipped

                objectName: "equipped"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 260
                height: 260
                touchSpin: true
            }

            PrimaryButton {
                objectName: "inventory"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                textKey: "collections_inventory"
                onClicked: root.GoToInventory()
            }
        }
    }

    // The player's dust, in the corner of the title bar.
    CurrencyCounter {
        objectName: "slideDust"
        x: parent.width - width - 24
        y: 41
        currencyType: 30
        showShopButton: false
        width: 150
        height: 58

        Area { tag: "areaSlideDust" }
    }
}
