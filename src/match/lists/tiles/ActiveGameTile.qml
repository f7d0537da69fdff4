import QtQuick
import Lettaro

// A match on the home list: the opponent, the running totals, the time left for the player's round and the button
// that goes back in (or shows the result).
ActiveGameTileItem {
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
    noOpponentYetObject: waiting
    timeRemainingObject: timer
    timeRemainingText: timer
    timeRemainingAnim: root
    timerFlashAnim: "TimerFlash"
    gameScoresRoot: scores
    yourMoveButton: yourMove
    theirMoveButton: theirMove
    resultButton: result

    Panel {
        anchors.fill: parent
    }

    TileAvatar {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 124
        height: 124
    }

    Label {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        y: 156
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.text + 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmall - 2
        textFormat: Text.PlainText
    }

    TileScores {
        id: scores

        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
    }

    Chip {
        id: timer

        anchors.horizontalCenter: parent.horizontalCenter
        y: 292
        height: 48
        icon: "⏱️"
        fontSize: Theme.textSmall
        color: Theme.accent
        visible: false
    }

    Label {
        id: waiting

        anchors.horizontalCenter: parent.horizontalCenter
        y: 292
        height: 48
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
        font.pixelSize: Theme.textSmall
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 16
        textKey: "match_tile_no_opponent_yet"
        visible: false
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 354
        width: parent.width - 40
        height: 76

        PrimaryButton {
            id: yourMove

            objectName: "yourMove"
            anchors.fill: parent
            fontSize: Theme.text
            textKey: "match_tile_your_move"
        }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 354
        width: parent.width - 40
        height: 76

        Button {
            id: theirMove

            objectName: "theirMove"
            anchors.fill: parent
            fontSize: Theme.text
            color: Theme.sunk
            textColor: Theme.inkSoft
            textKey: "match_tile_their_move"
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 206
        visible: resultGroup.visible
        spacing: 4

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            name: "🏁"
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
            textKey: "match_tile_finished"
        }
    }

    Item {
        id: resultGroup

        anchors.horizontalCenter: parent.horizontalCenter
        y: 354
        width: parent.width - 40
        height: 76

        AccentButton {
            id: result

            objectName: "viewResult"
            anchors.fill: parent
            fontSize: Theme.text
            textKey: "match_tile_view_result"

            Area { tag: "areaViewResultsButton" }
        }
    }

    // Draws the eye to a round about to run out.
    Clip {
        name: "TimerFlash"

        SequentialAnimation {
            loops: 2

            ParallelAnimation {
                NumberAnimation { target: timer; property: "scale"; to: 1.12; duration: Theme.ease; easing.type: Easing.OutQuad }
                ColorAnimation { target: timer; property: "color"; to: Theme.danger; duration: Theme.ease }
            }

            ParallelAnimation {
                NumberAnimation { target: timer; property: "scale"; to: 1; duration: Theme.ease; easing.type: Easing.InQuad }
                ColorAnimation { target: timer; property: "color"; to: Theme.accent; duration: Theme.ease }
            }
        }
    }
}
