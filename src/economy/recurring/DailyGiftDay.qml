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

        Label {
            id: title

            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: day.todayTomorrowText !== "" ? day.todayTomorrowText : day.dayText
            color: day.todayState ? Theme.onDark : Theme.ink
            font.pixelSize: 21
            font.bold: true
        }

        Column {
            id: rewards

            anchors.top: title.bottom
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

    Chip {
        objectName: "dayDoubled"
        visible: day.doubleRewardObj
        text: "×2"
        fontSize: Theme.textSmall - 4
        height: 40
        color: Theme.go
        border.width: 3
        border.color: Theme.panel
        // On the corner of the first prize, inside the day, whatever the day holds.
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.top: parent.top
        anchors.topMargin: 38
    }

    Clip {
        name: "DailyRewardCollected"

        SequentialAnimation {
            NumberAnimation { target: face; property: "scale"; to: 1.12; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { target: face; property: "scale"; to: 1; duration: 240; easing.type: Easing.OutBack }
        }
    }
}
