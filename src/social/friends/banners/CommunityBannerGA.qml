import QtQuick
import Lettaro

// The home carousel's second group banner: the word club of the Lettaro team, which it opens.
SocialGroupBanner {
    id: root

    objectName: "SocialGroupBannerGA"
    // The game has no group page to open, so the shipped banner order leaves this banner out; an order that names
    // it shows a banner whose tap only counts.
    groupPageUrl: ""
    tintImage: tint
    width: 686
    height: 200

    Slab {
        anchors.fill: parent
        color: Theme.violet
        radius: Theme.radiusLarge

        Picture {
            id: icon

            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 140
            name: "🗨️"
        }

        Column {
            anchors.left: icon.right
            anchors.leftMargin: 28
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Label {
                width: parent.width
                textKey: "banner_community_title"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.text
            }

            Label {
                width: parent.width
                textKey: "banner_community_body"
                wrapMode: Text.WordWrap
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
        }
    }

    PointerArea {
        objectName: "socialGroupGAOpen"
        anchors.fill: parent
        onTapped: root.OnClick()
    }

    Rectangle {
        id: tint

        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#1F1A5E"
        opacity: 0
    }
}
