import QtQuick
import Lettaro
import Templates

// The rewards tab: the daily gift's five days, the two daily goals and the achievements still to claim.
RewardsView {
    id: root

    objectName: "RewardsView"
    viewType: 6
    dayRow: days
    trackedStatPrefab: Component { TrackedStatRow {} }
    achievementSpawnTransform: achievements
    offlinePanel: offline
    allAchievementsCompletedObject: allDone
    achievementsMadeAhead: ahead

    Flickable {
        id: scroll

        anchors.fill: parent
        contentHeight: column.height + 2 * Theme.margin
        clip: true
        boundsBehavior: Flickable.DragOverBounds

        Column {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Label {
                textKey: "rewards_daily_gift_heading"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                font.bold: true
            }

            Row {
                id: days

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                bottomPadding: 12

                DailyGiftDay { dayNumber: 1; todayTaken: true }
                DailyGiftDay { dayNumber: 2; todayTaken: true }
                DailyGiftDay { dayNumber: 3; todayTaken: true }
                DailyGiftDay { dayNumber: 4; todayTaken: true }
                DailyGiftDay { dayNumber: 5; todayTaken: true }
            }

            Label {
                textKey: "rewards_daily_goals_heading"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                font.bold: true
            }

            TrackedStatRow { objectName: "dailyGoalSocial"; type: 1; width: column.width }
            TrackedStatRow { objectName: "dailyGoalGameplay"; type: 2; width: column.width }

            Label {
                textKey: "rewards_achievements_heading"
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
                font.bold: true
            }

            Column {
                id: achievements

                width: parent.width
                spacing: Theme.gap

                // As many as there are achievements, made with the tab rather than in the frame that lists them.
                RowsAhead {
                    id: ahead

                    visible: false
                    count: 10
                    row: Component { TrackedStatRow { visible: false } }
                }
            }

            Column {
                id: allDone

                visible: false
                width: parent.width
                spacing: 8

                Picture {
                    name: "🏆"
                    width: 120
                    height: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textKey: "rewards_all_achievements_title"
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                }

                BodyLabel {
                    width: parent.width
                    textKey: "rewards_all_achievements_body"
                    color: Theme.onDarkSoft
                }
            }
        }
    }

    Slab {
        id: offline

        visible: false
        color: Theme.danger
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: 88

        Label {
            anchors.centerIn: parent
            textKey: "rewards_offline"
            color: Theme.onDark
        }
    }
}
