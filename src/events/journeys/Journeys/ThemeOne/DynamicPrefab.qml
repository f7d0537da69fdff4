import QtQuick
import Lettaro
import Templates

// Below the start: the clouds the islands float over, with the theme's ornaments drifting in them.
Item {
    width: 750
    height: 220

    Repeater {
        model: [[-60, 30, 260], [150, 80, 220], [380, 40, 280], [600, 90, 240]]

        Rectangle {
            x: modelData[0]
            y: modelData[1]
            width: modelData[2]
            height: modelData[2] * 0.42
            radius: height / 2
            color: "white"
            opacity: 0.55
        }
    }

    JourneyFlora { kind: 2; x: 90; y: 40 }
    JourneyFlora { kind: 1; x: 610; y: 60 }
}
