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
    backgroundCards: [backOne, backTwo]
    width: 212
    height: 400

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

            // The front card: the tile, and the player's cards of it against those needed.
            TileCardController2D_Simple {
                id: front

                tileProgressBar: progress
                width: 130
                height: 170
                x: 10

                Slab {
                    anchors.fill: parent
                    color: Theme.tile
                    lipColor: Theme.tileLip
                    radius: Theme.radiusSmall
                    lip: 6
                }

                EquippedTile {
                    id: tile

                    spins: false
                    width: 84
                    height: 84
                    y: 16
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                TileCardBar {
                    id: progress

                    width: parent.width - 24
                    height: 34
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 16
                }
            }
        }

        Label {
            id: amount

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
        width: 130
        height: 170
        y: 10

        Slab {
            anchors.fill: parent
            color: Theme.violet
            radius: Theme.radiusSmall
            lip: 4
        }
    }
}
