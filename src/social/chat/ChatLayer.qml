import QtQuick
import Lettaro

// The chat on the match screen: the chat button with its unread count (or, where chat cannot be had yet, the
// explanation or the tooltip button), the opponent's preview bubbles, and the stack that the chat screen opens on.
ChatController {
    id: root

    anchors.fill: parent
    chatButton: chatButton
    chatExplanationButton: explanation
    chatToolTipButton: tooltip
    newMessageAlert: badge
    previewBubbles: previews
    slideHost: host

    Item {
        id: buttons

        // In the board's top corner, which its short first rows leave free.
        x: parent.width - width - 30
        y: 248
        width: 88
        height: 88

        IconButton {
            id: chatButton

            property color tint: Theme.violet

            objectName: "chatButton"
            visible: false
            color: tint
            icon: "💬"
            onClicked: root.OpenChat()
        }

        IconButton {
            id: explanation

            objectName: "chatExplanation"
            visible: false
            color: Theme.sunk
            icon: "🔒"
            onClicked: root.ShowChatExplanation()
        }

        IconButton {
            id: tooltip

            objectName: "chatTooltip"
            visible: false
            opacity: 0.6
            color: Theme.sunk
            icon: "💬"
            onClicked: { tip.visible = true; tipTimer.restart() }
        }

        Chip {
            id: tip

            anchors.right: parent.right
            anchors.top: parent.bottom
            anchors.topMargin: 12
            visible: false
            textKey: "chat_tooltip"
            fontSize: Theme.textSmall

            Timer {
                id: tipTimer

                interval: 2500
                onTriggered: tip.visible = false
            }
        }

        UnreadChatCountIcon {
            id: badge

            x: parent.width - 30
            y: -10
            width: Math.max(44, count.implicitWidth + 20)
            height: 44
            visible: false
            countText: count

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.rose
                border.color: Theme.onDark
                border.width: 3
            }

            Label {
                id: count

                anchors.centerIn: parent
                color: Theme.onDark
                font.pixelSize: Theme.textSmall
            }
        }
    }

    ChatPreviewBubbleManager {
        id: previews

        anchors.fill: parent
        myChatMessageContainer: mine
        opponentChatMessageContainer: theirs

        ChatPreviewBubble {
            id: theirs

            anchors.right: parent.right
            anchors.rightMargin: 132
            y: 254
        }

        ChatPreviewBubble {
            id: mine

            anchors.right: parent.right
            anchors.rightMargin: 132
            y: 350
            own: true
        }
    }

    // Lifted onto the popups' layer when the controller is made.
    Item {
        id: host

        width: parent ? parent.width : 0
        height: parent ? parent.height : 0

        Item {
            id: slideParent

            anchors.fill: parent
        }

        SlidesScript {
            screenParent: slideParent
            backButton: back
        }

        SlideBack {
            id: back
        }
    }
}
