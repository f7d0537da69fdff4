import QtQuick
import Lettaro

// The daily challenge on the home page: the calendar, today's streak (or the days lost, waiting to be bought back,
// or a tick once today's game is played) and the time left until the next challenge.
DailyChallengeButton {
    id: root

    property alias button: button

    activeText: activeLabel
    countLostText: lostLabel
    playedText: playedLabel
    timerText: timerLabel
    activeGO: activeGroup
    lostGO: lostGroup
    playedGO: playedGroup
    timeCountdownLoopClip: "TimerLoop"
    timeCountdownFlashClip: "TimerFlash"
    height: 210

    Button {
        id: button

        objectName: "dailyChallenge"
        anchors.fill: parent
        color: Theme.sky
        radius: Theme.radiusLarge
        onClicked: root.ButtonClicked()

        // The calendar, with the time left until the next challenge beside it, in the room the calendar leaves.
        Picture {
            id: calendar

            objectName: "dailyCalendar"
            x: 14
            y: 14
            width: 60
            height: 60
            name: "ui/calendar"
        }

        Rectangle {
            id: timer

            readonly property real room: parent.width - calendar.x - calendar.width - 6 - 12

            objectName: "dailyTimer"
            visible: timerLabel.text !== ""
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: calendar.verticalCenter
            height: 44
            width: Math.min(timerLabel.implicitWidth + 24, room)
            radius: height / 2
            color: Theme.chip

            Label {
                id: timerLabel

                anchors.centerIn: parent
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 14
                color: Theme.onDark
                font.pixelSize: Theme.textSmall - 2
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: calendar.bottom
            anchors.topMargin: 8
            spacing: 8

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                width: button.width - 28
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textSmall - 4
                textKey: "home_daily_challenge"
                color: Theme.onDark
                font.pixelSize: Theme.text
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(activeGroup.implicitWidth, lostGroup.implicitWidth, playedGroup.implicitWidth)
                height: 52

                Chip {
                    id: activeGroup

                    anchors.centerIn: parent
                    implicitHeight: 52
                    icon: "🔥"
                    text: activeLabel.text
                    fontSize: Theme.textSmall

                    Label { id: activeLabel; visible: false }
                }

                Chip {
                    id: playedGroup

                    visible: false
                    anchors.centerIn: parent
                    implicitHeight: 52
                    icon: "✅"
                    text: playedLabel.text
                    fontSize: Theme.textSmall

                    Label { id: playedLabel; visible: false }
                }

                Chip {
                    id: lostGroup

                    visible: false
                    anchors.centerIn: parent
                    implicitHeight: 52
                    color: Theme.danger
                    icon: "💔"
                    text: Engine.text("daily_challenge_streak_lost_days", [lostLabel.text], Engine.language)
                    fontSize: Theme.textSmall

                    Label { id: lostLabel; visible: false }
                }
            }
        }
    }

    Clip {
        name: "TimerLoop"

        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: timer; property: "opacity"; to: 0.75; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { target: timer; property: "opacity"; to: 1; duration: 1400; easing.type: Easing.InOutSine }
        }
    }

    Clip {
        name: "TimerFlash"

        SequentialAnimation {
            loops: Animation.Infinite
            ParallelAnimation {
                ColorAnimation { target: timer; property: "color"; to: Theme.danger; duration: 300 }
                NumberAnimation { target: timer; property: "scale"; to: 1.08; duration: 300; easing.type: Easing.OutQuad }
            }
            ParallelAnimation {
                ColorAnimation { target: timer; property: "color"; to: Theme.chip; duration: 500 }
                NumberAnimation { target: timer; property: "scale"; to: 1; duration: 500; easing.type: Easing.InQuad }
            }
        }
    }
}
