import QtQuick
import Lettaro

// A face-up stack of cards from a pack: a few card edges behind the face, the count in a badge, and a dimmer.
TileCardController3D {
    id: root

    frontCardRenderer: face
    rarityIconImage: rarity
    cardIconImage: iconPicture
    cardNameText: nameLabel
    cardAmountText: amount
    animRoot: body
    implicitWidth: 150
    implicitHeight: 210

    Item {
        id: body

        anchors.fill: parent

        Repeater {
            model: 3

            Rectangle {
                width: body.width
                height: body.height
                x: (3 - index) * 5
                y: (3 - index) * 5
                radius: 16
                color: Theme.panelLip
                border.color: Theme.inkSoft
                border.width: 2
            }
        }

        Picture {
            id: face

            anchors.fill: parent
            fillMode: Image.Stretch
        }

        Picture {
            id: iconPicture

            width: parent.width * 0.56
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.14
        }

        CardName {
            id: nameLabel

            y: parent.height * 0.6
            pixelSize: 20
        }

        Picture {
            id: rarity

            width: 30
            height: 30
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
        }

        Slab {
            width: 64
            height: 56
            x: parent.width - width * 0.7
            y: -height * 0.35
            color: Theme.accent

            Label {
                id: amount

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -3
                color: Theme.onDark
                font.pixelSize: Theme.text
            }
        }

        Rectangle {
            id: dimmer

            anchors.fill: parent
            radius: 16
            color: Theme.dim
            opacity: 0
        }
    }

    Clip {
        name: "Dim"

        NumberAnimation { target: dimmer; property: "opacity"; to: 1; duration: Theme.ease }
    }

    Clip {
        name: "Undim"

        NumberAnimation { target: dimmer; property: "opacity"; to: 0; duration: Theme.ease }
    }
}
