import QtQuick
import Lettaro

// One of the guide's speech bubbles: Tavik the owl, what it says, and the line that asks for a tap.
NpcChatItem {
    id: root

    npcText: words
    tapContinueText: tapLine
    width: parent ? parent.width : 750
    height: 260
    opacity: 0

    Picture {
        id: owl

        x: Theme.margin
        anchors.verticalCenter: card.verticalCenter
        width: 150
        height: 150
        name: "🦉"
    }

    Panel {
        id: card

        x: owl.x + owl.width + 12
        width: parent.width - x - Theme.margin
        height: Math.max(150, words.implicitHeight + 100)

        Label {
            id: words

            // The guide speaks the game's own texts, markup and all.
            textFormat: Text.StyledText
            x: 32
            y: 28
            width: parent.width - 64
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.text
        }

        Label {
            id: tapLine

            visible: false
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            textKey: "tap_to_continue"
            color: Theme.inkSoft
            font.pixelSize: Theme.textSmall
        }
    }

    Clip {
        name: "NpcChatItemAppear"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.ease }
            NumberAnimation { target: card; property: "scale"; from: 0.7; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "NpcChatItemReshow"

        Pop { target: card; amount: 1.06 }
    }

    Clip {
        name: "NpcChatItemDisappear"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.ease }
            NumberAnimation { target: card; property: "scale"; to: 0.85; duration: Theme.ease }
        }
    }
}
