import QtQuick
import Lettaro

// One page dot: it swells and lights up for the current page, and shrinks back to a dim dot for the others.
PaginationDot {
    id: root

    width: 28
    height: 28

    Rectangle {
        id: dot

        anchors.centerIn: parent
        width: 18
        height: 18
        radius: width / 2
        color: Theme.onDarkSoft
        opacity: 0.45
    }

    Clip {
        name: "PaginationDot_Activate"

        ParallelAnimation {
            NumberAnimation { target: dot; property: "width"; to: 26; duration: Theme.ease; easing.type: Easing.OutBack }
            NumberAnimation { target: dot; property: "height"; to: 26; duration: Theme.ease; easing.type: Easing.OutBack }
            NumberAnimation { target: dot; property: "opacity"; to: 1; duration: Theme.ease }
            ColorAnimation { target: dot; property: "color"; to: Theme.gold; duration: Theme.ease }
        }
    }

    Clip {
        name: "PaginationDot_Deactivate"

        ParallelAnimation {
            NumberAnimation { target: dot; property: "width"; to: 18; duration: Theme.ease; easing.type: Easing.OutQuad }
            NumberAnimation { target: dot; property: "height"; to: 18; duration: Theme.ease; easing.type: Easing.OutQuad }
            NumberAnimation { target: dot; property: "opacity"; to: 0.45; duration: Theme.ease }
            ColorAnimation { target: dot; property: "color"; to: Theme.onDarkSoft; duration: Theme.ease }
        }
    }
}
