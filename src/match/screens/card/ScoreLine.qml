import QtQuick
import Lettaro

// One row of a score card: up to seven squares, left to right, and the points block at its end.
MatchScoreLine {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    letterBlocks: squares
    pointsBlock: points
    width: 584 * k
    height: 72 * k

    Row {
        id: squares

        x: 6 * k
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * k

        LetterBlock { k: root.k }
        LetterBlock { k: root.k }
        LetterBlock { k: root.k }
        LetterBlock { k: root.k }
        LetterBlock { k: root.k }
        LetterBlock { k: root.k }
        LetterBlock { k: root.k }
    }

    PointsBlock {
        id: points

        k: root.k

        anchors.right: parent.right
        anchors.rightMargin: 4 * k
        anchors.verticalCenter: parent.verticalCenter
    }
}
