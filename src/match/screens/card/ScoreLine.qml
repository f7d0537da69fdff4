import QtQuick
import Lettaro

// One row of a score card: up to seven squares, left to right, and the points block at its end.
MatchScoreLine {
    id: root

    /// The card's scale: every size below is drawn at it.
    property real k: 1

    letterBlocks: squares
    readonly property alias squareItems: squares
    pointsBlock: points
    width: 584 * k
    height: 72 * k

    // Each square keeps its place: a tile that lands hides the square under it, and the others stay put.
    Item {
        id: squares

        x: 6 * k
        width: 7 * 70 * k
        height: 64 * k
        anchors.verticalCenter: parent.verticalCenter

        LetterBlock { k: root.k; x: 0 * 70 * k }
        LetterBlock { k: root.k; x: 1 * 70 * k }
        LetterBlock { k: root.k; x: 2 * 70 * k }
        LetterBlock { k: root.k; x: 3 * 70 * k }
        LetterBlock { k: root.k; x: 4 * 70 * k }
        LetterBlock { k: root.k; x: 5 * 70 * k }
        LetterBlock { k: root.k; x: 6 * 70 * k }
    }

    PointsBlock {
        id: points

        k: root.k

        anchors.right: parent.right
        anchors.rightMargin: 4 * k
        anchors.verticalCenter: parent.verticalCenter
    }
}
