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

        // Below the board, left of its chest meter.
        x: 40
        y: 724
        width: 64
        height: 64

        IconButton {
            id: chatButton

            property color tint: Theme.violet

            width: 64
            height: 64
            objectName: "chatButton"
            visible: false
            color: tint
            icon: "💬"
            onClicked: root.OpenChat()
        }

        IconButton {
            id: explanation

            width: 64
            height: 64
            objectName: "chatExplanation"
            visible: false
            color: Theme.sunk
            icon: "🔒"
            onClicked: root.ShowChatExplanation()
        }

        IconButton {
            id: tooltip

            width: 64
            height: 64
            objectName: "chatTooltip"
            visible: false
            opacity: 0.6
            color: Theme.sunk
            icon: "💬"
            onClicked: { tip.visible = true; tipTimer.restart() }
        }

        Chip {
            id: tip

            anchors.left: parent.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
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

            x: parent.width - 26
            y: -12
            width: Math.max(40, count.implicitWidth + 18)
            height: 40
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

            x: buttons.x + buttons.width + 22
            y: buttons.y - 4
        }

        ChatPreviewBubble {
            id: mine

            x: buttons.x + buttons.width + 22
            y: buttons.y - 84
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
