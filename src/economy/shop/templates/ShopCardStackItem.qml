import QtQuick
import Lettaro
import Templates

// One card stack on offer: the tile, the cards fanned behind it, how many, and the price or the tick once bought.
ShopItemCardStack {
    id: root

    tileCard: front
    cardStackAmount: amount
    relatedTile: tile
    purchasedTick: tick
    buyBtn: buy
    costText: buy
    currencyIconImage: buy
    designProgress: design
    backgroundCards: [backOne, backTwo]
    width: 212
    height: 440

    Panel {
        anchors.fill: parent

        Item {
            id: stack

            width: 150
            height: 190
            y: 24
            anchors.horizontalCenter: parent.horizontalCenter

            BackCard { id: backOne; rotation: -6; x: -2 }
            BackCard { id: backTwo; rotation: 6; x: 22 }

            // The front card is the card itself, as the tiles hub and the packs show it: its rarity's face, its
            // picture and name, and the player's cards of it against those that fill it.
            TileCardController2D_Simple {
                id: front

                background: frontFace
                icon: frontIcon
                text: frontName
                tileProgressBar: progress
                width: 130
                height: 170
                x: 10

                Picture {
                    id: frontFace

                    anchors.fill: parent
                    fillMode: Image.Stretch
                }

                Picture {
                    id: frontIcon

                    width: 64
                    height: 64
                    y: 18
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                CardName {
                    id: frontName

                    objectName: "stackCardName"
                    y: 90
                }

                TileCardBar {
                    id: progress

                    width: parent.width - 28
                    height: 30
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14
                }

                // The design these cards fill, for a tile preview's sake; the card's own picture shows it.
                EquippedTile {
                    id: tile

                    visible: false
                    spins: false
                    width: 1
                    height: 1
                }
            }
        }

        Label {
            id: amount

            objectName: "stackAmount"
            anchors.top: stack.bottom
            anchors.topMargin: 14
            x: 12
            width: parent.width - 24
            height: 64
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font.pixelSize: Theme.textSmall - 2
        }

        Label {
            id: design

            objectName: "designProgress"
            anchors.top: amount.bottom
            x: 10
            width: parent.width - 20
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall - 4
            font.bold: true
        }

        PrimaryButton {
            id: buy

            objectName: "buy_card_stack"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            anchors.horizontalCenter: parent.horizontalCenter
            width: 172
            height: 80
            fontSize: Theme.text
            property string name: "💎"
            icon: name
            onClicked: root.PurchaseCardStack()
        }

        Picture {
            id: tick

            visible: false
            name: "✅"
            width: 72
            height: 72
            anchors.horizontalCenter: buy.horizontalCenter
            anchors.verticalCenter: buy.verticalCenter
        }
    }

    component BackCard: TileCardController2D_Simple {
        background: backFace
        width: 130
        height: 170
        y: 10

        Picture {
            id: backFace

            anchors.fill: parent
            fillMode: Image.Stretch
        }
    }
}
