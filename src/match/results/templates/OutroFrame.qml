import QtQuick
import Lettaro

// The look that every result screen shares: the finished board dimmed behind, the event's picture faintly over
// it, a light card that grows with what it shows, and the ribbon on top that carries the outcome.
Item {
    id: frame

    property alias background: background
    property alias card: card
    property alias ribbon: ribbon
    property alias ribbonText: ribbonText
    property color ribbonColor: Theme.accent
    property real cardWidth: 660
    // A taller window brings the card and the buttons under it down, towards the middle of the room below the
    // players.
    property real cardTop: 250 + Math.max(0, height - 1334) * 0.7
    default property alias content: body.data

    anchors.fill: parent

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.dim

        PointerArea {
            objectName: "outro_dim"
            anchors.fill: parent // the board behind takes no presses while the result shows
        }
    }

    Picture {
        id: background

        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        opacity: 0.22
    }

    Item {
        id: card

        objectName: "outroCard"
        width: frame.cardWidth
        height: body.childrenRect.height + 110
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.cardTop

        Behavior on height {
            NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
        }

        Panel {
            anchors.fill: parent
        }

        Item {
            id: body

            x: 36
            y: 78
            width: parent.width - 72
        }

        Slab {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: Math.min(parent.width - 20, Math.max(400, ribbonText.implicitWidth + 110))
            height: 108
            color: frame.ribbonColor

            Label {
                id: ribbonText

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -3
                width: Math.min(implicitWidth, parent.width - 40)
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onDark
                font.pixelSize: Theme.title
            }
        }
    }
}
