import QtQuick
import Lettaro
import Templates

// A tile of the tiles tab: the design on its tile, its name, how it is unlocked, and a button to use it. A tile not
// owned sits under a lock; the next one to come is a question mark.
InventoryTileItemBlast {
    id: root

    width: 218
    height: 316
    unequippedBG: plainCard
    equippedBG: equippedCard
    tileItem: preview
    nameText: name
    unlockTabLevelGO: levelTab
    unlockTabLevelText: levelTab.label
    unlockTabDailyGO: dailyTab
    unlockTabDailyText: dailyTab.label
    unlockTabJourneyGO: journeyTab
    unlockTabJourneyText: journeyTab.label
    unlockTabCardsGO: cardsTab
    unlockTabCardsText: cardsTab.label
    mysteryCoverGO: mystery
    lockedCoverGO: locked
    equippedBannerGO: equippedBanner
    equipBtn: equip

    component UnlockTab: Rectangle {
        property alias label: tabLabel
        property string icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: 216
        width: parent.width - 20
        height: 84
        radius: Theme.radiusSmall
        color: Theme.sunk
        visible: false

        Picture {
            id: tabIcon

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            name: parent.icon
        }

        Label {
            id: tabLabel

            objectName: "tabText"
            anchors.left: tabIcon.right
            anchors.leftMargin: 6
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            font.pixelSize: 19
            lineHeight: 0.95
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }

    Slab {
        id: plainCard

        anchors.fill: parent
        color: Theme.panel
        radius: Theme.radius
    }

    Slab {
        id: equippedCard

        anchors.fill: parent
        color: "#FFF4D6"
        lipColor: Theme.gold
        radius: Theme.radius
        visible: false
        border.color: Theme.gold
        border.width: 5
    }

    EquippedTile {
        id: preview

        objectName: "preview"
        x: (parent.width - width) / 2
        y: 22
        width: 128
        height: 128
        spins: false
    }

    Label {
        id: name

        objectName: "name"
        x: 8
        y: 160
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ink
        font.pixelSize: 25
        font.bold: true
        elide: Text.ElideRight
    }

    UnlockTab { id: levelTab; objectName: "levelTab"; icon: "⭐" }
    UnlockTab { id: dailyTab; objectName: "dailyTab"; icon: "ui/calendar" }
    UnlockTab { id: journeyTab; objectName: "journeyTab"; icon: "🗺️" }
    UnlockTab { id: cardsTab; objectName: "cardsTab"; icon: "cards/common" }

    // Over the tile only, so that its name and how to get it stay readable.
    Rectangle {
        id: locked

        objectName: "lockedCover"
        x: preview.x - 8
        y: preview.y - 8
        width: preview.width + 16
        height: preview.height + 16
        radius: Theme.radius
        color: Qt.rgba(0.17, 0.13, 0.44, 0.55)
        visible: false

        Picture {
            anchors.centerIn: parent
            width: 64
            height: 64
            name: "🔒"
        }
    }

    Rectangle {
        id: mystery

        objectName: "mysteryCover"
        x: preview.x
        y: preview.y
        width: preview.width
        height: preview.height
        radius: Theme.radiusSmall
        color: Theme.violet
        visible: false

        Label {
            anchors.centerIn: parent
            text: "?"
            color: Theme.onDark
            font.pixelSize: 84
            font.bold: true
        }
    }

    Rectangle {
        id: equippedBanner

        objectName: "equippedBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -10
        width: equippedLabel.implicitWidth + 36
        height: 40
        radius: 20
        color: Theme.gold
        visible: false

        Label {
            id: equippedLabel

            anchors.centerIn: parent
            textKey: "tiles_hub_equipped"
            color: Theme.onDark
            font.pixelSize: 21
            font.bold: true
        }
    }

    // The whole of an owned tile that is not in use puts it to use.
    Item {
        id: equip

        signal clicked

        anchors.fill: parent
        visible: !locked.visible && !mystery.visible && !equippedBanner.visible

        PointerArea {
            anchors.fill: parent
            onTapped: equip.clicked()
        }
    }
}
