import QtQuick
import Lettaro

// The score-card layer, with every scale it is laid out at noted as it is made and shown.
Item {
    id: probe

    property var scales: []

    anchors.fill: parent

    ScoreCardLayer {
        objectName: "scoreCard"
        onKChanged: probe.scales.push(k)
    }
}
