import QtQuick
import Lettaro

// What a level of the tree brings, on a card joined to the level's badge: cream when reached, lilac ahead, a
// question mark while its chapter is a mystery.
UnlockItemBranch {
    id: root

    property bool pointsLeft: true

    tickGO: tick
    hiddenFrameGO: hiddenFrame
    rewardsGO: rewardsHolder
    tileItem: tile
    unlockedElements: LockedUnlockedElements {
        rewardText: unlockedLook.label
        frameGO: unlockedLook
        rewardsGO: unlockedLook.rewards
        gemsGO: unlockedLook.gems
        ticketsGO: unlockedLook.tickets
        dailyChallengeGO: unlockedLook.dailyChallenge
        eventsGO: unlockedLook.events
        chapterGO: unlockedLook.chapter
        boardsGO: unlockedLook.boards
        boardIcon: unlockedLook.boards
    }
    lockedElements: LockedUnlockedElements {
        rewardText: lockedLook.label
        frameGO: lockedLook
        rewardsGO: lockedLook.rewards
        gemsGO: lockedLook.gems
        ticketsGO: lockedLook.tickets
        dailyChallengeGO: lockedLook.dailyChallenge
        eventsGO: lockedLook.events
        chapterGO: lockedLook.chapter
        boardsGO: lockedLook.boards
        boardIcon: lockedLook.boards
    }
    width: 270
    height: 118

    component Look: Slab {
        id: look

        property alias label: text
        property alias rewards: rewardIcons
        property alias gems: gemsIcon
        property alias tickets: ticketsIcon
        property alias dailyChallenge: dcIcon
        property alias events: eventsIcon
        property alias chapter: chapterIcon
        property alias boards: boardIcon
        property color ink: Theme.ink

        anchors.fill: parent
        radius: Theme.radius

        Item {
            id: rewardIcons

            x: 14
            width: 84
            height: 84
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -4

            Picture { id: gemsIcon; anchors.fill: parent; name: "💎" }
            Picture { id: ticketsIcon; anchors.fill: parent; name: Theme.ticket; visible: false }
            Picture { id: dcIcon; anchors.fill: parent; name: "ui/calendar"; visible: false }
            Picture { id: eventsIcon; anchors.fill: parent; name: "🎪"; visible: false }
            Picture { id: chapterIcon; anchors.fill: parent; name: "📖"; visible: false }
            Picture { id: boardIcon; anchors.fill: parent; name: "🎲"; visible: false }
        }

        Label {
            id: text

            x: 108
            width: parent.width - x - 14
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -4
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            color: look.ink
            font.pixelSize: Theme.textSmall
        }
    }

    Rectangle {
        // the twig to the level's badge
        width: 40
        height: 12
        radius: 6
        x: root.pointsLeft ? root.width - 8 : -32
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.veil
    }

    Look {
        id: unlockedLook

        color: Theme.panel
        lipColor: Theme.gold
    }

    Look {
        id: lockedLook

        color: "#B9B0E0"
        lipColor: "#8F86C2"
        ink: Theme.ink
        opacity: 0.92
    }

    Item {
        id: rewardsHolder

        x: 14
        width: 84
        height: 84
        anchors.verticalCenter: parent.verticalCenter

        TilePreview {
            id: tile

            width: 76
            height: 82
            anchors.centerIn: parent
        }
    }

    Slab {
        id: hiddenFrame

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.chip
        lipColor: Qt.rgba(0.06, 0.04, 0.22, 0.6)

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            text: "?"
            color: Theme.onDarkSoft
            font.pixelSize: Theme.title
        }
    }

    Picture {
        id: tick

        width: 48
        height: 48
        x: root.width - 34
        y: -12
        name: "ui/tick"
    }
}
