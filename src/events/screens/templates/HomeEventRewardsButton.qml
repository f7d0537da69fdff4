import QtQuick
import Lettaro

// The home page's button that collects the prizes of finished leaderboards, with their number on a badge.
HomePageEventRewardsButton {
    id: root

    button: press
    notificationText: count

    Button {
        id: press

        objectName: "claimEventRewards"
        anchors.fill: parent
        radius: width / 2
        color: Theme.gold

        Picture {
            anchors.centerIn: parent
            width: 70
            height: 70
            name: "🎁"
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: -8
        y: -10
        width: Math.max(48, count.implicitWidth + 24)
        height: 48
        radius: 24
        color: Theme.danger
        border.width: 4
        border.color: Theme.onDark

        Label {
            id: count

            anchors.centerIn: parent
            color: Theme.onDark
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }
}
