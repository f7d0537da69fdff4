import QtQuick
import Lettaro

// One place of the standings: the rank, the player's picture and name, and the score. The player's own row glows.
LeaderboardItem {
    id: root

    posText: rank
    nameText: name
    scoreText: score
    bg: own
    activeHierarchy: filled
    avatar: picture
    width: parent ? parent.width : 686
    height: 92

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        radius: Theme.radius
        color: Theme.veil
    }

    Rectangle {
        id: own

        visible: false
        anchors.fill: parent
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        radius: Theme.radius
        color: Theme.gold
        opacity: 0.9
    }

    Label {
        id: rank

        x: 20
        width: 86
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.onDark
        font.pixelSize: Theme.text
        font.bold: true
    }

    Item {
        id: filled

        anchors.fill: parent

        OwnAvatar {
            id: picture

            isMine: false
            x: 110
            width: 64
            height: 64
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            id: name

            x: 190
            width: parent.width - 190 - 170
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            color: Theme.onDark
            font.pixelSize: Theme.text
        }

        NumberLabel {
            id: score

            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.onDark
            font.pixelSize: Theme.text
            font.bold: true
        }
    }

    PointerArea {
        objectName: "leaderboardRow"
        anchors.fill: parent
        onTapped: root.ViewProfile()
    }
}
