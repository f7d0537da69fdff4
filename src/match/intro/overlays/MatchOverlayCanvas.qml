import QtQuick
import Lettaro

// The canvas over the match: the intro overlay and later the result screen are made on it.
MatchOverlayCanvasScript {
    anchors.fill: parent
}
