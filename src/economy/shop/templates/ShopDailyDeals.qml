import QtQuick
import Lettaro
import Templates

// The daily deals: a notice of the offers of the day.
Slab {
    width: 686
    height: 150
    color: Theme.rose
    radius: Theme.radiusLarge

    Picture {
        id: icon

        name: "🏷️"
        width: 96
        height: 96
        x: 28
        anchors.verticalCenter: parent.verticalCenter
    }

    Column {
        anchors.left: icon.right
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Label {
            textKey: "shop_daily_deals_title"
            color: Theme.onDark
            font.pixelSize: Theme.textLarge
        }

        Label {
            width: parent.width
            textKey: "shop_daily_deals_body"
            wrapMode: Text.WordWrap
            color: Theme.onDark
            font.pixelSize: Theme.textSmall
        }
    }
}
