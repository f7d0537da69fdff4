import QtQuick
import Lettaro

// A short note of the match, such as a skipped round: a card in the colours of the round's banner, with a line
// under it when there is more to say. It stands in the band between the card and the buttons, clear of the
// played rows, and the top layer takes it away again. A note, not a control: it lies flat, with no lip that a
// button has, and takes no press.
Item {
    id: root

    property string textKey
    property string detailKey
    property color color: Theme.violet
    property alias note: slab

    anchors.fill: parent

    readonly property real clearTop: parent && parent.clearTop !== undefined ? parent.clearTop : height * 0.55
    readonly property real clearBottom: parent && parent.clearBottom !== undefined ? parent.clearBottom : height - 180

    Rectangle {
        id: slab

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.clearTop + Math.max(0, (root.clearBottom - root.clearTop - height) / 2)
        width: Math.max(title.implicitWidth, detail.visible ? detail.implicitWidth : 0) + 2 * Theme.margin + 24
        height: lines.implicitHeight + 44
        color: root.color
        radius: Theme.radiusLarge
        border.width: 3
        border.color: Qt.lighter(root.color, 1.25)
        scale: 0.6
        opacity: 0

        Column {
            id: lines

            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            spacing: 4

            Label {
                id: title

                anchors.horizontalCenter: parent.horizontalCenter
                textKey: root.textKey
                color: Theme.onDark
                font.pixelSize: Theme.title
            }

            Label {
                id: detail

                objectName: "MatchNoteDetail"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.detailKey !== ""
                textKey: root.detailKey
                color: Theme.gold
                font.pixelSize: Theme.text
            }
        }

        Component.onCompleted: appear.start()
    }

    ParallelAnimation {
        id: appear

        NumberAnimation { target: slab; property: "opacity"; to: 1; duration: 160 }
        NumberAnimation { target: slab; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutBack }
    }
}
