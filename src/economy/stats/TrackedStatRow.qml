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
    dailyCompleteParticles: sparks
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

    // A ring of gold sparks that bursts from the row when a daily goal is done.
    Item {
        id: sparks

        property int count: 8

        anchors.centerIn: face
        opacity: 0

        Repeater {
            model: sparks.count

            Rectangle {
                required property int index

                width: 14
                height: 14
                radius: 7
                color: Theme.gold
                x: Math.cos(index * 2 * Math.PI / sparks.count) * 150 - 7
                y: Math.sin(index * 2 * Math.PI / sparks.count) * 60 - 7
            }
        }
    }

    Clip {
        name: "DailyGoalComplete"

        ParallelAnimation {
            Pop { target: face; amount: 1.06 }
            ScriptAction { script: row.PlayDailyCompleteParticles() }
        }
    }

    Clip {
        name: "DailyCompleteParticles"

        ParallelAnimation {
            NumberAnimation { target: sparks; property: "scale"; from: 0.3; to: 1.2; duration: 420; easing.type: Easing.OutQuad }
            SequentialAnimation {
                NumberAnimation { target: sparks; property: "opacity"; from: 0; to: 1; duration: 80 }
                NumberAnimation { target: sparks; property: "opacity"; to: 0; duration: 340 }
            }
        }
    }

    Clip {
        name: "AchievementSpawn"

        NumberAnimation { target: face; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
    }
}
