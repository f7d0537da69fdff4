import QtQuick
import Lettaro
import Templates

// What a card pack on offer holds: its banner, how many cards, the chance of each rarity, and a buy button.
CardPackShopPopupScript {
    id: root

    bannerImage: banner
    bannerText: bannerLabel
    descriptionText: description
    commonChance: common
    rareChance: rare
    epicChance: epic
    dismissBtn: frame
    buyBtn: buy
    costText: buy
    currencyIconImage: buy
    anchors.fill: parent

    PopupFrame {
        id: frame

        titleKey: "cardpack_shop_popup_title"
        onCloseClicked: root.DismissPopup()
        onDimClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 26

            Slab {
                width: parent.width
                height: 220
                color: Theme.violet
                radius: Theme.radius

                Picture {
                    id: banner

                    property string sticker

                    name: "cards/epic"
                    width: 150
                    height: 180
                    x: 28
                    anchors.verticalCenter: parent.verticalCenter

                    // The themed set's sticker on the pack's face.
                    Rectangle {
                        visible: banner.sticker !== ""
                        width: 64
                        height: 64
                        radius: 32
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 22
                        color: Theme.panel
                        border.width: 3
                        border.color: Theme.gold

                        Picture {
                            objectName: "sticker"
                            anchors.fill: parent
                            anchors.margins: 10
                            name: banner.sticker
                        }
                    }
                }

                Label {
                    id: bannerLabel

                    anchors.left: banner.right
                    anchors.leftMargin: 24
                    anchors.right: parent.right
                    anchors.rightMargin: 24
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }
            }

            BodyLabel {
                id: description

                width: parent.width
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 18

                Chance { id: common; titleKey: "rarity_common"; colour: Theme.go }
                Chance { id: rare; titleKey: "rarity_rare"; colour: Theme.sky }
                Chance { id: epic; titleKey: "rarity_epic"; colour: Theme.violet }
            }

            PrimaryButton {
                id: buy

                property string name: "💎"

                objectName: "buy_card_pack_popup"
                width: parent.width
                icon: name
                onClicked: root.PurchaseClick()
            }
        }
    }

    component Chance: Slab {
        id: chance

        property string titleKey
        property color colour
        property alias text: value.text

        width: 170
        height: 110
        color: colour
        radius: Theme.radius
        lip: 6

        Column {
            anchors.centerIn: parent

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: chance.titleKey
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
            }

            Label {
                id: value

                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }
        }
    }
}
