import QtQuick
import Lettaro

// The home page's button that collects the rewards of finished leaderboards, with their number on a badge.
HomePageEventRewardsButton {
    id: root

    button: press
    notificationText: count

    Button {
        id: press

        objectName: "claimEventRewards"
        anchors.fill: parent
        color: Theme.gold
        textKey: "home_claim_event_rewards"
        fontSize: Theme.text
        icon: "🎁"
    }

    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: -6
        y: -14
        width: Math.max(52, count.implicitWidth + 26)
        height: 52
        radius: 26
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
