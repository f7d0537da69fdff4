import QtQuick
import Lettaro

// One level of the tree: a round badge on the trunk, gold once reached, with the trunk filling towards it, and
// the level's card on one side.
ChapterUnlockItem {
    id: root

    xpFill: trunkFill
    unlockedLevelGO: unlockedBadge
    lockedLevelGO: lockedBadge
    unlockLevelText: unlockedLabel
    lockedLevelText: lockedLabel
    rewardTooltip: tip
    rewardTooltipRoot: tip
    branch: card
    width: parent ? parent.width : 686
    height: 150

    Rectangle {
        id: trunk

        width: 18
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.chip

        Rectangle {
            id: trunkFill

            property real fillAmount: 0

            width: parent.width
            height: parent.height * fillAmount
            anchors.bottom: parent.bottom
            color: Theme.gold
        }
    }

    Slab {
        id: lockedBadge

        width: 96
        height: 96
        radius: 48
        anchors.centerIn: parent
        color: "#B9B0E0"
        lipColor: "#8F86C2"

        Label {
            id: lockedLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            color: Theme.ink
            font.pixelSize: Theme.textLarge
        }
    }

    Item {
        id: unlockedBadge

        width: 116
        height: 116
        anchors.centerIn: parent

        Picture {
            anchors.fill: parent
            name: "ui/level-star"
        }

        Label {
            id: unlockedLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 6
            color: Theme.ink
            font.pixelSize: Theme.text
        }
    }

    UnlockBranch {
        id: card

        x: card.pointsLeft ? root.width / 2 - 70 - width : root.width / 2 + 70
        anchors.verticalCenter: parent.verticalCenter
    }

    PointerArea {
        objectName: "level_entry"
        anchors.fill: parent
        onTapped: tip.ShowToolTip()
    }

    LevelRewardTip {
        id: tip

        width: 96
        height: 96
        anchors.centerIn: parent
        z: 5
    }
}
