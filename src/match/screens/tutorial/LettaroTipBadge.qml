import QtQuick
import Lettaro

// Marks where the bonus is explained: a small star the tip points from.
LettaroTip {
    width: 56
    height: 56

    Picture {
        anchors.fill: parent
        name: "⭐"
    }
}
