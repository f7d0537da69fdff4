import QtQuick
import Lettaro

// A suggested opponent as a banner of the home carousel: the opponent, why they are suggested, their value where the
// reason has one, and a button that challenges them. A tap on the picture asks for their statistics.
JFYBanner {
    id: root

    objectName: "JustForYouBanner"
    width: 686
    height: 200
    tintImage: tint
    button: start
    viewProfileButton: face
    opponentNameText: name
    labelText: reason
    statsText: value
    avatar: face
    timerIcon: timer
    onlineIcon: online
    bannerBackground: background

    Slab {
        anchors.fill: parent
        color: Theme.violet
        radius: Theme.radiusLarge

        Picture {
            id: background

            anchors.fill: parent
            fillMode: Image.Stretch
        }
    }

    TileAvatar {
        id: face

        objectName: "jfyBannerProfile"
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 126
        height: 126
        dot.visible: false
    }

    Column {
        anchors.left: face.right
        anchors.leftMargin: 22
        anchors.right: start.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Label {
            id: name

            width: parent.width
            color: Theme.onDark
            font.pixelSize: Theme.textLarge
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Row {
            spacing: 8

            Picture {
                id: timer

                width: 30
                height: 30
                visible: false
                name: "⏱️"
            }

            Rectangle {
                id: online

                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                radius: 10
                visible: false
                color: Theme.go
                border.color: Theme.onDark
                border.width: 3
            }

            Label {
                id: reason

                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                textFormat: Text.PlainText
            }

            Label {
                id: value

                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
                textFormat: Text.PlainText
            }
        }
    }

    PrimaryButton {
        id: start

        objectName: "jfyBannerStart"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        width: 180
        height: 88
        fontSize: Theme.textSmall + 2
        textKey: "match_tile_start_match"
    }

    Rectangle {
        id: tint

        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#1F1A5E"
        opacity: 0
    }
}
