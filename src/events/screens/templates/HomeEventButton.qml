import QtQuick
import Lettaro

// The home page's event button: locked until the player may play events, then dressed for the event it leads to.
HomePageEventButton {
    id: root

    property alias face: press

    button: press
    buttonTheme: theme

    Button {
        id: press

        objectName: "eventButtonPress"
        anchors.fill: parent
        color: "transparent"
        radius: Theme.radiusLarge

        EventButtonTheme {
            id: theme

            width: press.width
            height: press.height
            lockedBtn: locked
            highscoreBtn: highscore
            totaliserBtn: totaliser
            totaliserLockedBtn: kindLook
            journeysBtn: journeys

            Slab {
                id: locked

                anchors.fill: parent
                color: Theme.rose
                radius: Theme.radiusLarge

                // As high as the other looks put their picture, leaving the foot to the level lock.
                Picture {
                    objectName: "lockedEventPicture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10
                    width: 66
                    height: 66
                    name: "🏆"
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 80
                    textKey: "home_events_button"
                    color: Theme.onDark
                    font.pixelSize: Theme.text
                }
            }

            EventButtonLook { id: highscore; accent: Theme.eventKinds.Highscore.accent; picture: Theme.eventKinds.Highscore.picture }
            EventButtonLook { id: totaliser; accent: Theme.eventKinds.Totaliser.accent; picture: Theme.eventKinds.Totaliser.picture }
            // An event still to come wears its kind's picture on a quiet ground, and counts down to its start; a
            // running event of a kind without a look of its own wears its kind's colour too.
            EventButtonLook {
                id: kindLook

                readonly property var kind: Theme.eventKinds[eventKind]

                accent: kind && !kindLook.upcoming ? kind.accent : Theme.inkSoft
                picture: kind ? kind.picture : Theme.eventKinds.Journeys.picture
            }

            JourneysEventButton {
                id: journeys

                timeRemainingPrefixText: journeysPrefix
                timeRemainingText: journeysTime
                timeRemainingAnim: journeys
                titleText: journeysTitle
                tileItem: journeysTile
                visible: false
                anchors.fill: parent

                Slab {
                    anchors.fill: parent
                    color: Theme.accent
                    radius: Theme.radiusLarge

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.horizontalCenterOffset: journeysTile.visible ? -34 : 0
                        y: 10
                        width: 66
                        height: 66
                        name: Theme.eventKinds.Journeys.picture
                    }

                    TilePreview {
                        id: journeysTile

                        visible: false
                        x: parent.width / 2 + 4
                        y: 22
                        width: 62
                        height: 66
                    }

                    Label {
                        id: journeysTitle

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 80
                        width: parent.width - 24
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.onDark
                        font.pixelSize: Theme.textSmall + 2
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 16
                        font.bold: true
                    }

                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 14
                        width: parent.width - 24
                        height: 46
                        radius: 24
                        color: Qt.rgba(0, 0, 0, 0.22)

                        Row {
                            anchors.centerIn: parent
                            spacing: 6

                            Label { id: journeysPrefix; visible: false }
                            Picture { name: "⏱️"; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter }
                            Label { id: journeysTime; color: Theme.onDark; font.pixelSize: Theme.textSmall; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }

                Clip { name: "CountdownLoop"; PauseAnimation { duration: 1 } }
                Clip { name: "CountdownFlash"; PauseAnimation { duration: 1 } }
            }
        }
    }
}
