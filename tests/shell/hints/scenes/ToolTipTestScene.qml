import QtQuick
import Lettaro

// A button with a level-reward bubble, for the tooltip's tests.
Item {
    anchors.fill: parent

    Ground {
        anchors.fill: parent
    }

    PrimaryButton {
        id: rewardButton

        objectName: "rewardButton"
        anchors.centerIn: parent
        text: "Next level"
    }

    LevelRewardTip {
        objectName: "rewardTip"
        anchors.fill: rewardButton
        button: rewardButton
        tooltipID: "next_level"
    }
}
