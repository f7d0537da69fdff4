import QtQuick
import Lettaro

// "Loading…" while online, and a word that the game is unavailable while offline.
LoadingSpinner {
    id: root

    stateText: label
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Label {
        id: label

        anchors.centerIn: parent
        color: Theme.onDark
        font.pixelSize: Theme.text
    }
}
