import QtQuick
import Lettaro
import Templates

// The first-language scene: the player picks the game's language before the first game.
Item {
    anchors.fill: parent

    Ground {
        anchors.fill: parent
    }

    FirstLanguageSelectController {
        id: controller

        anchors.fill: parent
        languageSelectPanel: panel

        Panel {
            id: panel

            anchors.centerIn: parent
            width: parent.width - 120
            height: 520
            visible: false

            Column {
                anchors.centerIn: parent
                width: parent.width - 80
                spacing: 40

                TitleLabel {
                    width: parent.width
                    textKey: "language_select_title"
                }

                LanguageSelector {
                    anchors.horizontalCenter: parent.horizontalCenter
                }

                PrimaryButton {
                    objectName: "languageDone"
                    width: parent.width
                    textKey: "language_select_done"
                    onClicked: controller.DoneClick()
                }
            }
        }
    }
}
