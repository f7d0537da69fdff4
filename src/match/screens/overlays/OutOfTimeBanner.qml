import QtQuick
import Lettaro

// A short banner over the card; the top layer takes it away again.
Item {
    id: root

    anchors.fill: parent

    Slab {
        id: banner

        objectName: "OutOfTimeBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.38
        width: 560
        height: 130
        color: Theme.danger
        scale: 0.6
        opacity: 0

        Label {
            anchors.centerIn: parent
            textKey: "match_out_of_time"
            color: Theme.onDark
            font.pixelSize: Theme.textLarge
        }

        Component.onCompleted: appear.start()
    }

    ParallelAnimation {
        id: appear

        NumberAnimation { target: banner; property: "opacity"; to: 1; duration: 160 }
        NumberAnimation { target: banner; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutBack }
    }
}
