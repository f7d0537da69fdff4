import QtQuick
import Lettaro

// The level-up: rays turn behind a golden star with the new level, the reward pops in below it, and the player
// goes on, or equips a tile they have just won.
LevelUpPopup_Blast {
    id: root

    continueButton: continueButton
    equipTileButton: equipButton
    currencyReward: reward
    rewardDescText: description
    levelText: levelLabel
    tileReward: tile
    anchors.fill: parent

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.dim

        PointerArea {
            objectName: "level_up_dim"
            anchors.fill: parent
        }
    }

    Item {
        id: stage

        width: 640
        height: 980
        anchors.centerIn: parent

        Picture {
            id: rays

            name: "ui/sunburst"
            width: 760
            height: 760
            // Soft rays, drawn once at the size every burst shares and stretched.
            sourceSize: Qt.size(640, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            y: -150

            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 14000
                loops: Animation.Infinite
            }
        }

        Label {
            id: title

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            textKey: "level_up_blast_title"
            color: Theme.onDark
            style: Text.Outline
            styleColor: Theme.groundBottom
            font.pixelSize: Theme.huge
        }

        Item {
            id: badge

            width: 260
            height: 260
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110

            Picture {
                anchors.fill: parent
                name: "ui/level-star"
            }

            Label {
                id: levelLabel

                anchors.centerIn: parent
                anchors.verticalCenterOffset: 14
                color: Theme.ink
                font.pixelSize: Theme.textLarge
            }
        }

        Panel {
            id: card

            objectName: "level_up_card"
            width: parent.width
            height: 560
            y: 400

            Column {
                width: parent.width - 80
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                spacing: Theme.gap

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textKey: "level_up_blast_reward_title"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.text
                }

                Item {
                    width: parent.width
                    height: 220

                    RewardIcon {
                        id: reward

                        useBigRewardSprites: true
                        size: 168
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    TilePreview {
                        id: tile

                        width: 150
                        height: 162
                        anchors.centerIn: parent
                    }

                    BodyLabel {
                        id: description

                        visible: false
                        width: parent.width
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: tile.visible ? 110 : 0
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.textLarge
                    }
                }

                // What the reward is, beside its amount on the chip.
                Label {
                    objectName: "level_up_reward_name"
                    width: parent.width
                    visible: reward.visible && text !== ""
                    horizontalAlignment: Text.AlignHCenter
                    text: reward.name
                    color: Theme.ink
                    font.pixelSize: Theme.textLarge
                    font.bold: true
                    elide: Text.ElideRight
                }
            }

            // The buttons stand on the card, clear of whatever lies under the dim.
            Row {
                id: buttons

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 36
                spacing: Theme.gap
                opacity: 0

                SecondaryButton {
                    id: equipButton

                    objectName: "level_up_equip"
                    visible: false
                    width: 250
                    textKey: "level_up_equip"
                    onClicked: root.Button_EquipTileClicked()
                }

                PrimaryButton {
                    id: continueButton

                    objectName: "level_up_continue"
                    width: equipButton.visible ? 250 : 440
                    textKey: "level_up_continue"
                    onClicked: root.Button_ContinueClicked()
                }
            }
        }
    }

    Clip {
        name: "Appear"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: rays; property: "scale"; from: 0; to: 1; duration: 700; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: badge; property: "scale"; from: 0; to: 1.15; duration: 300; easing.type: Easing.OutQuad }
                NumberAnimation { target: badge; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
            NumberAnimation { target: title; property: "y"; from: -120; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: title; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            SequentialAnimation {
                PauseAnimation { duration: 180 }
                ParallelAnimation {
                    NumberAnimation { target: card; property: "scale"; from: 0.8; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
                }
            }
            SequentialAnimation {
                PauseAnimation { duration: 420 }
                ScriptAction { script: reward.PlayAnim() }
            }
        }
    }

    Clip {
        name: "ButtonFadeIn"

        NumberAnimation { target: buttons; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
    }

    Clip {
        name: "Disappear"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: stage; property: "scale"; to: 0.85; duration: 300; easing.type: Easing.InBack }
            NumberAnimation { target: stage; property: "opacity"; to: 0; duration: 300 }
        }
    }
}
