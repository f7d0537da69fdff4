import QtQuick
import Lettaro

// The look of a popup: the dimmed screen, a light card that eases in, an orange ribbon with the title and, unless
// `closable` is off, a round close button. The popup's own content goes inside. Its template plays the clips
// "Open" and "Close"; `closeClicked` and `dimClicked` are for the popup to act on.
Item {
    id: frame

    property string titleKey
    property var titleArguments: []
    property string title
    property bool closable: true
    property real cardWidth: 640
    property real cardHeight: body.childrenRect.height + 120
    // How far above the middle the card stands, for a popup that the guide talks under.
    property real cardRaise: 0
    property alias card: card
    default property alias content: body.data

    signal closeClicked
    signal dimClicked

    anchors.fill: parent

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.dim

        PointerArea {
            objectName: "dim"
            anchors.fill: parent
            onTapped: frame.dimClicked()
        }
    }

    Item {
        id: card

        width: frame.cardWidth
        height: frame.cardHeight
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (ribbon.visible ? ribbon.height / 4 : 0) - frame.cardRaise

        PointerArea {
            objectName: "card"
            anchors.fill: parent // the card swallows presses, so they do not reach the dim
        }

        Panel {
            anchors.fill: parent
        }

        Item {
            id: body

            x: 40
            y: ribbon.visible ? ribbon.height / 2 + 32 : 48
            width: parent.width - 80
        }

        Slab {
            id: ribbon

            visible: frame.titleKey !== "" || frame.title !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: Math.min(parent.width - 40, Math.max(380, ribbonText.implicitWidth + 96))
            height: 100
            color: Theme.accent

            Label {
                id: ribbonText

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2
                textKey: frame.titleKey
                args: frame.titleArguments
                text: frame.titleKey ? Engine.text(frame.titleKey, frame.titleArguments, Engine.language) : frame.title
                color: Theme.onDark
                font.pixelSize: Theme.textLarge + 6
            }
        }

        IconButton {
            objectName: "close"
            visible: frame.closable
            icon: "ui/close"
            color: Theme.violet
            width: 80
            height: 80
            x: parent.width - width * 0.8
            y: -height * 0.2 + (ribbon.visible ? 0 : 0)
            sound: "PopupClose"
            onClicked: frame.closeClicked()
        }
    }

    Clip {
        name: "Open"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: card; property: "scale"; from: 0.82; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
        }
    }

    Clip {
        name: "Close"

        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: Theme.ease }
            NumberAnimation { target: card; property: "scale"; to: 0.88; duration: Theme.ease; easing.type: Easing.InQuad }
            NumberAnimation { target: card; property: "opacity"; to: 0; duration: Theme.ease }
        }
    }
}
