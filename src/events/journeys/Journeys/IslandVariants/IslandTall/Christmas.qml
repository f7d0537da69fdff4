import QtQuick
import Lettaro

// What this theme adds to the tall island: a keepsake at its foot and a sparkle above.
Item {
    anchors.fill: parent

    Picture {
        name: "🎁"
        width: parent.width * 0.22
        height: width
        x: parent.width * 0.62
        y: parent.height * 0.12
    }

    Picture {
        name: "❄️"
        width: parent.width * 0.16
        height: width
        x: parent.width * 0.12
        y: -parent.height * 0.28
    }
}
