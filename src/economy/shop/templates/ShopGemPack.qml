import QtQuick
import Lettaro
import Templates

// One gem pack of the shop: its picture, the gems it gives, its name, description, badge and store price.
ShopItemScript {
    id: root

    /// The pack's picture; the shop gives each pack the picture of its place.
    property alias packPicture: picture.name

    itemNameTxt: name
    itemDescriptionTxt: description
    priceTxt: price
    gemPackImage: picture
    gemGO: gem
    coinGO: coin
    buyBtn: buy
    badgeObject: badge
    badgeText: badgeLabel
    amountTxt: amount
    width: parent ? parent.width : 686
    height: 200

    Panel {
        anchors.fill: parent

        Slab {
            id: well

            x: 20
            width: 160
            height: 160
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.sunk
            radius: Theme.radius
            lip: 0

            Picture {
                id: picture

                anchors.fill: parent
                anchors.margins: 12
                name: "shop/gems_1"
            }
        }

        Column {
            anchors.left: well.right
            anchors.leftMargin: 24
            anchors.right: buy.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Row {
                width: parent.width
                spacing: 10

                Picture {
                    id: gem

                    name: "💎"
                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                }

                Picture {
                    id: coin

                    visible: false
                    name: Theme.ticket
                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: amount

                    objectName: "gemPackAmount"
                    width: parent.width - gem.width - parent.spacing
                    font.pixelSize: Theme.text + 2
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textSmall
                }
            }

            Label {
                id: name

                width: parent.width
                textKey: "shop_gem_pack_name"
                color: Theme.accent
                font.pixelSize: Theme.textSmall
                elide: Text.ElideRight
            }

            Label {
                id: description

                width: parent.width
                objectName: "gemPackDescription"
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
        }

        PrimaryButton {
            id: buy

            objectName: "buy_gem_pack"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 190
            height: 92
            fontSize: Theme.text
            text: price.text !== "" ? price.text : "…"
            onClicked: root.BuyProduct()
        }

        Label {
            id: price

            visible: false
        }
    }

    Slab {
        id: badge

        visible: false
        x: 12
        y: -14
        height: 44
        width: badgeLabel.implicitWidth + 32
        color: Theme.rose
        radius: 22
        lip: 4

        Label {
            id: badgeLabel

            anchors.centerIn: parent
            color: Theme.onDark
            font.pixelSize: Theme.textSmall - 2
        }
    }
}
