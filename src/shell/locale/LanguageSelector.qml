import QtQuick
import Lettaro

// The language of the game between a previous and a next arrow. With one language it hides itself.
LanguageSelectorButton {
    id: root

    implicitWidth: 480
    implicitHeight: 96

    IconButton {
        objectName: "languagePrevious"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        icon: "ui/back"
        onClicked: root.Previous()
    }

    Label {
        anchors.centerIn: parent
        text: Engine.language
        font.pixelSize: Theme.textLarge
    }

    IconButton {
        objectName: "languageNext"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        icon: "ui/back"
        rotation: 180
        onClicked: root.Next()
    }
}
