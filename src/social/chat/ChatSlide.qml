import QtQuick
import Lettaro

// The chat with the opponent: their name on top, the conversation, the quick messages and the input line; the
// options (block, report) in the corner, and the block overlay in place of the conversation.
ChatSlideScript {
    id: root

    property bool optionsOpen: false
    property bool reportOpen: false
    property bool reportDone: false
    property bool shelfOpen: false
    property int reportReason: 0

    anchors.fill: parent
    messageModel: messages

    function addRow(row) { messages.append(row) }
    function setRowTime(index, time) { messages.setProperty(index, "time", time) }

    ListModel { id: messages }

    SlideFrame {
        title: root.opponentName

        Item {
            id: conversation

            anchors.fill: parent
            anchors.bottomMargin: inputBar.height + shelf.height
            visible: !root.blocked

            ListView {
                id: list

                objectName: "chatMessages"
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                clip: true
                spacing: 10
                model: messages
                header: Item {
                    width: list.width
                    height: 88

                    Chip {
                        anchors.centerIn: parent
                        textKey: "chat_be_respectful"
                        fontSize: Theme.textSmall
                    }
                }
                onCountChanged: positionViewAtEnd()

                delegate: Column {
                    id: row

                    required property string text
                    required property string time
                    required property bool mine
                    required property string dateLabel
                    required property bool continuous
                    required property string initial

                    width: list.width
                    spacing: 10
                    topPadding: continuous || dateLabel !== "" ? 0 : 14

                    Item {
                        visible: row.dateLabel !== ""
                        width: parent.width
                        height: 64

                        Chip {
                            anchors.centerIn: parent
                            text: row.dateLabel
                            fontSize: Theme.textSmall
                        }
                    }

                    Item {
                        width: parent.width
                        height: bubble.height

                        Rectangle {
                            visible: !row.mine && !row.continuous
                            x: 0
                            anchors.bottom: parent.bottom
                            width: 64
                            height: 64
                            radius: 32
                            color: Theme.rose

                            Label {
                                anchors.centerIn: parent
                                text: row.initial
                                color: Theme.onDark
                            }
                        }

                        Rectangle {
                            id: bubble

                            x: row.mine ? parent.width - width : 80
                            width: Math.min(Math.max(body.implicitWidth, stamp.implicitWidth) + 56, parent.width * 0.72)
                            height: body.height + stamp.height + 34
                            radius: Theme.radius
                            color: row.mine ? Theme.violet : Theme.panel

                            Text {
                                id: body

                                x: 28
                                y: 14
                                width: bubble.width - 56
                                text: row.text
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: row.mine ? Theme.onDark : Theme.ink
                                font.family: Theme.font
                                font.weight: Font.Bold
                                font.pixelSize: Theme.text
                            }

                            Text {
                                id: stamp

                                anchors.right: parent.right
                                anchors.rightMargin: 24
                                anchors.top: body.bottom
                                anchors.topMargin: 2
                                text: row.time === "" ? "…" : row.time
                                textFormat: Text.PlainText
                                color: row.mine ? Theme.onDarkSoft : Theme.inkSoft
                                font.family: Theme.font
                                font.pixelSize: Theme.textSmall - 4
                            }
                        }
                    }
                }
            }

            Panel {
                visible: root.welcomeShown && messages.count === 0
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin - 40
                height: welcome.implicitHeight + 64

                BodyLabel {
                    id: welcome

                    anchors.centerIn: parent
                    width: parent.width - 64
                    textKey: "chat_welcome"
                }
            }
        }

        Column {
            visible: root.blocked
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
                onClicked: root.UnblockPressed()
            }

            SecondaryButton {
                objectName: "chatBlockedClose"
                width: parent.width
                textKey: "chat_close"
                onClicked: root.GoBack()
            }
        }

        Rectangle {
            id: shelf

            anchors.bottom: inputBar.top
            width: parent.width
            height: root.shelfOpen && !root.blocked ? quick.height + 28 : 0
            clip: true
            color: Theme.chip

            Behavior on height { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic } }

            Flow {
                id: quick

                x: Theme.margin
                y: 14
                width: parent.width - 2 * Theme.margin
                spacing: 14

                Repeater {
                    model: 6

                    Rectangle {
                        required property int index

                        width: option.implicitWidth + 48
                        height: 72
                        radius: 36
                        color: Theme.panel

                        Label {
                            id: option

                            anchors.centerIn: parent
                            text: root.QuickMessageText(parent.index)
                        }

                        PointerArea {
                            objectName: "quickMessage" + parent.index
                            anchors.fill: parent
                            onTapped: {
                                root.ChatPressed(parent.index)
                                root.shelfOpen = false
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
            height: root.blocked ? 0 : 132
            visible: !root.blocked
            color: Theme.chip

            IconButton {
                id: shelfButton

                objectName: "chatQuickMessages"
                x: Theme.margin - 8
                anchors.verticalCenter: parent.verticalCenter
                icon: root.shelfOpen ? "ui/close" : "💬"
                onClicked: root.shelfOpen = !root.shelfOpen
            }

            InputField {
                id: line

                objectName: "chatInput"
                anchors.left: shelfButton.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                placeholderKey: "chat_placeholder"
                maximumLength: 450
                // Enter counts as the keyboard losing its focus, which is what sends.
                onAccepted: {
                    const typed = text
                    text = ""
                    root.SendMessageFromSelf(typed)
                }
            }
        }
    }

    IconButton {
        objectName: "chatOptions"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 30
        icon: "⚙️"
        visible: !root.blocked
        onClicked: { root.HideWelcome(); root.optionsOpen = true }
    }

    PopupFrame {
        visible: root.optionsOpen
        titleKey: "chat_options_title"
        onCloseClicked: root.optionsOpen = false
        onDimClicked: root.optionsOpen = false

        Column {
            width: parent.width
            spacing: 24
            topPadding: 24

            DangerButton {
                objectName: "chatBlock"
                width: parent.width
                textKey: "chat_block"
                onClicked: { root.BtnPressBlock(); root.optionsOpen = false }
            }

            Button {
                objectName: "chatReport"
                width: parent.width
                color: Theme.sunk
                textColor: Theme.ink
                textKey: "chat_report"
                onClicked: { root.HideWelcome(); root.reportOpen = true; root.optionsOpen = false }
            }
        }
    }

    PopupFrame {
        visible: root.reportOpen
        titleKey: "chat_report_title"
        onCloseClicked: root.reportOpen = false
        onDimClicked: root.reportOpen = false

        Column {
            width: parent.width
            spacing: 18
            topPadding: 20

            Repeater {
                model: ["chat_report_abuse", "chat_report_username", "chat_report_picture", "chat_report_other"]

                Rectangle {
                    required property int index
                    required property string modelData

                    width: parent.width
                    height: 84
                    radius: Theme.radiusSmall
                    color: root.reportReason === index ? Theme.violet : Theme.sunk

                    Label {
                        anchors.centerIn: parent
                        textKey: parent.modelData
                        color: root.reportReason === parent.index ? Theme.onDark : Theme.ink
                    }

                    PointerArea {
                        objectName: "reportReason" + parent.index
                        anchors.fill: parent
                        onTapped: root.reportReason = parent.index
                    }
                }
            }

            InputField {
                id: reasonText

                objectName: "reportText"
                visible: root.reportReason === 3
                width: parent.width
                placeholderKey: "chat_report_placeholder"
                maximumLength: 400
            }

            DangerButton {
                objectName: "reportSubmit"
                width: parent.width
                textKey: "chat_report_send"
                onClicked: {
                    if (root.ReportButtonPressed(root.reportReason, reasonText.text)) {
                        root.reportOpen = false
                        root.reportDone = true
                    }
                }
            }
        }
    }

    PopupFrame {
        visible: root.reportDone
        titleKey: "chat_report_complete_title"
        onCloseClicked: root.reportDone = false
        onDimClicked: root.reportDone = false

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
                onClicked: root.reportDone = false
            }
        }
    }

    ChatDebugPanel {
        anchors.fill: parent
    }
}
