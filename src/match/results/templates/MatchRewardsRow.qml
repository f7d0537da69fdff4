import QtQuick
import Lettaro

// The rewards of a round in a small row of icons, for a round card; a short line when there are none.
MatchRewardsScript {
    id: root

    iconRewardItem: Component {
        RewardIcon {
            size: 50
        }
    }
    rewardSpawn: spawn
    rewardsParent: spawn
    noRewardsText: noneText
    noRewardsObject: noneText
    width: Math.max(spawn.width, noneText.visible ? noneText.implicitWidth : 0)
    height: spawn.width > 0 || noneText.visible ? Math.max(spawn.height, noneText.visible ? noneText.implicitHeight : 0) : 0

    Row {
        id: spawn

        spacing: 10
    }

    BodyLabel {
        id: noneText

        visible: false
        font.pixelSize: Theme.textSmall
    }
}
