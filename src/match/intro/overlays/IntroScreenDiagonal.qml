import QtQuick
import Lettaro

// The intro of a match against another player: the two names sweep in on diagonal bands, the VS badge lands
// between them, and the head-to-head wins show under the names.
IntroScreen {
    id: root

    anchors.fill: parent
    anim: "Intro"
    yourWinStatText: yourWins
    opponentWinStatText: theirWins
    statsObject: stats
    playerUsername: ""
    opponentUsername: ""

    Rectangle {
        id: veil

        anchors.fill: parent
        color: Theme.dim
        opacity: 0
    }

    Item {
        id: bands

        anchors.fill: parent
        rotation: -12

        Rectangle {
            id: ourBand

            x: -width
            y: root.height * 0.28
            width: root.width * 1.6
            height: 200
            color: Theme.violet

            Label {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                anchors.rightMargin: root.width * 0.42
                text: root.playerUsername
                color: Theme.onDark
                font.pixelSize: Theme.title
            }
        }

        Rectangle {
            id: theirBand

            x: root.width
            y: root.height * 0.52
            width: root.width * 1.6
            height: 200
            color: Theme.rose

            Label {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: root.width * 0.42
                text: root.opponentUsername
                color: Theme.onDark
                font.pixelSize: Theme.title
            }
        }
    }

    Rectangle {
        id: badge

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.height * 0.02
        width: 150
        height: 150
        radius: 75
        color: Theme.gold
        border.color: Theme.onDark
        border.width: 8
        scale: 0

        Label {
            anchors.centerIn: parent
            textKey: "intro_vs"
            color: Theme.ink
            font.pixelSize: Theme.title
        }
    }

    Row {
        id: stats

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.16
        spacing: 80
        opacity: 0
        visible: false

        Column {
            Label {
                id: yourWins

                anchors.horizontalCenter: parent.horizontalCenter
                text: "0"
                color: Theme.onDark
                font.pixelSize: Theme.huge
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "intro_wins"
                color: Theme.onDarkSoft
            }
        }

        Column {
            Label {
                id: theirWins

                anchors.horizontalCenter: parent.horizontalCenter
                text: "0"
                color: Theme.onDark
                font.pixelSize: Theme.huge
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "intro_wins"
                color: Theme.onDarkSoft
            }
        }
    }

    Clip {
        name: "Intro"

        NumberAnimation { target: veil; property: "opacity"; to: 1; duration: 160 }
        ParallelAnimation {
            NumberAnimation { target: ourBand; property: "x"; to: -root.width * 0.3; duration: 420; easing.type: Easing.OutCubic }
            NumberAnimation { target: theirBand; property: "x"; to: -root.width * 0.3; duration: 420; easing.type: Easing.OutCubic }
        }
        ScriptAction { script: root.KeyFrame("AvatarPlaced") }
        NumberAnimation { target: badge; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
        NumberAnimation { target: stats; property: "opacity"; to: 1; duration: 240 }
        PauseAnimation { duration: 1400 }
        ParallelAnimation {
            NumberAnimation { target: ourBand; property: "x"; to: -ourBand.width - root.width; duration: 320; easing.type: Easing.InCubic }
            NumberAnimation { target: theirBand; property: "x"; to: root.width * 1.2; duration: 320; easing.type: Easing.InCubic }
            NumberAnimation { target: badge; property: "scale"; to: 0; duration: 260; easing.type: Easing.InBack }
            NumberAnimation { target: stats; property: "opacity"; to: 0; duration: 200 }
            NumberAnimation { target: veil; property: "opacity"; to: 0; duration: 320 }
        }
        // Once the bands have left, so that the first round's banner does not come up under them.
        ScriptAction { script: root.KeyFrame("AnimationComplete") }
    }
}
