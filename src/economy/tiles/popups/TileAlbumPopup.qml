import QtQuick
import Lettaro

// One tile's album page: the tile, its four cards with their progress, where it is found, and whether it is yours.
TileAlbumPopupController {
    id: root

    tileNameTitle: nameLabel
    tileRarityImage: rarity
    padlockObject: padlock
    equippedTileTextObject: equipped
    equipButtonObject: equip
    findInTitle: findTitle
    findInDesc: findDesc
    goToEventButton: goToEvent
    cardPackStickerRenderer: sticker
    background: gradient
    designProgress: design
    anchors.fill: parent

    PopupFrame {
        id: frame

        title: nameLabel.text
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 300

                SetGradient {
                    id: gradient

                    anchors.fill: parent
                }

                TileShowcase {
                    width: 220
                    height: 238
                    anchors.centerIn: parent
                }

                Picture {
                    id: sticker

                    width: 72
                    height: 72
                    x: parent.width - width - 16
                    y: 16
                }

                Rectangle {
                    width: 64
                    height: 64
                    radius: 32
                    x: 16
                    y: 16
                    color: Theme.panel

                    Picture {
                        id: rarity

                        width: 40
                        height: 40
                        anchors.centerIn: parent
                    }
                }
            }

            Label {
                id: nameLabel

                visible: false
            }

            TileCardGroupController {
                width: parent.width
                height: 182

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10

                    Repeater {
                        model: 4

                        TileCard2D {
                            width: 130
                            height: 182
                            opacity: 1
                        }
                    }
                }
            }

            Label {
                id: design

                objectName: "designProgress"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                font.pixelSize: Theme.text
                font.bold: true
            }

            Label {
                id: findTitle

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textLarge
            }

            BodyLabel {
                id: findDesc

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
            }

            PrimaryButton {
                id: goToEvent

                objectName: "go_to_event"
                width: parent.width
                visible: false
                color: Theme.sky
                textKey: "tile_album_go_to_event"
                onClicked: root.Button_GoToEvent()
            }

            PrimaryButton {
                id: equip

                objectName: "equip"
                width: parent.width
                visible: false
                textKey: "tile_album_equip"
                onClicked: root.Button_EquipTile()
            }

            Chip {
                id: equipped

                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                icon: "✅"
                textKey: "tile_album_equipped"
                textColor: Theme.ink
                color: Theme.sunk
            }

            Chip {
                id: padlock

                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                icon: "🔒"
                textKey: "tile_album_locked"
                textColor: Theme.ink
                color: Theme.sunk
            }
        }
    }
}
