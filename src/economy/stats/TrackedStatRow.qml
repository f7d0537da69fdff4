import QtQuick
import Lettaro
import Templates

// One achievement or daily goal: its description, the progress to its threshold or the claim button, and the
// level's reward.
TrackedStatRewardController {
    id: row

    fillableBar: bar
    fillableBarParent: progress
    progressText: progressLabel
    descriptionText: description
    claimGO: claimArea
    claimBtn: claim
    rewardItem: reward
    completedState: done
    width: parent ? parent.width : 686
    height: 150

    Slab {
        id: face

        anchors.fill: parent
        color: Theme.panel
        radius: Theme.radius

        RewardIcon {
            id: reward

            size: 84
            x: 24
            anchors.verticalCenter: parent.verticalCenter
        }

        Label {
            id: description

            anchors.left: reward.right
            anchors.leftMargin: 24
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            anchors.topMargin: 22
            elide: Text.ElideRight
            font.pixelSize: Theme.text
            font.bold: true
        }

        Item {
            id: progress

            anchors.left: description.left
            anchors.right: description.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            height: 40

            Bar {
                id: bar

                anchors.fill: parent
            }

            Label {
                id: progressLabel

                anchors.centerIn: parent
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
                font.bold: true
            }
        }

        Item {
            id: claimArea

            visible: false
            anchors.left: description.left
            anchors.right: description.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            height: 64

            PrimaryButton {
                id: claim

                width: 220
                height: 64
                fontSize: Theme.text
                textKey: "claim_achievement"
            }
        }

        Row {
            id: done

            visible: false
            anchors.left: description.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 28
            spacing: 10

            Picture {
                name: "✅"
                width: 40
                height: 40
            }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                textKey: "daily_goal_completed"
                color: Theme.go
                font.bold: true
            }
        }
    }

    Clip {
        name: "AchievementComplete"

        Pop { target: face; amount: 1.06 }
    }

    Clip {
        name: "DailyGoalComplete"

        Pop { target: face; amount: 1.06 }
    }

    Clip {
        name: "AchievementSpawn"

        NumberAnimation { target: face; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
    }
}
