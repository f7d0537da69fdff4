import QtQuick
import Lettaro

// The experience bar: a star badge with the level, a golden bar with the experience, and the next level's reward
// on a disc at its end. Tapping it opens the level tree. Its three level-up clips burst the bar, send the reward on
// its way as the popup closes, and bring in the new level.
ExperienceBar {
    id: root

    fillBar: fill
    xpText: xpLabel
    levelText: levelLabel
    rewardSectionIconItem: rewardIcon
    rewardSectionTileItem: rewardTile
    rewardSectionCanvas: rewardSection
    showChapterScreenBtn: press
    width: 686
    height: 132

    Slab {
        id: panel

        anchors.fill: parent
        color: Theme.chip
        lipColor: Qt.rgba(0.06, 0.04, 0.22, 0.5)
        radius: Theme.radiusLarge

        PointerArea {
            id: press

            objectName: "xp_bar"
            anchors.fill: parent
            onTapped: root.ShowChapterScreen()
        }
    }

    Bar {
        id: bar

        animated: false
        x: 118
        width: parent.width - x - 150
        height: 44
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -4

        FillableBar {
            id: fill

            fillSprite: bar
            useSpecialFilling: false
            useImageFill: true
        }

        Rectangle {
            id: flash

            anchors.fill: parent
            radius: height / 2
            color: "white"
            opacity: 0
        }

        // Under the bar's right end, where the fill never runs.
        Label {
            id: xpLabel

            objectName: "xpText"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.top: parent.bottom
            anchors.topMargin: 2
            color: Theme.onDark
            style: Text.Outline
            styleColor: Qt.rgba(0.11, 0.08, 0.36, 0.6)
            font.pixelSize: Theme.textSmall
        }
    }

    Item {
        id: badge

        x: 8
        width: 124
        height: 124
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -4

        Picture {
            id: star

            anchors.fill: parent
            name: "ui/level-star"
        }

        Label {
            id: levelLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: 6
            color: Theme.ink
            font.pixelSize: Theme.textLarge
        }
    }

    Item {
        id: rewardSection

        width: root.width
        height: root.height

        IconRewardItem {
            id: rewardIcon

            image: rewardPicture
            x: root.width - 136
            y: (root.height - height) / 2 - 4
            width: 116
            height: 116

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.panel
                border.width: 5
                border.color: Theme.gold

                Picture {
                    id: rewardPicture

                    property color tint: "white"

                    anchors.centerIn: parent
                    width: 72
                    height: 72
                }
            }
        }

        TilePreview {
            id: rewardTile

            x: root.width - 128
            y: (root.height - height) / 2 - 4
            width: 96
            height: 104
        }
    }

    Clip {
        name: "LevelUpPartOne"

        ParallelAnimation {
            SequentialAnimation {
                NumberAnimation { target: flash; property: "opacity"; to: 0.85; duration: 120 }
                NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 360; easing.type: Easing.OutQuad }
            }
            Pop { target: badge; amount: 1.3 }
            SequentialAnimation {
                PauseAnimation { duration: 160 }
                ScriptAction { script: root.SetRewardsSectionCanvasOverrideTrue() }
                ScriptAction { script: root.AnimateRewardsToScreenCenter() }
            }
        }
    }

    Clip {
        name: "LevelUpPartTwo"

        SequentialAnimation {
            ScriptAction { script: root.AnimateRewardOff() }
            ParallelAnimation {
                NumberAnimation { target: badge; property: "rotation"; from: 0; to: 360; duration: 520; easing.type: Easing.OutBack }
                SequentialAnimation {
                    NumberAnimation { target: badge; property: "scale"; to: 1.45; duration: 200; easing.type: Easing.OutQuad }
                    ScriptAction { script: root.UpdateXpLevelText() }
                    NumberAnimation { target: badge; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
                }
            }
            ScriptAction { script: root.SetRewardsSectionCanvasOverrideFalse() }
        }
    }

    Clip {
        name: "LevelUpPartThree"

        SequentialAnimation {
            ScriptAction { script: root.SetBarFillPercent(0) }
            ScriptAction { script: root.TriggerUpdateRewardGraphic() }
            ParallelAnimation {
                NumberAnimation { target: rewardIcon; property: "scale"; from: 0.2; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                NumberAnimation { target: rewardTile; property: "scale"; from: 0.2; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                Pop { target: bar; amount: 1.04 }
            }
        }
    }
}
