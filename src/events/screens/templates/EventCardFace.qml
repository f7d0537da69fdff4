import QtQuick
import Lettaro

// The card of one event: a coloured slab with its name, what it is about, a countdown that flashes in the last
// ten minutes, and the badges of a new or ending event. A finished event shows its marker instead of the time.
EventCard {
    id: root

    property color accent: Theme.rose
    property string picture: "🏆"
    property string kindKey: "event_kind_highscore"
    property bool compact: false

    button: face
    titleText: title
    timeRemainingHolder: timer
    timeRemainingText: timerLabel
    timeRemainingAnim: timer
    eventFinishedObj: finished
    newBanner: newBadge
    endingSoonBanner: endingBadge
    timeSwitcherAnim: switcher
    finalEndTimeText: finalDate
    tintImage: tint
    width: 686
    height: 240

    Button {
        id: face

        objectName: "eventCard"
        anchors.fill: parent
        color: root.accent
        radius: Theme.radiusLarge

        Item {
            width: face.width
            height: face.height

            Label {
                id: title

                x: 36
                y: 28
                width: parent.width - 250
                color: Theme.onDark
                font.pixelSize: Theme.textLarge + 4
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.text
                font.bold: true
            }

            Label {
                x: 36
                y: 84
                width: parent.width - 250
                textKey: root.kindKey
                color: Qt.rgba(1, 1, 1, 0.9)
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }

            Node {
                id: timer

                x: 30
                y: parent.height - 86
                width: timerChip.width
                height: 58

                Rectangle {
                    id: timerChip

                    height: 58
                    width: timerChipRow.implicitWidth + 44
                    radius: 29
                    color: Qt.rgba(0, 0, 0, 0.22)

                    Row {
                        id: timerChipRow

                        anchors.centerIn: parent
                        spacing: 10

                        Picture { name: "⏱️"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }

                        NumberLabel {
                            id: timerLabel

                            anchors.verticalCenter: parent.verticalCenter
                            color: Theme.onDark
                            font.pixelSize: Theme.textSmall
                            font.bold: true
                        }
                    }
                }

                Clip {
                    name: "CountdownLoop"

                    NumberAnimation { target: timerChip; property: "opacity"; to: 1; duration: Theme.ease }
                }

                Clip {
                    name: "CountdownFlash"

                    SequentialAnimation {
                        loops: Animation.Infinite

                        ColorAnimation { target: timerChip; property: "color"; to: Theme.danger; duration: 500 }
                        ColorAnimation { target: timerChip; property: "color"; to: Qt.rgba(0, 0, 0, 0.22); duration: 500 }
                    }
                }
            }

            Node {
                id: switcher

                x: timer.x + timer.width + 14
                y: timer.y
                width: finalDate.implicitWidth + 40
                height: 58
                opacity: 0

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.16)
                }

                Label {
                    id: finalDate

                    anchors.centerIn: parent
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall - 2
                }

                Clip {
                    name: "TimeSwitch"

                    SequentialAnimation {
                        loops: Animation.Infinite

                        PauseAnimation { duration: 3000 }
                        NumberAnimation { target: switcher; property: "opacity"; to: 1; duration: Theme.slow }
                        PauseAnimation { duration: 3000 }
                        NumberAnimation { target: switcher; property: "opacity"; to: 0; duration: Theme.slow }
                    }
                }
            }

            Chip {
                id: finished

                visible: false
                x: 30
                y: parent.height - 86
                height: 58
                icon: "🏁"
                textKey: "event_card_finished"
                fontSize: Theme.textSmall
                color: Qt.rgba(0, 0, 0, 0.22)
            }

            Picture {
                anchors.right: parent.right
                anchors.rightMargin: 34
                anchors.verticalCenter: parent.verticalCenter
                width: 160
                height: 160
                objectName: "kindPicture"
                name: root.picture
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
