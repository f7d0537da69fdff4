import QtQuick
import Lettaro

// The cheer for a good word: a word that pops up over the card, holds and fades. It is whole from its first frame,
// in gold on a dark lip, so that it reads over any square of the card.
CheerScript {
    id: root

    anchors.fill: parent

    Item {
        id: word

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.3
        width: message.implicitWidth
        height: message.implicitHeight
        scale: 0.75
        rotation: -6

        // The lip: the same word in ink, a little lower, as the kit's slabs have.
        Label {
            x: 0
            y: 7
            text: root.messageText
            color: Theme.ink
            style: Text.Outline
            styleColor: Theme.ink
            font.pixelSize: Theme.huge
        }

        Label {
            id: message

            objectName: "CheerText"
            text: root.messageText
            color: Theme.gold
            style: Text.Outline
            styleColor: Theme.ink
            font.pixelSize: Theme.huge
        }
    }

    Clip {
        name: "Cheer"

        NumberAnimation { target: word; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack; easing.overshoot: 1.6 }
        PauseAnimation { duration: 700 }
        ParallelAnimation {
            NumberAnimation { target: word; property: "opacity"; to: 0; duration: 260 }
            NumberAnimation { target: word; property: "y"; to: root.height * 0.3 - 80; duration: 260; easing.type: Easing.InQuad }
        }
    }
}
