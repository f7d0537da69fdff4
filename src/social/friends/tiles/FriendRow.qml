import QtQuick
import Lettaro
import Templates

// A friend, or a player to follow, as a row of the social tab: picture with the online dot, name, the wins of each
// side and one button: start a match, or follow.
FriendTileItem {
    id: root

    width: parent ? parent.width : 686
    height: 150
    usernameText: name
    avatar: face
    onlineStatusImage: face.dot
    viewProfileButton: face
    versusNumberYou: you
    versusNumberThem: them
    onlineColor: Theme.go
    offlineColor: "#B9B2D8"
    startButton: start
    addFriendButton: follow

    Panel {
        anchors.fill: parent
    }

    TileAvatar {
        id: face

        x: 22
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: 104
    }

    Column {
        anchors.left: face.right
        anchors.leftMargin: 22
        anchors.right: buttons.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label {
            id: name

            width: parent.width
            font.pixelSize: Theme.text + 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSmall - 4
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Row {
            spacing: 10

            Label {
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall - 2
                textKey: "match_tile_wins"
            }

            Label {
                id: you

                color: Theme.go
                font.pixelSize: Theme.textSmall
                text: "0"
            }

            Label {
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
                text: "–"
            }

            Label {
                id: them

                color: Theme.rose
                font.pixelSize: Theme.textSmall
                text: "0"
            }
        }
    }

    Item {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 80

        Item {
            anchors.fill: parent
            visible: false

            PrimaryButton {
                id: start

                objectName: "startFriendMatch"
                anchors.fill: parent
                fontSize: Theme.textSmall + 2
                textKey: "match_tile_start_match"
            }
        }

        Item {
            anchors.fill: parent
            visible: false

            AccentButton {
                id: follow

                objectName: "followSuggestion"
                anchors.fill: parent
                fontSize: Theme.textSmall + 2
                icon: "➕"
                textKey: "friends_follow"
            }
        }
    }
}
