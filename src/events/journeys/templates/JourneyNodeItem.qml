import QtQuick
import Lettaro

// One round on the map: a round platform in the theme's colours with the round's number, its opponent or target,
// the mark of a won round, a checkpoint flag, the reward it carries and, when it is the round to play, the button.
JourneyNode {
    id: root

    property bool isFinal: false

    button: press
    nodeImage: disc
    tooltip: roundKindTip
    rewardImage: chest
    collectRewardAnimation: root
    lootboxHolder: chestHolder
    cardPackHolder: packHolder
    cardPackImage: packPicture
    tileHolder: tileHolderItem
    rewardTileItem: tilePreview
    gemHolder: gems
    currentRoundObject: glow
    completedRoundObject: glow
    roundNumberHolder: numberHolder
    roundNumberText: number
    checkpointHolder: flag
    completeHolder: marks
    completeBeforeCheckpointImage: tick
    completeAfterCheckpointImage: star
    opponentAvatar: opponent
    avatarPositionObj: avatarSpot
    scoreHolder: scoreChip
    scoreText: scoreChip
    scoreTargetHolder: targetChip
    scoreTargetText: targetChip
    versusObject: versus
    playButton: play
    visible: false
    width: 240
    height: 320

    readonly property real discSize: isFinal ? 200 : 168
    readonly property point discCentre: Qt.point(width / 2, 150)

    // The current round glows.
    Rectangle {
        id: glow

        visible: false
        width: root.discSize + 56
        height: width
        radius: width / 2
        x: root.discCentre.x - width / 2
        y: root.discCentre.y - height / 2
        color: "transparent"
        border.color: Theme.gold
        border.width: 10
        opacity: 0.8

        SequentialAnimation on scale {
            loops: Animation.Infinite
            running: glow.visible
            NumberAnimation { from: 0.92; to: 1.04; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.04; to: 0.92; duration: 800; easing.type: Easing.InOutSine }
        }
    }

    Picture {
        id: disc

        property color tint: "transparent"

        width: root.discSize
        height: width
        x: root.discCentre.x - width / 2
        y: root.discCentre.y - height / 2 + 8
        name: "journeys/node-skygarden"

        Rectangle {
            width: parent.width * 0.84
            height: width
            radius: width / 2
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height * 0.04
            color: disc.tint
        }
    }

    PointerArea {
        id: press

        objectName: "journeyNode"
        enabled: false
        anchors.fill: disc
        onTapped: root.PlayClick()
    }

    // The final reward.
    Picture {
        visible: root.isFinal
        name: "🏆"
        width: 120
        height: 120
        x: root.discCentre.x - width / 2
        y: root.discCentre.y - height / 2 - 6
    }

    Item {
        id: numberHolder

        anchors.fill: disc

        Label {
            id: number

            visible: !root.isFinal
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -8
            color: Theme.onDark
            style: Text.Outline
            styleColor: Qt.rgba(0, 0, 0, 0.35)
            font.pixelSize: Theme.title + 6
        }
    }

    Item {
        id: marks

        visible: false
        anchors.fill: disc

        Picture {
            id: tick

            name: "✅"
            width: 74
            height: 74
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -8
        }

        Picture {
            id: star

            visible: false
            name: "⭐"
            width: 84
            height: 84
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -8
        }
    }

    OwnAvatar {
        id: opponent

        isMine: false
        visible: false
        width: 74
        height: 74
        x: disc.x - 40
        y: disc.y + 10
    }

    Rectangle {
        id: versus

        visible: false
        width: 52
        height: 34
        radius: 17
        x: opponent.x + (opponent.width - width) / 2
        y: opponent.y + opponent.height - 16
        color: Theme.danger

        Label {
            anchors.centerIn: parent
            textKey: "journeys_versus"
            color: Theme.onDark
            font.pixelSize: Theme.textSmall - 4
        }
    }

    Item {
        id: flag

        visible: false
        width: 70
        height: 84
        x: disc.x + disc.width - 50
        y: disc.y - 40
        transformOrigin: Item.Bottom

        Picture {
            anchors.fill: parent
            name: "🚩"
        }
    }

    Chip {
        id: targetChip

        visible: false
        icon: "🎯"
        height: 48
        fontSize: Theme.textSmall
        anchors.horizontalCenter: disc.horizontalCenter
        y: disc.y + disc.height - 30
    }

    Chip {
        id: scoreChip

        visible: false
        height: 48
        fontSize: Theme.textSmall
        anchors.horizontalCenter: disc.horizontalCenter
        y: disc.y + disc.height - 30
    }

    // The reward the round carries.
    Item {
        id: rewardSpot

        width: 110
        height: 110
        x: disc.x + disc.width - 14
        y: disc.y + 34

        Item {
            id: chestHolder

            visible: false
            anchors.fill: parent

            Picture {
                id: chest

                anchors.fill: parent
                name: "chests/bronze"
            }
        }

        Item {
            id: packHolder

            visible: false
            anchors.fill: parent

            Picture {
                id: packPicture

                anchors.fill: parent
                name: "cards/rare"
            }
        }

        Item {
            id: tileHolderItem

            visible: false
            anchors.fill: parent

            TilePreview {
                id: tilePreview

                width: 84
                height: 92
                anchors.centerIn: parent
                rotation: -8
            }
        }

        JourneyGemPackItem {
            id: gems

            visible: false
            x: 8
            y: 0
            onCollected: root.OnGemPackCollected()
        }
    }

    Item {
        id: avatarSpot

        width: 2
        height: 2
        x: root.discCentre.x - 1
        y: disc.y - 40
    }

    // Says once what the round kind asks of the player; the next tap anywhere closes it.
    JourneysTooltip {
        id: roundKindTip

        tooltip: bubble
        descriptionText: bubbleText
        tooltipID: "JourneyRoundKind"
    }

    Rectangle {
        id: bubble

        visible: false
        width: 340
        height: bubbleText.implicitHeight + 36
        radius: Theme.radiusSmall
        color: Theme.panel
        x: root.width / 2 - width / 2
        y: disc.y - height - 70
        z: 5

        BodyLabel {
            id: bubbleText

            anchors.centerIn: parent
            width: parent.width - 36
            font.pixelSize: Theme.textSmall
        }

        PointerArea {
            objectName: "journeyTooltip"
            anchors.fill: parent
            onTapped: roundKindTip.HideToolTip()
        }
    }

    JourneyPlayButtonItem {
        id: play

        anchors.horizontalCenter: disc.horizontalCenter
        y: disc.y + disc.height + 26
        z: 4
    }

    Clip {
        name: "CollectReward"

        SequentialAnimation {
            NumberAnimation { target: rewardSpot; property: "scale"; to: 1.35; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { target: rewardSpot; property: "scale"; to: 1; duration: 180; easing.type: Easing.InQuad }
        }
    }

    Clip {
        name: "CompleteBeforeCheckpoint"

        Pop { target: marks; amount: 1.4 }
    }

    Clip {
        name: "CompleteAfterCheckpoint"

        SequentialAnimation {
            NumberAnimation { target: star; property: "scale"; from: 0.2; to: 1.3; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: star; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "CheckpointOpenIdle"

        PropertyAction { target: flag; property: "rotation"; value: -25 }
    }

    Clip {
        name: "CheckpointCloseIdle"

        PropertyAction { target: flag; property: "rotation"; value: 0 }
    }

    Clip {
        name: "CheckpointClose"

        SequentialAnimation {
            NumberAnimation { target: flag; property: "rotation"; to: 8; duration: 260; easing.type: Easing.OutBack }
            NumberAnimation { target: flag; property: "rotation"; to: 0; duration: 160 }
            Pop { target: flag; amount: 1.3 }
        }
    }
}
