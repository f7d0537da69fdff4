import QtQuick
import Lettaro

// The four bonus squares, each with what it does: a key that a tip lays under the board it explains.
MultiplierTip {
    id: root

    // The scale of what holds it, such as the score card's.
    property real k: 1

    width: grid.implicitWidth
    height: grid.implicitHeight

    Grid {
        id: grid

        columns: 2
        columnSpacing: 28 * root.k
        rowSpacing: 12 * root.k

        Repeater {
            model: [
                { label: "DL", colour: Theme.doubleLetter, text: root.dlText },
                { label: "TL", colour: Theme.tripleLetter, text: root.tlText },
                { label: "DW", colour: Theme.doubleWord, text: root.dwText },
                { label: "TW", colour: Theme.tripleWord, text: root.twText }
            ]

            Row {
                id: entry

                required property var modelData

                spacing: 10 * root.k

                Rectangle {
                    width: 44 * root.k
                    height: 44 * root.k
                    radius: 10 * root.k
                    color: entry.modelData.colour

                    Label {
                        anchors.centerIn: parent
                        text: entry.modelData.label
                        color: Theme.onDark
                        font.pixelSize: (Theme.textSmall - 4) * root.k
                    }
                }

                Label {
                    height: 44 * root.k
                    verticalAlignment: Text.AlignVCenter
                    text: entry.modelData.text
                    color: Theme.ink
                    font.pixelSize: Theme.textSmall * root.k
                }
            }
        }
    }
}
