import QtQuick
import Lettaro

// One of the top three places: its medal, the player, the score and what the place pays.
LeaderboardPodiumItem {
    id: root

    property color medal: Theme.gold

    objectName: "podiumRow"

    posText: null
    nameText: name
    scoreText: score
    bg: own
    activeHierarchy: filled
    avatar: picture
    firstPosObj: first
    secondPosObj: second
    thirdPosObj: third
    fourthPlusPosObj: later
    rewardSlots: slotRow.items
    width: parent ? parent.width : 686
    height: 124

    component Place: Rectangle {
        property string text

        visible: false
        width: 86
        height: 86
        radius: 43
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        border.width: 4
        border.color: Qt.lighter(color, 1.3)

        Label {
            anchors.centerIn: parent
            text: parent.text
            color: Theme.onDark
            font.pixelSize: Theme.text
            font.bold: true
        }
    }

    Slab {
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        radius: Theme.radius
        color: "#4A36B8"
    }

    Rectangle {
        id: own

        visible: false
        anchors.fill: parent
        anchors.topMargin: 6
        anchors.bottomMargin: 14
        radius: Theme.radius
        color: "transparent"
        border.width: 5
        border.color: Theme.gold
    }

    Place { id: first; color: "#F2B705" }
    Place { id: second; color: "#A7B1C2" }
    Place { id: third; color: "#C9793A" }
    Place { id: later; color: Theme.violet }

    // Empty until a player is shown on it.
    Item {
        id: filled

        visible: false
        anchors.fill: parent

        OwnAvatar {
            id: picture

            isMine: false
            x: 116
            width: 64
            height: 64
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -4
        }

        Label {
            id: name

            x: 192
            y: 22
            width: parent.width - 192 - slotRow.width - 24
            elide: Text.ElideRight
            color: Theme.onDark
            font.pixelSize: Theme.text
        }

        NumberLabel {
            id: score

            x: 192
            y: 62
            color: Theme.gold
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }

    RewardSlotRow {
        id: slotRow

        size: 44
        amountColor: Theme.onDark
        anchors.right: parent.right
        anchors.rightMargin: 18
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -4
    }

    PointerArea {
        objectName: "podiumRow"
        anchors.fill: parent
        onTapped: root.ViewProfile()
    }
}
