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
            height: choices.height + 120
            visible: false

            Column {
                id: choices

                anchors.centerIn: parent
                width: parent.width - 80
                spacing: 40

                TitleLabel {
                    width: parent.width
                    textKey: "language_select_title"
                    color: Theme.ink
                    font.pixelSize: Theme.textLarge + 6
                }

                // The flag of the language in use; a tap moves on to the next one.
                LanguageToggleButton {
                    id: toggle

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 120
                    height: 84

                    Picture {
                        objectName: "Flag"
                        anchors.fill: parent
                        name: toggle.flag
                    }

                    PointerArea {
                        objectName: "languageToggle"
                        anchors.fill: parent
                        onTapped: toggle.Click()
                    }
                }

                LanguageSelector {
                    id: selector

                    anchors.horizontalCenter: parent.horizontalCenter
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !selector.visible
                    text: Engine.language
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textLarge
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
