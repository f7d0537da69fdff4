import QtQuick
import Lettaro

// A button's bubble that tells what the next level brings: its picture, the level, the reward and a line about it.
// Put it over the button it explains; the bubble opens upwards.
ToolTip {
    id: root

    property alias bubbleWidth: bubble.width

    tooltip: bubble
    rewardTooltip: true
    rewardIconItem: icon
    rewardBoardDividerObj: divider
    rewardBoardImage: boardImage
    rewardTitle: title
    rewardName: name
    rewardDesc: description

    Panel {
        id: bubble

        objectName: "tooltipBubble"
        anchors.bottom: parent.top
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 460
        height: content.height + 48
        visible: false
        z: 10

        Column {
            id: content

            x: 28
            y: 24
            width: parent.width - 56
            spacing: 10

            Label {
                id: title

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }

            RewardIcon {
                id: icon

                anchors.horizontalCenter: parent.horizontalCenter
                size: 120
                showAmount: false
            }

            Rectangle {
                id: divider

                width: parent.width
                height: 3
                radius: 1.5
                color: Theme.panelLip
                visible: false
            }

            Picture {
                id: boardImage

                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.6
                height: 140
                visible: false
            }

            Label {
                id: name

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textLarge
            }

            BodyLabel {
                id: description

                width: parent.width
                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
        }
    }
}
