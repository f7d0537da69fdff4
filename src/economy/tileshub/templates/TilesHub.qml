import QtQuick
import Lettaro
import Templates

// The tiles hub: the tile in use, the themed sets still to complete, and two pages: the tiles being collected and
// every tile.
TilesHubSlide {
    id: root

    objectName: "TilesHub"
    width: 750
    height: 1334
    themedSetPrefab: Component { ThemedSetBanner {} }
    inventoryItemPrefab: Component { HubInventoryTile {} }
    tileAlbumPrefab: Component { TileAlbumEntry {} }
    themedSetContainer: banners
    themedSetSpawnRoot: bannerRoot
    inventoryItemSpawnRoot: inventoryGrid
    tileAlbumSpawnRoot: albumColumn
    inProgressLayoutObject: inProgressPage
    inventoryLayoutObject: inventoryPage
    themedSetScroll: carousel
    sortingTypeText: sortLabel
    inProgressAnimation: inProgressTab
    inventoryAnimation: inventoryTab
    equippedTileItem: equipped
    inProgressTabText: inProgressTab.label
    allCompletedObject: allCompleted
    tabActivateClip: "TabActivate"
    tabDeactivateClip: "TabDeactivate"

    component TabButton: Node {
        id: tab

        property alias label: tabLabel
        property string textKey
        property bool active: false
        signal clicked

        width: 340
        height: 88

        Rectangle {
            id: face

            anchors.fill: parent
            radius: 44
            color: tab.active ? Theme.panel : Theme.chip
        }

        Label {
            id: tabLabel

            anchors.centerIn: parent
            textKey: tab.textKey
            color: tab.active ? Theme.ink : Theme.onDark
            font.pixelSize: Theme.text
            font.bold: true
        }

        PointerArea {
            anchors.fill: parent
            onTapped: tab.clicked()
        }

        Clip {
            name: "TabActivate"

            SequentialAnimation {
                PropertyAction { target: tab; property: "active"; value: true }
                NumberAnimation { target: tab; property: "scale"; from: 0.92; to: 1; duration: Theme.ease; easing.type: Easing.OutBack }
            }
        }

        Clip {
            name: "TabDeactivate"

            PropertyAction { target: tab; property: "active"; value: false }
        }
    }

    SlideFrame {
        titleKey: "tiles_hub_title"
        onSwiped: (movement) => root.OnBeginDrag(movement)

        // The tile in use.
        Item {
            id: top

            width: parent.width
            height: 190

            EquippedTile {
                id: equipped

                objectName: "equipped"
                x: 48
                y: 10
                width: 150
                height: 150
            }

            PointerArea {
                objectName: "equippedTile"
                x: 30
                width: 190
                height: parent.height
                onTapped: root.Button_EquippedTileClicked()
            }

            Column {
                x: 230
                y: 34
                width: parent.width - 230 - 140
                spacing: 6

                Label {
                    textKey: "tiles_hub_equipped_tile"
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                }

                Label {
                    width: parent.width
                    textKey: "tiles_hub_equipped_tile_hint"
                    color: Theme.onDarkSoft
                    font.pixelSize: Theme.textSmall
                    wrapMode: Text.WordWrap
                }
            }

            IconButton {
                objectName: "aboutTiles"
                x: parent.width - width - 32
                y: 40
                width: 92
                height: 92
                icon: "❓"
                color: Theme.sky
                onClicked: root.Button_AboutTilesClicked()
            }
        }

        Item {
            id: banners

            y: top.height
            width: parent.width
            height: 230

            BannerCarousel {
                id: carousel

                anchors.fill: parent
                spacing: 24
            }

            Item {
                id: bannerRoot
            }
        }

        Column {
            id: lists

            y: banners.visible ? banners.y + banners.height + 16 : banners.y
            width: parent.width
            spacing: 16

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 22

                TabButton {
                    id: inProgressTab

                    objectName: "inProgressTab"
                    active: true
                    onClicked: root.Button_InProgressClicked()
                }

                TabButton {
                    id: inventoryTab

                    objectName: "inventoryTab"
                    textKey: "tiles_hub_inventory"
                    onClicked: root.Button_InventoryClicked()
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                IconButton {
                    objectName: "previousSort"
                    width: 72
                    height: 72
                    icon: "◀️"
                    color: Theme.violet
                    onClicked: root.Button_PreviousSortClicked()
                }

                Rectangle {
                    width: 470
                    height: 72
                    radius: 36
                    color: Theme.chip

                    Label {
                        id: sortLabel

                        anchors.centerIn: parent
                        color: Theme.onDark
                        font.pixelSize: Theme.textSmall + 2
                        font.bold: true
                    }
                }

                IconButton {
                    objectName: "nextSort"
                    width: 72
                    height: 72
                    icon: "▶️"
                    color: Theme.violet
                    onClicked: root.Button_NextSortClicked()
                }
            }
        }

        Item {
            id: pages

            y: lists.y + lists.height + 16
            width: parent.width
            height: parent.height - y

            Flickable {
                id: inProgressPage

                objectName: "inProgressPage"
                anchors.fill: parent
                contentHeight: albumColumn.height + 40
                clip: true
                boundsBehavior: Flickable.DragOverBounds

                Column {
                    id: albumColumn

                    x: 24
                    spacing: 20
                }

                Column {
                    id: allCompleted

                    x: 24
                    width: parent.width - 48
                    spacing: 16
                    visible: false

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 130
                        height: 130
                        name: "🏅"
                    }

                    TitleLabel {
                        width: parent.width
                        textKey: "tiles_hub_all_completed_title"
                        wrapMode: Text.WordWrap
                    }

                    BodyLabel {
                        width: parent.width
                        textKey: "tiles_hub_all_completed_body"
                        color: Theme.onDarkSoft
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            Flickable {
                id: inventoryPage

                objectName: "inventoryPage"
                anchors.fill: parent
                contentHeight: inventoryGrid.height + 40
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                visible: false

                Flow {
                    id: inventoryGrid

                    // Three tiles a row, in the middle.
                    x: (parent.width - width) / 2
                    y: 10
                    width: 3 * 214 + 2 * 20
                    spacing: 20
                }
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
