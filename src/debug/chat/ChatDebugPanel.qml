import QtQuick
import Lettaro

// The chat screen's debug button and its two pages, for super users only.
ChatDebugButton {
    id: root

    anchors.fill: parent
    popup: popup
    rect: button

    IconButton {
        id: button

        objectName: "chatDebug"
        x: Theme.margin
        y: 212
        icon: "🐞"
        onClicked: root.ButtonPress()
    }

    ChatDebugPopup {
        id: popup

        anchors.fill: parent
        visible: false
        rootMenu: rootPage
        listMenu: listPage

        PopupFrame {
            title: popup.currentScreen === 0 ? "Chat thread" : "Threads with this player"
            onCloseClicked: popup.visible = false
            onDimClicked: popup.visible = false

            Column {
                width: parent.width
                spacing: 14
                topPadding: 16

                DebugChatRootMenu {
                    id: rootPage

                    width: parent.width
                    height: fields.height
                    randomWordsText: nickname.value
                    chatIDText: chatId.value
                    chatTypeText: type.value
                    messageCountText: count.value
                    firstMessageDateText: first.value
                    lastMessageDateText: last.value
                    participantsText: participants.value

                    Column {
                        id: fields

                        width: parent.width
                        spacing: 8

                        ChatDebugField { id: nickname; label: "Nickname" }
                        ChatDebugField { id: chatId; label: "Id" }
                        ChatDebugField { id: type; label: "Type" }
                        ChatDebugField { id: count; label: "Messages" }
                        ChatDebugField { id: first; label: "First" }
                        ChatDebugField { id: last; label: "Last" }
                        ChatDebugField { id: participants; label: "Participants" }
                    }
                }

                DebugChatListMenu {
                    id: listPage

                    visible: false
                    width: parent.width
                    height: rows.height
                    listItemPrefab: Component { ChatDebugRow {} }
                    listParent: rows

                    Item {
                        id: rows

                        width: parent.width
                    }
                }

                Button {
                    objectName: "chatDebugSwap"
                    width: parent.width
                    color: Theme.sunk
                    textColor: Theme.ink
                    text: popup.currentScreen === 0 ? "All threads" : "This thread"
                    onClicked: popup.BtnPressSwap()
                }
            }
        }
    }
}
