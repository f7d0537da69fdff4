import QtQuick
import Lettaro

// The chat with the opponent: their name and picture on top, the conversation, the quick messages and the input
// line; the options (block, report) in the corner, and the block overlay in place of the conversation.
ChatSlideScript {
    id: root

    anchors.fill: parent
    blockManager: block
    titleBar: title
    welcomeMessage: welcome
    messageManager: messages

    ChatWelcomeMessage { id: welcome }

    ChatAppearanceConfig {
        id: look

        bubbleMinimumWidth: 64
        bubbleMaximumWidth: 430
        bubbleXPosition: 0
        spaceForPortrait: 80
        spacingBetweenMessages: 10
        spacingForNewPersonSpeaking: 18
        spacingAroundDateBubble: 14
        chatAreaPaddingTop: 96
        chatAreaPaddingBottom: 24
        localPlayerAppearance: ChatBubbleAppearance {
            bubbleSprite: Theme.violet
            textColor: Theme.onDark
            dateTextColor: Theme.onDarkSoft
            isRightSide: true
        }
        remotePlayerAppearance: ChatBubbleAppearance {
            bubbleSprite: Theme.panel
            textColor: Theme.ink
            dateTextColor: Theme.inkSoft
            shouldDisplayPlayerIcon: true
        }
    }

    ChatStickerHandler {
        id: stickers

        stickerList: [
            { stickerString: "heart", stickerSprite: "❤️" },
            { stickerString: "fire", stickerSprite: "🔥" },
            { stickerString: "trophy", stickerSprite: "🏆" },
            { stickerString: "clap", stickerSprite: "👏" },
            { stickerString: "laugh", stickerSprite: "😂" },
            { stickerString: "thinking", stickerSprite: "🤔" }
        ]
    }

    SlideFrame {
        id: frame

        Item {
            id: chatArea

            anchors.fill: parent

            Flickable {
                id: list

                objectName: "chatMessages"
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                anchors.bottomMargin: inputBar.height + shelfArea.height - shelf.y
                clip: true
                contentWidth: width
                contentHeight: content.height
                boundsBehavior: Flickable.StopAtBounds
                onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

                Item {
                    id: content

                    width: list.width
                    height: 0

                    Chip {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 16
                        textKey: "chat_be_respectful"
                        fontSize: Theme.textSmall
                    }
                }
            }

            ChatBubbleSpawner {
                id: spawner

                chatBubbleParent: content
                config: look
                welcomeMessage: welcome
                stickerManager: stickers
                bubblePrefab: Component { ChatTextBubble {} }
                stickerPrefab: Component { ChatStickerBubble {} }
                portraintPrefab: Component { ChatPortrait {} }
                datePrefab: Component { ChatDateBubble {} }
            }

            ChatMessageManager {
                id: messages

                chatInput: line
                chatSpawner: spawner
            }

            Item {
                id: shelfArea

                anchors.bottom: inputBar.top
                width: parent.width
                height: shelf.height
                clip: true

                PresetMessageContainer {
                    id: shelf

                    width: parent.width
                    height: quick.height + 28
                    activePosition: Qt.point(0, 0)
                    inactivePosition: Qt.point(0, height)

                    Rectangle {
                        anchors.fill: parent
                        color: Theme.chip
                    }

                    Flow {
                        id: quick

                        x: Theme.margin
                        y: 14
                        width: parent.width - 2 * Theme.margin
                        spacing: 14

                        Repeater {
                            model: 6

                            ChatOption {
                                id: option

                                required property int index

                                chatMessage: index
                                button: press
                                myText: label
                                width: label.implicitWidth + 48
                                height: 72

                                Rectangle {
                                    anchors.fill: parent
                                    radius: 36
                                    color: Theme.panel
                                }

                                Label {
                                    id: label

                                    anchors.centerIn: parent
                                }

                                PointerArea {
                                    id: press

                                    objectName: "quickMessage" + option.index
                                    anchors.fill: parent
                                    onTapped: option.Pressed()
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: inputBar

                anchors.bottom: parent.bottom
                width: parent.width
                height: 132
                color: Theme.chip

                ChatStickerButton {
                    id: stickerButton

                    x: Theme.margin - 8
                    y: parent.height - height - 22
                    width: shelfButton.width
                    height: shelfButton.height
                    stickerButton: shelfButton
                    chatInput: line
                    presetMessageShelf: shelf

                    IconButton {
                        id: shelfButton

                        objectName: "chatQuickMessages"
                        icon: shelf.onScreen ? "ui/close" : "💬"
                        onClicked: stickerButton.StickerButtonPressed()
                    }
                }

                ChatInputLine {
                    id: line

                    anchors.left: stickerButton.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    y: 18
                    height: 96
                    bgRect: inputBar
                    targetText: shown
                    placeholderText: hint
                    inputField: keyboard

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.onDark
                        border.width: keyboard.activeFocus ? 4 : 3
                        border.color: keyboard.activeFocus ? Theme.violet : Theme.panelLip
                    }

                    Text {
                        id: shown

                        x: 32
                        width: parent.width - 64
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.ink
                        font.family: Theme.font
                        font.weight: Font.Bold
                        font.pixelSize: Theme.text
                    }

                    Label {
                        id: hint

                        x: 32
                        anchors.verticalCenter: parent.verticalCenter
                        textKey: "chat_placeholder"
                        color: Theme.inkSoft
                        font.weight: Font.DemiBold
                        opacity: 0.7
                    }

                    // The stand-in for the phone's keyboard: it takes the keys while open, unseen.
                    TextInput {
                        id: keyboard

                        width: 1
                        height: 1
                        opacity: 0
                        onAccepted: line.KeyboardAccepted()
                        onActiveFocusChanged: line.KeyboardFocusChanged(activeFocus)
                        Keys.onEscapePressed: (event) => {
                            line.KeyboardCancelled()
                            event.accepted = false
                        }
                    }

                    PointerArea {
                        objectName: "chatInput"
                        anchors.fill: parent
                        onTapped: line.OnPointerDown()
                    }
                }
            }
        }

        ChatBlockManager {
            id: block

            anchors.fill: parent
            chatParentArea: chatArea
            visible: false

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin - 40
                spacing: 28

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140
                    height: 140
                    name: "🔇"
                }

                BodyLabel {
                    width: parent.width
                    color: Theme.onDark
                    textKey: "chat_blocked_description"
                }

                PrimaryButton {
                    objectName: "chatUnblock"
                    width: parent.width
                    textKey: "chat_unblock"
                    onClicked: block.UnblockPressed()
                }

                SecondaryButton {
                    objectName: "chatBlockedClose"
                    width: parent.width
                    textKey: "chat_close"
                    onClicked: block.ClosePressed()
                }
            }
        }
    }

    ChatTitleBar {
        id: title

        width: parent.width
        height: frame.barHeight
        opponentNameText: name
        opponentAvatar: face

        Row {
            anchors.centerIn: parent
            spacing: 20

            TileAvatar {
                id: face

                width: 84
                height: 84
                dot.visible: false
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                id: name

                width: Math.min(implicitWidth, title.width - 380)
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.onDark
                font.family: Theme.font
                font.weight: Font.Black
                font.pixelSize: Theme.textLarge + 6
            }
        }
    }

    IconButton {
        objectName: "chatOptions"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 26
        icon: "⚙️"
        visible: !block.blocked
        onClicked: options.BtnPressOpen()
    }

    ChatOptionsMenu {
        id: options

        anchors.fill: parent
        visible: false
        reportMenu: report

        PopupFrame {
            titleKey: "chat_options_title"
            onCloseClicked: options.BtnPressClose()
            onDimClicked: options.BtnPressClose()

            Column {
                width: parent.width
                spacing: 24
                topPadding: 24

                DangerButton {
                    objectName: "chatBlock"
                    width: parent.width
                    textKey: "chat_block"
                    onClicked: options.BtnPressBlock()
                }

                Button {
                    objectName: "chatReport"
                    width: parent.width
                    color: Theme.sunk
                    textColor: Theme.ink
                    textKey: "chat_report"
                    onClicked: options.BtnPressReport()
                }
            }
        }
    }

    ReportPlayerMenu {
        id: report

        anchors.fill: parent
        visible: false
        reasonForReport: reasonText
        reportCompletePopup: done

        PopupFrame {
            titleKey: "chat_report_title"
            onCloseClicked: report.CloseButtonPressed()
            onDimClicked: report.CloseButtonPressed()

            Column {
                id: reasons

                width: parent.width
                spacing: 18
                topPadding: 20

                Repeater {
                    model: ["chat_report_abuse", "chat_report_username", "chat_report_picture", "chat_report_other"]

                    Rectangle {
                        required property int index
                        required property string modelData

                        width: reasons.width
                        height: 84
                        radius: Theme.radiusSmall
                        color: report.reason === index ? Theme.violet : Theme.sunk

                        Label {
                            anchors.centerIn: parent
                            textKey: parent.modelData
                            color: report.reason === parent.index ? Theme.onDark : Theme.ink
                        }

                        PointerArea {
                            objectName: "reportReason" + parent.index
                            anchors.fill: parent
                            onTapped: report.DropdownChanged(parent.index)
                        }
                    }
                }

                InputField {
                    id: reasonText

                    objectName: "reportText"
                    visible: false
                    width: parent.width
                    placeholderKey: "chat_report_placeholder"
                    maximumLength: 400
                }

                DangerButton {
                    objectName: "reportSubmit"
                    width: parent.width
                    textKey: "chat_report_send"
                    onClicked: report.ReportButtonPressed()
                }
            }
        }
    }

    ReportCompletePopup {
        id: done

        anchors.fill: parent
        visible: false

        PopupFrame {
            titleKey: "chat_report_complete_title"
            onCloseClicked: done.Dismiss()
            onDimClicked: done.Dismiss()

            Column {
                width: parent.width
                spacing: 28
                topPadding: 24

                BodyLabel {
                    width: parent.width
                    textKey: "chat_report_complete"
                }

                PrimaryButton {
                    objectName: "reportDismiss"
                    width: parent.width
                    textKey: "chat_ok"
                    onClicked: done.Dismiss()
                }
            }
        }
    }

    ChatDebugPanel {
        anchors.fill: parent
    }
}
