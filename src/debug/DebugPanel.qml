import QtQuick
import Lettaro

// The debug panel: the facts about the build, the backend and the player, over everything else.
DebugPanelScript {
    id: root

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
        anchors.margins: 40

        Column {
            anchors.fill: parent
            anchors.margins: 32
            spacing: 18

            TitleLabel {
                width: parent.width
                textKey: "debug_panel_title"
                color: Theme.ink
            }

            Repeater {
                model: root.rows

                BodyLabel {
                    required property string modelData

                    width: parent.width
                    text: modelData
                    horizontalAlignment: Text.AlignLeft
                }
            }

            SecondaryButton {
                objectName: "debugClose"
                width: parent.width
                textKey: "close_button"
                onClicked: root.CloseClick()
            }
        }
    }
}
