import QtQuick
import Lettaro
import Templates

// The home page's claim of finished leaderboards: the standings of the first, its claim, and a claim of them all.
LeaderboardCompleteBlast {
    id: root

    leaderboard: standings
    claimRewardBtn: claim
    claimAllRewardsBtn: claimAll
    claimAllRewardsText: claimAllLabel
    eventNameText: eventName
    eventTitleImage: kind
    anchors.fill: parent

    Label { id: eventName; visible: false }
    Label { id: claimAllLabel; visible: false }

    PopupFrame {
        id: frame

        title: eventName.text
        cardHeight: 1070
        onCloseClicked: root.DismissPopup()

        Column {
            width: parent.width
            spacing: 20
            topPadding: 6

            Picture {
                id: kind

                anchors.horizontalCenter: parent.horizontalCenter
                width: 110
                height: 110
            }

            Leaderboard {
                id: standings

                width: parent.width
                height: 560
                rowsHolder: rows
                leaderboardScrollRect: scroll

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "#3A2A9A"
                }

                Flickable {
                    id: scroll

                    anchors.fill: parent
                    anchors.margins: 10
                    contentWidth: width
                    contentHeight: rows.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    Column {
                        id: rows

                        width: scroll.width

                        Repeater {
                            model: 60

                            PodiumRow {}
                        }
                    }
                }
            }

            PrimaryButton {
                id: claim

                objectName: "claimLeaderboardBlast"
                width: parent.width
                textKey: "event_complete_claim"
            }

            Button {
                id: claimAll

                objectName: "claimAllLeaderboards"
                width: parent.width
                color: Theme.violet
                text: claimAllLabel.text
                fontSize: Theme.text
            }
        }
    }
}
