import QtQuick
import Lettaro

// A speech bubble on the match screen with the start of a message; a tap opens the chat.
ChatMessageContainer {
    id: root

    property bool own: false

    width: Math.min(words.implicitWidth + 48, 460)
    height: 72
    text: words
    opacity: 0
    scale: 0.6
    transformOrigin: Item.Left

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.own ? Theme.violet : Theme.onDark
        border.color: Theme.panelLip
        border.width: 3
    }

    // The tail, toward the chat button.
    Rectangle {
        x: 2
        y: parent.height / 2 - 10
        width: 20
        height: 20
        rotation: 45
        color: root.own ? Theme.violet : Theme.onDark
    }

    Text {
        id: words

        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: root.own ? Theme.onDark : Theme.ink
        font.family: Theme.font
        font.weight: Font.Bold
        font.pixelSize: Theme.text
    }

    PointerArea {
        objectName: root.own ? "chatPreviewOwn" : "chatPreview"
        anchors.fill: parent
        enabled: root.opacity > 0.5
        onTapped: root.PressChatBubble()
    }

    Clip {
        name: "QuickChat_PlayerResponse_Show"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.ease }
            NumberAnimation { target: root; property: "scale"; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }

    Clip {
        name: "QuickChat_PlayerResponse_Hide"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.ease }
            NumberAnimation { target: root; property: "scale"; to: 0.6; duration: Theme.ease; easing.type: Easing.InQuad }
        }
    }
}
