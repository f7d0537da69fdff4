import QtQuick
import Lettaro

// A carousel banner that only tells: a picture, a title and a line.
BaseBanner {
    id: root

    property color accent: Theme.violet
    property string picture
    property string titleKey
    property string bodyKey

    tintImage: tint
    width: 686
    height: 200

    Slab {
        anchors.fill: parent
        color: root.accent
        radius: Theme.radiusLarge

        Picture {
            id: icon

            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            height: 140
            name: root.picture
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
                textKey: root.titleKey
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.text
            }

            Label {
                width: parent.width
                textKey: root.bodyKey
                wrapMode: Text.WordWrap
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
        }
    }

    Rectangle {
        id: tint

        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#1F1A5E"
        opacity: 0
    }
}
