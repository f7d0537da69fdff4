import QtQuick
import Lettaro

// Before chatting: the own chat switch (or the level it opens at) and the matches played against this player.
ChatChecklistPopop {
    id: root

    anchors.fill: parent
    playerChatText: ownText
    matchesPlayedText: matchesText
    playerChatTick: ownTick
    playerChatCross: ownCross
    matchesPlayedTick: matchesTick
    matchesPlayedCross: matchesCross

    PopupFrame {
        titleKey: "chat_checklist_title"
        onCloseClicked: root.OkPressed()
        onDimClicked: root.OkPressed()

        Column {
            width: parent.width
            spacing: 28
            topPadding: 24

            BodyLabel {
                width: parent.width
                textKey: "chat_checklist_description"
            }

            Row {
                width: parent.width
                spacing: 20

                Item {
                    width: 64
                    height: 64

                    Picture { id: ownTick; anchors.fill: parent; name: "✅" }
                    Picture { id: ownCross; anchors.fill: parent; name: "❌" }
                }

                Label {
                    id: ownText

                    width: parent.width - 84
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }

            Row {
                width: parent.width
                spacing: 20
                visible: matchesText.text !== ""

                Item {
                    width: 64
                    height: 64

                    Picture { id: matchesTick; anchors.fill: parent; name: "✅" }
                    Picture { id: matchesCross; anchors.fill: parent; name: "❌" }
                }

                Label {
                    id: matchesText

                    width: parent.width - 84
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }

            PrimaryButton {
                objectName: "chatChecklistOk"
                width: parent.width
                textKey: "chat_ok"
                onClicked: root.OkPressed()
            }
        }
    }
}
