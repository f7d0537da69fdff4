import QtQuick
import Lettaro

// One letter of the best word, on the tile design it was played with.
LetterTile {
    id: tile

    /// The tile design's id, and the picture it draws behind the letter (none for the classic one).
    property string design
    property string back

    width: 72
    height: 78
    showValue: false

    Picture {
        anchors.fill: parent
        anchors.bottomMargin: parent.height * 0.07
        visible: tile.back !== ""
        name: tile.back
        fillMode: Image.Stretch
        z: -1
    }
}
