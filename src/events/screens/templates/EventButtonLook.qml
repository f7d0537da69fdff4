import QtQuick
import Lettaro

// One look of the home event button: a coloured card with the event's name, a countdown to its end or start, and
// its picture.
EventButton {
    id: root

    property color accent: Theme.rose
    property string picture: "🏆"
    property string kindKey: "event_kind_highscore"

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

        Label {
            id: title

            x: 36
            y: 26
            width: parent.width - 240
            color: Theme.onDark
            font.pixelSize: Theme.textLarge + 4
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.text
            font.bold: true
        }

        Label {
            x: 36
            y: 80
            textKey: root.kindKey
            color: Qt.rgba(1, 1, 1, 0.9)
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
        }

        Rectangle {
            id: timer

            x: 30
            y: parent.height - 74
            height: 54
            width: timerRow.implicitWidth + 44
            radius: 27
            color: Qt.rgba(0, 0, 0, 0.22)

            Row {
                id: timerRow

                anchors.centerIn: parent
                spacing: 10

                Picture { name: "⏱️"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
                Label { id: prefix; color: Theme.onDark; font.pixelSize: Theme.textSmall; anchors.verticalCenter: parent.verticalCenter }
                Label { id: time; color: Theme.onDark; font.pixelSize: Theme.textSmall; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Picture {
            anchors.right: parent.right
            anchors.rightMargin: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: 130
            name: root.picture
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
