import QtQuick
import Lettaro
import Templates

// The shop over another screen, with a close button.
ShopPopup {
    id: root

    shop: content
    anchors.fill: parent

    Ground {
        anchors.fill: parent
    }

    ShopContent {
        id: content

        anchors.fill: parent
        isPopup: true
        closeButton: close
        topRoom: 110
    }

    IconButton {
        id: close

        objectName: "close_shop"
        x: parent.width - width - 28
        y: 24
        // The popups' own close button.
        icon: "ui/close"
        color: Theme.violet
        sound: "PopupClose"
        onClicked: content.ClosePopup()
    }
}
