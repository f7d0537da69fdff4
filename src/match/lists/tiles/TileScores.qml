import QtQuick
import Lettaro

// The two numbers of a list tile, the player's and the opponent's, over their captions: the running totals of a
// match, or the wins of each side.
Row {
    id: scores

    property alias you: you
    property alias them: them

    spacing: 18

    Column {
        width: 96

        Label {
            id: you

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.go
            font.pixelSize: Theme.textLarge + 4
            text: "0"
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall - 2
            textKey: "match_tile_you"
        }
    }

    Label {
        anchors.top: parent.top
        height: you.height
        color: Theme.inkSoft
        font.pixelSize: Theme.text
        text: "–"
    }

    Column {
        width: 96

        Label {
            id: them

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.rose
            font.pixelSize: Theme.textLarge + 4
            text: "0"
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall - 2
            textKey: "match_tile_them"
        }
    }
}
