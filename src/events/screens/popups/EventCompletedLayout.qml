import QtQuick
import Lettaro
import Templates

// A finished leaderboard event: the place the player reached, what it pays, and the claim that opens the chest.
EventCompletedPopup {
    id: root

    property string picture: "🏆"
    property color ribbon: Theme.accent
    property bool hasRewards: false

    titleText: titleLabel
    descriptionText: rank
    rewardPopup: Component { LeaderboardChest {} }
    claimRewardBtn: claim
    rewardSlots: slotRow.items
    anchors.fill: parent

    Label { id: titleLabel; visible: false }

    PopupFrame {
        id: frame

        closable: false
        title: titleLabel.text

        Column {
            width: parent.width
            spacing: 26
            topPadding: 20

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 170
                height: 170
                name: root.picture
            }

            TitleLabel {
                id: rank

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.ink
                font.pixelSize: Theme.textLarge
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(200, slotRow.width + 60)
                height: slotRow.height + 36
                radius: Theme.radius
                color: Theme.sunk
                visible: root.hasRewards

                RewardSlotRow {
                    id: slotRow

                    anchors.centerIn: parent
                    size: 70
                    spacing: 26
                }
            }

            PrimaryButton {
                id: claim

                objectName: "claimLeaderboard"
                width: parent.width
                textKey: "event_complete_claim"
            }
        }
    }
}
