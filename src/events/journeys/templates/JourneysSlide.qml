import QtQuick
import Lettaro

// The journey map: a sky in the theme's colours, the islands from the start at the bottom up to the final reward,
// the player's picture on the current node, and a header with the journey's name, progress and time left.
JourneysEventSlide {
    id: root

    objectName: "JourneysSlide"
    roundHolder: rounds
    scrollRect: map
    myAvatar: avatar
    myAvatarHolder: avatarLayer
    timeHolder: timeChip
    availableUntilHolder: untilRow
    endsInHolder: endsRow
    timeRemainingText: timeLabel
    timeRemainingAnim: timeClips
    finalEndTimeText: untilLabel
    timeSwitcherAnim: timeSwitch
    titleText: title
    roundNumberText: progressLabel
    roundNumberImage: progressBar
    tooltipSetter: roundInfo
    expBar: xpBar
    scrollAnimCurve.type: Easing.InOutCubic
    avatarScrollUpAnimCurve.type: Easing.InOutQuad
    // Brisk enough that the next round's button, or the checkpoints' word, is up within two seconds of arriving.
    waitAtTopScrollTime: 0.4
    scrollTimePerRound: 0.12
    scrollDownTime: 1
    currentRoundAnimWaitTime: 0.4
    currentRoundAnimNoCompleteWaitTime: 0.2
    width: 750
    height: 1334

    JourneysGradientSetter {
        id: sky

        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: sky.colorOne }
                GradientStop { position: 1; color: sky.colorTwo }
            }
        }

        Repeater {
            model: [[80, 260, 90], [560, 520, 130], [200, 900, 70], [620, 1120, 100]]

            Rectangle {
                x: modelData[0]
                y: modelData[1]
                width: modelData[2] * 2.4
                height: modelData[2]
                radius: height / 2
                color: "white"
                opacity: 0.18
            }
        }
    }

    Flickable {
        id: map

        objectName: "journeyMap"
        // Below the header's band, so that no node stands under the back button or the title.
        y: header.height
        width: parent.width
        height: parent.height - y
        contentWidth: width
        contentHeight: content.height
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: content

            width: map.width
            height: 250 + rounds.height

            Column {
                id: rounds

                y: 250
                width: parent.width
                visible: false
            }

            Item {
                id: avatarLayer

                anchors.fill: parent
                z: 10

                OwnAvatar {
                    id: avatar

                    objectName: "journeyAvatar"
                    width: 112
                    height: 112

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.bottom
                        anchors.topMargin: -6
                        width: 26
                        height: 26
                        rotation: 45
                        color: Theme.onDark
                        z: -1
                    }
                }
            }
        }
    }

    // The header above the map, on a band of the ground's colour whatever the theme's sky, so that its white title
    // reads on every journey; a short shade eases the map in below it.
    Rectangle {
        id: header

        objectName: "journeyHeader"
        width: parent.width
        height: 200
        color: Theme.groundBottom

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 36
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.12, 0.10, 0.37, 0.85) }
                GradientStop { position: 1; color: Qt.rgba(0.12, 0.10, 0.37, 0) }
            }
        }

        TitleLabel {
            id: title

            x: 140
            y: 30
            width: parent.width - 280
            height: 80
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onDark
            font.pixelSize: Theme.textLarge + 4
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 118
            spacing: 18

            Rectangle {
                width: 300
                height: 64
                radius: 32
                color: Theme.veil

                Bar {
                    id: progressBar

                    property real fill: 0

                    value: fill
                    x: 14
                    width: parent.width - 130
                    height: 30
                    anchors.verticalCenter: parent.verticalCenter
                }

                Label {
                    id: progressLabel

                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall
                }
            }

            Rectangle {
                id: timeChip

                height: 64
                width: timeRow.implicitWidth + 48
                radius: 32
                color: Theme.veil

                Row {
                    id: timeRow

                    anchors.centerIn: parent
                    spacing: 10

                    Picture {
                        name: "⏰"
                        width: 34
                        height: 34
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Row {
                        id: endsRow

                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8

                        NumberLabel {
                            id: timeLabel

                            color: Theme.onDark
                            font.pixelSize: Theme.textSmall
                        }

                        // A journey that comes back a set number of times names, now and then, the last day of its
                        // last time in place of the countdown.
                        Row {
                            id: repeatDate

                            objectName: "journeyFinalDate"
                            visible: false
                            spacing: 8

                            Label {
                                textKey: "journeys_available_until"
                                color: Theme.onDarkSoft
                                font.pixelSize: Theme.textSmall
                            }

                            Label {
                                text: untilLabel.text
                                color: Theme.onDark
                                font.pixelSize: Theme.textSmall
                            }
                        }
                    }

                    Row {
                        id: untilRow

                        anchors.verticalCenter: parent.verticalCenter
                        visible: false
                        spacing: 8

                        Label {
                            textKey: "journeys_available_until"
                            color: Theme.onDarkSoft
                            font.pixelSize: Theme.textSmall
                        }

                        Label {
                            id: untilLabel

                            color: Theme.onDark
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }

                Node {
                    id: timeSwitch

                    Clip {
                        name: "TimeSwitch"

                        SequentialAnimation {
                            loops: Animation.Infinite

                            PauseAnimation { duration: 3000 }
                            PropertyAction { target: timeLabel; property: "visible"; value: false }
                            PropertyAction { target: repeatDate; property: "visible"; value: true }
                            PauseAnimation { duration: 3000 }
                            PropertyAction { target: repeatDate; property: "visible"; value: false }
                            PropertyAction { target: timeLabel; property: "visible"; value: true }
                        }
                    }
                }

                Node {
                    id: timeClips

                    Clip {
                        name: "CountdownLoop"

                        PropertyAction { target: timeLabel; property: "color"; value: Theme.onDark }
                    }

                    Clip {
                        name: "CountdownFlash"

                        SequentialAnimation {
                            loops: Animation.Infinite
                            ColorAnimation { target: timeLabel; property: "color"; to: Theme.danger; duration: 500 }
                            ColorAnimation { target: timeLabel; property: "color"; to: Theme.onDark; duration: 500 }
                        }
                    }
                }
            }
        }
    }

    // What the round to play asks of the player, and what its flags mean, behind the header's info button.
    IconButton {
        id: roundInfoButton

        objectName: "journeyRoundInfo"
        icon: "❓"
        color: Theme.sky
        x: parent.width - width - Theme.margin
        y: 26
    }

    ToolTip {
        id: roundInfoTip

        button: roundInfoButton
        tooltip: roundInfoPanel
        tooltipID: "JourneyRoundInfo"
        anchors.fill: parent

        Panel {
            id: roundInfoPanel

            objectName: "journeyRoundInfoPanel"
            x: (parent.width - width) / 2
            y: 214
            width: parent.width - 2 * Theme.margin
            height: roundInfoRows.height + 56
            visible: false
            z: 10

            Column {
                id: roundInfoRows

                x: 28
                y: 28
                width: parent.width - 56
                spacing: 16

                TitleLabel {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textKey: "journeys_round_info_title"
                    color: Theme.ink
                    font.pixelSize: Theme.text
                }

                JourneysTooltipSetter {
                    id: roundInfo

                    width: parent.width
                    height: roundInfoList.height
                    scoreTargetIcon: scoreTargetRow
                    scoreTargetDescription: scoreTargetRow.words
                    instantIcon: instantRow
                    instantDescription: instantRow.words
                    tavikIcon: tavikRow
                    tavikDescription: tavikRow.words
                    checkpointIcon: checkpointRow
                    checkpointDescription: checkpointRow.words

                    Column {
                        id: roundInfoList

                        width: parent.width
                        spacing: 14

                        RoundInfoRow { id: scoreTargetRow; picture: "🎯"; textKey: "journeys_scoretarget_tooltip" }
                        RoundInfoRow { id: instantRow; picture: "⚡"; textKey: "journeys_instant_tooltip" }
                        RoundInfoRow { id: tavikRow; picture: "🤖"; textKey: "journeys_bot_tooltip" }
                        RoundInfoRow { id: checkpointRow; picture: "🚩"; textKey: "journeys_round_info_checkpoint" }
                    }
                }
            }
        }
    }

    // One line of the round's explanation: a picture, and beside it the words that go with it.
    component RoundInfoRow: Row {
        property alias picture: rowPicture.name
        property alias textKey: rowWords.textKey
        readonly property alias words: rowWords

        visible: false
        width: parent.width
        spacing: 16

        Picture {
            id: rowPicture

            width: 52
            height: 52
            anchors.verticalCenter: parent.verticalCenter
        }

        BodyLabel {
            id: rowWords

            visible: false
            width: parent.width - 68
            horizontalAlignment: Text.AlignLeft
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    JourneysXpBar {
        id: xpBar

        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
    }
}
