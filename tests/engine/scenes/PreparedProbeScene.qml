import QtQuick
import Lettaro

// A scene whose nodes tell what they were called, one of them made by a repeater.
LifeProbe {
    objectName: "prepared"
    anchors.fill: parent

    Repeater {
        model: 3

        LifeProbe {
            width: parent.width / 3
        }
    }
}
