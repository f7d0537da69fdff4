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
            totaliserLockedBtn: upcoming
            journeysBtn: journeys

            Slab {
                id: locked

                anchors.fill: parent
                color: Theme.rose
                radius: Theme.radiusLarge

                Label {
                    x: 36
                    y: 38
                    textKey: "home_event_live"
                    color: Theme.onDark
                    font.pixelSize: Theme.textLarge
                }

                Label {
                    x: 36
                    y: 96
                    textKey: "home_event_open"
                    color: Qt.rgba(1, 1, 1, 0.85)
                    font.pixelSize: Theme.textSmall
                }

                Picture {
                    anchors.right: parent.right
                    anchors.rightMargin: 36
                    anchors.verticalCenter: parent.verticalCenter
                    width: 120
                    height: 120
                    name: "🏆"
                }
            }

            EventButtonLook { id: highscore; accent: Theme.rose; picture: "🏆"; kindKey: "event_kind_highscore" }
            EventButtonLook { id: totaliser; accent: Theme.sky; picture: "🧮"; kindKey: "event_kind_totaliser" }
            EventButtonLook { id: upcoming; accent: Theme.violet; picture: "🔒"; kindKey: "event_kind_upcoming" }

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

                    Label {
                        id: journeysTitle

                        x: 36
                        y: 26
                        width: parent.width - 240
                        color: Theme.onDark
                        font.pixelSize: Theme.textLarge + 4
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.text
                        font.bold: true
                    }

                    Row {
                        x: 30
                        y: parent.height - 74
                        spacing: 10

                        Rectangle {
                            height: 54
                            width: journeysRow.implicitWidth + 44
                            radius: 27
                            color: Qt.rgba(0, 0, 0, 0.22)

                            Row {
                                id: journeysRow

                                anchors.centerIn: parent
                                spacing: 10

                                Picture { name: "⏱️"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
                                Label { id: journeysPrefix; color: Theme.onDark; font.pixelSize: Theme.textSmall; anchors.verticalCenter: parent.verticalCenter }
                                Label { id: journeysTime; color: Theme.onDark; font.pixelSize: Theme.textSmall; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                            }
                        }
                    }

                    Picture {
                        anchors.right: parent.right
                        anchors.rightMargin: journeysTile.visible ? 150 : 36
                        anchors.verticalCenter: parent.verticalCenter
                        width: 110
                        height: 110
                        name: "🧭"
                    }

                    TilePreview {
                        id: journeysTile

                        visible: false
                        anchors.right: parent.right
                        anchors.rightMargin: 30
                        anchors.verticalCenter: parent.verticalCenter
                        width: 104
                        height: 104
                    }
                }

                Clip { name: "CountdownLoop"; PauseAnimation { duration: 1 } }
                Clip { name: "CountdownFlash"; PauseAnimation { duration: 1 } }
            }
        }
    }
}
