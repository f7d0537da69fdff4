import QtQuick
import Lettaro

// One row of a score card: up to seven squares, left to right, and the points block at its end.
MatchScoreLine {
    id: root

    letterBlocks: squares
    pointsBlock: points
    width: 640
    height: 84

    Row {
        id: squares

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        LetterBlock {}
        LetterBlock {}
        LetterBlock {}
        LetterBlock {}
        LetterBlock {}
        LetterBlock {}
        LetterBlock {}
    }

    PointsBlock {
        id: points

        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
    }
}
