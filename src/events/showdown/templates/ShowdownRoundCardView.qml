import QtQuick
import Lettaro

// One round of a showdown: its number and difficulty, what it pays, and what can be done now: play, wait (or skip
// the wait with gems), nothing yet, or a tick once it is won.
ShowdownRoundCard {
    id: root

    playButton: play
    payGemsButton: skip
    timeTilCanPlayNextRoundText: countdown
    amountOfGemsToPlayNextRoundText: price
    roundText: roundLabel
    difficultyText: difficulty
    rewardsDisplay: rewards
    lockedTintImage: tint
    unlockedHierarchy: unlockedLook
    lockedHierarchy: lockedLook
    unavailableHierarchy: unavailableLook
    completedHierarchy: completedLook
    lockedAnimClip: "Locked"
    unlockedAnimClip: "Unlocked"
    completedAnimClip: "Completed"
    veryEasyUpperBound: 0.2
    easyUpperBound: 0.4
    mediumUpperBound: 0.6
    hardUpperBound: 0.8
    veryEasyColor: "#2FC26E"
    easyColor: "#22A6F0"
    mediumColor: "#F08A24"
    hardColor: "#E5334B"
    veryHardColor: "#9B2CC9"
    width: 686
    height: 200

    Slab {
        id: card

        anchors.fill: parent
        color: Theme.panel
        lipColor: Theme.panelLip
        radius: Theme.radiusLarge

        Column {
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Label {
                id: roundLabel

                color: Theme.ink
                font.pixelSize: Theme.textLarge
            }

            Label {
                id: difficulty

                font.pixelSize: Theme.textSmall
            }

            MatchRewardsRow {
                id: rewards
            }
        }

        Item {
            id: unlockedLook

            visible: false
            anchors.fill: parent

            PrimaryButton {
                id: play

                objectName: "showdownPlay"
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 220
                height: 104
                textKey: "showdown_play"
                fontSize: Theme.textLarge
                onClicked: root.PlayButtonClick()
            }
        }

        Item {
            id: lockedLook

            visible: false
            anchors.fill: parent

            Column {
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Label {
                    id: countdown

                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSmall
                }

                Button {
                    id: skip

                    objectName: "showdownSkip"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 220
                    height: 88
                    color: Theme.violet
                    onClicked: root.OnSkipWaitClick()

                    Row {
                        anchors.centerIn: parent
                        spacing: 10

                        Picture {
                            width: 40
                            height: 40
                            name: "💎"
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Label {
                            id: price

                            color: Theme.onDark
                            font.pixelSize: Theme.textLarge
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }

        Item {
            id: completedLook

            visible: false
            anchors.fill: parent

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 40
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Label {
                    textKey: "showdown_round_won"
                    color: Theme.go
                    font.pixelSize: Theme.textLarge
                    anchors.verticalCenter: parent.verticalCenter
                }

                Picture {
                    id: tick

                    width: 76
                    height: 76
                    name: "✅"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        Item {
            id: unavailableLook

            visible: false
            anchors.fill: parent

            Picture {
                id: padlock

                anchors.right: parent.right
                anchors.rightMargin: 60
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 80
                name: "ui/lock"
            }
        }

        // Dims a round that cannot be played yet.
        Rectangle {
            id: tint

            anchors.fill: parent
            radius: Theme.radiusLarge
            visible: unavailableLook.visible
            opacity: 0.35
        }
    }

    Clip {
        name: "Unlocked"

        SequentialAnimation {
            Pop { target: card; amount: 1.06 }
            Pop { target: play; amount: 1.15 }
        }
    }

    Clip {
        name: "Locked"

        Pop { target: skip; amount: 1.08 }
    }

    Clip {
        name: "Completed"

        SequentialAnimation {
            NumberAnimation { target: tick; property: "scale"; from: 0; to: 1.3; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: tick; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutBack }
        }
    }
}
