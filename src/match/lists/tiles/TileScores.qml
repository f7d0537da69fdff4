import QtQuick
import Lettaro

// The two numbers of a list tile, the player's and the opponent's, over their captions.
Row {
    id: scores

    property alias you: you
    property alias them: them
    property string youKey: "match_tile_you"
    property string themKey: "match_tile_them"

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
            textKey: scores.youKey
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
            textKey: scores.themKey
        }
    }
}
