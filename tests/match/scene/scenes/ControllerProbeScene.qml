import QtQuick
import Lettaro

// The in-match controller with none of the match screen's layers: it must run a match on its own.
MatchSceneController {
    anchors.fill: parent
}
