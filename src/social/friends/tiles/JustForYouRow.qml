import QtQuick
import Lettaro
import Templates

// A suggested opponent on the friends tab: a coloured card with the opponent, why they are suggested, their value
// where the reason has one, and a button that challenges them.
JustForYouTileItem {
    id: root

    width: parent ? parent.width : 686
    height: 170
    usernameText: name
    avatar: face
    viewProfileButton: face
    startButton: start
    labelText: reason
    statsText: value
    timerIcon: timer
    onlineIcon: online
    bannerBackground: background

    Picture {
        id: background

        anchors.fill: parent
        fillMode: Image.Stretch
    }

    TileAvatar {
        id: face

        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: 110
        dot.visible: false
    }

    Column {
        anchors.left: face.right
        anchors.leftMargin: 20
        anchors.right: start.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label {
            id: name

            width: parent.width
            color: Theme.onDark
            font.pixelSize: Theme.text + 2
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

        objectName: "startSuggestedMatch"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        height: 80
        fontSize: Theme.textSmall + 2
        textKey: "match_tile_start_match"
    }
}
