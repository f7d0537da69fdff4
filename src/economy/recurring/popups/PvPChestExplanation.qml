import QtQuick
import Lettaro

// The daily chest: its three tiers, a tick on each one opened today, and the time until new ones.
PvPChestExplanationPopup {
    id: root

    tickCommon: common.tick
    tickRare: rare.tick
    tickEpic: epic.tick
    descCommon: common.points
    descRare: rare.points
    descEpic: epic.points
    descText: description
    timerText: timer
    yesButton: ok
    anchors.fill: parent

    component Tier: Slab {
        id: tier

        property string picture
        property string nameKey
        property alias tick: tickPicture
        property alias points: pointsLabel

        width: parent.width
        height: 120
        color: Theme.sunk
        radius: Theme.radius

        Picture {
            id: chestPicture

            name: tier.picture
            width: 84
            height: 84
            x: 24
            anchors.verticalCenter: parent.verticalCenter
        }

        Column {
            anchors.left: chestPicture.right
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Label {
                textKey: tier.nameKey
                font.pixelSize: Theme.text
            }

            Label {
                id: pointsLabel

                color: Theme.inkSoft
                font.pixelSize: Theme.textSmall
            }
        }

        Picture {
            id: tickPicture

            name: "✅"
            width: 56
            height: 56
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    PopupFrame {
        id: frame

        titleKey: "daily_chest_popup_title"
        onCloseClicked: root.Dismiss()

        Column {
            width: parent.width
            spacing: Theme.gap

            BodyLabel {
                id: description

                width: parent.width
                font.pixelSize: Theme.text
            }

            Tier {
                id: common

                picture: "chests/bronze"
                nameKey: "daily_chest_popup_common"
            }

            Tier {
                id: rare

                picture: "chests/silver"
                nameKey: "daily_chest_popup_rare"
            }

            Tier {
                id: epic

                picture: "chests/gold"
                nameKey: "daily_chest_popup_epic"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                topPadding: 8

                Label {
                    textKey: "daily_chest_popup_resets"
                    color: Theme.inkSoft
                    anchors.verticalCenter: parent.verticalCenter
                }

                Chip {
                    icon: "⏱️"
                    text: timer.text
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            PrimaryButton {
                id: ok

                objectName: "ok"
                width: parent.width
                textKey: "daily_chest_popup_ok"
                onClicked: root.Dismiss()
            }
        }
    }

    // The countdown's text, which the chip shows.
    Label {
        id: timer

        visible: false
    }
}
