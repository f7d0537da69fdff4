import QtQuick
import Lettaro

// The classic level-up: the level on a gold coin, a word of praise, every reward of the level, and collect.
LevelUpPopup {
    id: root

    rewardTransform: rewardRow
    rewardItemPrefab: rewardPrefab
    descriptionTest: description
    levelCoinText: coinLabel
    dismissBtn: collect
    anchors.fill: parent

    Component {
        id: rewardPrefab

        RewardIcon {
            size: 128
        }
    }

    PopupFrame {
        id: frame

        titleKey: "level_up_title"
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: Theme.gap

            Item {
                width: parent.width
                height: 200

                Picture {
                    id: coin

                    anchors.centerIn: parent
                    width: 200
                    height: 200
                    name: "ui/level-star"
                }

                Label {
                    id: coinLabel

                    anchors.centerIn: coin
                    anchors.verticalCenterOffset: 10
                    font.pixelSize: Theme.title
                }
            }

            BodyLabel {
                id: description

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.text
            }

            Row {
                id: rewardRow

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
            }

            PrimaryButton {
                id: collect

                objectName: "level_up_collect"
                width: parent.width
                textKey: "level_up_collect"
                onClicked: root.DismissPopup()
            }
        }
    }
}
