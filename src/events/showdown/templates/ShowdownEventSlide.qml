import QtQuick
import Lettaro
import Templates

// A showdown: climb the ladder of rounds against the computer, one match at a time. The cards stand last round first, so the
// ladder is climbed upwards.
ShowdownEventSlideScript {
    id: root

    titleText: title
    descriptionText: description
    timeRemainingText: timeLeft
    showdownRoundPrefab: Component { ShowdownRoundCardView {} }
    showdownRoundHolder: holder
    showdownScrollRect: scroll
    waitForFirstAnim: 0.5
    timeCountdownLoopClip: "TimerLoop"
    timeCountdownFlashClip: "TimerFlash"
    newBanner: newBadge
    itemLockedColour: "#2B2170"
    anchors.fill: parent

    SlideFrame {
        onSwiped: (movement) => root.OnBeginDrag(movement)

        Column {
            id: header

            width: parent.width
            spacing: 14

            Item {
                width: parent.width
                height: 150

                Rectangle {
                    anchors.centerIn: emblem
                    width: 170
                    height: 170
                    radius: width / 2
                    color: Theme.eventKinds.Showdown.accent
                    opacity: 0.35
                }

                Picture {
                    id: emblem

                    objectName: "kindPicture"
                    anchors.centerIn: parent
                    width: 130
                    height: 130
                    name: Theme.eventKinds.Showdown.picture
                }

                Chip {
                    id: newBadge

                    anchors.left: emblem.right
                    anchors.bottom: emblem.top
                    anchors.bottomMargin: -30
                    color: Theme.rose
                    textKey: "event_new_badge"
                    fontSize: Theme.textSmall
                }
            }

            TitleLabel {
                id: title

                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 80
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.title
            }

            BodyLabel {
                id: description

                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 96
                color: Theme.onDarkSoft
            }

            Rectangle {
                id: timer

                anchors.horizontalCenter: parent.horizontalCenter
                height: 58
                width: timerRow.implicitWidth + 44
                radius: height / 2
                color: Theme.chip

                Row {
                    id: timerRow

                    anchors.centerIn: parent
                    spacing: 10

                    Picture {
                        width: 32
                        height: 32
                        name: "⏱️"
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    NumberLabel {
                        id: timeLeft

                        color: Theme.onDark
                        font.pixelSize: Theme.textSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }

        Flickable {
            id: scroll

            anchors.top: header.bottom
            anchors.topMargin: 24
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            contentWidth: width
            contentHeight: holder.height + 60
            boundsBehavior: Flickable.DragOverBounds

            Column {
                id: holder

                anchors.horizontalCenter: parent.horizontalCenter
                width: 686
                spacing: 24
            }
        }
    }

    Clip {
        name: "TimerLoop"

        SequentialAnimation {
            loops: Animation.Infinite
            NumberAnimation { target: timer; property: "opacity"; to: 0.8; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { target: timer; property: "opacity"; to: 1; duration: 1400; easing.type: Easing.InOutSine }
        }
    }

    Clip {
        name: "TimerFlash"

        SequentialAnimation {
            loops: Animation.Infinite
            ColorAnimation { target: timer; property: "color"; to: Theme.danger; duration: 300 }
            ColorAnimation { target: timer; property: "color"; to: Theme.chip; duration: 500 }
        }
    }
}
