import QtQuick
import Lettaro
import Templates

// The one-time starter pack: its gems, its price and the regular price it replaces.
SaleBanner {
    id: root

    purchaseButton: buy
    gemAmount: gems
    currentPrice: price
    oldPrice: old
    width: 686
    height: 260

    Slab {
        anchors.fill: parent
        color: Theme.accent
        radius: Theme.radiusLarge

        Picture {
            id: icon

            name: "🎁"
            width: 150
            height: 150
            x: 32
            anchors.verticalCenter: parent.verticalCenter
        }

        Column {
            anchors.left: icon.right
            anchors.leftMargin: 24
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Label {
                textKey: "shop_starter_pack_title"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Row {
                spacing: 10

                Picture {
                    name: "💎"
                    width: 40
                    height: 40
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: gems

                    text: "500"
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }

                Label {
                    id: old

                    color: Theme.onDarkSoft
                    font.pixelSize: Theme.text
                    font.strikeout: true
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            PrimaryButton {
                id: buy

                objectName: "buy_starter_pack"
                height: 80
                width: 240
                fontSize: Theme.text
                text: price.text !== "" ? price.text : "…"
                onClicked: root.OnClick()
            }

            Label {
                id: price

                visible: false
            }
        }
    }
}
