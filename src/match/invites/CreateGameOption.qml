import QtQuick
import Lettaro

// One way to start a match on the create-game slide: a big coloured card with a picture, a title and a line on it.
Button {
    id: option

    property string picture
    property string titleKey
    property string descriptionKey

    height: 220
    radius: Theme.radiusLarge

    Item {
        width: option.width
        height: option.height - Theme.lip

        Picture {
            id: art

            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120
            name: option.picture
        }

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 40
            anchors.right: art.left
            anchors.rightMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Label {
                width: parent.width
                textKey: option.titleKey
                color: Theme.onDark
                font.pixelSize: Theme.textLarge + 4
            }

            Label {
                width: parent.width
                textKey: option.descriptionKey
                color: Qt.rgba(1, 1, 1, 0.88)
                font.pixelSize: Theme.textSmall
                wrapMode: Text.WordWrap
            }
        }
    }
}
