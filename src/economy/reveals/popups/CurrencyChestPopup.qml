import QtQuick
import Lettaro

// A chest of rewards: tap it, and the rewards rise out of it one by one and settle in a tray below.
CurrencyChestPopup {
    id: root

    lootboxRewardItemPrefab: Component { LootItem {} }
    lootboxPopupPrefab: Component { ChestModel {} }
    spawnParentTransform: spawn
    popUpTitle: title
    itemPositions: tray
    boxRootTransform: boxRoot
    anchors.fill: parent

    Ground {
        id: ground

        anchors.fill: parent
    }

    MultiTextTitle {
        id: title

        width: parent.width
        height: 120
        y: parent.height * 0.06

        Label {
            anchors.centerIn: parent
            color: Theme.onDark
            font.pixelSize: Theme.title
        }
    }

    Item {
        id: boxRoot

        width: 320
        height: 320
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.17

        PointerArea {
            objectName: "chest"
            anchors.fill: parent
            onTapped: root.OpenLootBox()
        }
    }

    Label {
        id: hint

        anchors.horizontalCenter: parent.horizontalCenter
        y: boxRoot.y + boxRoot.height + 24
        textKey: "currency_chest_tap_to_open"
        color: Theme.onDarkSoft
    }

    Grid {
        id: tray

        columns: 3
        spacing: 16
        anchors.horizontalCenter: parent.horizontalCenter
        y: boxRoot.y + boxRoot.height + 90

        Repeater {
            model: 6

            Rectangle {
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
        id: claim

        objectName: "claim"
        width: parent.width - 4 * Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin * 2
        // Before the chest opens the button opens it, and says so; once open it collects.
        textKey: "card_pack_open"
        onClicked: root.ClaimRewards()
    }

    Clip {
        name: "Open"

        NumberAnimation { target: ground; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
    }

    Clip {
        name: "RewardBoxPopup_Appear"

        ParallelAnimation {
            NumberAnimation { target: boxRoot; property: "scale"; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: title; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
        }
    }

    Clip {
        name: "RewardBoxPopup_ControlOpen"

        SequentialAnimation {
            PropertyAction { target: claim; property: "textKey"; value: "currency_chest_claim" }
            NumberAnimation { target: hint; property: "opacity"; to: 0; duration: Theme.ease }
        }
    }
}
