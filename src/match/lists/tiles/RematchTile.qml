import QtQuick
import Lettaro

// A recent opponent on the home screen's rematch list: the wins of each side and a button for another match.
FriendTileItem {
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
    rematchButton: rematch
    startButton: start

    Panel {
        anchors.fill: parent
    }

    TileAvatar {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 132
        height: 132
    }

    Label {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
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
        y: 244
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 354
        width: parent.width - 40
        height: 76

        AccentButton {
            id: rematch

            objectName: "rematch"
            anchors.fill: parent
            fontSize: Theme.text
            icon: "🔁"
            textKey: "match_tile_rematch"
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 354
        width: parent.width - 40
        height: 76
        visible: false

        PrimaryButton {
            id: start

            objectName: "startFriendMatch"
            anchors.fill: parent
            fontSize: Theme.text
            textKey: "match_tile_start_match"
        }
    }
}
