import QtQuick
import Lettaro

// The level-up one reward at a time: each reward of the passed levels pops in on the card and slides away on
// continue; last, the level number bursts and the bar fills with the experience of the new level.
LevelUpPopup_BlastLEGACY {
    id: root

    continueButton: continueButton
    equipTileButton: equipButton
    iconRewardItem: iconHolder
    tileRewardItem: tileHolder
    currencyRewardItem: currencyIcon
    rewardTitle: title
    rewardDesc: description
    levelNumberText: levelLabel
    xpBarLevelNumber: barLevel
    nextLevelUpReward: nextIcon
    nextLevelUpRewardTile: nextTile
    xpBar: fill
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        PointerArea {
            anchors.fill: parent
        }
    }

    Column {
        width: 640
        anchors.centerIn: parent
        spacing: Theme.gap

        Item {
            id: badge

            width: 220
            height: 220
            anchors.horizontalCenter: parent.horizontalCenter

            Picture {
                anchors.fill: parent
                name: "ui/level-star"
            }

            Label {
                id: levelLabel

                anchors.centerIn: parent
                anchors.verticalCenterOffset: 12
                font.pixelSize: Theme.title
            }
        }

        Panel {
            id: card

            width: parent.width
            height: 400

            MultiTextTitle {
                id: title

                visible: iconHolder.visible || tileHolder.visible
                width: parent.width
                y: 36

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    font.pixelSize: Theme.text
                }
            }

            Item {
                id: rewardArea

                width: parent.width
                height: 200
                y: 90

                Item {
                    id: iconHolder

                    anchors.fill: parent

                    RewardIcon {
                        id: currencyIcon

                        size: 160
                        useBigRewardSprites: true
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    RewardIcon {
                        id: nextIcon

                        visible: !currencyIcon.visible
                        size: 160
                        showAmount: false
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }

                Item {
                    id: tileHolder

                    anchors.fill: parent

                    TilePreview {
                        id: nextTile

                        width: 150
                        height: 162
                        anchors.centerIn: parent
                    }
                }
            }

            MultiTextTitle {
                id: description

                width: parent.width
                y: 310

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.textLarge
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Label {
                id: barLevel

                anchors.verticalCenter: parent.verticalCenter
                color: Theme.onDark
            }

            Bar {
                id: bar

                animated: false
                width: 420
                height: 36
                anchors.verticalCenter: parent.verticalCenter

                FillableBar {
                    id: fill

                    fillSprite: bar
                    useSpecialFilling: false
                    useImageFill: true
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            SecondaryButton {
                id: equipButton

                objectName: "level_up_step_equip"
                visible: false
                width: 290
                textKey: "level_up_equip"
                onClicked: root.Button_EquipTileClicked()
            }

            PrimaryButton {
                id: continueButton

                objectName: "level_up_step_continue"
                width: equipButton.visible ? 330 : 440
                textKey: "level_up_continue"
                onClicked: root.Button_ContinueClicked()
            }
        }
    }

    Clip {
        name: "RewardIn"

        SequentialAnimation {
            ParallelAnimation {
                NumberAnimation { target: rewardArea; property: "scale"; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: rewardArea; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            }
            ScriptAction { script: root.OnRewardSequenceStall() }
        }
    }

    Clip {
        name: "RewardOut"

        SequentialAnimation {
            ParallelAnimation {
                NumberAnimation { target: rewardArea; property: "x"; from: 0; to: -200; duration: Theme.ease; easing.type: Easing.InQuad }
                NumberAnimation { target: rewardArea; property: "opacity"; to: 0; duration: Theme.ease }
            }
            PropertyAction { target: rewardArea; property: "x"; value: 0 }
            ScriptAction { script: root.OnRewardSequenceFinish() }
        }
    }

    Clip {
        name: "LevelSequence"

        SequentialAnimation {
            NumberAnimation { target: badge; property: "scale"; to: 1.4; duration: 240; easing.type: Easing.OutQuad }
            ScriptAction { script: root.OnLevelUpAnimBurst() }
            NumberAnimation { target: badge; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
            ScriptAction { script: root.OnLevelUpSequenceFinish() }
        }
    }
}
