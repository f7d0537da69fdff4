import QtQuick
import Lettaro

// A short banner over the card; the top layer takes it away again.
Item {
    id: root

    anchors.fill: parent

    // A note, not a control: a flat dark pill with no lip, an icon and the text, that nothing invites to press.
    Rectangle {
        id: banner

        objectName: "OutOfTimeBanner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.38
        width: note.implicitWidth + 120
        height: 92
        radius: height / 2
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.9)
        border.width: 2
        border.color: Theme.danger
        scale: 0.6
        opacity: 0

        Row {
            anchors.centerIn: parent
            spacing: 14

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                name: "⏰"
            }

            Label {
                id: note

                anchors.verticalCenter: parent.verticalCenter
                textKey: "match_out_of_time"
                color: Theme.onDark
                font.pixelSize: Theme.text
            }
        }

        Component.onCompleted: appear.start()
    }

    ParallelAnimation {
        id: appear

        NumberAnimation { target: banner; property: "opacity"; to: 1; duration: 160 }
        NumberAnimation { target: banner; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutCubic }
    }
}
