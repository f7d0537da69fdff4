import QtQuick
import Lettaro

// A challenge another player sent: who, the wins of each side so far, and play or reject.
ChallengeTileItem {
    id: root

    width: 300
    height: 440
    usernameText: name
    avatar: face
    onlineStatusImage: face.dot
    viewProfileButton: face
    versusNumberYou: scores.you
    versusNumberThem: scores.them
    onlineColor: Theme.go
    offlineColor: "#B9B2D8"
    playButton: play
    rejectButton: reject

    Panel {
        anchors.fill: parent
        color: "#FFF1F6"
        lipColor: "#F2B8CD"
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        width: ribbon.implicitWidth + 40
        height: 44
        radius: height / 2
        color: Theme.rose

        Label {
            id: ribbon

            anchors.centerIn: parent
            color: Theme.onDark
            font.pixelSize: Theme.textSmall
            textKey: "match_tile_challenge_ribbon"
        }
    }

    TileAvatar {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 124
        height: 124
    }

    Label {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        y: 172
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.text + 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmall - 2
        textFormat: Text.PlainText
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: scores.y - 30
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall - 4
        textKey: "match_tile_wins"
    }

    TileScores {
        id: scores

        anchors.horizontalCenter: parent.horizontalCenter
        y: 246
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 354
        spacing: 14

        Item {
            width: 170
            height: 76

            PrimaryButton {
                id: play

                objectName: "acceptChallenge"
                anchors.fill: parent
                fontSize: Theme.text
                textKey: "match_tile_challenge_play"
            }
        }

        Item {
            width: 76
            height: 76

            IconButton {
                id: reject

                objectName: "rejectChallenge"
                anchors.fill: parent
                icon: "ui/close"
                color: Theme.rose
            }
        }
    }
}
