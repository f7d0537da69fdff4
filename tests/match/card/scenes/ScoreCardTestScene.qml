import QtQuick
import Lettaro

// The score-card layer on the match ground, for its tests and shots.
Item {
    anchors.fill: parent

    Ground {
        anchors.fill: parent
    }

    ScoreCardLayer {
        objectName: "scoreCard"
    }
}
