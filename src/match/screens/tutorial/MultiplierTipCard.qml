import QtQuick
import Lettaro

// The four bonus squares, each with what it does.
MultiplierTip {
    id: root

    width: 420
    height: column.implicitHeight + 48

    Panel {
        anchors.fill: parent
    }

    Column {
        id: column

        x: 28
        y: 24
        spacing: 14

        Repeater {
            model: [
                { label: "DL", colour: Theme.doubleLetter, text: root.dlText },
                { label: "TL", colour: Theme.tripleLetter, text: root.tlText },
                { label: "DW", colour: Theme.doubleWord, text: root.dwText },
                { label: "TW", colour: Theme.tripleWord, text: root.twText }
            ]

            Row {
                required property var modelData

                spacing: 4

                Rectangle {
                    width: 56
                    height: 56
                    radius: 12
                    color: parent.modelData.colour

                    Label {
                        anchors.centerIn: parent
                        text: parent.parent.modelData.label
                        color: Theme.onDark
                        font.pixelSize: Theme.textSmall
                    }
                }

                Label {
                    height: 56
                    text: parent.modelData.text
                    color: Theme.ink
                    font.pixelSize: Theme.textSmall
                }
            }
        }
    }
}
