import QtQuick
import Lettaro

// The banner that sells a month without ads, in the shop and in the home carousel.
AdFreeBanner {
    id: root

    // The home carousel's shorter banner leaves the explanation to the shop's.
    property bool showBody: true

    currentPrice: price
    buyBtn: buy
    width: 686
    height: 300

    Slab {
        anchors.fill: parent
        color: Theme.sky
        radius: Theme.radiusLarge

        Picture {
            id: icon

            name: "🚫"
            width: 150
            height: 150
            x: 36
            anchors.verticalCenter: parent.verticalCenter
        }

        Column {
            anchors.left: icon.right
            anchors.leftMargin: 28
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 14

            Label {
                textKey: "ad_free_banner_title"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Label {
                visible: root.showBody
                width: parent.width
                textKey: "ad_free_banner_body"
                wrapMode: Text.WordWrap
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }

            Row {
                spacing: 24

                PrimaryButton {
                    id: buy

                    objectName: "buy_ad_free"
                    height: 84
                    fontSize: Theme.text
                    textKey: "ad_free_buy"
                    onClicked: root.Buy()
                }

                Label {
                    id: price

                    visible: text !== ""
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }
}
