import QtQuick
import Lettaro

// A payout bracket among the rows: the places it covers and what they pay.
LeaderboardRewardPanel {
    id: root

    positionText: places
    rewardSlots: slotRow.items
    visible: false
    width: parent ? parent.width : 686
    height: 96

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 4
        radius: Theme.radiusSmall
        color: Theme.chip
    }

    Label {
        id: places

        x: 28
        width: parent.width - slotRow.width - 60
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2
        elide: Text.ElideRight
        color: Theme.onDarkSoft
        font.pixelSize: Theme.textSmall
        font.bold: true
    }

    RewardSlotRow {
        id: slotRow

        size: 34
        amountColor: Theme.onDark
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2
    }
}
