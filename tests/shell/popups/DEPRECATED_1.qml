import QtQuick
import Lettaro

// A plain popup for the popup manager's tests.
PopUp {
    id: root

    anchors.fill: parent

    PopupFrame {
        title: "Test"
        onCloseClicked: root.EscapeClicked()
    }
}
