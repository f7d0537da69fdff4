import QtQuick
import Lettaro

// Every piece of the kit once, on the ground, with a popup over it: for looking at, and for checking that each
// press is named and gives way.
Item {
    id: root

    anchors.fill: parent

    property int clicks: 0

    Ground {
        anchors.fill: parent
    }

    Column {
        x: Theme.margin
        y: 60
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            Chip { icon: "🎫"; text: "4" }
            Chip { icon: "💎"; text: "120" }
        }

        Veil {
            width: parent.width
            height: 120

            Bar {
                anchors.centerIn: parent
                width: parent.width - 80
                value: 0.56
            }
        }

        Row {
            spacing: 10

            Repeater {
                model: ["B", "R", "A", "V", "E"]

                LetterTile {
                    required property string modelData
                    letter: modelData
                    value: 3
                }
            }
        }

        PrimaryButton {
            objectName: "play"
            width: parent.width
            text: "Play"
            fontSize: Theme.title
            onClicked: root.clicks++
        }

        Row {
            spacing: Theme.gap

            SecondaryButton { objectName: "clear"; text: "Clear"; width: 220 }
            AccentButton { objectName: "swap"; text: "Swap · 2 free"; width: 430 }
        }

        Row {
            spacing: Theme.gap

            Toggle { objectName: "sound" }
            InputField { objectName: "name"; width: 540 }
        }
    }

    PopupFrame {
        objectName: "levelPopup"
        title: "Level 7!"

        Column {
            width: parent.width
            spacing: Theme.gap

            Picture { name: "🎉"; width: 160; height: 160; anchors.horizontalCenter: parent.horizontalCenter }
            Label { text: "Your rewards"; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: Theme.textLarge }
            PrimaryButton { objectName: "collect"; text: "Collect"; width: parent.width }
        }
    }
}
