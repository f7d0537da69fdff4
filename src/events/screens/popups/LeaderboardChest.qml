import QtQuick
import Lettaro
import Templates

// The chest of a finished leaderboard: it opens at once and the rewards rise from it one by one to their places.
LeaderboardChestPopUp {
    id: root

    lootboxRewardItemPrefab: Component { LootItem {} }
    spawnParentTransform: spawn
    itemPositions: tray
    chestTransform: chest
    anchors.fill: parent

    Ground {
        id: ground

        anchors.fill: parent

        PointerArea {
            anchors.fill: parent
        }
    }

    TitleLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.07
        textKey: "event_chest_title"
        font.pixelSize: Theme.title
    }

    Picture {
        id: chest

        width: 300
        height: 300
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.16
        name: "chests/gold"
    }

    Grid {
        id: tray

        columns: 3
        spacing: 16
        anchors.horizontalCenter: parent.horizontalCenter
        y: chest.y + chest.height + 60

        Repeater {
            objectName: "repeater"
            model: 6

            Rectangle {
                visible: false
                width: 200
                height: 200
                radius: Theme.radiusLarge
                color: Theme.veil
            }
        }
    }

    Item {
        id: spawn

        anchors.fill: parent
    }

    PrimaryButton {
        objectName: "chestCollect"
        width: parent.width - 4 * Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin * 2
        textKey: "event_chest_collect"
        onClicked: root.ClaimRewards()
    }

    Clip {
        name: "Open"

        NumberAnimation { target: ground; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
    }

    Clip {
        name: "ChestOpenInstant"

        SequentialAnimation {
            NumberAnimation { target: chest; property: "scale"; from: 0.4; to: 1.1; duration: Theme.slow; easing.type: Easing.OutBack }
            PropertyAction { target: chest; property: "name"; value: "chests/gold-open" }
            NumberAnimation { target: chest; property: "scale"; to: 1; duration: Theme.ease }
        }
    }
}
