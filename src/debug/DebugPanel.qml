import QtQuick
import Lettaro

// The debug panel: facts about the build, the backend and the player, the option pages (a button an option, a
// stepper a number) and the tabs of the player's state, the matches and the log, over everything else.
DebugPanelScript {
    id: root

    property string tab: "Info"
    readonly property var tabs: ["Info", "Options", "PopupTest", "Progression", "Matches", "Console"]

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.dim

        PointerArea {
            anchors.fill: parent // nothing below the panel takes presses
        }
    }

    Panel {
        anchors.fill: parent
        anchors.margins: 24

        Item {
            anchors.fill: parent
            anchors.margins: 24

            TitleLabel {
                id: title

                width: parent.width
                textKey: "debug_panel_title"
                color: Theme.ink

                // Three quick taps on the title test the crash reporter.
                TripleTapCrash {
                    id: crashTest

                    anchors.fill: parent

                    PointerArea {
                        objectName: "debugCrashTest"
                        anchors.fill: parent
                        onPressedChanged: if (pressed) crashTest.Press()
                    }
                }
            }

            Flow {
                id: tabRow

                anchors.top: title.bottom
                anchors.topMargin: 12
                width: parent.width
                spacing: 8

                Repeater {
                    model: root.tabs

                    Button {
                        required property string modelData

                        objectName: "debugTab" + modelData
                        width: 212
                        height: 64
                        color: root.tab === modelData ? Theme.violet : Theme.inkSoft
                        text: modelData
                        fontSize: Theme.textSmall
                        onClicked: {
                            root.tab = modelData
                            if (modelData === "Console")
                                root.RefreshConsole()
                        }
                    }
                }
            }

            Label {
                id: message

                anchors.top: tabRow.bottom
                anchors.topMargin: 8
                width: parent.width
                visible: text !== ""
                text: root.message
                color: Theme.danger
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.textSmall
            }

            Flickable {
                id: scroll

                anchors.top: message.visible ? message.bottom : tabRow.bottom
                anchors.topMargin: 12
                anchors.bottom: close.top
                anchors.bottomMargin: 12
                width: parent.width
                clip: true
                contentWidth: width
                contentHeight: body.height
                boundsBehavior: Flickable.DragOverBounds

                Column {
                    id: body

                    width: scroll.width
                    spacing: 10

                    // Information rows.
                    Repeater {
                        model: root.tab === "Info" ? root.rows : []

                        BodyLabel {
                            required property string modelData

                            width: body.width
                            text: modelData
                            horizontalAlignment: Text.AlignLeft
                            font.pixelSize: Theme.textSmall
                        }
                    }

                    // The options of the page, in their categories.
                    Repeater {
                        model: root.options

                        Item {
                            id: entry

                            required property var modelData
                            required property int index
                            readonly property bool shown: root.tab === modelData.page
                            readonly property bool firstOfCategory: index === 0
                                || root.options[index - 1].category !== modelData.category
                                || root.options[index - 1].page !== modelData.page
                                || root.options[index - 1].property !== modelData.property

                            visible: shown
                            width: body.width
                            height: shown ? (firstOfCategory && modelData.category !== "" ? 56 : 0) + 72 : 0

                            Label {
                                visible: entry.firstOfCategory && entry.modelData.category !== ""
                                text: entry.modelData.category
                                color: Theme.inkSoft
                                font.pixelSize: Theme.textSmall
                            }

                            SecondaryButton {
                                visible: !entry.modelData.property
                                objectName: entry.modelData.name
                                y: entry.height - 68
                                width: parent.width
                                height: 64
                                text: entry.modelData.label
                                fontSize: Theme.textSmall
                                onClicked: root.RunOption(entry.modelData.name)
                            }

                            Row {
                                visible: entry.modelData.property
                                y: entry.height - 68
                                spacing: 16

                                property int value: root.OptionValue(entry.modelData.name)

                                Connections {
                                    target: root
                                    function onOptionValueChanged(name) {
                                        if (name === entry.modelData.name)
                                            stepper.value = root.OptionValue(name)
                                    }
                                }

                                id: stepper

                                IconButton {
                                    objectName: entry.modelData.name + "Down"
                                    width: 64
                                    height: 64
                                    icon: "➖"
                                    onClicked: root.SetOptionValue(entry.modelData.name,
                                                                   stepper.value - entry.modelData.step)
                                }

                                Label {
                                    width: 360
                                    height: 64
                                    horizontalAlignment: Text.AlignHCenter
                                    text: entry.modelData.label + ": " + stepper.value
                                    font.pixelSize: Theme.textSmall
                                }

                                IconButton {
                                    objectName: entry.modelData.name + "Up"
                                    width: 64
                                    height: 64
                                    icon: "➕"
                                    onClicked: root.SetOptionValue(entry.modelData.name,
                                                                   stepper.value + entry.modelData.step)
                                }
                            }
                        }
                    }

                    // The player's state, page by page.
                    Column {
                        visible: root.tab === "Progression"
                        width: body.width
                        spacing: 10

                        ProgressionTabController {
                            id: progression

                            width: parent.width
                            height: 0
                            linesPerPage: 50
                            userStateText: stateText
                            translationText: sheetText
                            translationTextDebug: sheetText
                            progressionTextDebug: stateText
                        }

                        Row {
                            spacing: 10

                            SecondaryButton { objectName: "debugPrevPage"; width: 150; height: 64; text: "◀"; onClicked: progression.PreviousPage() }
                            SecondaryButton { objectName: "debugNextPage"; width: 150; height: 64; text: "▶"; onClicked: progression.NextPage() }
                            SecondaryButton { objectName: "debugReadState"; width: 170; height: 64; text: "Read"; fontSize: Theme.textSmall; onClicked: progression.ReadUserStateData() }
                            SecondaryButton { objectName: "debugWriteState"; width: 170; height: 64; text: "Write"; fontSize: Theme.textSmall; onClicked: progression.WriteUserStateData() }
                        }

                        Label {
                            id: sheetText

                            width: parent.width
                            wrapMode: Text.WrapAnywhere
                            font.pixelSize: Theme.textSmall - 4
                        }

                        Label {
                            id: stateText

                            width: parent.width
                            wrapMode: Text.WrapAnywhere
                            font.family: "monospace"
                            font.pixelSize: 18
                        }
                    }

                    // The matches on this device.
                    Column {
                        visible: root.tab === "Matches"
                        width: body.width
                        spacing: 10

                        ActiveMatchTabController {
                            id: matches

                            width: parent.width
                            height: 0
                            filterText: filter
                        }

                        SecondaryButton {
                            objectName: "debugToggleFilter"
                            width: parent.width
                            height: 64
                            fontSize: Theme.textSmall

                            Label {
                                id: filter

                                anchors.centerIn: parent
                                text: "Filter: None"
                                font.pixelSize: Theme.textSmall
                            }

                            onClicked: matches.ToggleFilter()
                        }
                    }

                    // The log.
                    Column {
                        visible: root.tab === "Console"
                        width: body.width
                        spacing: 10

                        LXConsoleTabController {
                            id: consoleTab

                            width: parent.width
                            height: 0
                            stackTraceText: log
                        }

                        SecondaryButton {
                            objectName: "debugCopyLog"
                            width: parent.width
                            height: 64
                            text: "Copy"
                            fontSize: Theme.textSmall
                            onClicked: consoleTab.CopySelectedLog()
                        }

                        Label {
                            id: log

                            width: parent.width
                            wrapMode: Text.WrapAnywhere
                            text: root.consoleText
                            font.family: "monospace"
                            font.pixelSize: 18
                        }
                    }
                }
            }

            SecondaryButton {
                id: close

                objectName: "debugClose"
                anchors.bottom: parent.bottom
                width: parent.width
                textKey: "close_button"
                onClicked: root.CloseClick()
            }
        }
    }
}
