import QtQuick
import Lettaro

// The face of a cross-promotion banner: a picture, a title, a line and a chevron that says it opens something.
Item {
    id: face

    property color accent: Theme.violet
    property string picture
    property string titleKey
    property string bodyKey

    signal tapped

    scale: area.pressed ? 0.97 : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.press; easing.type: Easing.OutQuad }
    }

    Slab {
        anchors.fill: parent
        color: face.accent
        radius: Theme.radiusLarge
        sunk: area.pressed

        Picture {
            id: icon

            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: 130
            name: face.picture
        }

        Column {
            anchors.left: icon.right
            anchors.leftMargin: 28
            anchors.right: chevron.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10

            Label {
                width: parent.width
                textKey: face.titleKey
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.text
            }

            Label {
                width: parent.width
                textKey: face.bodyKey
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }
        }

        Label {
            id: chevron

            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: Theme.onDark
            font.pixelSize: Theme.huge
        }
    }

    PointerArea {
        id: area

        objectName: "crossPromoBannerTap"
        anchors.fill: parent
        onTapped: {
            Engine.playSound("ButtonClick")
            face.tapped()
        }
    }
}
