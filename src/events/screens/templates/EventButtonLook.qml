import QtQuick
import Lettaro

// One look of the home event button: a coloured tile with the event's picture and name, and a countdown to its end
// or its start.
EventButton {
    id: root

    property color accent: Theme.rose
    property string picture: "🏆"

    timeRemainingPrefixText: prefix
    timeRemainingText: time
    timeRemainingAnim: root
    titleText: title
    visible: false
    anchors.fill: parent

    Slab {
        id: face

        anchors.fill: parent
        color: root.accent
        radius: Theme.radiusLarge

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 66
            height: 66
            name: root.picture
        }

        Label {
            id: title

            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            color: Theme.onDark
            font.pixelSize: Theme.textSmall + 2
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 16
            font.bold: true
        }

        Rectangle {
            id: timer

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: parent.width - 24
            height: 46
            radius: 24
            color: Qt.rgba(0, 0, 0, 0.22)

            // A running event counts down to its end beside the stopwatch; one still to come says that it starts in
            // the time shown.
            Row {
                anchors.centerIn: parent
                spacing: 6
                scale: Math.min(1, (timer.width - 16) / Math.max(1, implicitWidth))

                Label {
                    id: prefix

                    objectName: "eventButtonPrefix"
                    visible: root.upcoming
                    color: Theme.onDark
                    font.pixelSize: Theme.textSmall
                    font.bold: true
                    anchors.verticalCenter: parent.verticalCenter
                }
                Picture { visible: !root.upcoming; name: "⏱️"; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter }
                Label { id: time; color: Theme.onDark; font.pixelSize: Theme.textSmall; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    Clip {
        name: "CountdownLoop"

        NumberAnimation { target: timer; property: "opacity"; to: 1; duration: Theme.ease }
    }

    Clip {
        name: "CountdownFlash"

        SequentialAnimation {
            loops: Animation.Infinite

            ColorAnimation { target: timer; property: "color"; to: Theme.danger; duration: 500 }
            ColorAnimation { target: timer; property: "color"; to: Qt.rgba(0, 0, 0, 0.22); duration: 500 }
        }
    }
}
