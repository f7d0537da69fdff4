import QtQuick
import Lettaro

// The rewards of the match as a row of icons, or a line that says there are none; with a gem reward, the offer
// to add more by watching a video.
MatchRewardsScript {
    id: root

    iconRewardItem: Component {
        RewardIcon {
            size: 118
            useBigRewardSprites: false
        }
    }
    rewardSpawn: spawn
    rewardsParent: parentRow
    noRewardsText: noneText
    noRewardsObject: none
    watchAdButton: adButton
    width: 588
    height: column.height

    Column {
        id: column

        width: parent.width
        spacing: 18

        // Over what the panel shows; experience alone flies to the level bar and leaves nothing here to title.
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: spawn.visible || none.visible || adButton.visible
            textKey: "outro_your_rewards"
            color: Theme.ink
            font.pixelSize: Theme.textLarge
        }

        Item {
            id: parentRow

            width: parent.width
            height: spawn.visible ? 170 : 0

            Row {
                id: spawn

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 26
            }
        }

        Rectangle {
            id: none

            visible: false
            width: parent.width
            height: 96
            radius: Theme.radius
            color: Theme.sunk

            BodyLabel {
                id: noneText

                anchors.centerIn: parent
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.textSmall
            }
        }

        AccentButton {
            id: adButton

            objectName: "outro_watch_ad"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: 92
            fontSize: Theme.text
            icon: "🎬"
            textKey: "outro_watch_ad_gems"
            args: [root.watchAdDoubleRewardAmount]
            onClicked: root.WatchAdButtonPressed()
        }
    }
}
