import QtQuick
import Lettaro

// The card of a journey: its theme's picture and colours, the kind of the next round, and how far the player is.
JourneysEventCard {
    id: root

    button: face
    titleText: title
    timeRemainingHolder: timer
    timeRemainingText: timerLabel
    timeRemainingAnim: timer
    eventFinishedObj: finished
    newBanner: newBadge
    endingSoonBanner: endingBadge
    bannerBackground: banner
    tintImage: tint
    timerBG: timerFace
    repeatBG: repeatFace
    timeSwitcherAnim: repeatSwitch
    finalEndTimeText: finalDate
    stripBGImage: stripFace
    progressBGImage: progressTrack
    splitterImage: splitter
    roundText: rounds
    roundProgressImage: progressFill
    scoreTargetIcon: scoreTarget
    instantGameIcon: instant
    tavikGameIcon: bot
    checkpointIcon: checkpoint
    // None, Sky Garden, Birthday, City Night, Country Roads, Christmas, Valentine's, Easter, Tutti Frutti, Café
    // Dreams, Summer, Ocean.
    themeTimerColours: ["#1B3C8C", "#1B4F9C", "#8E2C7E", "#23265E", "#3A6E22", "#7A1430", "#9E1F52", "#4A8F52", "#C23A55", "#4F3020", "#D0601A", "#0F4C80"]
    themeProgressBgColours: ["#142E6B", "#143D7A", "#6B1F5F", "#161840", "#2B5219", "#5A0F24", "#78173E", "#386B3E", "#932B40", "#3A2318", "#A04A14", "#0B3960"]
    themeProgressTextColours: ["#FFFFFF", "#FFFFFF", "#FFE3F2", "#E0E2FF", "#F0FFE0", "#FFE8EC", "#FFE3EE", "#F2FFE6", "#FFF0E0", "#FFEBD9", "#FFF4DD", "#E0F6FF"]
    width: 686
    height: 240

    Button {
        id: face

        objectName: "journeyCard"
        anchors.fill: parent
        // Under the banner, in the theme's darker shade, so that the card stands on a lip as every other card does.
        color: progressTrack.color
        radius: Theme.radiusLarge

        Item {
            width: face.width
            height: face.height

            Picture {
                id: banner

                anchors.fill: parent
            }

            Label {
                id: title

                x: 36
                y: 26
                width: parent.width - 230
                color: Theme.onDark
                font.pixelSize: Theme.textLarge + 4
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.text
                font.bold: true
                style: Text.Raised
                styleColor: Qt.rgba(0, 0, 0, 0.25)
            }

            Row {
                x: 36
                y: 82
                spacing: 10

                Picture { id: scoreTarget; visible: false; name: "🎯"; width: 44; height: 44 }
                Picture { id: instant; visible: false; name: "⚡"; width: 44; height: 44 }
                Picture { id: bot; visible: false; name: "🤖"; width: 44; height: 44 }
                Picture { id: checkpoint; visible: false; name: "🚩"; width: 44; height: 44 }
            }

            // The way travelled.
            Item {
                x: 36
                y: 138
                width: parent.width - 250
                height: 26

                Rectangle {
                    id: progressTrack

                    anchors.fill: parent
                    radius: height / 2
                    color: "#142E6B"
                }

                Rectangle {
                    id: progressFill

                    property real fill: 0

                    width: Math.max(height, parent.width * Math.min(1, fill))
                    visible: fill > 0
                    height: parent.height
                    radius: height / 2
                    color: Theme.gold
                }

                Rectangle {
                    id: splitter

                    anchors.left: parent.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: rounds.implicitWidth + 24
                    height: 40
                    radius: 20
                    color: "#142E6B"

                    Label {
                        id: rounds

                        anchors.centerIn: parent
                        color: Theme.onDark
                        font.pixelSize: Theme.textSmall
                        font.bold: true
                    }
                }
            }

            Rectangle {
                id: stripFace

                anchors.right: parent.right
                anchors.rightMargin: 28
                y: 26
                width: 130
                height: 130
                radius: 65
                color: "#1B4F9C"
                opacity: 0.85

                Picture {
                    anchors.centerIn: parent
                    width: 90
                    height: 90
                    name: Theme.eventKinds.Journeys.picture
                }
            }

            Node {
                id: timer

                x: 30
                y: parent.height - 70
                width: timerFace.width
                height: 52

                Rectangle {
                    id: timerFace

                    height: 52
                    width: timerLabel.implicitWidth + 90
                    radius: 26
                    color: "#1B4F9C"

                    Picture {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30
                        height: 30
                        name: "⏱️"
                    }

                    NumberLabel {
                        id: timerLabel

                        x: 60
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.onDark
                        font.pixelSize: Theme.textSmall
                        font.bold: true
                    }
                }

                Clip {
                    name: "CountdownLoop"

                    NumberAnimation { target: timerFace; property: "opacity"; to: 1; duration: Theme.ease }
                }

                Clip {
                    name: "CountdownFlash"

                    SequentialAnimation {
                        loops: Animation.Infinite

                        NumberAnimation { target: timerFace; property: "opacity"; to: 0.45; duration: 500 }
                        NumberAnimation { target: timerFace; property: "opacity"; to: 1; duration: 500 }
                    }
                }
            }

            // A journey that comes back a set number of times names the last day of its last time, now and then.
            Node {
                id: repeatSwitch

                x: timer.x + timer.width + 12
                y: timer.y
                width: repeatFace.width
                height: 52
                opacity: 0

                Rectangle {
                    id: repeatFace

                    height: 52
                    width: finalDate.implicitWidth + 40
                    radius: 26
                    color: "#1B4F9C"
                }

                Label {
                    id: finalDate

                    objectName: "journeyCardFinalDate"
                    anchors.centerIn: repeatFace
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall - 2
                }

                Clip {
                    name: "TimeSwitch"

                    SequentialAnimation {
                        loops: Animation.Infinite

                        PauseAnimation { duration: 3000 }
                        NumberAnimation { target: repeatSwitch; property: "opacity"; to: 1; duration: Theme.slow }
                        PauseAnimation { duration: 3000 }
                        NumberAnimation { target: repeatSwitch; property: "opacity"; to: 0; duration: Theme.slow }
                    }
                }
            }

            Chip {
                id: finished

                visible: false
                x: 30
                y: parent.height - 70
                height: 52
                icon: "🏁"
                textKey: "event_card_finished"
                fontSize: Theme.textSmall
            }
        }
    }

    Rectangle {
        id: newBadge

        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 22
        y: -14
        width: newLabel.implicitWidth + 36
        height: 46
        radius: 23
        color: Theme.gold
        rotation: 6

        Label {
            id: newLabel

            anchors.centerIn: parent
            textKey: "event_new_badge"
            color: Theme.ink
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }

    Rectangle {
        id: endingBadge

        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 160
        y: -14
        width: endingLabel.implicitWidth + 36
        height: 46
        radius: 23
        color: Theme.danger
        rotation: -4

        Label {
            id: endingLabel

            anchors.centerIn: parent
            textKey: "event_ending_soon_badge"
            color: Theme.onDark
            font.pixelSize: Theme.textSmall
            font.bold: true
        }
    }

    Rectangle {
        id: tint

        anchors.fill: parent
        radius: Theme.radiusLarge
        color: "#1F1A5E"
        opacity: 0
    }
}
