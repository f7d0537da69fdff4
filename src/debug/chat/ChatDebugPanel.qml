import QtQuick
import Lettaro

// The chat screen's debug button and its two pages, for super users only.
ChatDebugPopup {
    id: root

    property bool open: false

    anchors.fill: parent
    visible: superUser

    IconButton {
        objectName: "chatDebug"
        x: Theme.margin
        y: parent.height - 300
        icon: "🐞"
        onClicked: { root.Refresh(); root.open = true }
    }

    PopupFrame {
        visible: root.open
        title: root.currentScreen === 0 ? "Chat thread" : "Threads with this player"
        onCloseClicked: root.open = false
        onDimClicked: root.open = false

        Column {
            width: parent.width
            spacing: 14
            topPadding: 16

            Column {
                visible: root.currentScreen === 0
                width: parent.width
                spacing: 8

                Repeater {
                    model: [["Nickname", "nickname"], ["Id", "id"], ["Type", "type"], ["Messages", "count"],
                            ["First", "first"], ["Last", "last"], ["Participants", "participants"]]

                    Row {
                        required property var modelData

                        width: parent.width
                        spacing: 16

                        Label {
                            width: 220
                            text: parent.modelData[0]
                            color: Theme.inkSoft
                            font.pixelSize: Theme.textSmall
                        }

                        Label {
                            width: parent.width - 236
                            text: String(root.rootMenu[parent.modelData[1]] || "")
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }
            }

            Column {
                visible: root.currentScreen === 1
                width: parent.width
                spacing: 10

                Repeater {
                    model: root.listMenu

                    Rectangle {
                        required property var modelData
                        required property int index

                        width: parent.width
                        height: 104
                        radius: Theme.radiusSmall
                        color: modelData.current ? Qt.rgba(1, 200 / 255, 1, 1) : Theme.sunk

                        Column {
                            x: 20
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 40

                            Label {
                                width: parent.width
                                text: parent.parent.modelData.type + "  " + parent.parent.modelData.id + "  · "
                                      + parent.parent.modelData.count
                                font.pixelSize: Theme.textSmall
                            }

                            Label {
                                width: parent.width
                                text: parent.parent.modelData.nickname
                                color: Theme.inkSoft
                                font.pixelSize: Theme.textSmall
                            }
                        }

                        PointerArea {
                            objectName: "chatDebugThread" + parent.index
                            anchors.fill: parent
                            onTapped: { root.open = false; root.BtnPress(parent.index) }
                        }
                    }
                }
            }

            Button {
                objectName: "chatDebugSwap"
                width: parent.width
                color: Theme.sunk
                textColor: Theme.ink
                text: root.currentScreen === 0 ? "All threads" : "This thread"
                onClicked: root.BtnPressSwap()
            }
        }
    }
}
