import QtQuick
import Lettaro

// One round of a solo event: a numbered target badge, how hard its score target is, and on the current round a
// play button (the first round is entered from the slide's own button).
SoloRoundCard {
    id: root

    playButton: play
    roundText: number
    difficultyText: difficulty
    currentRoundHierarchy: currentLook
    availableHierarchy: availableLook
    completedHierarchy: completedLook
    lockedAnimClip: "Locked"
    unlockedAnimClip: "Unlocked"
    completedAnimClip: "Completed"
    veryEasyUpperBound: 60
    easyUpperBound: 100
    mediumUpperBound: 150
    hardUpperBound: 200
    veryEasyColor: "#2FC26E"
    easyColor: "#22A6F0"
    mediumColor: "#F08A24"
    hardColor: "#E5334B"
    veryHardColor: "#9B2CC9"
    width: 686
    height: 170

    // Set by the card: the round's score target, and whether the round is still to come.
    property int targetScore: 0
    property bool upcoming: false
    property bool checkpoint: false

    Slab {
        id: card

        anchors.fill: parent
        color: root.upcoming ? Theme.sunk : Theme.panel
        lipColor: Theme.panelLip
        radius: Theme.radiusLarge

        Rectangle {
            id: badge

            x: 28
            anchors.verticalCenter: parent.verticalCenter
            width: 110
            height: 110
            radius: width / 2
            color: completedLook.visible ? Theme.go : root.upcoming ? Theme.inkSoft : Theme.rose

            Label {
                id: number

                anchors.centerIn: parent
                visible: !completedLook.visible
                color: Theme.onDark
                font.pixelSize: Theme.title
            }

            Label {
                anchors.centerIn: parent
                visible: completedLook.visible
                text: "✓"
                color: Theme.onDark
                font.pixelSize: Theme.title + 8
            }
        }

        Column {
            anchors.left: badge.right
            anchors.leftMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Label {
                textKey: "solo_round_target"
                args: [root.targetScore]
                color: Theme.ink
                font.pixelSize: Theme.textLarge
            }

            Row {
                spacing: 14

                Label {
                    id: difficulty

                    font.pixelSize: Theme.textSmall
                }

                Label {
                    visible: root.checkpoint
                    textKey: "solo_checkpoint"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textSmall
                }
            }
        }

        Item {
            id: availableLook

            visible: false
            anchors.fill: parent
        }

        Item {
            id: currentLook

            visible: false
            anchors.fill: parent

            PrimaryButton {
                id: play

                objectName: "soloPlay"
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 96
                textKey: "showdown_play"
                fontSize: Theme.textLarge
                onClicked: root.PlayButtonClick()
            }
        }

        Item {
            id: completedLook

            visible: false
            anchors.fill: parent

            Label {
                anchors.right: parent.right
                anchors.rightMargin: 40
                anchors.verticalCenter: parent.verticalCenter
                textKey: "showdown_round_won"
                color: Theme.go
                font.pixelSize: Theme.textLarge
            }
        }
    }

    Clip {
        name: "Unlocked"

        SequentialAnimation {
            Pop { target: card; amount: 1.05 }
            Pop { target: badge; amount: 1.2 }
        }
    }

    Clip {
        name: "Locked"

        Pop { target: card; amount: 1.03 }
    }

    Clip {
        name: "Completed"

        SequentialAnimation {
            NumberAnimation { target: badge; property: "scale"; from: 0.6; to: 1.25; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: badge; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutBack }
        }
    }
}
