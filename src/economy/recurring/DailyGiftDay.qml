import QtQuick
import Lettaro
import Templates

// One day of the daily gift: "Day N" (or "Today"/"Tomorrow"), its rewards, a tick once collected, a glow on today
// and a "×2" once today's gift was doubled.
DailyRewardDayItem {
    id: day

    /// On the rewards tab today's gift has been taken, and gets its tick too.
    property bool todayTaken: false

    width: 112
    height: 268
    rewardRow: rewards

    Slab {
        id: face

        anchors.fill: parent
        radius: Theme.radiusSmall
        color: day.todayState ? Theme.gold : day.completedState ? Theme.sunk : Theme.panel
        border.width: day.todayState ? 0 : 2
        border.color: Theme.panelLip

        // The day's name, and "×2" beside it once today's gift was doubled: inside the day, clear of its prizes.
        Row {
            id: heading

            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Label {
                id: title

                width: Math.min(implicitWidth, face.width - 8 - (doubled.visible ? doubled.width + heading.spacing : 0))
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: day.todayTomorrowText !== "" ? day.todayTomorrowText : day.dayText
                color: day.todayState ? Theme.onDark : Theme.ink
                font.pixelSize: doubled.visible ? 19 : 21
                font.bold: true
            }

            Chip {
                id: doubled

                objectName: "dayDoubled"
                visible: day.doubleRewardObj
                anchors.verticalCenter: parent.verticalCenter
                text: "×2"
                fontSize: 18
                width: 40
                height: 30
                color: Theme.go
            }
        }

        Column {
            id: rewards

            anchors.top: heading.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            RewardIcon { size: 60; discColor: day.todayState ? Qt.rgba(1, 1, 1, 0.35) : Theme.sunk }
            RewardIcon { size: 60; discColor: day.todayState ? Qt.rgba(1, 1, 1, 0.35) : Theme.sunk }
        }
    }

    Picture {
        objectName: "dayCollected"
        visible: day.completedState || (day.todayTaken && day.todayState)
        name: "✅"
        width: 40
        height: 40
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 6
    }

    Clip {
        name: "DailyRewardCollected"

        SequentialAnimation {
            NumberAnimation { target: face; property: "scale"; to: 1.12; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { target: face; property: "scale"; to: 1; duration: 240; easing.type: Easing.OutBack }
        }
    }
}
