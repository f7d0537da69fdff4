import QtQuick
import Lettaro
import Templates

// Two buttons under the blockers, for their tests.
Item {
    id: root

    property string pressed

    anchors.fill: parent

    PrimaryButton {
        objectName: "inHole"
        x: 100; y: 300; width: 300; height: 120
        text: "In"
        onClicked: root.pressed += "in "

        Area { tag: "areaHole" }
    }

    PrimaryButton {
        objectName: "outside"
        x: 100; y: 800; width: 300; height: 120
        text: "Out"
        onClicked: root.pressed += "out "
    }

    ScreenBlockers {}
}
